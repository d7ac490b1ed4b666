/*
 * Plays conversations through the full chat view and the short one and checks the bubbles they
 * show, the buttons they make and the messages they send. A test writes rows into
 * gamedata::dialogue, gives the resolver its branches and opens a talk by message; the resolver
 * turns a key into a row, the view plays that row line by line, and its buttons lead on to the
 * next key or to the end. A row holds its id, its buttons, its outcome and then its lines. The
 * Talk fixture holds both views and the resolver and fails on logged faults, and PriceTalk adds a
 * hero and two bounties for the haggling tests.
 */
#include <gtest/gtest.h>

#include "core/ground/tables/csvC.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/npc.h"
#include "tavern/counter/Diacontrol.h"
#include "tavern/talk/chatqipaoS.h"
#include "tests/support/floor.h"
#include "tests/support/records.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

Strings with(Strings row, const Strings& more) {
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

struct Talk : testing::Test {
    Game game;
    // These references are taken before the constructor's body starts the run, so a test must not
    // replace the scene while it still uses them.
    chatqipao& view = game.get<chatqipao>("gameC/chat");
    chatqipaoS& shortView = game.get<chatqipaoS>("gameC/Schat");
    Diacontrol& resolver = *Diacontrol::Instance;

    Talk() {
        game.startRun();
        // Leaves two empty rows, and rows() adds a test's own rows behind them.
        gamedata::dialogue = {{}, {}};
    }
    ~Talk() override { EXPECT_EQ(Log::faults(), Strings{}); }

    // Adds to the table and does not replace it. Since the first row of an id wins, a test that
    // reuses an id in a loop has to clear the table between rounds.
    static void rows(const std::vector<Strings>& table) {
        gamedata::dialogue.insert(gamedata::dialogue.end(), table.begin(), table.end());
    }
    // Opens a conversation of these branches, as the story side does when a service serves it.
    void open(const Strings& branches, int panel = StoryEvent::starttalk) {
        // Cells 0 and 1 belong to the row itself, so the branches start at cell 2. A talk opens
        // with key 100, which is why the branches given here begin with "100;" and the id of the
        // first row.
        resolver.normaltalk = with({"t", ""}, branches);
        resolver.storynameid = {"tale", "s1"};
        Game::sendUI(panel, Strings{"tale", "s1"});
    }
    // Each Enter shows the next line, and one more ends the row.
    void playOut(chatqipao& talk) {
        // Stops after 50 presses, so a row that fails to end makes the test fail and does not hang
        // it.
        for (int i = 0; talk.isqipaook && i < 50; ++i) game.key("Enter");
    }
    static Strings labels(const chatqipao& talk) {
        Strings shown;
        for (const auto& button : talk.btnlist) {
            // A button that exists but is hidden gets a minus behind its label, as in "Haggle-".
            // Entries of btnlist that are empty are passed over.
            if (button) shown.push_back(button->at<Text>("Text").text + (button->activeSelf() ? "" : "-"));
        }
        return shown;
    }
    Strings bubbles(const std::string& panel = "gameC/chat") {
        Strings said;
        // The bubble's object name tells which side it is on. shown() leaves out the colour tags
        // that the raw text still carries.
        for (Object* bubble : game.find(panel + "/chatview/paper").children())
            said.push_back(bubble->name + ":" + bubble->at<Text>("image/Text").shown());
        return said;
    }
};

TEST_F(Talk, TheResolverFindsTheRowOfAKey) {
    rows({{"5", "", "", "0#five"}, {"6", "", "", "0#six"}, {"5", "", "", "0#second five"}});
    const NpcPtr speaker = factioncontrol::scnpc("Hob", "", "farmer", "");
    struct Case {
        Strings branches;
        std::function<void()> state;
        std::string row;  // Its id; "1" is the row that ends the talk.
    };
    const auto favour = [&](int value) {
        // The current speaker is set together with the value, because the condition reads favour
        // from nownpc and not from a character named in the branch.
        return [=] { factioncontrol::Instance->nownpc = speaker, speaker->favor = value; };
    };
    // A conditional branch reads key;T;subject&operator&number;row if true;row if false. With
    // favour at 50, favor&>&50 fails and gives row 6; at 51 it holds and gives row 5. Keys must
    // match to the letter, so "100 " with a blank is another key. A number that cannot be read,
    // such as abc, takes the false side, and a branch to a row that is not in the table ends the
    // talk.
    const Case cases[] = {
        {{"100;5"}, {}, "5"},
        {{"100;5", "100;6"}, {}, "5"},
        {{"100 ;5"}, {}, "1"},
        {{"other;5"}, {}, "1"},
        {{"100;T;favor&>&50;5;6"}, favour(50), "6"},
        {{"100;T;favor&>&50;5;6"}, favour(51), "5"},
        {{"100;T;favor&=&50;5;6"}, favour(50), "5"},
        {{"100;T;favor&=&50;5;6"}, {}, "6"},  // Nobody to ask.
        {{"100;T;chara&<&2;5;6"},
         [&] { factioncontrol::Instance->nownpc = speaker, speaker->character = 1; },
         "5"},
        {{"100;T;jixu&<&0;5;6"}, [] { gamedata::jixu = -1; }, "5"},
        {{"100;T;jixu&<&0;5;6"}, [] { gamedata::jixu = 0; }, "6"},
        {{"100;T;mingsheng&>=&10;5;6"}, {}, "6"},
        {{"100;T;yeji&=&40;5;6"}, {}, "5"},
        {{"100;T;fanrong&>&49;5;6"}, {}, "5"},
        {{"100;T;yusuan&=&abc;5;6"}, {}, "6"},
        {{"100;T;weather&=&0;5;6"}, {}, "6"},
        {{"100;99"}, {}, "1"},
        {{"100;T;jixu&>&0;99;5"}, {}, "1"},
    };
    for (const auto& [branches, state, row] : cases) {
        // Put back before each case, or the state of one would reach the next. The case with
        // nobody to ask needs an empty nownpc, and the last one needs jixu above 0, so that it
        // picks the missing row 99 and does not take 5 in its place.
        factioncontrol::Instance->nownpc = nullptr;
        gamedata::jixu = 200;
        if (state) state();
        resolver.normaltalk = with({"t", ""}, branches);
        const Strings found = resolver.analysisnormaltalkku("100");
        EXPECT_EQ(cell(found, 0), row) << branches[0];
        if (row == "1") {
            EXPECT_EQ(found, (Strings{"1", "auto&end", ""})) << branches[0];
        }
    }
    // Cells 0 and 1 are the row's own, never a branch.
    resolver.normaltalk = {"100;5", "100;5", "x;6"};
    EXPECT_EQ(resolver.analysisnormaltalkku("100")[0], "1");
    // Five lookups end in row 1 but three leave this line: the two keys that match no branch, and
    // the row just above. The two branches that lead to row 99 were found, so they do not count
    // here.
    EXPECT_EQ(game.logged("妈的没找到这个回调的对话哦"), 3);
}

TEST_F(Talk, ARowIsHandedOutAsACopy) {
    rows({{"5", "", "", "0#five"}, {"5", "", "", "0#second five"}});
    Strings copy = *Diacontrol::gettalk(5);
    // Where an id occurs twice, the first row in the table is the one handed out.
    EXPECT_EQ(copy[3], "0#five");
    copy[3] = "changed";
    EXPECT_EQ(Diacontrol::gettalk(5)->at(3), "0#five");
    // An id that is not in the table gives an empty result, so callers have to check before they
    // read a cell.
    EXPECT_FALSE(Diacontrol::gettalk(7));
}

TEST_F(Talk, TheLinesOfARowWaitByTheirLength) {
    // The expected values fit 6n / (n + 30): 10 units give 60 / 40 = 1.5 seconds, 30 give 3 and 60
    // give 4. However long the line, the wait stays below 6.
    const std::pair<int, float> waits[] = {{0, 0}, {10, 1.5f}, {30, 3}, {60, 4}, {6000, 5.97f}};
    for (const auto& [units, wait] : waits) EXPECT_NEAR(view.lineWait(units), wait, 0.01) << units;
    // The short view starts from a full second, and its values fit 1 + 5n / (n + 25): 10 units
    // give 1 + 50 / 35 = 2.43.
    const std::pair<int, float> shortWaits[] = {{0, 1}, {10, 2.43f}, {6000, 5.98f}};
    for (const auto& [units, wait] : shortWaits) EXPECT_NEAR(shortView.lineWait(units), wait, 0.01) << units;
    // Two Chinese characters count 2, the letter 1 and the emoji 2, since it needs a surrogate
    // pair.
    EXPECT_EQ(chatqipao::utf16Length("掌柜a😀"), 5);

    // Counted in fixed steps of every frame drawn, paused or not: 0.5 to the first line, 1.5 to the next.
    rows({{"5", "auto&end", "", "0#0123456789", "1#next", "\r", "0#never"}});
    open({"100;5"});
    // Each frame counts 0.02 seconds, so the first line is due on frame 25. Its ten characters
    // earn a wait of 1.5 seconds, which is 75 frames more, and the checks stand one frame before
    // each change and on it.
    game.frames(24);
    EXPECT_EQ(bubbles(), Strings{});
    game.frames(1);
    EXPECT_EQ(bubbles(), Strings{"qipaoL:0123456789"});
    game.frames(74);
    EXPECT_EQ(bubbles().size(), 1u);
    game.frames(1);
    EXPECT_EQ(bubbles().back(), "qipaoR:next");
    // A cell that holds only a carriage return ends the row, so the line behind it stays away
    // however long the test waits.
    game.frames(200);
    EXPECT_EQ(bubbles().size(), 2u);
    EXPECT_EQ(labels(view), Strings{gamedata::getuitext(1475)});
}

TEST_F(Talk, SpeakersBubblesAndFastForward) {
    factioncontrol::Instance->nownpc = factioncontrol::scnpc("Hob", "the mill", "farmer", "");
    rows({{"5", "chat&Go on&k", "", "0#I am %naame", "1#at %locaation?", "2#white#hidden", "3#head",
           "7#nobody", "0#last"}});
    open({"100;5"});
    game.frames(30);
    // Esc speeds up the rest of the row: six frames are enough for lines that would otherwise wait
    // by their length, and the skip button is gone from then on.
    game.key("Esc");
    EXPECT_FALSE(game.shows("gameC/chat/skip"));
    game.frames(6);
    // The digit in front of # picks the bubble: 0 and 3 stand on the left, 1 on the right and 2 in
    // the middle, while 7 makes none. What follows a second # is dropped. The marks %naame and
    // %locaation are filled in from nownpc.
    EXPECT_EQ(bubbles(), (Strings{"qipaoL:I am Hob", "qipaoR:at the mill?", "qipaoM:white", "qipaoL:head",
                                  "qipaoL:last"}));
    EXPECT_EQ(game.find("gameC/chat/chatview/paper").child(2)->at<Text>("image/Text").text,
              "<color=white>white</color>");
    EXPECT_EQ(labels(view), Strings{"Go on"});
    // The head view closed with the line after the speaker-3 one.
    game.wait(0.5f, Clock::Real);
    EXPECT_FALSE(game.shows("gameC/npcview") || game.shows("npccamera"));
}

TEST_F(Talk, WhatARowsEndTellsTheStory) {
    const EventPtr storyBounty = bountyOfLevel(3), otherBounty = bountyOfLevel(3);
    const HeroPtr storyHero = heroOfLevel(3);
    // Shares the tale with the talk that open() starts, but not the section (s0 against s1). The
    // other bounty has the same hero and no tale, so the checks at the end show that heroworkout
    // goes by the tale.
    storyBounty->storynameid = {"tale", "s0"};
    storyBounty->storyhero = otherBounty->storyhero = storyHero;
    storyBounty->dealheros[storyHero] = 300;
    XSEvent::Instance->xsnotsend = {storyBounty, otherBounty};
    // An unknown or empty outcome sends nothing. heroworkout sends nothing here either, as this
    // view takes the hero off the bounty itself; from the short view the same word is expected to
    // send 4:322, 2:322 and 2:10.
    const std::pair<std::string, Strings> cases[] = {
        {"refuse", {"4:303"}},
        {"agree", {"4:306"}},
        {"chatchoice1", {"4:333"}},
        {"heroworkin", {"4:321", "2:10"}},
        {"heroworkout", {}},
        {"", {}},
        {"dance", {}},
    };
    game.overhear(AreaCode::story, {303, 306, 321, 322, 333});
    game.overhear(AreaCode::Event, {UIEvent::herochat});
    view.talkinghero = Game::hero(0);
    for (const auto& [outcome, told] : cases) {
        gamedata::dialogue = {{}, {}, {"5", "chat&Go on&k", outcome, "0#hi"}, {"6", "", "agree", "0#hi"}};
        open({"100;5", "k;6"});
        playOut(view);
        EXPECT_EQ(game.heard(), told) << outcome;
        // A row without buttons has no outcome either.
        game.click("gameC/chat/btview/btn1");
        playOut(view);
        EXPECT_EQ(game.heard(), Strings{}) << outcome;
        // Closes the view between rounds, so that no bubble, button or pause of one outcome is
        // left for the next.
        view.realcloseall();
    }
    // Taking the hero off means three things at once: Nohero is set, storyhero is emptied and his
    // agreed price of 300 is removed.
    EXPECT_TRUE(storyBounty->Nohero && !storyBounty->storyhero && storyBounty->dealheros.empty());
    EXPECT_EQ(otherBounty->storyhero, storyHero);
    EXPECT_EQ(game.logged("成功找到heroworkout的事件"), 1);
}

TEST_F(Talk, TheEndsOfATalk) {
    struct Case {
        std::string buttons;
        bool storyOpensNext;
        Strings heard;  // UI codes when the close button is pressed.
    };
    // Code 111 comes first only where nothing is to follow. With isgannaopen set, or on a confirm
    // button, it is missing and 15 ends the list instead; 10 and then 5 are sent in every case.
    const Case cases[] = {
        {"auto&end", false, {"0:111", "0:10=1", "0:5"}},
        {"auto&end", true, {"0:10=1", "0:5", "0:15"}},
        {"auto&confirm", false, {"0:10=1", "0:5", "0:15"}},
        {"auto&award&9;close&Bye", false, {"0:111", "0:10=1", "0:5"}},
    };
    gamedata::award = {{}, {}, {"9", "", "gold;30"}};
    game.overhear(AreaCode::UI, {EventEvent::noxs, UIEvent::herochat, UIEvent::uiclose, UIEvent::investinst});
    for (const auto& [buttons, storyOpensNext, heard] : cases) {
        rows({{"5", buttons, "", "0#hi"}});
        const EventPtr report = bountyOfLevel(1);
        view.thisdc = report;
        resolver.isgannaopen = storyOpensNext;
        open({"100;5"});
        playOut(view);
        // The flag is used up when the row ends, before the button is pressed, so it cannot reach
        // into a later talk.
        EXPECT_FALSE(resolver.isgannaopen);
        // heard() hands over what was recorded and empties it. This drops all that came before,
        // leaving only the messages of the press for the comparison.
        game.heard();
        game.click("gameC/chat/btview/btn1");
        EXPECT_EQ(game.heard(), heard) << buttons;
        EXPECT_FALSE(game.shows("gameC/chat") || view.thisdc);
        EXPECT_EQ(Game::hud().nowpuase, 0);
        // The report goes on to the investigation list for a confirm button only; the other
        // endings let it go with the view.
        EXPECT_EQ(contains(Eventcontrol::Instance->invetlist, report), buttons == "auto&confirm");
        gamedata::dialogue = {{}, {}};
    }
}

TEST_F(Talk, TheButtonsARowMakes) {
    XSEvent::Instance->xsnotsend = {bountyOfLevel(1)};
    view.talkinghero = Game::hero(0);
    // A cell that does not fit its form makes no button at all. chat needs a label and a key, and
    // a cost, if given, must be a positive number. Pdown takes exactly one number, and not just
    // any. eventP counts bounties from 0, so with a single bounty waiting Bears&1 finds none.
    // heroPTalk is made but hidden.
    const std::pair<std::string, Strings> cases[] = {
        {"chat&Yes&k", {"Yes"}},
        {"chat&Yes", {}},
        {"chat&Pay&k&10", {"Pay"}},
        {"chat&Pay&k&ten", {}},
        {"chat&Pay&k&-10", {}},
        {"BSHOP&103&x&Shop&k", {"Shop"}},
        {"fac&x&town", {}},
        {"Pdown&Argue&1", {"Argue"}},
        {"Pdown&Argue&1&x", {}},
        {"Pdown&Argue&7", {}},
        {"close&Bye;chatcloseall&All;chatclosepart&Part;choice1&One;heroPTalk&Haggle",
         {"Bye", "All", "Part", "One", "Haggle-"}},
        {"askprice&Ask", {"Ask"}},
        {"eventP&Wolves&0;eventP&Bears&1", {"Wolves"}},
        {"dance&x;auto&gonormal;chat&A&a", {"A"}},
    };
    for (const auto& [cell, made] : cases) {
        view.desbtn();
        for (const std::string& part : split(cell, ";")) {
            if (!part.starts_with("auto")) view.btnsc(split(part, "&"));
        }
        EXPECT_EQ(labels(view), made) << cell;
    }
    // The short view takes neither costs nor the shop, and has no closes of its own.
    for (const std::string cell : {"chat&Pay&k&10", "BSHOP&103&x&Shop&k", "chatcloseall&All"}) {
        shortView.desbtn();
        shortView.btnsc(split(cell, "&"));
        EXPECT_EQ(labels(shortView), Strings{}) << cell;
    }
    // Every bounty quoted: nothing to ask.
    Game::hero(0)->yxsj = {XSEvent::Instance->xsnotsend[0]};
    view.desbtn();
    view.btnsc({"askprice", "Ask"});
    EXPECT_EQ(labels(view), Strings{});
}

TEST_F(Talk, PressingAnAnswer) {
    struct Case {
        std::string button;
        std::function<void()> state;
        bool answered;
        std::string notice;
        int cash;
    };
    // Starting from 200, a cost of 150 leaves 50. A cost of 250 is refused: the notice appears,
    // the cash stays as it was, and the buttons remain so that the player can choose again.
    const Case cases[] = {
        {"chat&Yes&k", {}, true, "", 200},
        {"chat&Pay&k&150", {}, true, "", 50},
        {"chat&Pay&k&250", {}, false, gamedata::getuitext(302), 200},
        {"BSHOP&103&x&Shop&k", {}, false, gamedata::getuitext(1474), 200},
        {"BSHOP&103&x&Shop&k",
         [] {
             // What is saved here stays for the cases that follow, so the case in which the item
             // has not been bought has to stand before this one.
             SaveStore::save("boughtitem", std::vector<int>{101, 103});
         },
         true, "", 200},
    };
    game.overhear(AreaCode::story, {StoryEvent::returntalk});
    for (const auto& [button, state, answered, notice, cash] : cases) {
        gamedata::jixu = 200;
        gamedata::yusuan = 0;
        if (state) state();
        gamedata::dialogue = {{}, {}, {"5", button, "", "0#hi"}, {"6", "", "", "0#answered"}};
        open({"100;5", "k;6"});
        playOut(view);
        game.click("gameC/chat/btview/btn1");
        // The press sends the button's key to the story as returntalk. The resolver finds the row
        // for that key, here row 6.
        EXPECT_EQ(game.heard(), answered ? Strings{"4:308=k"} : Strings{}) << button;
        EXPECT_EQ(view.btnlist.empty(), answered) << button;
        EXPECT_EQ(gamedata::jixu, cash) << button;
        if (!notice.empty()) {
            EXPECT_EQ(game.label("gameC/reminder/des"), notice) << button;
        }
        view.realcloseall();
    }
}

TEST_F(Talk, AFactionIsMetOnce) {
    factioncontrol::Instance->metfac = {{"town", 0}, {"court", 1}};
    for (const std::string key : {"town", "court", "sea"}) view.btnsc({"fac", "", key});
    // Comparing the whole map also shows that the unknown "sea" was not added to it, as a plain
    // look-up with [] would have done. A faction met before keeps its 1.
    EXPECT_EQ(factioncontrol::Instance->metfac, (std::map<std::string, int>{{"town", 1}, {"court", 1}}));
    EXPECT_TRUE(view.btnlist.empty());
}

TEST_F(Talk, FourButtonsAPage) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        // Buttons; what each press of "next" shows, from the first page.
        {6, {"1234", "56", "1234"}},
        {8, {"1234", "5678", "1234"}},
        {9, {"1234", "5678", "9", "1234"}},
        {4, {"1234"}},
    };
    view.object().setActive(true);
    for (const auto& [made, pages] : cases) {
        view.desbtn();
        view.btnnum = 0;
        for (int i = 1; i <= made; ++i) view.btnsc({"chat", std::to_string(i), "k"});
        EXPECT_EQ(game.shows("gameC/chat/next"), made > 4);
        // Press 0 looks at the first page before anything is pressed. With nine buttons the second
        // press shows the lone 9 and the third wraps round to 1234.
        for (size_t press = 0; press < pages.size(); ++press) {
            if (press > 0) view.show4btn();
            std::string shown;
            for (const auto& button : view.btnlist) {
                if (button->activeSelf()) shown += button->at<Text>("Text").text;
            }
            EXPECT_EQ(shown, pages[press]) << made << " buttons, press " << press;
        }
    }
}

