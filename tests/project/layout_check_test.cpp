/*
 * Opens screens of the game with as much text as they may have to hold, and checks at several
 * window sizes that texts fit and controls can be reached. Each row of kScreens brings a fresh
 * Game to one screen and returns the path of the panel, which layoutFaults then examines. The rows
 * run once in each of two languages. Before that, LayoutCheck tries layoutFaults itself on tiny
 * canvases with a known fault or none.
 */
#include <gtest/gtest.h>

#include "core/ground/tables/table.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "quests/board/XSEvent.h"
#include "tests/support/canvas_scene.h"
#include "tests/support/game.h"
#include "tests/support/layout_check.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

// One screen as the game shows it, filled as full as the tables allow: how to get there, and the panel
// to look at. A new screen is a new row.
struct Screen {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::function<std::string(Game&)> open;  // Returns the path of the panel.
};

// The longest text of a column of a table, in the language of the run.
std::string longest(const Table& table, size_t column) {
    // Starts at row 2, so the first two rows never count, and a table with no more rows gives an
    // empty string. Length is taken in characters, not bytes, so that text in different scripts is
    // compared fairly. Of equally long texts the first one stays.
    std::string found;
    for (size_t row = 2; row < table.size(); ++row) {
        const std::string& text = cell(table[row], column);
        if (characterCount(text) > characterCount(found)) found = text;
    }
    return found;
}

// A bounty on the board, waiting for a party, as the price dialog leaves it when the notice board closes.
void post(Game& game, int type) {
    // The large numbers and the longest name from the table make the entry as wide as it can get,
    // which is what the layout has to withstand.
    const EventPtr e = bountyOfLevel(14, 99999);
    e->Type = type;
    e->Mon = longest(gamedata::eventdata, 3);
    e->thisyusuan = 99999;
    e->boomcd = 99;
    e->sendhero = true;
    for (int i = 0; i < 3; ++i) e->dealheros[heroOfLevel(3)] = 120;
    // Set before the messages go out, so that whatever handles them finds this bounty as the
    // current one. It goes through XSEvent::Instance, which is why the caller starts a run first.
    XSEvent::Instance->changedbaojia = e;
    Game::send(AreaCode::Event, EventEvent::xsproduce, e);
    Game::send(AreaCode::Event, UIEvent::gowork, 1);
    game.frames();
}

// Writes straight to the save store, so it has to come before the click that opens the shop.
void withButterflies(int count) {
    SaveStore::save("btfnum", count);
    SaveStore::save("songhudie", true);
}

// The position in this array is the test parameter, and the suite takes its range from the array's
// size, so a new row is picked up without further changes. Rows do not depend on each other: each
// test has its own Game, and a row must do all its own clicks and preparation.
const Screen kScreens[] = {
    {"Menu", [](Game&) { return "mainC"; }},
    {"ButterflyShopStories",
     [](Game& game) {
         withButterflies(500);
         game.click("mainC/flyshopbtn");
         game.click("mainC/btflyshop/shop/tabs/tab1");
         return "mainC/btflyshop";
     }},
    {"ButterflyShopSideStories",
     [](Game& game) {
         withButterflies(500);
         game.click("mainC/flyshopbtn");
         game.click("mainC/btflyshop/shop/tabs/tab1");
         game.click("mainC/btflyshop/shop/view/content/gridS/item101");
         return "mainC/btflyshop/shop/choose";
     }},
    {"SistersShopSideStories",
     [](Game& game) {
         withButterflies(500);
         game.startRun();
         Game::quietEvents();
         game.click("gameC/buyhero");
         game.click("gameC/buyhero2/npcs/sister");
         game.click("gameC/buyhero2/View/Btnview/view/Tavern_chatbtn");
         game.click("gameC/buyhero2/View/B_Shopview/tabs/tab1");
         game.click("gameC/buyhero2/View/B_Shopview/view/content/gridS/item101");
         return "gameC/buyhero2/View/B_Shopview/choose";
     }},
    {"BountyBoardFull",
     [](Game& game) {
         game.startRun();
         Game::quietEvents();
         // Five bounties of four types, as kHunt comes twice. Each post runs the game's frames
         // before the next one is sent.
         for (int type : {GuardEvent::kHunt, GuardEvent::kInvestigation, GuardEvent::kSpecialHunt,
                          GuardEvent::kStageAdvance, GuardEvent::kHunt})
             post(game, type);
         return "gameC";
     }},
    {"DayOne",
     [](Game& game) {
         game.startRun();
         game.wait(1, Clock::Real);
         return "gameC";
     }},
};

