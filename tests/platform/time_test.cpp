/*
 * Steps a clock of 60 frames a second and checks how far sequences, fixed steps, tweens, typed
 * text and effects have come. Time::scale stretches or stops those frames, so that one of them can
 * cover half a second or several rounds of a loop. The Timing fixture gives each of its tests a
 * fresh Driver, an object and a StepCounter, which also serves as the owner of sequences. Seeded
 * random numbers are tested here too.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/random.h"
#include "platform/ui/effect.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "tests/support/driver.h"

using namespace platform;

namespace {

struct StepCounter : Behaviour {
    int steps = 0;
    void onFixedUpdate() override { ++steps; }
};

// Writes through the pointer after the wait, so the flag has to live until the sequence ends or is
// stopped.
Sequence setAfter(bool* flag, float seconds, Clock clock) {
    co_await wait(seconds, clock);
    *flag = true;
}

struct Timing : testing::Test {
    // Declared first because the two members below are created inside it.
    Driver game;
    Object& object = game.root().createChild("object");
    StepCounter& owner = object.add<StepCounter>();
};

TEST_F(Timing, ScaleZeroStopsEverythingButRealTime) {
    bool real = false, engine = false, inGame = false;
    owner.run(setAfter(&real, 1, Clock::Real));
    owner.run(setAfter(&engine, 1, Clock::Engine));
    owner.run(setAfter(&inGame, 1, Clock::Game));
    // Game time runs at scale times this factor, engine time at scale alone. With the scale of 2
    // set below, an engine second takes 30 frames and a game second 60.
    Time::get().gameFactor = [] { return 0.5f; };
    Time::get().scale = 0;
    game.frames(59);
    EXPECT_FALSE(real);
    game.frames(1);
    EXPECT_TRUE(real);
    EXPECT_EQ(owner.steps, 0);

    Time::get().scale = 2;
    game.frames(29);
    EXPECT_FALSE(engine);
    game.frames(1);
    EXPECT_TRUE(engine && !inGame);
    // Fifty steps in one engine second, so a step is 0.02 s; the game factor has no say in it.
    EXPECT_EQ(owner.steps, 50);
    game.frames(30);
    EXPECT_TRUE(inGame);
}

TEST_F(Timing, FixedStepsAreCappedPerFrame) {
    // A frame of 1000 / 60, or about 16.7 s, would need some 833 steps.
    Time::get().scale = 1000;
    game.frames();
    Time::get().scale = 0.001f;
    // Adds next to no time of its own, so steps carried over from the last frame would show up
    // here.
    game.frames();
    EXPECT_EQ(owner.steps, Time::kMaxFixedStepsPerFrame);
}

TEST_F(Timing, ASequenceStopsWithItsObjectButNotWithItsBehaviour) {
    using Act = std::function<void(Behaviour&, SequenceHandle)>;
    // The last value says whether the sequence still reaches its end.
    const std::tuple<const char*, Act, bool> cases[] = {
        {"disabled", [](Behaviour& b, auto) { b.setEnabled(false); }, true},
        {"hidden for a moment",
         [](Behaviour& b, auto) { b.object().setActive(false), b.object().setActive(true); }, false},
        {"destroyed", [](Behaviour& b, auto) { b.object().destroy(); }, false},
        {"cancelled", [](Behaviour&, auto handle) { handle.cancel(); }, false},
        {"all stopped", [](Behaviour& b, auto) { b.stopSequences(); }, false},
    };
    for (const auto& [what, act, finishes] : cases) {
        bool finished = false;
        Behaviour& runner = game.root().createChild(what).add<StepCounter>();
        // The sequence is started before act is called, and its 0.1 s takes 6 of the 10 frames.
        act(runner, runner.run(setAfter(&finished, 0.1f, Clock::Real)));
        game.frames(10);
        EXPECT_EQ(finished, finishes) << what;
    }
}

Sequence hideSelfWhen(Object* object, const bool* go, int* reached) {
    co_await until([go] { return *go; });
    object->setActive(false);
    *reached = 1;
    // The lines above still run although the object is hidden. The sequence ends at this wait, so
    // 2 is not stored.
    co_await nextFrame();
    *reached = 2;
}

TEST_F(Timing, ASequenceThatHidesItsOwnObjectRunsOnlyToItsNextWait) {
    bool go = false;
    int reached = 0;
    owner.run(hideSelfWhen(&object, &go, &reached));
    game.frames(3);
    EXPECT_EQ(reached, 0);
    go = true;
    game.frames(3);
    EXPECT_EQ(reached, 1);
}

TEST_F(Timing, LeftoverTimeCarriesThroughAChain) {
    float seenByCallback = -1;
    // The Y move is joined to the second X move, so both begin at 0.25 s. After the first frame of
    // 0.5 s they are a quarter through: x is 10 + 10 / 4 = 12.5 and y is 25. The flag value of -1
    // shows whether the callback ran.
    Tween::chain(object)
        .append(tween::move(object, Axis::X, 10, 0.25f).ease(Ease::Linear))
        .append(tween::move(object, Axis::X, 20, 1).ease(Ease::Linear))
        .join(tween::move(object, Axis::Y, 100, 1).ease(Ease::Linear))
        .insertCallback(0.25f, [&] { seenByCallback = object.position.y; });
    Time::get().scale = 30;  // Half a second a frame.
    game.frames();
    EXPECT_NEAR(object.position.x, 12.5f, 1e-3);
    EXPECT_NEAR(object.position.y, 25, 1e-3);
    EXPECT_GE(seenByCallback, 0);
    game.frames(2);
    EXPECT_EQ(object.position, (Vec3{20, 100, 0}));
}

TEST_F(Timing, LoopsKeepLeftoverTimeAndReportEachRound) {
    // After the first frame, 0.65 s of rounds lasting 0.2 s make 3.25. Restart is then at 10 / 4 =
    // 2.5, while Yoyo runs its fourth round backwards and is at 7.5, to end at 0.
    const std::tuple<LoopMode, float, float> cases[] = {{LoopMode::Restart, 2.5f, 10},
                                                        {LoopMode::Yoyo, 7.5f, 0}};
    for (const auto& [mode, midway, atTheEnd] : cases) {
        float x = 0;
        int rounds = 0, completions = 0;
        tween::value(object, 0, 10, 0.2f, [&](float value) { x = value; })
            .ease(Ease::Linear)
            .delay(0.1f)
            .loops(4, mode)
            .onLoop([&] { ++rounds; })
            .onComplete([&] { ++completions; });
        Time::get().scale = 45;  // 0.75 s a frame: the delay, three rounds and a quarter.
        game.frames();
        EXPECT_EQ(rounds, 3);
        EXPECT_NEAR(x, midway, 1e-3);
        game.frames(2);
        // The last round counts as a loop as well as a completion.
        EXPECT_EQ(std::tuple(rounds, completions, x), std::tuple(4, 1, atTheEnd));
    }
}

TEST_F(Timing, AYoyoChainWalksBackThroughItsSteps) {
    Tween::chain(object)
        .append(tween::move(object, Axis::X, 10, 1).ease(Ease::Linear))
        .append(tween::move(object, Axis::X, 30, 1).ease(Ease::Linear))
        .loops(2, LoopMode::Yoyo);
    // One second a step: out to 10 and 30, then back the same way.
    for (float expected : {10, 30, 10, 0}) {
        game.frames(60);
        EXPECT_NEAR(object.position.x, expected, 1e-2);
    }
}

TEST_F(Timing, ATweenOutlivesDeactivationButNotAKillOrItsTarget) {
    Object &killed = game.root().createChild("killed"), &destroyed = game.root().createChild("destroyed");
    int completed = 0;
    for (Object* target : {&object, &killed, &destroyed})
        tween::scale(*target, Vec3::all(2), 0.5f).onComplete([&] { ++completed; });
    // Would stop a sequence, but this tween goes on and is the only one of the three to complete.
    object.setActive(false);
    Tweens::get().kill(killed);
    destroyed.destroy();
    game.frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object.scale.x, 2);
    EXPECT_EQ(killed.scale.x, 1);
}

TEST_F(Timing, AFinishedTweenRestartsByIdUntilItIsKilled) {
    int completed = 0;
    tween::punchPosition(object, {5, 0, 0}, 0.2f).id("shake").onComplete([&] { ++completed; });
    // The first pass restarts a finished tween, which completes again for a count of 2. The second
    // kills it beforehand, so the restart has no effect.
    for (bool kill : {false, true}) {
        game.frames(30);
        if (kill) Tweens::get().kill("shake");
        Tweens::get().restart("shake");
    }
    game.frames(30);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(object.position.x, 0);
}

TEST_F(Timing, RotationTakesTheShortWay) {
    object.rotation.y = 350;
    tween::rotate(object, {0, 30, 0}, 1).ease(Ease::Linear);
    game.frames(30);
    // Halfway from 350 up to 390 is 370, the same direction as 10; the long way round would be at
    // 190.
    EXPECT_NEAR(shortestTurn(10, object.rotation.y), 0, 0.01);
}

TEST_F(Timing, TypingCountsCharactersAndKeepsTagsWhole) {
    Text& label = object.add<Text>();
    // Four visible characters over four seconds make one per 60 frames. A tag appears with its
    // first character and is closed in every state, so half-typed text stays valid markup.
    tween::type(label, "a<color=red>酒馆</color><b>z</b>", 4);
    for (const char* expected :
         {"a", "a<color=red>酒</color>", "a<color=red>酒馆</color>", "a<color=red>酒馆</color><b>z</b>"}) {
        game.frames(60);
        EXPECT_EQ(label.text, expected);
    }
}

TEST(Random, ASeedRepeatsAndRangesKeepTheirBounds) {
    const auto draws = [](uint64_t seed) {
        Random::seed(seed);
        // The braces fix the order of the draws, left to right.
        return std::tuple{Random::range(0, 1000), Random::real(0, 1), Random::inclusive(0, 1000)};
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));

    std::set<int> open, closed;
    // Enough draws that missing one of at most four values is all but impossible.
    for (int i = 0; i < 200; ++i) {
        open.insert(Random::range(-1, 2));
        closed.insert(Random::inclusive(-1, 2));
    }
    EXPECT_EQ(open, (std::set{-1, 0, 1}));
    EXPECT_EQ(closed, (std::set{-1, 0, 1, 2}));
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
}

TEST_F(Timing, ALoopingChainStartsEachRoundAfreshAndItsStepsCanBeKilled) {
    Tween::chain(owner)
        .append(tween::move(object, Axis::X, 10, 1).ease(Ease::Linear).id("move"))
        .append(tween::scale(object, Vec3::all(2), 1))
        .loops(2);
    // Half a second into round two, the scale of 2 from round one is back at 1 and x is halfway,
    // at 5. Killing the move freezes x there, while the chain goes on to its scale step.
    game.frames(150);
    EXPECT_EQ(object.scale.x, 1);
    Tweens::get().kill("move");
    game.frames(120);
    EXPECT_NEAR(object.position.x, 5, 0.01);
    EXPECT_EQ(object.scale.x, 2);
}

}  // namespace

namespace {

TEST(EffectStandIn, PlaysOnceEachTimeItIsShownOnTheChosenClock) {
    Driver game;
    Object& flash = game.root().createChild("flash");
    Effect& effect = flash.add<Effect>();
    effect.seconds = 0.5f;
    effect.unscaled = true;
    Time::get().scale = 0;  // As while a battle holds play.
    // Unscaled, the effect takes 30 frames for its half second even at scale 0.
    game.frames(29);
    EXPECT_LT(effect.normalizedTime(), 1);
    game.frames(1);
    EXPECT_GE(effect.normalizedTime(), 1);

    flash.setActive(false);
    game.frames();
    flash.setActive(true);
    game.frames();
    EXPECT_LT(effect.normalizedTime(), 0.1f);
    // Back on the scaled clock, which stands still, the effect makes no progress.
    effect.unscaled = false;
    game.frames(60);
    EXPECT_LT(effect.normalizedTime(), 0.1f);
}

}  // namespace