TEST_F(Talk, TheChanceOfAnArgument) {
    Herocontrol& roster = Game::roster();
    const HeroPtr hero = Game::hero(0);
    struct Case {
        int argument;
        std::function<void()> state;
        int chance;
    };
    const auto idle = [&](int inTown, int free) {
        // The numbers are captured by value because the lambda runs long after idle() has
        // returned, when its parameters are gone. The same holds for the two helpers below.
        return [&, inTown, free] {
            // The cases go 5, 5, 3, 1, so this only ever shortens the list. A larger number after
            // a smaller one would fill it up with empty hero pointers.
            roster.heroincity.resize(inTown);
            roster.heronochat = Heroes(roster.heroincity.begin(), roster.heroincity.begin() + free);
            roster.herolining.clear();
        };
    };
    const auto character = [&](int value) { return [&, value] { hero->charactor = value; }; };
    const auto worked = [&](bool yesterday, bool today, int hunts, int strength) {
        return [&, yesterday, today, hunts, strength] {
            hero->yesterdaywork = yesterday, hero->istodaywork = today;
            Eventcontrol::Instance->eventnum = hunts;
            Eventcontrol::Instance->numdic[Eventcontrol::Instance->jieduan] = [strength] { return strength; };
        };
    };
    // Argument 0 fits 10 + 40 * (free - 1) / (in town - 1), where the hero himself is left out on
    // both sides: 2 free of 5 give 10 + 40 * 1 / 4 = 20. Argument 3, for a hero who worked
    // yesterday but not today, fits 80 - 70 * hunts / strength: 1 of 2 gives 45, and a strength of
    // 0 leaves the full 80.
    const Case cases[] = {
        {0, idle(5, 5), 50},
        {0, idle(5, 2), 20},
        {0, idle(3, 1), 10},
        {0, idle(1, 1), 10},  // Nobody else in town: the division comes to nothing.
        {1, character(1), 20},
        {1, character(2), 30},
        {1, character(3), 40},
        {2, character(1), 40},
        {2, character(2), 30},
        {2, character(0), 20},
        {3, worked(false, true, 2, 1), 80},
        {3, worked(true, true, 2, 1), 10},
        {3, worked(true, false, 0, 1), 80},
        {3, worked(true, false, 1, 2), 45},
        {3, worked(true, false, 2, 0), 80},
    };
    for (const auto& [argument, state, chance] : cases) {
        state();
        EXPECT_EQ(chatqipao::argumentChance(argument, *hero), chance) << argument;
    }
}

