/*
 * Drives the board in a running game by clicks, drags and direct calls, and checks what the player
 * sees, what is stored in the bounty and which events go out. An event is pinned as a note, opened
 * in the price dialog, and then posted, refused or closed. Posting writes the price into the
 * event, takes the note away and hands the event on to XSEvent. The steps of a test share the
 * singletons, so what one case leaves behind is cleared or closed before the next.
 */
#include <gtest/gtest.h>

#include "platform/data/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "quests/board/BQproduce.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/themail.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

constexpr const char* kNotes = "gameC/prepare/chatbg/notes";
constexpr const char* kImp = "gameC/imp/map";
constexpr const char* kDialog = "gameC/prepare/priceminder/priceminder";

std::string text(int id) { return gamedata::getuitext(id); }

struct Board : testing::Test {
    Game game{{.seed = 8}};  // A seed on which the cards the tests pin lie apart.
    BQproduce& board = *BQproduce::Instance;

    Board() {
        game.startRun();
        Game::quietEvents();
        Game::sendUI(UIEvent::opentable, 1);
        // The open board holds nowpuase at 1, so this wait runs on real time. Every test of the
        // fixture starts with the board open, and one that needs it closed sends gowork first.
        game.wait(0.3f, Clock::Real);
    }
    Object& notes() { return game.find(kNotes); }
    Object& card(const std::string& name) { return game.find(std::string(kNotes) + "/" + name); }
    // Sets the type before scbianqian() makes the note, since the type decides its name: TB_ZFH
    // for a hunt, TB_DC for an investigation. The pointer returned is the one the board got, so a
    // test can read the price written into it.
    EventPtr pin(int level, int type = GuardEvent::kHunt) {
        EventPtr e = bountyOfLevel(level);
        e->Type = type;
        e->thisyusuan = 99;
        board.scbianqian(e);
        return e;
    }
    std::string price() { return game.label(std::string(kDialog) + "/price"); }
    // Gives an empty string while the bubble is hidden, so words left in a closed bubble do not
    // count as said.
    std::string impSays() { return game.shows("gameC/imp/TTalk") ? game.label("gameC/imp/TTalk/des") : ""; }
    bool lifted(Object& note) { return !note.at("shadow").activeSelf(); }
};

TEST_F(Board, TheBoardOpensPausedAndTheGoToWorkButtonClosesIt) {
    EXPECT_EQ(Game::hud().nowpuase, 1);
    EXPECT_TRUE(game.shows("gameC/prepare") && game.shows("gameC/imp"));
    EXPECT_EQ(impSays(), text(328));
    // Recording has to start before the click. An entry reads area, event and value: 2:1=1 is
    // AreaCode::Event, gowork, 1.
    game.overhear(AreaCode::Event, {UIEvent::gowork});
    game.click("gameC/prepare/gowork");
    EXPECT_FALSE(game.shows("gameC/prepare") || game.shows("gameC/imp"));
    EXPECT_EQ(Game::hud().nowpuase, 0);
    EXPECT_EQ(game.heard(), Strings{"2:1=1"});
}

// A note left on the board never expires and keeps the day from ending, and only the mail tip opens the
// board: the tip stays up for it. Letters, notices and a stage advance that may wait need no tip.
TEST_F(Board, ANoteLeftOnTheBoardKeepsTheMailTipUp) {
    struct Case {
        const char* left;
        int type;  // -1: a notice.
        bool tip;
    };
    for (const Case c : {Case{"a hunt", GuardEvent::kHunt, true},
                         Case{"an investigation", GuardEvent::kInvestigation, true},
                         Case{"a stage advance", GuardEvent::kStageAdvance, false}, Case{"a notice", -1, false}}) {
        notes().destroyChildren();
        game.frames();
        if (c.type < 0)
            board.scnote({"5", "tongzhi", "news"});
        else
            pin(2, c.type);
        game.click("gameC/prepare/gowork");
        EXPECT_EQ(themail::Instance->showing, c.tip) << c.left;
        EXPECT_EQ(game.shows("gameC/mailtip/tips"), c.tip) << c.left;
        // Without a tip there is nothing to click, so the board is reopened by event. Both ways
        // through the round leave it open, which the next click on gowork needs.
        if (!c.tip) {
            Game::sendUI(UIEvent::opentable, 1);
            continue;
        }
        game.click("gameC/mailtip/tips");
        EXPECT_TRUE(game.shows("gameC/prepare")) << c.left;
        EXPECT_EQ(notes().childCount(), 1) << c.left;
    }
}

