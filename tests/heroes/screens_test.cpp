/*
 * Drives the hero screens as a player would, by clicks, presses, hovers and typing, and compares
 * what is then shown, sent and changed. The Screens fixture starts a run with three heroes, and
 * cardFor builds cards outside the roster for tests of other screens. Several tests loop over a
 * table inside one game, so state runs on from row to row unless the loop resets it. Events picked
 * with overhear come back from heard as area, colon, event number and sometimes a payload. The
 * pause count nowpuase is checked as screens open and close, because a hold left behind would keep
 * play stopped.
 */
#include <gtest/gtest.h>

#include "heroes/Hero_topcontrol.h"
#include "heroes/screens/allhero.h"
#include "heroes/screens/allhero_btn.h"
#include "heroes/screens/hero_detail.h"
#include "heroes/screens/herobuybtn.h"
#include "heroes/screens/herochoice.h"
#include "heroes/screens/heronew.h"
#include "platform/data/files.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "quests/board/XSEvent.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

// Expected notices are looked up by id, so a change of wording in the table does not break these
// checks.
std::string text(int id) { return gamedata::getuitext(id); }

// Places 0, 1 and 2 hold heroes of levels 1, 2 and 3, named A, B and C. One-letter names let a
// whole roster layout be written out as a short string.
struct Screens : testing::Test {
    Game game;
    // Members are initialised in the order they are declared, so this must stay below game:
    // Instance is read here and has to point at the new game's roster.
    allhero& roster = *allhero::Instance;

    Screens() {
        // Set before the run starts. The tests compare literal English such as "Idle today", so
        // another language would fail them.
        gamedata::nowlanguage = 2;
        game.startRun({1, 2, 3});
        for (int i = 0; i < 3; ++i) Game::hero(i)->name = std::string(1, static_cast<char>('A' + i));
        game.wait(0.3f, Clock::Game);
    }
    static HeroPtr hero(int place) { return Game::hero(place); }
    Object& view() { return *roster.viewH; }
    // Past the moment the screen takes to build, when it lets no click through.
    void openRoster() {
        game.click("gameC/allhero/open");
        // Waits in real time, since the open roster holds the pause and its mask has to go away in
        // spite of that.
        game.wait(0.3f, Clock::Real);
    }
    // The cards by name and the group headers in brackets, as the roster lays them out.
    std::string layout() {
        // With A and C idle the result is "[Idle today] A C ", including the space after the last
        // entry, which the expected strings must keep. A child without an allhero_btn is taken for
        // a header and has to carry a Text.
        std::string shown;
        for (Object* child : view().children()) {
            const auto* card = child->get<allhero_btn>();
            shown += card ? card->thishero->name + " " : "[" + child->require<Text>().text + "] ";
        }
        return shown;
    }
    // Searches by hero name, because cards made from one template share an object name. The view
    // must be laid out first. A missing card throws, which ends the test there instead of
    // returning a reference to nothing.
    Object& card(const std::string& name) {
        for (Object* child : view().children()) {
            if (const auto* face = child->get<allhero_btn>(); face && face->thishero->name == name)
                return *child;
        }
        throw AutomationError("no card for " + name);
    }
    std::string label(Object& card, std::string_view path) { return card.at<Text>(path).shown(); }
    bool shown(Object& card, std::string_view path) { return card.at(path).activeSelf(); }
    // Under the naming panel, as the screens that make them are.
    Object* cardFor(const std::string& lujing, const HeroPtr& who, int type) {
        // The holder is made on the first call and reused after that, so cards pile up in it until
        // they are destroyed. It takes the sibling place of namereminder to stay beneath it; above
        // it, the cards could cover the panel's buttons.
        Object& hud = Game::hud().object();
        Object* holder = hud.find("cards");
        if (!holder) {
            holder = &hud.createChild("cards");
            holder->setSiblingIndex(hud.at("namereminder").siblingIndex());
        }
        return allhero::scherocard(lujing, who, type, *holder);
    }
};

