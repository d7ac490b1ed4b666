/*
 * Runs the in-game HUD inside a simulated game and checks the queue that serves outcomes, the
 * count of panels holding play paused, the speed switch, the watchdog, the end-of-day button and
 * the tips. All but the end-of-day test start from a fixture with a run already under way and the
 * clock running. They send UI events or write to the global game data, step frames or one of two
 * clocks, and read back what is shown, logged or overheard. Where the HUD answers with a delay,
 * frames or time have to pass before the check.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/hud/showheroprice.h"
#include "family/fishing/goingfishing.h"
#include "platform/data/files.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"
#include "tests/support/records.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

struct Hud : testing::Test {
    Game game;
    // Bound when the fixture is built, so it has to stay declared after `game`, which is
    // constructed first. A test that reopens the scene must ask Game::hud() again.
    panelcontrol& hud = Game::hud();
    EventPtr bounty = bountyOfLevel(1);
    PartyPtr party = std::make_shared<biandui>(biandui{bounty});

    Hud() {
        game.startRun({1, 2});
        Game::quietEvents();
        game.wait(0.3f, Clock::Game);
        hurryTalks();
    }
    // Three signs have to agree: no holder is counted, the clock moves and the pause mark is not
    // shown. Checking the count alone would miss a clock left at 0.
    bool playing() { return hud.nowpuase == 0 && Time::get().scale > 0 && !game.shows("gameC/zanting"); }
};

TEST_F(Hud, OutcomesAreServedByPriorityAndThenInOrderOfArrival) {
    gamedata::chatdia = {{}, {}, {"7", "", "100;9"}};
    gamedata::dialogue = {{}, {}, {"9", "auto&end", "", "0#Hello"}};
    const auto second = std::make_shared<biandui>(biandui{bountyOfLevel(2)});
    // The description ends up in the log line, which tells the second result from the first when
    // the order of arrival is compared.
    second->thisxs->Des = "later";
    // The three talks arrive before everything else and are served last, so arrival alone cannot
    // explain the order expected below.
    hud.enqueue(panelcontrol::Schat, QueuedTalk{"7", {"1", "2"}});
    hud.enqueue(panelcontrol::impchat, QueuedTalk{"7", {"1", "2"}});
    hud.enqueue(panelcontrol::chat, Ref<Object>());
    Game::sendUI(EventEvent::resultok, party);
    Game::sendUI(EventEvent::resultok, second);
    for (int code : {UIEvent::diaochaok, EventEvent::losevent, UIEvent::FightStart})
        Game::sendUI(code, party);
    for (int code : {EventEvent::boomdc, EventEvent::boomstring, UIEvent::investinst})
        Game::sendUI(code, bounty);
    Game::sendUI(UIEvent::investinst, party);  // The wrong record.
    // Three talks, two results, three more codes with the party and three with the bounty make 11.
    // The last send adds nothing, because that code needs a bounty and got a party.
    ASSERT_EQ(hud.hasresult(), 11);

    // Starts the log afresh, so that only what the queue serves from here on is compared.
    Log::reset(false);
    game.overhear(AreaCode::UI, {StoryEvent::startimptalk, StoryEvent::startStalk});
    game.frames(5);
    // The new note opens the board, which holds the rest back until the player goes to work.
    EXPECT_TRUE(game.shows("gameC/prepare"));
    game.click("gameC/prepare/gowork");
    // The result screen holds the rest back until the player closes it.
    for (int step = 0; step < 30; ++step) {
        // Thirty rounds are a ceiling, not a count: a queue that gets stuck fails the comparison
        // below instead of hanging the test.
        game.frames(5);
        if (game.shows("gameC/prepare")) game.click("gameC/prepare/gowork");
        if (!game.shows("gameC/xsresult")) continue;
        // Real time, because game time cannot be relied on to move while a screen holds play.
        game.wait(1.1f, Clock::Real);
        // A lost result is dismissed by a click on its own panel. The other kinds first have their
        // payment declined and then need the close button.
        if (game.shows("gameC/xsresult/shibai")) {
            game.click("gameC/xsresult/shibai");
            continue;
        }
        for (const char* panel : {"shengli", "diaocha", "dcboom"}) {
            if (game.shows(std::string("gameC/xsresult/") + panel))
                game.click(std::string("gameC/xsresult/") + panel + "/nopay");
        }
        game.click("gameC/xsresult/guanbi/close");
    }
    Strings served;
    // The whole line has to match, hence the trailing wildcard. Lines logged by other parts of the
    // game during these frames are dropped.
    const std::regex queue("^(SCbianqian|开始战斗|boom|lose|vicDC|vicXS|chat|impchat).*");
    for (const std::string& line : Log::lines()) {
        if (std::regex_match(line, queue)) served.push_back(line);
    }
    // The fight, of a party without heroes, is lost at once; the expired hunt is a note again.
    EXPECT_EQ(served,
              (Strings{"SCbianqian1", "开始战斗wolves", "boom2", "SCbianqian1", "boom1", "SCbianqian1",
                       "losewolves", "losewolves", "vicDC1", "vicXS2", "vicXS1later", "chat1", "impchat1"}));
    // One of the talks leaves no line in `served`; these two events show that both scripted talks
    // were started, and in which order.
    EXPECT_EQ(game.heard(), (Strings{"0:330", "0:336"}));
    EXPECT_TRUE(playing());
}

TEST_F(Hud, OutcomesWaitForTheTavernTheFishAndOpenPanels) {
    // Each entry puts its obstacle up when called with true and takes it away with false. The
    // third also changes the speed while a pause is held, which must not let the queue move on.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { hud.intavern = on; },
        [&](bool on) { goingfishing::Instance->nowstate = on ? "pulling" : ""; },
        [&](bool on) { on ? (Game::holdPause(), hud.changetime(true)) : Game::releasePause(); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        // No table holds this talk, so serving it opens nothing: the queue drops from 1 to 0 and
        // play is running again within two frames.
        hud.enqueue(panelcontrol::impchat, QueuedTalk{"no such talk"});
        game.frames(5);
        EXPECT_EQ(hud.hasresult(), 1);
        obstacle(false);
        game.frames(2);
        EXPECT_TRUE(hud.hasresult() == 0 && playing());
    }
    EXPECT_TRUE(game.shows("gameC/buyhero2/new"));
}

TEST_F(Hud, PlayResumesWhenTheLastHolderGoesHoweverItGoes) {
    Object& gameC = hud.object();
    Object &asked = gameC.createChild("asked"), &hidden = gameC.createChild("hidden"),
           &destroyed = gameC.createChild("destroyed"), &under = hidden.createChild("under");
    Game::sendUI(UIEvent::blurbg, true);
    for (Object* panel : {&asked, &asked, &hidden, &under, &destroyed}) Game::sendUI(UIEvent::uiopen, panel);
    EXPECT_EQ(hud.nowpuase, 4);  // One each, however often asked.
    // The count goes 4, 3, 1, 0. Hiding `hidden` releases two holders at once, because `under`
    // sits inside it and goes out of sight with it. Before each closing the loop checks that play
    // is still stopped and the background blurred, so an early resume is caught at the step that
    // caused it.
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"given back", [&] { Game::sendUI(UIEvent::uiclose, &asked); }},
        {"hidden with what holds it", [&] { hidden.setActive(false); }},
        {"destroyed", [&] { destroyed.destroy(), game.frames(1); }},
    };
    for (const auto& [how, close] : closings) {
        EXPECT_TRUE(Time::get().scale == 0 && game.shows("gameC/zanting") &&
                    Game::days().blurvolume->weight == 1)
            << how;
        close();
    }
    EXPECT_TRUE(playing() && Game::days().blurvolume->weight == 0);
    EXPECT_TRUE(hud.pauseHolders().empty());

    // A panel out of sight cannot hold play.
    Game::sendUI(UIEvent::uiopen, &under);
    EXPECT_TRUE(playing());
    EXPECT_EQ(Log::faults(), Strings{"gameC/hidden/under is hidden and cannot hold play paused"});
    // The fault was provoked on purpose, so it is cleared from the log.
    Log::reset(false);

    Game::holdPause();
    // Dropping all holders this way brings the count to 0 but leaves the clock at 0 too: goonall
    // does not itself set play going.
    hud.goonall();
    EXPECT_EQ(std::pair(hud.nowpuase, Time::get().scale), std::pair(0, 0.f));
}

TEST_F(Hud, EveryPanelGivesBackExactlyThePauseItTook) {
    Game::holdPause();  // Some other panel, which must stay in force.
    // With one pause held from outside, a count of 0 would mean that a panel gave back a pause it
    // never took, and 2 that it kept its own.
    for (int code : {2, 9, 27, 39, 43, 44, 55, 111, 114}) {
        Game::sendUI(code);
        EXPECT_EQ(hud.nowpuase, 1) << code;
    }
    // The board holds its pause until the player goes back to work.
    Game::sendUI(UIEvent::opentable, 1);
    EXPECT_EQ(hud.nowpuase, 2);
    game.click("gameC/prepare/gowork");
    EXPECT_EQ(hud.nowpuase, 1);
    // These codes end a pause that their sender has already taken. The count is 2 before the send
    // and must be back at 1 afterwards, without touching the pause held from the start.
    for (int ridesOnAPause : {28, 29, 307, 330, 336}) {
        Game::holdPause();
        Game::sendUI(ridesOnAPause);
        game.frames(5);  // The talks, until the keeper has closed them.
        EXPECT_EQ(hud.nowpuase, 1) << ridesOnAPause;
    }
}

TEST_F(Hud, TheSpeedSwitchActsEvenWhilePausedAndSurvivesAReload) {
    Game::holdPause();
    game.click("gameC/timechange");
    // The scale changes although a holder remains, and the count stays at 1: speed and pause are
    // kept apart.
    EXPECT_EQ(std::pair(hud.nowpuase, Time::get().scale), std::pair(1, 3.f));
    Scene::get().open(1);
    // The HUD is fetched anew here, since the fixture's reference was bound before the reload.
    EXPECT_TRUE(Game::hud().timechange->on());
}

TEST_F(Hud, TheWatchdogFiresEveryTwentyGameSecondsAndAtLastDropsHunts) {
    // The assignment yields the list itself, so `hunts` is the live list and shows what the
    // watchdog removes.
    auto& hunts = Eventcontrol::Instance->eventlist = {bounty, bounty, bounty};
    // The fast setting gets to the same point in half the real time, 10 seconds instead of 20.
    for (const auto& [fast, realSeconds] : {std::pair(false, 20.f), {true, 10.f}}) {
        hud.changetime(fast);
        hud.kasitime = 0;
        // The bool adds 0 or 1, so the passes start at 10 and 11. Firing from 10 only logs and
        // leaves 3 hunts; firing from 11 also drops one, leaving 2, and logs the second message.
        hud.kasicishu = 10 + fast;
        // Stops 0.1 seconds short of the mark and then steps 0.1 past it, which pins the moment
        // from both sides. Log counts add up over the passes: 0 then 1, and 1 then 2.
        game.wait(realSeconds - 0.1f, Clock::Real);
        EXPECT_EQ(game.logged("noxs eventlist还有3"), fast);
        game.wait(0.2f, Clock::Real);
        EXPECT_EQ(game.logged("noxs eventlist还有3"), 1 + fast);
        EXPECT_EQ(count(hunts), 3 - fast);
    }
    EXPECT_EQ(game.logged("卡死了"), 1);
    game.nextDay();
    EXPECT_EQ(hud.kasicishu, 0);
}

// Hangs a card on the board of the current HUD. The inner assignment returns the pointer just
// stored, so the type is set on the card's own bounty.
void pinCard(int type, const char* tag = "") {
    Object& card = Game::hud().object().at("prepare/chatbg/notes").createChild("card");
    card.tag = tag;
    (card.add<dragbianqian>().thisbQ = bountyOfLevel(1))->Type = type;
}

// emplace_back returns the new element, so the type is set on the bounty that was just posted.
void postBounty(int type) { XSEvent::Instance->xsnotsend.emplace_back(bountyOfLevel(1))->Type = type; }

TEST(EndOfDay, TheButtonIsOfferedOnlyWhenNothingIsPending) {
    // A single posted bounty of type 3 does not block the button, but two do. During the tutorial
    // the button stays away unless a card of type 3 is pinned.
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"nothing", [] {}, true},
        {"events to come", [] { Eventcontrol::Instance->invetnum = 1; }, false},
        {"a story to come", [] { storycontrol::Instance->lastst = {0}; }, false},
        {"a party out", [] { Eventcontrol::Instance->eventgo = {std::make_shared<biandui>()}; }, false},
        {"a posted hunt", [] { postBounty(0); }, false},
        {"a posted stage advance", [] { postBounty(3); }, true},
        {"two of those", [] { postBounty(3), postBounty(3); }, false},
        {"a hunt's card", [] { pinCard(0); }, false},
        {"a stage advance's card and a letter", [] { pinCard(3), pinCard(0, "tbLnN"); }, true},
        {"the tutorial", [] { Game::days().istutorial = true; }, false},
        {"the tutorial's last card", [] { Game::days().istutorial = true, pinCard(3); }, true},
    };
    for (const auto& [what, arrange, offered] : cases) {
        // A new game for each row, because the arrangements write to shared instances and would
        // otherwise pile up.
        Game game;
        game.startRun({});
        Game::quietEvents();
        arrange();
        // The event makes the HUD look at what is pending, so it has to come after the
        // arrangement.
        Game::sendUI(EventEvent::noxs);
        EXPECT_EQ(std::pair(game.shows("gameC/dayover"), Game::hud().dayover), std::pair(offered, offered))
            << what;
        game.nextDay();
        EXPECT_FALSE(game.shows("gameC/dayover") || Game::hud().dayover);
    }
}

TEST_F(Hud, ANoticeAndAConfirmationAsThePlayerSeesThem) {
    // The answers add 1, 10 and 100, so the total tells which of them ran: 1 means "Sure?" alone,
    // with "Replaced?" discarded and "Really?" not agreed to.
    int agreed = 0;
    const Choiceminder second{"Really?", [&] { agreed += 10; }};
    Game::holdPause();
    Game::sendUI(UIEvent::callreminder, "first");
    game.wait(1, Clock::Real);
    Game::sendUI(UIEvent::callreminder, "second");
    Game::sendUI(UIEvent::Creminder, Choiceminder{"Replaced?", [&] { agreed += 100; }});
    // Agreeing asks the next question from inside the callback, so the box has to cope with being
    // filled again while it handles its own click.
    Game::sendUI(UIEvent::Creminder,
                 Choiceminder{"Sure?", [&] { ++agreed, Game::sendUI(UIEvent::Creminder, second); }});
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/notice_and_confirmation.txt"));
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(game.shows("gameC/reminder") || game.shows("gameC/choicereminder"));
    EXPECT_EQ(hud.nowpuase, 1);
}

TEST_F(Hud, TipsShowWhileHeld) {
    gamedata::nowlanguage = 2;
    // Reads the tip while the press lasts, then checks that letting go hides it. The label has to
    // be read before the release.
    const auto tipOf = [&](const std::string& element) {
        game.press(element);
        const std::string tip = game.label(element + "/tips");
        game.release();
        EXPECT_FALSE(game.shows(element + "/tips"));
        return tip;
    };
    gamedata::yusuan = 500;
    gamedata::allcost = 320;
    EXPECT_EQ(tipOf("gameC/yusuan"), "Budget 500. Parties on the road will cost 320, leaving 180.");
    EXPECT_EQ(tipOf("gameC/jixu"), gamedata::getuitext(9025));
    // One win leaves 2 to go and the next two reach the target of 3, after which the tip changes
    // to another text.
    Game::days().jixiaochange(1);
    EXPECT_EQ(tipOf("gameC/day"), "Win 2 more bounty battles for a raise.");
    Game::days().jixiaochange(2);
    EXPECT_EQ(tipOf("gameC/day"), gamedata::getuitext(323));
}

TEST_F(Hud, TipsShowWhileTheMouseRestsAndGoWhenItLeaves) {
    gamedata::nowlanguage = 2;
    gamedata::yusuan = 500;
    gamedata::allcost = 320;
    game.hover("gameC/yusuan");
    // Not shown after 0.4 seconds of rest but shown after 0.5, so the delay lies between the two.
    game.wait(0.4f, Clock::Real);
    EXPECT_FALSE(game.shows("gameC/yusuan/tips"));
    game.wait(0.1f, Clock::Real);
    ASSERT_TRUE(game.shows("gameC/yusuan/tips"));
    EXPECT_EQ(game.label("gameC/yusuan/tips"), "Budget 500. Parties on the road will cost 320, leaving 180.");
    // Passing over a box on the way to another shows nothing.
    game.hover("gameC/jixu");
    EXPECT_FALSE(game.shows("gameC/yusuan/tips"));
    game.hover("gameC/day");
    game.wait(0.5f, Clock::Real);
    EXPECT_FALSE(game.shows("gameC/jixu/tips"));
    EXPECT_TRUE(game.shows("gameC/day/tips"));
}

TEST_F(Hud, TheQuoteTextListsThoseWhoHaveAQuote) {
    XSEvent::Instance->xsnotsend = {bounty};
    // Only this hero has quotes for the posted bounty, so the text holds one entry. The numbers
    // appear without trailing zeros: 112.5 and 99.
    Game::hero(1)->allBaojia[bounty] = {10, 112.5f, 99};
    game.find("gameC/heroprices").setActive(true);
    game.frames(2);
    EXPECT_EQ(game.label("gameC/heroprices"), "\n" + Game::hero(1)->name + "lv2\n10   112.5   99");
}

}  // namespace