TEST_F(Board, TheStageAdvanceIsExplainedOncePerSave) {
    Game::sendUI(UIEvent::gowork);
    Eventcontrol::Instance->jinjieon = {bountyOfLevel(3)};
    game.overhear(AreaCode::UI, {UIEvent::showtutorial});
    // heard() empties the record as it returns it, so each round sees its own opening: 0:38=3 the
    // first time, nothing the second.
    for (const Strings& expected : {Strings{"0:38=3"}, Strings{}}) {
        Game::sendUI(UIEvent::opentable, 1);
        EXPECT_EQ(game.heard(), expected);
        Game::sendUI(UIEvent::gowork);
    }
}

TEST_F(Board, AnEventsNoteShowsItsLabels) {
    // pin() makes a note before Des and good are set, so that note is cleared and the same event
    // pinned again to build a card from the new values.
    const EventPtr e = pin(3, GuardEvent::kInvestigation);
    e->Des = "Find %Mon";
    e->good = {"a", "b"};
    notes().destroyChildren();
    game.frames();
    board.scbianqian(e);
    Object& note = card("TB_DC");
    EXPECT_EQ(game.label(std::string(kNotes) + "/TB_DC/mon"), text(77) + "wolves");
    EXPECT_EQ(note.at<Text>("monlv").text, "Lv3");
    EXPECT_EQ(note.at<Text>("Image/des").text, "Find wolves");
    EXPECT_EQ(note.at<Text>("Image/money").text, text(6) + ":99");
    EXPECT_TRUE(note.at("Image/biaoji").activeSelf());
    // The place is drawn at random, so its bounds are checked: x from 115 - 451 = -336 to 458 -
    // 115 = 343, and y from 250 - 360 = -110 to 0.
    const Vec2 at = note.rect.position;
    EXPECT_TRUE(at.x >= 115 - 451 && at.x <= 458 - 115 && at.y <= 0 && at.y >= 250 - 360)
        << at.x << "," << at.y;
}

// The slider is a share of the 500 the dialog opens with: 0.5 gives 250, and add1 steps on to 251.
// Closing throws the chosen price away, so thisBaojia stays 0 and the card is laid down again.
TEST_F(Board, ALevelFiveHuntOpensAtFiveHundredAndFollowsItsControls) {
    const EventPtr e = pin(5);
    game.drag(std::string(kNotes) + "/TB_ZFH", kImp);
    ASSERT_TRUE(game.shows(kDialog));
    EXPECT_EQ(board.thepriceXS, e);
    EXPECT_EQ(price(), "500" + text(12));
    board.priceslider->set(0.5f);
    EXPECT_EQ(price(), "250" + text(12));
    game.click(std::string(kDialog) + "/add1");
    EXPECT_EQ(board.price_now, 251);
    // The minus button has no floor of its own.
    board.priceslider->set(0);
    game.click(std::string(kDialog) + "/down1");
    EXPECT_EQ(board.price_now, -1);
    game.click(std::string(kDialog) + "/close");
    EXPECT_FALSE(game.shows(kDialog) || lifted(card("TB_ZFH")));
    EXPECT_EQ(e->thisBaojia, 0);
}

TEST_F(Board, PostingPutsAMarkerUpAndTellsTheBountyBoardAndTheStory) {
    const EventPtr e = pin(2);
    e->storynameid = {"7", "3"};
    game.overhear(AreaCode::Event, {EventEvent::xsproduce});
    game.overhear(AreaCode::story, {StoryEvent::back_posted});
    board.jiageChushi(card("TB_ZFH"));
    game.click(std::string(kDialog) + "/sure");
    game.frames();
    EXPECT_EQ(notes().childCount(), 0);
    // The opening price of a level 2 hunt, 200, was confirmed without touching a control.
    EXPECT_EQ(e->thisBaojia, 200);
    EXPECT_EQ(XSEvent::Instance->changedbaojia, e);
    EXPECT_EQ(game.heard(), (Strings{"2:100", "4:340"}));
    EXPECT_EQ(game.label("gameC/prepare/zhangtiechu/xs/board_xs/title"), "wolves");
    EXPECT_TRUE(game.shows("gameC/prepare/gowork/tishi"));
    // A second note of a posted bounty is thrown away when confirmed.
    board.scbianqian(e);
    board.jiageChushi(card("TB_ZFH"));
    // 999 would turn up in thisBaojia if the second confirmation counted as a posting. Instead the
    // price stays 200, no event goes out and changedbaojia ends empty.
    board.price_now = 999;
    board.jiageSure();
    game.frames();
    EXPECT_EQ(std::tuple(notes().childCount(), e->thisBaojia, game.heard().size()),
              std::tuple(0, 200, size_t{0}));
    EXPECT_FALSE(XSEvent::Instance->changedbaojia);
    EXPECT_EQ(game.find("gameC/prepare/zhangtiechu/xs").childCount(), 1);
    // Over, the bounty takes its marker with it.
    Game::sendUI(UIEvent::desTBevent, e);
    game.frames();
    EXPECT_EQ(game.find("gameC/prepare/zhangtiechu/xs").childCount(), 0);
}