TEST_F(Screens, TheRosterGroupsHeroesByWhatTheyAreDoing) {
    // Expected order: content heroes who worked today come first without a header, then idle,
    // unhappy, away on a job and in hospital. The later state wins: C with satisfaction 10 on a
    // job is listed as away, and B with 5 is unhappy though he has not worked. The count takes in
    // the hospital, so three in town and one patient give 4/10.
    const std::tuple<const char*, std::function<void()>, std::string, std::string> cases[] = {
        {"all idle", [] {}, "[Idle today] A B C ", "3/10"},
        {"worked today", [] { hero(1)->istodaywork = true; }, "B [Idle today] A C ", "3/10"},
        {"unhappy at 20, not at 21",
         [] {
             // Both have worked today, so satisfaction alone separates them: 20 is unhappy, 21 is
             // not. C has not worked and stays under the idle header.
             hero(0)->satisfy = 20, hero(1)->satisfy = 21, hero(0)->istodaywork = hero(1)->istodaywork = true;
         },
         "B [Idle today] C [Unhappy] A ", "3/10"},
        {"on a job however unhappy",
         [] { hero(2)->satisfy = 10, Game::roster().Herohvjob.push_back(hero(2)); },
         "[Idle today] A B [Away on a job] C ", "3/10"},
        {"in hospital, last",
         [] {
             Game::roster().herohospital.push_back(heroOfLevel(4));
             Game::roster().Herohvjob.push_back(hero(0));
             hero(1)->satisfy = 5;
         },
         "[Idle today] C [Unhappy] B [Away on a job] A [In hospital] Ada ", "4/10"},
    };
    for (const auto& [what, setUp, groups, count] : cases) {
        // The cases share one game, so whatever an earlier setUp changed is put back before the
        // next one runs. Satisfaction 30 is clear of the unhappy limit of 20.
        for (const HeroPtr& each : Game::roster().heroincity) each->satisfy = 30, each->istodaywork = false;
        Game::roster().Herohvjob.clear();
        Game::roster().herohospital.clear();
        setUp();
        openRoster();
        EXPECT_EQ(layout(), groups) << what;
        EXPECT_EQ(game.label("gameC/allhero/bg/numtip"), count) << what;
        game.click("gameC/allhero/bg/Button");
        EXPECT_FALSE(game.shows("gameC/allhero/bg")) << what;
        // Closing has to give back the hold that opening took, or the next case could not open the
        // roster.
        EXPECT_EQ(Game::hud().nowpuase, 0) << what;
    }
}

TEST_F(Screens, TheRosterOpensOnlyWhilePlayRuns) {
    Game::holdPause();
    game.click("gameC/allhero/open");
    EXPECT_FALSE(game.shows("gameC/allhero/bg"));
    Game::releasePause();
    // With the outside hold gone the same click works, and the roster now takes a hold of its own,
    // hence the count of 1.
    game.click("gameC/allhero/open");
    EXPECT_TRUE(game.shows("gameC/allhero/bg/mask"));
    EXPECT_EQ(Game::hud().nowpuase, 1);
    game.wait(0.3f, Clock::Real);
    EXPECT_FALSE(game.shows("gameC/allhero/bg/mask"));
}

TEST_F(Screens, InPriceModeEachCardShowsTheDealAndTheAsk) {
    // The deal is kept by bounty level: index 5 matches the level-5 bounty below, so A's card
    // reads 450 while B and C, with nothing agreed, read 0.
    hero(0)->DengjiDeal[5] = 450;
    hero(2)->satisfy = 15;
    // Has to be set before showhero, because each card's asking price is worked out from this
    // bounty.
    roster.thisxs = bountyOfLevel(5);
    roster.showhero(allhero::kPriceMode);
    game.frames();
    EXPECT_FALSE(game.shows("gameC/allhero/bg/Button"));
    EXPECT_FALSE(game.shows("gameC/allhero/bg/tips1"));
    // Only the first row spells out std::tuple; the loop takes its type from there and the braced
    // rows convert to it. C gets the unhappy template through his satisfaction of 15.
    for (const auto& [name, template_, deal] : {std::tuple("A", "Hero_chioceFree", 450),
                                                {"B", "Hero_chioceFree", 0},
                                                {"C", "Hero_chioceUnhappy", 0}}) {
        Object& face = card(name);
        const HeroPtr who = face.require<allhero_btn>().thishero;
        // Multiplied as float and then cut to a whole number, not rounded: a factor of 1.25 on a
        // pay of 90 gives 112.5 and is shown as 112.
        const int ask = static_cast<int>(who->price_fixed * static_cast<float>(who->getpay(*roster.thisxs)));
        EXPECT_EQ(face.name, template_);
        EXPECT_EQ(label(face, "cards/baojia"),
                  "Deal " + std::to_string(deal) + " Asks " + std::to_string(ask));
        // In price mode the card as a whole takes no click, and the satisfaction and experience
        // lines give way to the price line.
        EXPECT_FALSE(face.require<Button>().interactable);
        EXPECT_FALSE(shown(face, "cards/sa") || shown(face, "cards/exp"));
    }
    roster.gbbyjiage();
    game.frames();
    EXPECT_TRUE(view().children().empty() && !game.shows("gameC/allhero/bg"));
}