struct PriceTalk : Talk {
    HeroPtr hero = Game::hero(3);
    EventPtr bounty = bountyOfLevel(3), other = bountyOfLevel(2);

    PriceTalk() {
        hero->herolv = 3;
        hero->charactor = 2;
        bounty->Mon = "wolves";
        other->Mon = "bears";
        XSEvent::Instance->xsnotsend = {bounty, other};
        // Row 10 is his answer to a bounty above his level and 20 his ordinary quote. Row 35 is
        // for bounties below his level, 31 for a won argument, and 42 and 44 for lost ones.
        rows({{"10", "heroPTalk&Haggle;close&Leave", "", "0#%mon is above me: %price"},
              {"20", "heroPTalk&Haggle;askprice&Another;close&Leave", "", "0#%mon for %price"},
              {"35", "close&Leave", "", "0#No haggling"},
              {"31", "PdownT", "", "0#won"},
              {"42", "PdownF", "", "0#lost"},
              {"44", "PdownF", "", "0#lost again"}});
        Game::holdPause();
    }
    // The order matters: askEventprice makes the bounty the one being talked about, and its row
    // has to be played out before heroPdownTalk can put up the arguments for it.
    void startHaggle() {
        view.talkinghero = hero;
        view.object().setActive(true);
        view.askEventprice(bounty);
        playOut(view);
        view.heroPdownTalk();
    }
    Object& argument(int place) { return *view.btnlist.at(place); }
};