// The notice stays on the board in both rounds and the hunt is posted in both, so the story's
// letter is the one difference: with it the hint stays away, without it the hint comes up.
TEST_F(Board, TheGoToWorkHintWaitsForTheLastNoteOrLetterFromTheStory) {
    for (const bool letter : {true, false}) {
        notes().destroyChildren();
        Game::sendUI(UIEvent::gowork);
        Game::sendUI(UIEvent::opentable, 1);
        game.frames();
        pin(1);
        board.scnote({"5", "tongzhi", "news"});
        if (letter) board.scChatletter("dear keeper", {"7", "3"});
        board.jiageChushi(card("TB_ZFH"));
        board.jiageSure();
        EXPECT_EQ(game.shows("gameC/prepare/gowork/tishi"), !letter) << letter;
    }
}

TEST_F(Board, TheTutorialsPrices) {
    struct Case {
        int level, type, step, asked;
        int posted;  // 0 when refused.
        // Text id of the reminder, or 0 when it must stay hidden.
        int notice;
    };
    // At step 1 a level 1 hunt asked at 93 is posted at 94, while 90 and 97 are refused. The other
    // two level 1 kinds go up at 100, whether 40 or 250 was asked. A level 2 hunt keeps its 190,
    // and a level 2 special hunt is refused.
    const Case cases[] = {
        {1, GuardEvent::kHunt, 1, 93, 94, 0},   {1, GuardEvent::kHunt, 1, 97, 0, 1120},
        {1, GuardEvent::kHunt, 1, 90, 0, 1120}, {1, GuardEvent::kInvestigation, 1, 40, 100, 0},
        {1, GuardEvent::kSpecialHunt, 1, 250, 100, 0},
        {2, GuardEvent::kHunt, 1, 190, 190, 0}, {2, GuardEvent::kSpecialHunt, 1, 200, 0, 1731},
        {2, GuardEvent::kHunt, 6, 200, 200, 0},
    };
    Game::days().istutorial = true;
    for (const Case& c : cases) {
        Game::hud().tutorialstep = c.step;
        const EventPtr e = pin(c.level, c.type);
        // Refused notes stay and share their names, so the new one is taken as the last child and
        // not by name.
        Object& note = *notes().child(notes().childCount() - 1);
        board.jiageChushi(note);
        board.price_now = c.asked;
        game.find("gameC/reminder").setActive(false);
        board.jiageSure();
        EXPECT_EQ(e->thisBaojia, c.posted) << c.level << " " << c.asked;
        // A posting lets go of thepriceXS, while a refusal keeps the event in the dialog. That is
        // why each round ends with jiageClose().
        EXPECT_EQ(board.thepriceXS == nullptr, c.posted != 0) << c.asked;
        EXPECT_EQ(game.shows("gameC/reminder") ? game.label("gameC/reminder/des") : "",
                  c.notice ? text(c.notice) : "");
        board.jiageClose();
    }
}

TEST_F(Board, TheDeleteAreaTakesNoticesAndLettersOnly) {
    pin(1);
    board.scnote({"5", "tongzhi", "news"});
    board.scnote({"6", "letter", "love"});
    board.scnote({"7", "gossip", "ignored"});
    EXPECT_EQ(notes().childCount(), 3);
    // Topmost first: the cards lie where they fell, and may cover one another.
    for (const char* paper : {"TB_letter", "TB_notice"})
        game.drag(std::string(kNotes) + "/" + paper, "gameC/prepare/del");
    // A bounty cannot be thrown away: the imp speaks, the price dialog stays shut and the note is
    // laid down again.
    game.drag(std::string(kNotes) + "/TB_ZFH", "gameC/prepare/del");
    game.frames();
    ASSERT_EQ(notes().childCount(), 1);
    Object& note = card("TB_ZFH");
    EXPECT_EQ(impSays(), text(325));
    EXPECT_FALSE(game.shows(kDialog) || lifted(note));
    // Dropped on the area, outside the notes, it is brought back within them.
    EXPECT_EQ(note.rect.position.x, 458 - 115.f);
    EXPECT_FALSE(Game::hud().DragingXS);
}