TEST_F(Screens, EachKindOfCardShowsItsOwnLinesAndActsOnAClick) {
    // One hero serves all the templates, in debt and with two days of hospital left, so
    // differences between the rows come from the template and type alone.
    const HeroPtr who = hero(2);  // Level 3.
    who->money = -20;
    who->hospitaltime = 2;
    const std::tuple<const char*, int, std::string, std::string, std::string, Strings> cases[] = {
        // Template, type; satisfaction, experience and status lines; what a click sends.
        {"Hero_free", 0, "Satisfaction 30", "Experience 0/6", "nonempty", {"0:58", "0:5"}},
        {"Hero_busy", 3, "Satisfaction 30", "Experience 0/6", "nonempty", {}},
        {"Hero_healing", 3, "", "Healing", "2 day(s) to go", {}},
        {"Hero_equipfree", 2, "Satisfaction 30", "Experience 0/6", "", {"0:52"}},
        {"Hero_equipPY", 6, "Satisfaction 30", "Experience 0/6", "", {"0:52"}},
        {"Hero_equipfuck", 5, "Satisfaction 30", "Experience 0/6", "", {}},
        {"Hero_ZhiYuan", 7, "", "", "", {"0:61"}},
    };
    // Only these four events are recorded. The two numbers expected from Hero_free show that a
    // click there sends a pair of events in a fixed order.
    game.overhear(AreaCode::UI,
                  {UIEvent::openHdetail, UIEvent::uiclose, UIEvent::Equipstore_sell, UIEvent::ZhiyuanIN});
    for (const auto& [lujing, type, satisfaction, experience, status, sent] : cases) {
        Object& made = *cardFor(lujing, who, type);
        game.frames();
        EXPECT_EQ(label(made, "cards/name"), "C") << lujing;
        EXPECT_EQ(label(made, "cards/money"), "Purse -20") << lujing;
        EXPECT_EQ(made.at<Text>("cards/money").color, (Color{1, 0, 0, 1})) << lujing;
        EXPECT_EQ(label(made, "cards/sa"), satisfaction) << lujing;
        EXPECT_EQ(label(made, "cards/exp"), experience) << lujing;
        const std::string mood = label(made, "cards/zhuangtai");
        // The word "nonempty" in the table accepts whatever status text there is, as long as there
        // is some. Other rows must match exactly, so an empty expectation still fails on stray
        // text.
        EXPECT_EQ(status == "nonempty" ? (mood.empty() ? "" : "nonempty") : mood, status) << lujing;
        // Not every template needs to have a buttons object, so find comes first and at runs only
        // once it is known to exist.
        EXPECT_FALSE(made.find("buttons") && made.at("buttons").activeSelf()) << lujing;
        made.require<Button>().click();
        // heard has to start afresh for each row: the expected list holds only what this one click
        // sent.
        EXPECT_EQ(game.heard(), sent) << lujing;
        made.destroy();
    }
}

TEST_F(Screens, ExperienceShowsProgressWithinTheLevel) {
    // Experience is stored as a running total, and the card subtracts what the level began with.
    // Level 3 begins at 16, so 21 reads 5/6; level 1 begins at 4, so 9 reads 5/6 too. At level 14
    // there is no next level to count towards.
    for (const auto& [level, exp, shown] : {std::tuple(3, 16, "Experience 0/6"),
                                            {3, 21, "Experience 5/6"},
                                            {1, 9, "Experience 5/6"},
                                            {14, 999, "Experiencemax"}}) {
        hero(0)->herolv = level;
        hero(0)->exp = exp;
        EXPECT_EQ(label(*cardFor("Hero_free", hero(0), 0), "cards/exp"), shown) << level << " " << exp;
    }
    // A stay of 100 days is shown as leave, where the 2 days of the earlier test are counted down.
    hero(0)->hospitaltime = 100;
    EXPECT_EQ(label(*cardFor("Hero_healing", hero(0), 3), "cards/zhuangtai"), "On leave");
}