TEST_F(PriceTalk, TheHubOpensItWithHisQuotes) {
    const EventPtr story = bountyOfLevel(4);
    story->storynameid = {"his tale", "s3"};
    struct Case {
        std::function<void()> state;
        Strings heard;
        size_t lines;
    };
    // Three ways into the price talk. A plain hero sends herochat to the events. One whose quotes
    // include a bounty of his own story sends 4:317 to the story in its place. One with instory
    // set first calls his story by npcmark and holds back his price lines, so no bubble is
    // expected.
    const Case cases[] = {
        {[&] {
             hero->yxsj = {bounty, other};
         },
         {"2:10", "0:318", "0:10"},
         4},
        {[&] {
             hero->thisnpc = factioncontrol::scnpc("Bran", "", "", "");
             story->storyhero = hero;
             hero->yxsj = {bounty, story, other};
         },
         {"4:317", "0:318", "0:10"},
         4},
        {[&] {
             hero->thisnpc = factioncontrol::scnpc("Bran", "", "", "");
             hero->thisnpc->instory = true;
             hero->npcmark = "bran";
             hero->yxsj = {};
         },
         {"4:320=bran&320&0", "2:10", "0:318", "0:10"},
         0},
    };
    game.overhear(AreaCode::story, {StoryEvent::herostorytalk, StoryEvent::trigger_heronstalk});
    game.overhear(AreaCode::Event, {UIEvent::herochat});
    game.overhear(AreaCode::UI, {StoryEvent::heronormaltalk, UIEvent::herochat});
    for (const auto& [state, heard, lines] : cases) {
        // Cleared for every case, or the npc given to him by one case would make the next hero a
        // story hero as well.
        hero->thisnpc = nullptr;
        state();
        Game::roster().herolining = {hero};
        Game::sendUI(UIEvent::htalk, hero);
        EXPECT_EQ(game.heard(), heard);
        EXPECT_TRUE(game.shows("gameC/chat") && game.shows("gameC/npcview") && view.talkinghero == hero);
        EXPECT_TRUE(Game::roster().herolining.empty() && contains(Game::roster().heronochat, hero));
        EXPECT_EQ(game.label("gameC/npcview/des"), hero->name + " Lv.3 " + gamedata::getuitext(17));
        // Lines come one a real second; 1.1 per line gives each of them some margin, and with no
        // lines hardly any time passes.
        game.wait(1.1f * lines + 0.05f, Clock::Real);
        EXPECT_EQ(bubbles().size(), lines);
        view.realcloseall();
        game.heard();
    }
    EXPECT_EQ(hero->thisnpc->instory, false);
}

