/*
 * Checks the way from the gate into the game, and then the finished program as a process of its
 * own. The gate tests build a Game on scene 0, set what the login service will answer and press
 * the buttons. The playthrough tests start the executable on a temporary user folder; it shares no
 * memory with the test, so they pass everything in through files and arguments and judge by the
 * exit status, the output and the files left behind.
 */
#include <gtest/gtest.h>

#include "core/startup/GameSDKManager.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "platform/login/login_sdk.h"
#include "tests/support/executable.h"
#include "tests/support/full_run.h"

using namespace platform;

namespace {

TEST(Gate, ConsentIsAskedUntilItIsGivenAndDecliningQuits) {
    TempFolder user;
    // All three launches use the same folder, so consent can carry over from one to the next.
    const DriverOptions launch{.scene = 0, .userFolder = user.path()};
    {
        // Ends with its block, so that the refusal is over before the next launch begins.
        Game game(launch);
        game.frames(10);
        game.click("gate/yinsi/disagree");
        EXPECT_TRUE(Window::get().quitting() && Scene::get().index() == 0);
    }
    // The refusal above must not count as an answer, so the first round is asked again. Its
    // consent then spares the second round the question.
    for (bool asked : {true, false}) {
        Game game(launch);
        ASSERT_EQ(game.shows("gate/yinsi"), asked);
        if (asked) game.click("gate/yinsi/agree");
        // Agreeing does not change the scene at once; the login runs first, and the menu comes up
        // some frames later.
        EXPECT_EQ(Scene::get().index(), 0);
        game.waitUntilActive("mainC", 1);
    }
}

TEST(Gate, EveryResultButAPassLeavesThePlayerAtTheGate) {
    const std::tuple<int, std::string, bool, bool> cases[] = {
        // Code; alert, login button, still logged in.
        {1000, "", true, false},
        {1001, "", true, false},
        {9002, "", true, false},
        {1030, "防沉迷验证未通过", true, true},
        {1100, "防沉迷验证未通过", true, true},
        {1050, "今日游玩时间已超时", true, true},
        {1200, "网络验证失败", true, true},
        {777, "", false, true},
    };
    // The codes fall into three groups: 1000, 1001 and 9002 log the player out, the next four show
    // an alert and keep the login, and 777 stands for a code the game does not know.
    for (const auto& [code, alert, button, loggedIn] : cases) {
        Game game({.scene = 0});
        // Set before the click, since agreeing is what starts the login.
        LoginSdk::get().result = code;
        game.click("gate/yinsi/agree");
        game.frames(10);
        EXPECT_EQ(
            std::tuple(game.label("gate/Alert"), game.shows("gate/LoginBtn"), LoginSdk::get().loggedIn()),
            std::tie(alert, button, loggedIn))
            << code;
        EXPECT_EQ(game.logged("其他可选回调"), code == 777);
        // An unknown code brings up no button, so there is nothing to try again with.
        if (!button) continue;
        // 500 is the pass, so the same gate must let the player in after an earlier refusal.
        LoginSdk::get().result = 500;
        game.click("gate/LoginBtn");
        game.waitUntilActive("mainC", 1);
    }
}

TEST(Gate, FailuresOfThePlatformLeaveTheButtonForAnotherTry) {
    Game game({.scene = 0});
    LoginSdk::get().failure = "offline";
    game.script("click gate/yinsi/agree\nwait-until gate/LoginBtn 1\nclick gate/LoginBtn\nwait 3 frames");
    // Compares the whole log, so a repeated or additional line would fail as well.
    EXPECT_EQ(Log::lines(), (std::deque<std::string>{"本地无有效用户信息", "用户登录取消或错误"}));
    EXPECT_TRUE(game.shows("gate/LoginBtn"));
}

TEST(Gate, TheClientTokenComesFromTheUserFolderAndStaysOutOfTheLog) {
    TempFolder user;
    // The value has an equals sign of its own, so only the first one on a line may divide key from
    // value. The misspelt key on the third line must be reported by file and line without showing
    // its value.
    user.write("login.conf", "# ours\nclientToken = s3=cret\nclientTokn = s3=cret\n");
    Game game({.scene = 0, .userFolder = user.path()});
    game.script("click gate/yinsi/agree\nwait-until mainC");
    // The file gives no client id, so the built-in one has to remain.
    EXPECT_EQ(LoginSdk::get().settings().clientId + " " + LoginSdk::get().settings().clientToken,
              "wq7rbnd0tzk3hvy5xm s3=cret");
    EXPECT_EQ(std::pair(game.logged("cret"), game.logged("login.conf:3")), std::pair(0, 1));
}

TEST(Gate, RunningOutOfPlayTimeStopsTheGame) {
    Game game({.scene = 0});
    game.script("click gate/yinsi/agree\nwait-until gameC/setting");
    // Calls the callback directly, as if the result came in the middle of play. The same code that
    // brings an alert at the gate must here stop the clock.
    GameSDKManager::Instance().ComplianceCallback(1050, "");
    EXPECT_EQ(game.label("gameC/reminder"), "防沉迷提醒：今日游戏时间已经用尽。");
    EXPECT_EQ(Time::get().scale, 0);
}

TEST(Playthrough, FromTheFirstLaunchIntoANewRunInEnglish) {
    TempFolder user;
    const CommandResult result =
        runExecutable(user, "--script '" EMBERFOLD_SOURCE_DIR "/tests/scripts/first_launch.txt'");
    EXPECT_EQ(result.status, 0) << result.output;
    // Traces of missing texts, resources or glyphs, which the program can print and still end with
    // status 0.
    for (const char* fault : {"nothatdes", "has no ", "missing resource", ".json", "markup", "glyph"}) {
        EXPECT_EQ(result.output.find(fault), std::string::npos) << result.output;
    }
    // file_size throws if the picture was never written, so this checks that it exists too.
    EXPECT_GT(std::filesystem::file_size(user / "day1.png"), 20000u);
}

TEST(Playthrough, ASavedRunGoesOnInAFreshProcess) {
    TempFolder user;
    {
        Game game({.userFolder = user.path()});
        playIntoAFullRun(game);
        Game::sendUI(UIEvent::savefile);
        // Written while the Game is alive, because the expected values are read from its state.
        // The run is saved on day 6 and the script expects day 7, as going on begins the next day.
        user.write(
            "script",
            "click gate/yinsi/agree\nwait-until mainC\nclick mainC/btnview/continuegame\nwait-until gameC\n"
            "expect gameC/day/value 第 7 天\nexpect gameC/yeji/value 100\nexpect gameC/jixu/value " +
                std::to_string(gamedata::jixu) + "\nwait-until \"tavern/heroes/" + Game::hero(3)->name +
                "\" 1");
    }
    const CommandResult result = runExecutable(user, "--script script");
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(Playthrough, TheLoginResultCanBeChosenOnTheCommandLine) {
    TempFolder user;
    user.write("script",
               "click gate/yinsi/agree\nwait-until gate/LoginBtn 1\nexpect gate/Alert 网络验证失败");
    EXPECT_EQ(runExecutable(user, "--login-result 1200 --script script").status, 0);
}

TEST(Playthrough, AMainSceneThatLostAControllerEndsWithAMessage) {
    TempFolder user;
    // Works on a copy, so that the damage below never touches the source folder.
    std::filesystem::copy(EMBERFOLD_SOURCE_DIR "/data", user / "data",
                          std::filesystem::copy_options::recursive);
    user.write("data/UI/dropdown.json", "{");
    // Gives consent in advance, so that the launch gets past the question with nobody there to
    // click.
    user.write("SaveFile.es3", R"({"yinsiagree": true})");
    const CommandResult result = runExecutable(user, "--data data --seconds 1");
    EXPECT_EQ(result.status, 1) << result.output;
    for (const char* part : {"UI/dropdown.json", "cannot go on"})
        EXPECT_NE(result.output.find(part), std::string::npos);
}

TEST(Playthrough, AMissingOrUnreadableDataFolderEndsWithAMessage) {
    TempFolder user;
    user.write("afile", "");
    user.write("other/table/uitext.csv", "id,zh,en\n");
    std::filesystem::create_directory(user / "empty");
    // Each folder gets one step further than the one before: missing, not a folder, empty, and
    // filled but without the first scene. The names are relative to the user folder.
    for (const auto& [folder, fault] : {std::pair("nowhere", "No such file"),
                                        {"afile", "Not a directory"},
                                        {"empty", "it is empty"},
                                        {"other", "it has no scenes/0.json"}}) {
        const CommandResult result = runExecutable(user, std::string("--data ") + folder + " --seconds 1");
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_NE(result.output.find(std::string("cannot read the game's data in ") + folder + ": " + fault),
                  std::string::npos)
            << result.output;
    }
}

TEST(Playthrough, ADamagedGlobalFileGivesWayToItsBackupInAFreshProcess) {
    TempFolder user;
    // The closing brackets are missing, so the text cannot be parsed although every value in it
    // can be read.
    user.write("SaveFile.es3", R"({"yinsiagree": true, "boughtpower": [["2", 31)");
    user.write("SaveFile.es3.bak", R"({"yinsiagree": true, "boughtpower": [["2", 31]]})");
    const CommandResult result =
        runExecutable(user, "--script '" EMBERFOLD_SOURCE_DIR "/tests/scripts/damaged_save.txt'");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("上一次的设置与成就存档已损坏"), std::string::npos) << result.output;
    // The damaged text must be kept exactly as it was, even though the backup took its place.
    EXPECT_EQ(readFile(user / "SaveFile.es3.unreadable-1"),
              R"({"yinsiagree": true, "boughtpower": [["2", 31)");
}

}  // namespace