// The check itself, on the smallest screens that show each fault.
TEST(LayoutCheck, FindsWhatAPlayerWouldFindWrong) {
    // Shared by several cases below, as a control that is fine by itself and becomes faulty, or
    // not, through what surrounds it.
    const std::string button =
        R"({"name": "b", "size": [200, 60], "components": {"Button": {}, "Image": {}}})";
    // Most faults come with a near relative that must pass. The texts "12" and "105" run into each
    // other when their positions are 92 apart (-40 and 52), but not at 160 (-100 and 60). Likewise
    // a button beyond the end of fixed content is a fault, while one far down a list that grows
    // with its content is not.
    const struct {
        std::string controls, fault;  // An empty fault for a screen without one.
    } kCases[] = {
        {R"({"name": "t", "size": [60, 30], "components": {"Text": {"text": "more words than fit in here"}}})",
         "ui/t \"more words than fit in here\" spills out of its box: "},
        {R"({"name": "t", "size": [300, 40], "components": {"Text": {"text": "tiny", "size": 12}}})",
         "ui/t \"tiny\" is drawn 8 px high"},
        {R"({"name": "t", "at": [940, 0], "size": [400, 40], "components": {"Text": {"text": "at the edge"}}})",
         "ui/t \"at the edge\" is cut off"},
        {R"({"name": "t", "size": [300, 40], "components": {"Text": {"text": "under"}, "Image#2": {}}})",
         "ui/t \"under\" is drawn over by ui/t"},
        {R"({"name": "a", "at": [-40, 0], "size": [60, 40], "components": {"Text": {"text": "12", "align": "right"}}},
            {"name": "b", "at": [52, 0], "size": [120, 40], "components": {"Text": {"text": "105", "align": "left"}}})",
         "ui/a \"12\" runs into ui/b \"105\""},
        {R"({"name": "a", "at": [-100, 0], "size": [60, 40], "components": {"Text": {"text": "12", "align": "right"}}},
            {"name": "b", "at": [60, 0], "size": [120, 40], "components": {"Text": {"text": "105", "align": "left"}}})",
         ""},
        {R"({"name": "b", "at": [900, 0], "size": [200, 60], "components": {"Button": {}, "Image": {}}})",
         "ui/b is off the screen"},
        {button + R"(, {"name": "over", "at": [50, 0], "components": {"Image": {}}})",
         "ui/b is covered by ui/over"},
        // Past the end of its content, which does not grow with it.
        {R"({"name": "s", "size": [300, 100], "components": {"ScrollView": {"content": "view"}}, "children": [
            {"name": "view", "anchor": [0, 1], "size": [300, 100], "children": [
                {"name": "b", "at": [0, -150], "size": [200, 60], "components": {"Button": {}, "Image": {}}}]}]})",
         "ui/s/view/b is out of its scroll view's reach"},
        // Far down a list that scrolls, and on a panel parked out of sight: both fine.
        {R"({"name": "s", "size": [300, 100], "components": {"ScrollView": {"content": "view"}}, "children": [
            {"name": "view", "anchor": [0, 1], "components": {"VerticalLayout": {}, "SizeFitter": {}}, "children": [
                {"name": "a", "size": [300, 900], "components": {"Image": {}}}, )" +
             button + R"(]}]},
            {"name": "parked", "at": [3000, 0], "children": [)" +
             button + "]}",
         ""},
    };
    for (const auto& [controls, fault] : kCases) {
        Driver game(canvasOf(controls));
        // One window size is enough here, since the canvases are made to show the fault at that
        // size.
        const std::vector<std::string> found = layoutFaults(game.find("ui"), kWindowSizes[0]);
        if (fault.empty()) {
            // A clean screen must give no line at all. A faulty one needs only one line that
            // starts with the expected text, so cases can leave out measurements at the end and
            // other findings do no harm.
            EXPECT_EQ(found, std::vector<std::string>{}) << controls;
        } else {
            EXPECT_TRUE(
                std::ranges::any_of(found, [&](const std::string& line) { return line.starts_with(fault); }))
                << fault << " among\n"
                << testing::PrintToString(found);
        }
    }
}

// Members are initialised in the order they are declared, so language must stay above game, which
// is built with it.
struct Layout : testing::TestWithParam<std::tuple<int, int>> {
    const Screen& screen = kScreens[std::get<0>(GetParam())];
    const int language = std::get<1>(GetParam());
    Game game{{.language = language}};
};

TEST_P(Layout, EveryTextFitsAndEveryControlIsWithinReach) {
    const std::string panel = screen.open(game);
    // Lets the last click take effect before anything is measured.
    game.frames();
    // Optional pictures for looking at by eye, one for each window size, with names such as
    // "Menu-zh-" followed by the height. They are written before the check, so a failing screen
    // has them too.
    if (const char* shots = std::getenv("EMBERFOLD_LAYOUT_SHOTS")) {
        for (const WindowSize window : kWindowSizes) {
            writeScreenshot(
                std::filesystem::path(shots) / (std::string(screen.name) + (language == 1 ? "-zh-" : "-en-") +
                                                std::to_string(window.height) + ".png"),
                window);
        }
    }
    // The same fault often shows at several sizes. Keyed by its text, it is reported once, with
    // the sizes joined by commas.
    std::map<std::string, std::string> faults;  // To the windows it shows in.
    for (const WindowSize window : kWindowSizes) {
        const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        for (const std::string& fault : layoutFaults(game.find(panel), window))
            faults[fault] += (faults[fault].empty() ? "" : ", ") + size;
    }
    // ADD_FAILURE does not stop the test, so one run lists every fault of the screen.
    for (const auto& [fault, windows] : faults) ADD_FAILURE() << fault << " (" << windows << ")";
}

// Six screens in two languages make twelve tests.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kScreens))),
                                          testing::Values(1, 2)),
                         [](const auto& info) {
                             // Gives names such as "MenuInChinese", so a failure or a filter names
                             // the screen instead of an index.
                             return std::string(kScreens[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == 1 ? "InChinese" : "InEnglish");
                         });

}  // namespace