TEST_F(PriceTalk, HisLinesComeOneARealSecondAndWaitForHisStory) {
    hero->yxsj = {bounty};
    hero->thisnpc = factioncontrol::scnpc("Bran", "", "", "");
    hero->thisnpc->instory = true;
    Game::sendUI(UIEvent::htalk, hero);
    // Three seconds would be enough for three lines, so an empty sheet shows that instory holds
    // them back.
    game.wait(3, Clock::Real);
    EXPECT_EQ(bubbles(), Strings{});

    // His story talk plays first, inside the price talk, and lets the price lines go on.
    rows({{"8", "auto&gonormal", "", "0#my story"}});
    resolver.normaltalk = {"t", "", "100;8"};
    Game::send(AreaCode::story, StoryEvent::starttalk);
    playOut(view);
    // The one bubble so far is his story line. The first price line is due a real second after the
    // story ends, and the checks at 0.95 and 1.05 stand on either side of that.
    game.wait(0.95f, Clock::Real);
    EXPECT_EQ(bubbles().size(), 1u);
    game.wait(0.1f, Clock::Real);
    EXPECT_EQ(bubbles().size(), 2u);
    game.wait(1, Clock::Real);
    EXPECT_NE(bubbles().at(1).find("wolves"), std::string::npos);
    EXPECT_EQ(bubbles().at(2),
              "qipaoM:" + replaced(replaced(gamedata::getuitext(333), "%lv", 3), "%shuliang", 0));
    EXPECT_EQ(labels(view), (Strings{gamedata::getuitext(122), gamedata::getuitext(1)}));
}