TEST_F(Screens, HoldingACardShowsItsStatsAndClosesTheOtherCard) {
    hero(0)->ATK = 7;
    openRoster();
    Object &first = card("A"), &second = card("B");
    const std::string stats = label(first, "buttons/shuxing");
    // Only the first line of the stats is compared. The figure in brackets is the hero's own 7
    // plus the attack of the weapon he starts with.
    EXPECT_EQ(stats.substr(0, stats.find('\n')),
              "ATK 7(geared " + std::to_string(7 + hero(0)->Weapon->ATK) + ")");
    game.press(first.path());
    EXPECT_TRUE(first.require<allhero_btn>().isopen && shown(first, "buttons") && shown(first, "shadows"));
    EXPECT_EQ(sizeOf(first), allhero_btn::kOpenSize);
    // Opened by a direct call, because the mouse button is still held down on the first card until
    // the release at the end. Opening one card must close the other and shrink it back.
    second.require<allhero_btn>().getclick();
    EXPECT_FALSE(first.require<allhero_btn>().isopen || shown(first, "buttons"));
    EXPECT_EQ(sizeOf(first), allhero_btn::kClosedSize);
    EXPECT_TRUE(second.require<allhero_btn>().isopen);
    game.release();
}

TEST_F(Screens, ACardOpensWhileTheMouseRestsOnItAndAPressKeepsItOpen) {
    openRoster();
    Object &first = card("A"), &second = card("B");
    // The cards share their template's name, and the mouse goes by path.
    first.name = "A", second.name = "B";
    const auto open = [](Object& card) { return card.require<allhero_btn>().isopen; };
    game.hover(first.path());
    game.wait(0.4f, Clock::Real);
    // The card waits before opening: still closed after 0.4 seconds of rest and open by 0.5. The
    // clock is real time because the roster holds the pause.
    EXPECT_FALSE(open(first));
    game.wait(0.1f, Clock::Real);
    EXPECT_TRUE(open(first) && shown(first, "buttons"));
    game.hover(second.path());
    // Moving on closes the first card at once, while the second has to wait out its own delay, so
    // for a moment neither is open.
    EXPECT_FALSE(open(first) || open(second));
    game.wait(0.5f, Clock::Real);
    EXPECT_TRUE(open(second));
    // A press on a card that the hover has already opened must leave it open and not toggle it
    // shut.
    game.press(second.path());
    EXPECT_TRUE(open(second));
}

