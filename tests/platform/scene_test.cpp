/*
 * Loads small scenes written as JSON, or builds them in code, steps them through Driver and checks
 * what happened. Probe behaviours append the steps of their life to one shared string, so that
 * order as well as occurrence can be compared. That string outlives every test, so a test that
 * compares it first calls takeTrace to drop what setup or an earlier test left there. Other tests
 * read the objects, the printed tree or the log instead.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "tests/support/driver.h"

using namespace platform;

namespace {

std::string trace;

struct Probe : Behaviour {
    int number = 0;
    Ref<Object> other;
    // Skipped while empty; a test fills it to act in the middle of a frame's updates. Updates
    // themselves add nothing to the trace, so frames may pass without changing the expected text.
    std::function<void()> eachFrame;

    // These names are the keys a scene writes under "Probe". There, other is a path: "b" starts at
    // the object itself, "../back" at its parent and "/outside" at the root.
    void fields(Fields& f) override {
        f("number", number);
        f("other", other);
    }
    void note(const char* step) const { trace += object().name + "." + step + " "; }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onUpdate() override {
        if (eachFrame) eachFrame();
    }
};
REGISTER_BEHAVIOUR(Probe);

std::string takeTrace() { return std::exchange(trace, ""); }

// Types that take part in no frame pass, and one derived from the first that takes part in two.
struct Idle : Behaviour {};
struct Still : Behaviour {};
// Counts as an Idle too, so a search for Idle has to find it.
struct Busy : Idle {
    void onUpdate() override { trace += object().name + ".update "; }
    void onLateUpdate() override { trace += object().name + ".late "; }
};

TEST(Scene, AllCreationStepsRunBeforeAnyStartAndInactiveObjectsWait) {
    takeTrace();
    Driver game(Driver::sceneOf(R"(
        {"name": "a", "components": {"Probe": {}}, "children": [{"name": "b", "components": {"Probe": {}}}]},
        {"name": "asleep", "active": false, "components": {"Probe": {}}},
        {"name": "off", "components": {"Probe": {"enabled": false}}})"));
    // Parents come before children, and each object is created and enabled in one go. The disabled
    // Probe is created and no more, while the inactive object gives no sign at all.
    EXPECT_EQ(takeTrace(), "a.create a.enable b.create b.enable off.create a.start b.start ");

    game.find("asleep").setActive(true);
    // Active only between two frames, it is created and enabled but not started. The start follows
    // the next activation, without a second create.
    game.find("asleep").setActive(false);
    game.frames();
    EXPECT_EQ(takeTrace(), "asleep.create asleep.enable asleep.disable ");
    game.find("asleep").setActive(true);
    game.frames(2);
    EXPECT_EQ(takeTrace(), "asleep.enable asleep.start ");
}

TEST(Scene, EachPassReachesEveryBehaviourThatTakesPartInItInCreationOrder) {
    Driver game;
    Object &a = game.root().createChild("a"), &b = game.root().createChild("b");
    a.add<Idle>();
    a.add<Busy>();
    game.frames(2);
    b.add<Busy>();
    b.add<Idle>();
    b.add<Still>();  // Learnt about once the others have been through every pass.
    Object& late = game.root().createChild("late");
    // Inactive before it gets its Busy, so it joins the passes only when activated below, and then
    // comes last.
    late.setActive(false);
    late.add<Busy>();
    game.frames();
    takeTrace();
    game.frames();
    // The passes run one after the other over the whole scene, not object by object.
    EXPECT_EQ(takeTrace(), "a.update b.update a.late b.late ");
    late.setActive(true);
    game.frames(2);
    takeTrace();
    game.frames();
    EXPECT_EQ(takeTrace(), "a.update b.update late.update a.late b.late late.late ");
}

TEST(Scene, AllFindsTheRunningBehavioursOfATypeAsTheSceneChanges) {
    Driver game;
    const auto names = [] {
        std::string found;
        for (const Idle* behaviour : Scene::get().all<Idle>()) found += behaviour->object().name + " ";
        return found;
    };
    Object &a = game.root().createChild("a"), &b = game.root().createChild("b");
    a.add<Busy>();
    b.add<Idle>();
    EXPECT_EQ(names(), "a b ");
    a.destroy();
    game.root().createChild("c").add<Idle>();
    game.frames();
    b.setActive(false);
    EXPECT_EQ(names(), "c ");
    b.setActive(true);
    // Activation puts b back in its place by creation, ahead of c, not at the end.
    EXPECT_EQ(names(), "b c ");
    EXPECT_EQ(Scene::get().all<Busy>().size(), 0u);
}

TEST(Scene, DestroyInACallbackTakesEffectWhenTheFrameEnds) {
    Driver game(Driver::sceneOf(R"(
        {"name": "a", "components": {"Probe": {}}, "children": [{"name": "b", "components": {"Probe": {}}}]})"));
    // Unlike plain pointers, these turn null when their objects go, which the last check relies
    // on.
    const Ref<Object> a = &game.find("a"), b = &game.find("a/b");
    bool childStillRan = false;
    game.get<Probe>("a").eachFrame = [&] {
        a->destroy();
        // b goes with its parent in any case; asking for it separately, and for a twice, adds no
        // second round of steps.
        b->destroy();
        a->destroy();
    };
    game.get<Probe>("a/b").eachFrame = [&] { childStillRan = a != nullptr; };
    takeTrace();
    game.frames(2);
    EXPECT_TRUE(childStillRan);
    // The whole branch is disabled before any of it is destroyed, and the second frame adds
    // nothing.
    EXPECT_EQ(takeTrace(), "a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a || b);
}

TEST(Scene, LoadsReplaceTheSceneAtTheEndOfThisFrameOrOfALaterOne) {
    Driver game(
        Driver::sceneOf(R"({"name": "gate"})", {{"scenes/1.json", R"({"children": [{"name": "main"}]})"}}));
    // Number 1 is scenes/1.json and number 0 the scene from sceneOf. The old scene outlasts at
    // least the next frame here, whereas a plain load replaces it when the current frame ends.
    Scene::get().loadAsync(1);
    game.frames();
    EXPECT_TRUE(game.shows("gate"));
    game.waitUntilActive("main", 1);
    EXPECT_FALSE(game.shows("gate"));

    Scene::get().load(0);
    EXPECT_TRUE(game.shows("main"));
    game.frames();
    EXPECT_TRUE(game.shows("gate"));
}

TEST(Scene, TemplatesAreFoundInAnyCaseAndTakeOverrides) {
    Driver game(Driver::sceneOf(
        R"({"template": "ui/card", "name": "mine", "children": [{"name": "face", "components": {"Probe": {"number": 7}}}]})",
        {{"UI/card.json", R"({"name": "card", "children": [
            {"name": "face", "components": {"Probe": {"number": 1, "other": "../back"}}}, {"name": "back"}]})"}}));
    // Children are matched by name: number is overridden, while other keeps the template's
    // "../back", which resolves within this copy.
    EXPECT_EQ(game.get<Probe>("mine/face").number, 7);
    EXPECT_EQ(game.get<Probe>("mine/face").other, &game.find("mine/back"));
    ASSERT_TRUE(instantiate("UI/card", game.root()));
    EXPECT_EQ(game.get<Probe>("card/face").number, 1);
}

TEST(Scene, ACloneRefersToItsOwnChildrenAndToTheSameOutsiders) {
    Driver game(Driver::sceneOf(R"({"name": "outside"}, {"name": "holder"},
        {"name": "a", "components": {"Probe": {"number": 3, "other": "b"}, "Image": {}},
         "children": [{"name": "b", "components": {"Probe": {"other": "/outside"}}}]})"));
    const Sprite drawn = game.get<Image>("a").sprite = std::make_shared<Texture>(2, 2);
    game.find("a").clone(game.find("holder"));
    EXPECT_EQ(game.get<Probe>("holder/a").number, 3);
    // A reference inside the cloned branch moves to the clone's own b; one that leads outside
    // keeps its target.
    EXPECT_EQ(game.get<Probe>("holder/a").other, &game.find("holder/a/b"));
    EXPECT_EQ(game.get<Probe>("holder/a/b").other, &game.find("outside"));
    EXPECT_EQ(game.get<Image>("holder/a").sprite, drawn);
}

TEST(Scene, AFaultyObjectIsReportedOnceAndTheRestLoads) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Nonsense": {}})", "unknown component type Nonsense"},
        {R"("components": {"Probe": {"colour": 1}})", "Probe: unknown field colour"},
        {R"("components": {"Probe": {"number": "x"}})", "Probe: number: expected an integer"},
        {R"("components": {"Probe": {"other": "nowhere"}})", "Probe: other: no object at nowhere"},
        {R"("size": [1])", "size: expected a list of 2"},
        {R"("children": 5)", "expected a list"},
        {R"("template": "garbled")", "no usable template garbled"},
        {R"("template": "loop")", "the template loop includes itself"},
    };
    for (const auto& [fault, report] : cases) {
        Driver game(Driver::sceneOf(
            R"({"name": "top", "children": [{"name": "bad", )" + fault + R"(}, {"name": "good"}]})",
            {{"garbled.json", "{"}, {"loop.json", R"({"template": "loop"})"}}));
        // Reads the same scene a second time, which must not log the fault again.
        Scene::get().open(0);
        // The faulty object is left out whole; its parent and its sibling stay.
        EXPECT_EQ(game.tree(), "top\n  good\n") << fault;
        EXPECT_EQ(game.logged(".json: top/bad: " + report), 1) << fault;
    }
}

TEST(Scene, MissingResourcesAndPartsAreReportedOnceAndPlayGoesOn) {
    Driver game(Driver::sceneOf(R"({"name": "panel"})"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(instantiate("UI/none", game.root()));
        // There is no such child, yet at() still hands back a Probe that can be written to.
        game.find("panel").at<Probe>("des").number = 1;
    }
    EXPECT_EQ(game.logged("missing resource UI/none"), 1);
    EXPECT_EQ(game.logged("panel has no child des"), 1);
    EXPECT_EQ(Log::faults().size(), 2u);
}

TEST(Scene, AMissingComponentIsReportedAndAnsweredByAnUnseenStandIn) {
    Driver game(Driver::sceneOf(R"({"name": "panel"})"));
    Object& panel = game.find("panel");
    takeTrace();
    Probe& blank = panel.require<Probe>();
    blank.number = 5;
    EXPECT_EQ(&panel.require<Probe>(), &blank);
    game.frames(2);
    EXPECT_EQ(panel.get<Probe>(), nullptr);
    EXPECT_TRUE(panel.components().empty());
    EXPECT_EQ(takeTrace(), "");  // Nothing of the stand-in lives.
    EXPECT_EQ(game.logged("panel has no component Probe"), 1);
}

TEST(Scene, WorldPositionsFollowTheParents) {
    Driver game(
        Driver::sceneOf(R"({"name": "a", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                                    "children": [{"name": "b", "position": [0, 1, 3]}]})"));
    Object& b = game.find("a/b");
    // Scale, then turn, then shift: (0, 1, 3) doubles to (0, 2, 6), a quarter turn about y makes
    // it (6, 2, 0), and adding (10, 0, 0) gives (16, 2, 0). Setting goes backwards: an offset of
    // (0, 0, -4) turns back to (4, 0, 0) and halves to (2, 0, 0).
    EXPECT_NEAR((b.worldPosition() - Vec3{16, 2, 0}).length(), 0, 1e-4);
    b.setWorldPosition({10, 0, -4});
    EXPECT_NEAR((b.position - Vec3{2, 0, 0}).length(), 0, 1e-4);
}

TEST(Scene, WhatEndsUpInADoomedBranchIsDestroyedWithIt) {
    struct Homing : Probe {
        // Runs while the branch is being taken down and moves its object to another parent, here
        // one that is doomed as well. It replaces Probe's note, so card shows no disable in the
        // trace.
        void onDisable() override { object().setParent(*other); }
    };
    Driver game(Driver::sceneOf(
        R"({"name": "list"}, {"name": "hand"}, {"name": "lost", "components": {"Probe": {}}})"));
    game.find("hand").createChild("card").add<Homing>().other = &game.find("list");
    game.find("lost").setParent(game.find("hand").at("missing"));
    // The root has an empty name, hence the bare .start, .disable and .destroy below.
    game.root().add<Probe>();
    game.find("list").destroy();
    game.find("hand").destroy();
    takeTrace();
    game.frames(2);
    Scene::get().load(0);
    game.frames(2);
    EXPECT_EQ(
        takeTrace(),
        "card.start .start card.destroy .disable .destroy lost.destroy lost.create lost.enable lost.start ");
}

}  // namespace