TEST_F(PriceTalk, AHeroWithNothingToSay) {
    Game::sendUI(UIEvent::htalk, hero);
    game.wait(1.05f, Clock::Real);
    EXPECT_EQ(bubbles(), Strings{"qipaoL:" + gamedata::getuitext(503)});
    EXPECT_EQ(labels(view), (Strings{gamedata::getuitext(122), gamedata::getuitext(65)}));
}

TEST_F(PriceTalk, TheBountiesHeMayQuote) {
    view.talkinghero = hero;
    const EventPtr inquiry5 = bountyOfLevel(5), inquiry6 = bountyOfLevel(6), advance = bountyOfLevel(2);
    inquiry5->Type = inquiry6->Type = GuardEvent::kInvestigation;
    advance->Type = GuardEvent::kStageAdvance;
    advance->thisyusuan = 70;
    XSEvent::Instance->xsnotsend = {bounty, other, inquiry5, inquiry6, advance};
    hero->yxsj = {other};
    view.askPrice();
    // Three of the five are offered to this hero of level 3. The bears are already among his
    // quotes, and of the two inquiries the one of level 5 is allowed and the one of level 6 is
    // not. The number behind the level is the bounty's thisyusuan, 70 for the last.
    EXPECT_EQ(labels(view),
              (Strings{gamedata::getuitext(76) + "wolves\nlv.3 0", gamedata::getuitext(77) + "wolves\nlv.5 0",
                       gamedata::getuitext(79) + "wolves\nlv.2 70"}));
    EXPECT_EQ(bubbles(), Strings{"qipaoM:" + gamedata::getuitext(164)});

    hero->yxsj = {bounty, other, inquiry5, advance};
    view.askPrice();
    // The three offered before now count as quoted as well. Only the inquiry of level 6 is left,
    // which he still may not take, so one button remains.
    EXPECT_EQ(labels(view), Strings{gamedata::getuitext(2)});
}

TEST_F(PriceTalk, HisQuoteDependsOnTheLevel) {
    view.talkinghero = hero;
    view.object().setActive(true);
    view.askEventprice(bounty);
    playOut(view);
    EXPECT_EQ(bubbles().back(), "qipaoL:wolves for " + std::to_string(hero->getpay(*bounty)));
    EXPECT_EQ(labels(view), (Strings{"Haggle", "Another", "Leave"}));
    EXPECT_TRUE(contains(hero->yxsj, EventRef(bounty)) && contains(bounty->workhero, hero));
    // The same bounty is lifted above his level of 3 and asked for again. His answer changes to
    // row 10, but his quotes must still hold the bounty only once.
    bounty->Monlvl = 4;
    view.askEventprice(bounty);
    playOut(view);
    EXPECT_EQ(bubbles().back(), "qipaoL:wolves is above me: " + std::to_string(hero->getpay(*bounty)));
    EXPECT_EQ(count(hero->yxsj), 1);

    // Below his level there is nothing to haggle over.
    bounty->Monlvl = 2;
    view.heroPdownTalk();
    playOut(view);
    EXPECT_EQ(bubbles().back(), "qipaoL:No haggling");
}

TEST_F(PriceTalk, TwoTriesToTalkHimDown) {
    startHaggle();
    EXPECT_EQ(labels(view), (Strings{gamedata::getuitext(117), gamedata::getuitext(118),
                                     gamedata::getuitext(119), gamedata::getuitext(120)}));
    // Takes the chance, the row for a win, the row for a loss and the button that was pressed. A
    // chance of 0 settles the outcome whatever the random numbers are, so row 42 is played and not
    // 32.
    view.heroPpanding(0, 32, 42, argument(1));
    EXPECT_EQ(bubbles().back(), "qipaoM:" + replaced(gamedata::getuitext(124), "%jilv", 0));
    // The buttons stay hidden while he answers, so no second argument can be pressed before the
    // first has been settled.
    EXPECT_FALSE(game.shows("gameC/chat/btview"));
    playOut(view);
    game.frames();
    EXPECT_TRUE(game.shows("gameC/chat/btview"));
    // The argument just used is gone, and three of the four are left for the second try.
    EXPECT_EQ(labels(view).size(), 3u);
    EXPECT_EQ(bubbles().back(), "qipaoL:lost");

    view.heroPpanding(0, 34, 44, argument(2));
    playOut(view);
    // The second loss ends the haggling: the arguments give way to the two closing buttons, and
    // talkingevent and islastchoice are cleared for the next bounty.
    EXPECT_EQ(labels(view), (Strings{gamedata::getuitext(122), gamedata::getuitext(123)}));
    EXPECT_FALSE(view.talkingevent || view.islastchoice);
    EXPECT_TRUE(hero->yxnoextra.empty());
}