TEST_F(Screens, ACardClickedOpensTheHeroPage) {
    hero(0)->AddHistory(Hero::kPlainNote, "Found a coin.");
    openRoster();
    game.click(card("A").path());
    EXPECT_FALSE(game.shows("gameC/allhero/bg"));
    EXPECT_EQ(game.label("gameC/hero_detail/panel/tname"), "A");
    EXPECT_EQ(game.label("gameC/hero_detail/panel/level"), "LV 1");
    EXPECT_EQ(game.label("gameC/hero_detail/panel/scroll/view/HeroDetail_nochice"), "Found a coin.");
    // The count is 1 and not 2: the roster gives up its hold as the page takes one.
    EXPECT_EQ(Game::hud().nowpuase, 1);
    game.click("gameC/hero_detail/close");
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

TEST_F(Screens, ANoticeIconOpensTheHeroPageOnceOnlyWhilePlayRuns) {
    Game::sendUI(UIEvent::heroicontishi, hero(0));
    game.frames();
    Game::holdPause();
    // The icon survives a click made during a pause, so the notice is not lost and the same icon
    // can be used again once play resumes.
    game.find("gameC/allhero/iconview/herotips").require<Button>().click();
    game.frames();
    EXPECT_FALSE(game.shows("gameC/hero_detail"));
    Game::releasePause();
    game.click("gameC/allhero/iconview/herotips");
    EXPECT_EQ(game.label("gameC/hero_detail/panel/tname"), "A");
    // The icon is gone after it has opened the page, which is what keeps it from opening the page
    // twice.
    EXPECT_FALSE(game.find("gameC/allhero/iconview").childCount());
}

TEST_F(Screens, CallingEveryoneSendsTheFreeHeroesToTheBoard) {
    // The rows build on each other. The bounty posted in the second row stays for the later ones,
    // so their order matters. Each free hero brings one 3:229 and the bell follows last: three
    // heroes ring after three events, two after two, and with everyone away there is no bell
    // either.
    const std::tuple<const char*, std::function<void()>, int, Strings> cases[] = {
        {"nothing posted", [] {}, 1060, {}},
        {"all free",
         [] { XSEvent::Instance->xsnotsend = {bountyOfLevel(1)}; },
         1058,
         {"3:229", "3:229", "3:229", "1:3=1"}},
        {"one away", [] { Game::roster().Herohvjob = {hero(1)}; }, 1058, {"3:229", "3:229", "1:3=1"}},
        {"all away", [] { Game::roster().Herohvjob = Game::roster().heroincity; }, 1059, {}},
    };
    game.overhear(AreaCode::hero, {HeroEvent::hero_cheakboard});
    game.overhear(AreaCode::Audio, {AudioEvent::audio_bell});
    Object& call = game.find("gameC/herocall");
    for (const auto& [what, setUp, notice, sent] : cases) {
        // The click hides the call button, so it is made active again before a row relies on it.
        call.setActive(true);
        setUp();
        game.click("gameC/herocall");
        EXPECT_EQ(game.label("gameC/reminder/des"), text(notice)) << what;
        EXPECT_EQ(game.heard(), sent) << what;
        EXPECT_FALSE(call.activeSelf()) << what;
        // The button returns about 7 seconds of game time after the call: still hidden after 6.9,
        // back after a further 0.2.
        game.wait(6.9f, Clock::Game);
        EXPECT_FALSE(call.activeSelf()) << what;
        game.wait(0.2f, Clock::Game);
        EXPECT_TRUE(call.activeSelf()) << what;
    }
}

TEST_F(Screens, PickingCardsOnOtherScreens) {
    // The card and the test share this list, so the test sees heroes enter and leave it as the
    // card is clicked.
    auto accepted = std::make_shared<Heroes>();
    Object& applicant = *cardFor("Hero_new", hero(0), allhero_btn::kOtherScreen);
    applicant.require<heronew>().thishero = hero(0);
    applicant.require<heronew>().xxx = accepted;
    game.frames();
    game.overhear(AreaCode::UI, {UIEvent::changeheroname, UIEvent::heroin, UIEvent::heroout});
    for (int click = 1; click <= 3; ++click) {
        applicant.require<Button>().click();
        game.frames();
        // Odd clicks take the applicant and even ones let him go. After clicks 1, 2 and 3 the list
        // holds 1, 0 and 1 heroes, and the card is drawn at 0.9 of its size while chosen.
        const bool chosen = click % 2 == 1;
        EXPECT_EQ(std::pair(accepted->size(), applicant.at("chosen").activeSelf()),
                  std::pair(size_t{chosen}, chosen))
            << click;
        EXPECT_EQ(applicant.scale.x, click % 2 ? 0.9f : 1) << click;
        // Pressed directly instead of with the mouse, since the second click asks for no name and
        // so leaves no open panel. The two 0:44 events checked next come from clicks 1 and 3.
        game.find("gameC/namereminder/cancel").require<Button>().click();
    }
    EXPECT_EQ(game.heard(), (Strings{"0:44", "0:44"}));

    hero(1)->herolv = 6;
    Object& hire = *cardFor("Hero_Hire", hero(1), allhero_btn::kOtherScreen);
    hire.require<herobuybtn>().chushi(hero(1), nullptr);
    game.frames();
    EXPECT_EQ(label(hire, "cards/Biandui_baojia"), "Fee 300");
    EXPECT_FALSE(shown(hire, "cards/zhuangtai"));

    Object& member = *cardFor("Hero_chioceFree", hero(2), allhero_btn::kOtherScreen);
    herochoice& choice = member.require<herochoice>();
    game.frames();
    // While kaiguan is 0 a click just asks to join. It stays 0 until the party answers, so a
    // second click asks again, giving two 0:3 events.
    choice.onclick();  // A party that refuses him says nothing back.
    choice.onclick();
    EXPECT_EQ(choice.kaiguan, 0);
    choice.clicked = true;  // As a party that takes him does, before it tells every card.
    Game::sendUI(UIEvent::heronotfull);
    EXPECT_EQ(std::pair(choice.kaiguan, choice.clicked), std::pair(1, false));
    // Now that he is in the party, kaiguan is 1 and the same click asks to leave instead: it sends
    // 0:4 and moves kaiguan to 2.
    choice.onclick();
    EXPECT_EQ(choice.kaiguan, 2);
    EXPECT_EQ(game.heard(), (Strings{"0:3", "0:3", "0:4"}));
}

TEST(HeroName, IsKeptAsPlainTextOfLimitedLength) {
    // Paired tags are removed whole, while a tag without its partner loses only its brackets. The
    // limit of 16 counts characters, not bytes, and applies after the tags are gone. "Bartholomew
    // the Magnificent" is cut after 16 characters, one of them a trailing space, which is then
    // trimmed to leave 15.
    const std::tuple<std::string, std::string> cases[] = {
        {"Bram", "Bram"},
        {"<color=red>Bram</color> the Bold", "Bram the Bold"},
        {"  <b>Ada</b>  ", "Ada"},
        {"<size=90>Tall", "size=90Tall"},
        {"王小明", "王小明"},
        {"Bartholomew the Magnificent", "Bartholomew the"},
        {"一二三四五六七八九十一二三四五六七八", "一二三四五六七八九十一二三四五六"},
        {"", "Old"},
        {"<b></b>", "Old"},
        {"Tab\tbed", "Tabbed"},
    };
    for (const auto& [typed, kept] : cases) {
        Hero hero("Old", 1, Hero::kWarrior, 2, {0});
        // rename reports whether a name was taken. When nothing is left after stripping it returns
        // false and the hero keeps "Old".
        EXPECT_EQ(hero.rename(typed), kept != "Old") << typed;
        EXPECT_EQ(hero.name, kept) << typed;
    }
}

TEST_F(Screens, NamingFromEachScreenKeepsPlainTextAndThePauseAsItWas) {
    // Each asker builds or opens the screen and returns the object that will ask for the name. The
    // page has an empty label because it is hidden by the time the new name is checked.
    const std::tuple<const char*, std::function<Object&()>, std::string> cases[] = {
        // Where the name is asked for; the label that shows it there.
        {"an applicant",
         [&]() -> Object& {
             Object& card = *cardFor("Hero_new", hero(0), allhero_btn::kOtherScreen);
             card.require<heronew>().thishero = hero(0);
             return card;
         },
         "cards/name"},
        {"a hire card",
         [&]() -> Object& {
             Object& card = *cardFor("Hero_Hire", hero(0), allhero_btn::kOtherScreen);
             card.require<herobuybtn>().chushi(hero(0), nullptr);
             return card;
         },
         "cards/name"},
        {"his page",
         [&]() -> Object& {
             // Sent as an event, the request opens the page even under the hold taken below,
             // unlike a click on a notice icon.
             Game::sendUI(UIEvent::openHdetail, hero(0));
             return game.find("gameC/hero_detail");
         },
         ""},
    };
    Game::holdPause();  // The screen that asks, as the day's end does.
    // The binding called label hides the fixture's label function inside this loop, so the text is
    // read through at instead.
    for (const auto& [where, asker, label] : cases) {
        // Put back in each round, or a name left over from the round before would make a failed
        // renaming look like a success.
        hero(0)->name = "A";
        Object& asking = asker();
        game.frames();
        Game::sendUI(UIEvent::changeheroname, &asking);
        EXPECT_FALSE(game.shows("gameC/hero_detail")) << where;
        // The count stays at the one outside hold while the panel is open and again after it
        // closes, so the panel must leave a pause it did not start as it found it.
        EXPECT_EQ(Game::hud().nowpuase, 1) << where;
        game.click("gameC/namereminder/nameinput");
        game.type("<color=red>王小明</color>");
        game.key("Return");
        game.click("gameC/namereminder/ok");
        EXPECT_EQ(hero(0)->name, "王小明") << where;
        if (!label.empty()) {
            EXPECT_EQ(asking.at<Text>(label).text, "王小明") << where;
        }
        EXPECT_FALSE(game.shows("gameC/namereminder")) << where;

        Game::sendUI(UIEvent::changeheroname, &asking);
        game.click("gameC/namereminder/ok");  // Nothing typed: the name stays.
        EXPECT_EQ(hero(0)->name, "王小明") << where;
        EXPECT_EQ(Game::hud().nowpuase, 1) << where;
    }
}

}  // namespace