TEST_F(Board, ImpAnswersANoticeAndAChatLetterGoesBackToItsStory) {
    board.scnote({"5", "tongzhi", "news"});
    board.scChatletter("dear keeper", {"7", "3"});
    // Side by side, wherever the draw let them fall, so that neither covers the other.
    card("TB_notice").rect.position.x = 458 - 115.f;
    card("TB_chatletter").rect.position.x = 115.f - 451;
    game.overhear(AreaCode::story, {StoryEvent::back_chatletter});
    game.drag(std::string(kNotes) + "/TB_notice", kImp);
    EXPECT_EQ(impSays(), text(337));
    game.drag(std::string(kNotes) + "/TB_chatletter", kImp);
    game.frames();
    EXPECT_EQ(game.heard(), Strings{"4:332"});
    EXPECT_EQ(notes().childCount(), 1);
    EXPECT_FALSE(lifted(card("TB_notice")));
}

TEST_F(Board, ACardHeldTooLongIsWholeAgainAndItsTimerDiesWithIt) {
    pin(1);
    pin(2);
    // Side by side, wherever the draw let them fall, so that neither covers the other.
    notes().child(0)->rect.position.x = 458 - 115.f;
    notes().child(1)->rect.position.x = 115.f - 451;
    for (const bool destroyed : {false, true}) {
        Object& note = *notes().child(0);
        // A handle that turns false when the object dies. It is tested after the destruction
        // because note is a dangling reference by then.
        const Ref<Object> held = &note;
        game.press(std::string(kNotes) + "/" + note.name);
        Pointer::get().moveTo(Pointer::get().position() + Vec2{0, 60});
        game.frames();
        EXPECT_TRUE(lifted(note));
        EXPECT_EQ(Game::hud().DragingXS.get(), &note);
        // The held card moves to the last place among its siblings, where no other note covers it.
        EXPECT_EQ(note.siblingIndex(), notes().childCount() - 1);
        if (destroyed) {
            note.destroy();
            // A timer still tied to the destroyed card would come due during this wait and touch a
            // dead object.
            game.wait(4.5f, Clock::Real);
            EXPECT_FALSE(held);
        } else {
            // The wait outlasts the holding time with the button still down, so the card must get
            // back its shadow and its pointer input without a release.
            game.wait(4.5f, Clock::Real);
            EXPECT_FALSE(lifted(note));
            EXPECT_TRUE(note.at<Image>("Image").takesPointer);
        }
        game.release();
    }
}

TEST_F(Board, RepricingAtTheSamePriceLeavesTheHeroesAlone) {
    // From the party panel, while the board is closed.
    Game::sendUI(UIEvent::gowork);
    // The first round confirms 100 unchanged: timezhangtie stays at 15 and no hero is called. The
    // second adds 1, so 101 is stored, timezhangtie drops to 0 and hero_cheakboard goes out.
    for (const auto& [raise, called] : {std::pair(0, false), {1, true}}) {
        const EventPtr e = bountyOfLevel(1, 100);
        e->timezhangtie = 15;
        XSEvent::Instance->xsnotsend = {e};
        game.overhear(AreaCode::hero, {HeroEvent::hero_cheakboard});
        // With a small c, jiagechushi() takes an event that is already on the bounty board;
        // jiageChushi() takes a note.
        board.jiagechushi(e);
        EXPECT_EQ(board.price_now, 100);
        EXPECT_TRUE(game.shows(kDialog));
        // The dialog lies under gameC/prepare, so that root has to be shown even though the board
        // is closed. An alpha of 0 hides the notes behind it.
        EXPECT_EQ(game.find("gameC/prepare/chatbg").require<CanvasGroup>().alpha, 0);
        for (int i = 0; i < raise; ++i) board.jiageadd1();
        board.jiageSure();
        EXPECT_FALSE(game.shows("gameC/prepare") || game.shows("gameC/imp"));
        EXPECT_EQ(e->thisBaojia, 100 + raise);
        EXPECT_EQ(e->timezhangtie, called ? 0 : 15);
        EXPECT_EQ(!game.heard().empty(), called) << raise;
        EXPECT_FALSE(XSEvent::Instance->changedbaojia);
    }
}

TEST_F(Board, AnExpiredInvestigationLeavesTheBoard) {
    const EventPtr e = pin(2, GuardEvent::kInvestigation);
    pin(2);
    Game::sendUI(EventEvent::boomdc, e);
    game.frames();
    ASSERT_EQ(notes().childCount(), 1);
    EXPECT_NE(notes().child(0)->get<dragbianqian>()->thisbQ, e);
}

TEST(BoardScript, OnDayOneTheFirstHuntIsMailedPricedAndPosted) {
    // No fixture here: the script plays from a fresh Game, so nothing is opened or quieted for it
    // beforehand.
    Game game;
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/mail_to_posted_bounty.txt"));
    const auto& posted = XSEvent::Instance->xsnotsend;
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->thisBaojia, 102);
    EXPECT_TRUE(BQproduce::Instance->xshang.contains(posted[0]));
}

}  // namespace