TEST_F(PriceTalk, AWonArgument) {
    startHaggle();
    view.heroPpanding(100, 31, 41, argument(0));
    playOut(view);
    // A win is kept with the hero, in yxnoextra; after two losses that list is still empty.
    EXPECT_TRUE(contains(hero->yxnoextra, EventRef(bounty)));
    EXPECT_EQ(bubbles().back(), "qipaoM:" + replaced(gamedata::getuitext(334), "%shuliang", 300));
    EXPECT_EQ(labels(view), (Strings{gamedata::getuitext(122), gamedata::getuitext(2)}));
    EXPECT_FALSE(view.talkingevent);
}

TEST_F(PriceTalk, ABountyButtonKeepsItsBounty) {
    view.talkinghero = hero;
    view.object().setActive(true);
    view.askPrice();
    Object& bears = *view.btnlist.at(1);
    // The wolves are sent out before the player chooses the bears.
    XSEvent::Instance->xsnotsend = {other};
    // The bears were second of two, and the list now holds one bounty. A button that remembered a
    // place in the list would look for index 1 and miss it, so it has to keep the bounty itself.
    bears.require<Button>().click();
    EXPECT_EQ(view.talkingevent, other);
    XSEvent::Instance->xsnotsend = {bounty, other};
    view.askPrice();
    Object& wolves = *view.btnlist.at(0);
    XSEvent::Instance->xsnotsend.clear();
    // This time the bounty has gone altogether. The press then leads to a notice and a single
    // button, and talkingevent stays as it was.
    wolves.require<Button>().click();
    EXPECT_TRUE(contains(bubbles(), "qipaoM:" + gamedata::getuitext(1445)));
    EXPECT_EQ(labels(view), Strings{gamedata::getuitext(2)});
    EXPECT_EQ(view.talkingevent, other);
}

// Answers the story's "agree" at once with the next key, as a story that moves on would.
struct EagerStory : StoryBase {
    void onCreate() override { Bind({StoryEvent::back_agree}); }
    // Sends the next key from inside the handling of the outcome, so the second row reaches the
    // view while it is still finishing the first.
    void Execute(int, const Message&) override { Dispatch(AreaCode::story, StoryEvent::returntalk, "more"); }
};

TEST_F(Talk, ARowThatComesWhileTheLastOneEndsStillPlays) {
    game.root().createChild("story").add<EagerStory>();
    rows({{"5", "auto&gonormal", "agree", "0#first"}, {"6", "auto&end", "", "0#second"}});
    open({"100;5", "more;6"});
    playOut(view);
    // Both rows have to be there in order. Losing the second, or clearing its state when the first
    // finishes, would leave one bubble or no closing button.
    EXPECT_EQ(bubbles(), (Strings{"qipaoL:first", "qipaoL:second"}));
    EXPECT_EQ(labels(view), Strings{gamedata::getuitext(1475)});
}

TEST_F(Talk, OnlyTheViewOnShowTakesARow) {
    // With no view open the row has to be dropped. If one of the views kept it, "stale" would turn
    // up in the hero's talk that is opened next.
    Game::sendUI(StoryEvent::ivtalkdia, Strings{"5", "auto&end", "", "0#stale"});
    EXPECT_FALSE(view.isqipaook || shortView.isqipaook);
    Game::sendUI(UIEvent::htalk, Game::hero(0));
    game.wait(1.5f, Clock::Real);
    EXPECT_EQ(bubbles().front(), "qipaoL:" + gamedata::getuitext(503));
    EXPECT_EQ(bubbles().size(), 1u);
}