namespace {

// One row of the price table below. The figures are differences from the state just before the
// page opens, not totals. In character, 1 is evil, 2 neutral and 3 good. Kinds left are the first
// entries of the remaining notes run together, so "90" means a note of kind 9 followed by one of
// kind 0.
struct Request {
    const char* what;
    int type, character;
    std::function<void(Hero&)> setUp;
    int button;  // -1: the row opens no dialog.
    // What changes: satisfaction, cash, reputation, each stat; the note kinds left; the notice.
    int satisfaction, cash, reputation, stats;
    std::string kindsLeft;
    int notice;
};

TEST_F(Screens, EachRequestHasItsPrice) {
    const auto posted = [](Hero&) { XSEvent::Instance->xsnotsend = {bountyOfLevel(5)}; };
    const auto purse = [](int money) { return [money](Hero& hero) { hero.money = money; }; };
    const auto level7 = [](Hero& hero) { hero.herolv = 7; };
    // Refusing leave costs 25 satisfaction, so at 24 it is turned down and the note stays. Paying
    // a debt of 50 takes 50 cash and adds 30 satisfaction, while 5000 is more than the 1000 in
    // hand and changes nothing. A fitting reward raises the stat by 4, another one by 2.
    const Request cases[] = {
        {"leave granted", 2, 2, {}, 1, 0, 0, 0, 0, "90", 0},
        {"leave refused", 2, 2, {}, 2, -25, 0, 0, 0, "", 0},
        {"leave refused, too unhappy", 2, 2, [](Hero& hero) { hero.satisfy = 24; }, 2, 0, 0, 0, 0, "2", 1015},
        {"leave, cancelled", 2, 2, {}, 0, 0, 0, 0, 0, "2", 0},
        {"hunt forbidden", 3, 2, posted, 1, -20, 0, 0, 0, "", 0},
        {"hunt no longer posted", 3, 2, {}, -1, 0, 0, 0, 0, "3", 1020},
        {"debt paid", 5, 2, purse(-50), 1, 30, -50, 0, 0, "", 1031},
        {"debt too big", 5, 2, purse(-5000), 1, 0, 0, 0, 0, "5", 302},
        {"debt paid by someone else", 5, 2, purse(10), -1, 0, 0, 0, 0, "", 1032},
        {"reward that suits the good", 6, 3, {}, 0, 0, 0, 0, 4, "", 1035},
        {"reward that does not", 6, 3, {}, 1, 0, 0, 0, 2, "", 1036},
        {"reward that suits the evil", 6, 1, {}, 2, 0, 0, 0, 4, "", 1035},
        {"remark", 7, 2, {}, 0, 0, 0, 0, 0, "7", 0},
        {"complaint of the good, paid", 8, 3, level7, 1, 0, -140, -2, 0, "", 1045},
        {"complaint of the good, refused", 8, 3, level7, 2, 0, 0, 0, 0, "", 1044},
        {"complaint of the evil, refused", 8, 1, level7, 2, 0, 0, -2, 0, "", 1045},
        {"complaint of the neutral, paid", 8, 2, level7, 1, 0, -140, 0, 0, "", 1044},
        {"poison thrown away", 4, 2, {}, 0, 0, 0, 0, 0, "", 0},
        {"poison the evil will not drink", 4, 1, {}, 1, 0, 0, 0, 0, "0", 0},
    };
    const HeroPtr who = hero(0);
    for (const Request& request : cases) {
        who->hero_history.clear();
        who->historycompleted.clear();
        // Rows assume these starting values. Each row's setUp runs afterwards, as it overrides
        // some of them, such as satisfaction 24 or a purse of -50.
        std::tie(who->charactor, who->satisfy, who->money, who->herolv, who->ATK) =
            std::tuple(request.character, 60, 100, 1, 5);
        gamedata::jixu = 1000;
        XSEvent::Instance->xsnotsend.clear();
        // A notice left open by the row before would be read as this row's.
        game.find("gameC/reminder").setActive(false);
        if (request.setUp) request.setUp(*who);
        who->AddHistory(request.type, "A request.", 100005);
        // Taken after setUp, so its changes are not counted as effects of the request. Reputation
        // is not reset between rows, which is why it too is compared as a difference.
        const auto [satisfaction, cash, reputation, stat] =
            std::tuple(who->satisfy, gamedata::jixu, gamedata::mingsheng, who->ATK);

        Game::sendUI(UIEvent::openHdetail, who);
        game.frames();
        game.click("gameC/hero_detail/panel/scroll/view/HeroDetail_chice");
        Object& buttons = game.find("gameC/hero_detail/choiceminder/btns");
        // Rows marked -1 are settled or refused by the click on the row itself, without asking the
        // player.
        EXPECT_EQ(game.shows("gameC/hero_detail/choiceminder"), request.button >= 0) << request.what;
        if (request.button >= 0) {
            buttons.child(request.button)->require<Button>().click();
            game.frames();
        }

        std::string kinds;
        for (const auto& note : who->hero_history) kinds += (*note)[0];
        EXPECT_EQ(kinds, request.kindsLeft) << request.what;
        EXPECT_EQ(std::tuple(who->satisfy - satisfaction, gamedata::jixu - cash,
                             gamedata::mingsheng - reputation, who->ATK - stat),
                  std::tuple(request.satisfaction, request.cash, request.reputation, request.stats))
            << request.what;
        const bool noticed = game.shows("gameC/reminder");
        EXPECT_EQ(noticed ? game.label("gameC/reminder/des") : "", request.notice ? text(request.notice) : "")
            << request.what;
        if (request.type == 8) {
            EXPECT_EQ(who->historycompleted, std::vector{8}) << request.what;
            EXPECT_EQ(buttons.child(1)->at<Text>("Text").text, "Give him 140 coins");
        }
        // Closes a dialog that the choice may have left open, as a cancelled one could be, so that
        // the page's own close button can be reached.
        game.get<hero_detail>("gameC/hero_detail").cancel();
        game.click("gameC/hero_detail/close");
        EXPECT_EQ(Game::hud().nowpuase, 0) << request.what;
    }
}

TEST_F(Screens, TheEvilDrinkThePoisonTheyAreToldToThrowAway) {
    const HeroPtr who = hero(0);
    who->charactor = 1;
    who->AddHistory(4, "Found a strange flask.");
    // Whether the poison helps is left to chance, so the old stats are kept and both outcomes are
    // accepted.
    const auto before = std::tuple(who->ATK, who->DEF, who->SAN);
    Game::sendUI(UIEvent::openHdetail, who);
    game.frames();
    game.click("gameC/hero_detail/panel/scroll/view/HeroDetail_chice");
    game.find("gameC/hero_detail/choiceminder/btns").child(0)->require<Button>().click();
    game.frames();
    Strings rows;
    for (Object* row : game.find("gameC/hero_detail/panel/scroll/view").children())
        rows.push_back(row->at<Text>("Text").text);
    // Asserted, not just expected, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], text(1028));
    const bool worked = rows[1] == text(1026);
    EXPECT_TRUE(worked || rows[1] == text(1027));
    const auto [atk, def, san] = before;
    // The bool counts as 1 or 0: if the second row tells of success, all three stats must be up by
    // one, and otherwise unchanged.
    EXPECT_EQ(std::tuple(who->ATK, who->DEF, who->SAN), std::tuple(atk + worked, def + worked, san + worked));
    EXPECT_EQ(who->hero_history.size(), 2u);
}

TEST_F(Screens, RefusingLeaveAtTheLastOfHisPatienceDrivesHimAway) {
    const HeroPtr who = hero(0);
    // Exactly the price of a refusal: 25 less 25 is 0, so the refusal is allowed and uses up his
    // patience. At 24 it would be turned down.
    who->satisfy = 25;
    who->AddHistory(2, "Asks for a day off.");
    Game::sendUI(UIEvent::openHdetail, who);
    game.frames();
    game.click("gameC/hero_detail/panel/scroll/view/HeroDetail_chice");
    game.find("gameC/hero_detail/choiceminder/btns").child(2)->require<Button>().click();
    EXPECT_EQ(who->satisfy, 0);
    // The local pointer keeps the hero alive after he has left the town, so he can still be looked
    // for here.
    EXPECT_FALSE(contains(Game::roster().heroincity, who));
}

TEST_F(Screens, SendingAHeroToTheBoardFromHisPage) {
    game.overhear(AreaCode::hero, {HeroEvent::hero_cheakboard});
    Game::sendUI(UIEvent::openHdetail, hero(1));
    game.click("gameC/hero_detail/gocheck");
    EXPECT_EQ(game.heard(), Strings{"3:229"});
    EXPECT_FALSE(game.shows("gameC/hero_detail"));
    EXPECT_EQ(game.label("gameC/reminder/des"), text(1078));
    // Sending him off closes the page, and the hold the page took must go with it.
    EXPECT_EQ(Game::hud().nowpuase, 0);
}

// Played as the script says: the roster, his page, a new name and the plate over his head.
TEST(RenameScript, TheNewNameShowsOverHisHead) {
    Game game;
    gamedata::nowlanguage = 2;
    game.startRun({2});
    Game::hero(0)->name = "Ada";
    game.wait(1, Clock::Game);
    // The script file does the clicking and typing and has to exist under the source directory.
    // The check after it confirms that the name reached the hero himself and not only the screen.
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/roster_and_rename.txt"));
    EXPECT_EQ(Game::hero(0)->name, "Bram the Bold");
}

}  // namespace

namespace {

TEST_F(Screens, ADismissedHeroLeavesWithHisCardUnlessThePayIsRefused) {
    Object& made = *cardFor("Hero_free", hero(2), allhero_btn::kRoster);
    gamedata::yusuan = 0;
    // Dismissing him costs 300, so the first attempt must leave both the hero and his card in
    // place, and the second, with 1000, removes both.
    gamedata::jixu = 100;  // Less than the 300 a level-3 hero costs.
    made.require<allhero_btn>().kaichu();
    game.frames();
    EXPECT_TRUE(contains(Game::roster().heroincity, hero(2)));
    // Asserted because made refers to this card and is used again below; with the card gone the
    // reference would be dead.
    ASSERT_TRUE(game.shows("gameC/cards/Hero_free"));
    gamedata::jixu = 1000;
    made.require<allhero_btn>().kaichu();
    game.frames();
    // Counted instead of looked up, since with two heroes left there is no third place to ask for.
    EXPECT_EQ(Game::roster().heroincity.size(), 2u);
    EXPECT_FALSE(game.shows("gameC/cards/Hero_free"));
}

}  // namespace