TEST_F(Talk, ATalkThatLeadsNowhereEndsAndTheVisitorGoes) {
    gamedata::chatdia = {{}, {}, {"7", "", "100;404"}};
    const Ref<SingleNPC> visitor = &bringVisitor("Baker");
    game.waitUntil([&] { return !view.btnlist.empty(); }, "his talk", 60);
    // Branch 404 has no row, so the talk falls back to the row that ends it, and the player still
    // gets a button to close the view and lift the pause.
    EXPECT_EQ(labels(view), Strings{gamedata::getuitext(1475)});
    EXPECT_EQ(game.logged("no dialogue 404"), 1);
    // He is already leaving before the button is pressed, so his going does not depend on how the
    // player closes the view.
    EXPECT_EQ(visitor->movetype, MoveType::die);
    game.click("gameC/chat/btview/btn1");
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

TEST_F(Talk, AShortTalkClosesByItself) {
    rows({{"5", "auto&end", "agree", "2#court", "0#short"}});
    resolver.isgannaopen = true;
    game.overhear(AreaCode::UI, {EventEvent::noxs, UIEvent::herochat, UIEvent::uiclose});
    open({"100;5"}, StoryEvent::startStalk);
    EXPECT_FALSE(game.shows("gameC/chat"));
    game.key("Enter");
    game.key("Enter");
    // A line of speaker 2 gets a bubble named qipaoT here, where the full view uses qipaoM.
    EXPECT_EQ(bubbles("gameC/Schat"), (Strings{"qipaoT:court", "qipaoL:short"}));
    // Two Enters show the two lines and the third ends the row. With auto&end the short view then
    // closes without a button, and isgannaopen is used up as in the full view.
    game.key("Enter");
    EXPECT_FALSE(game.shows("gameC/Schat") || resolver.isgannaopen);
    EXPECT_EQ(game.heard(), (Strings{"0:10=1", "0:5"}));
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

TEST_F(Talk, AHeroWhoTalkedAsAVisitorGoesBackToTheFloor) {
    const HeroPtr hero = Game::hero(0);
    SingleNPC& figure = figureOf(hero);
    // Puts him by hand into the state of a hero who has been called: ssh off, marked as talking
    // and missing from the free heroes. Each of these has to be undone when the talk ends.
    hero->ssh->setEnabled(false);
    hero->gotalking = figure.ready2talk = true;
    std::erase(Game::roster().heronochat, hero);
    director().activenpcs = {&figure.object()};
    resolver.nowtalkpeaple = &figure.object();
    rows({{"5", "auto&end", "", "0#hi"}});
    open({"100;5"});
    playOut(view);
    EXPECT_TRUE(hero->ssh->enabled() && !hero->gotalking && !figure.ready2talk);
    EXPECT_EQ(figure.movetype, MoveType::back);
    // Both hold plain pointers to his figure, so they have to let go of it when the talk is over.
    EXPECT_TRUE(director().activenpcs.empty() && !resolver.nowtalkpeaple);
    // Counted, not just looked up, because adding him a second time would also be wrong.
    EXPECT_EQ(std::ranges::count(Game::roster().heronochat, hero), 1);
}

TEST_F(Talk, WithNobodyAtTheCounterThePortraitStaysDark) {
    rows({{"5", "auto&end", "", "0#hi"}});
    open({"100;5"});
    EXPECT_TRUE(game.shows("gameC/npcview"));
    EXPECT_FALSE(game.shows("npccamera"));
    // Filming the whole tavern at portrait scale would not even fit in memory.
    const TempFolder folder;
    game.screenshot(folder.path() / "talk.png");
}

TEST_F(Talk, HowAShortTalkEnds) {
    struct Case {
        Strings row;
        Strings heard;
    };
    const Case cases[] = {
        {{"5", "auto&confirm", "", "0#hi"}, {"0:10=1", "0:5", "0:15"}},
        {{"5", "close&Bye", "", "0#hi"}, {"0:10=1", "0:5"}},
        {{"5", "auto&end", "heroworkout", "0#hi"}, {"4:322", "2:322", "2:10", "0:10=1", "0:5"}},
    };
    game.overhear(AreaCode::UI, {EventEvent::noxs, UIEvent::herochat, UIEvent::uiclose, UIEvent::investinst});
    game.overhear(AreaCode::story, {StoryEvent::back_heroworkout});
    game.overhear(AreaCode::Event, {StoryEvent::back_heroworkout, UIEvent::herochat});
    shortView.talkinghero = Game::hero(0);
    for (const auto& [row, heard] : cases) {
        const EventPtr report = bountyOfLevel(1);
        shortView.thisdc = report;
        gamedata::dialogue = {{}, {}, row};
        open({"100;5"}, StoryEvent::startStalk);
        playOut(shortView);
        // A row with auto&end has already closed the view by itself, so there is nothing left to
        // press.
        if (shortView.object().activeSelf()) game.click("gameC/Schat/btview/btn1");
        EXPECT_EQ(game.heard(), heard) << row[1];
        EXPECT_FALSE(game.shows("gameC/Schat"));
        EXPECT_EQ(contains(Eventcontrol::Instance->invetlist, report), row[1] == "auto&confirm") << row[1];
    }
}

TEST_F(Talk, TheCourtsShortTalksHaveTheirOwnBackground) {
    for (const std::string id : {"214", "1005"}) {
        // The background follows cell 0, the id of the talk; the branch is the same both times.
        // Exactly one of the two pictures may be on.
        resolver.normaltalk = {id, "", "100;5"};
        Game::sendUI(StoryEvent::startStalk);
        EXPECT_EQ(game.shows("gameC/Schat/chatbg_TH"), id == "214");
        EXPECT_EQ(game.shows("gameC/Schat/chatbg_ke"), id != "214");
        shortView.closeNow();
    }
}

TEST_F(Talk, TheSheetScrollsAsItGrowsUntilThePlayerTakesIt) {
    Strings row{"5", "auto&end", ""};
    for (int i = 0; i < 14; ++i) row.push_back("0#line " + std::to_string(i));
    rows({row});
    open({"100;5"});
    // Twelve presses for fourteen lines make the sheet long and keep something back for the Enter
    // at the end.
    for (int i = 0; i < 12; ++i) game.key("Enter");
    game.wait(0.3f, Clock::Real);
    // A sheet that still fits into the view has nowhere to scroll, and the comparisons below would
    // then say nothing.
    ASSERT_GE(view.paperheight, chatqipao::kViewHeight);
    const float before = view.sr->normalizedPosition().y;
    game.frames(5);
    // The position falls towards 0 as the sheet moves on to its newest line.
    EXPECT_LT(view.sr->normalizedPosition().y, before);
    game.drag("gameC/chat/chatview", "gameC/chat/imp");
    const float held = view.sr->normalizedPosition().y;
    game.frames(5);
    EXPECT_TRUE(view.isdraging);
    // While the player holds the sheet, the automatic scrolling must not move it at all. The next
    // Enter hands it back.
    EXPECT_EQ(view.sr->normalizedPosition().y, held);
    game.key("Enter");
    EXPECT_FALSE(view.isdraging);
}

TEST_F(Talk, AVisitorAtTheCounterIsTalkedToAndPlayGoesOn) {
    // Loads the real tables in place of the fixture's empty ones, so this test depends on the
    // game's own data: the farmer must exist and chat 1001 must lead to an agreement.
    csvC::loadAll();
    const NpcPtr farmer = factioncontrol::Instance->figure("town", "farmer");
    ASSERT_TRUE(farmer);
    farmer->purpose = "chat";
    farmer->chatid = "1001";
    farmer->storynameid = {"wolves", "s1"};
    game.overhear(AreaCode::story, {StoryEvent::back_agree});
    Game::send(AreaCode::hero, HeroEvent::npctalk, farmer);
    // The newest visitor is the last child. A Ref is needed because he may have left and been
    // destroyed before the script ends, and the last check accepts either outcome.
    const Ref<Object> visitor = director().object().children().back();
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/visitor_at_the_counter.txt"));
    EXPECT_EQ(game.heard(), Strings{"4:306"});
    EXPECT_EQ(Game::hud().nowpuase, 0);
    EXPECT_TRUE(!visitor || visitor->require<SingleNPC>().movetype == MoveType::die);
}

}  // namespace
