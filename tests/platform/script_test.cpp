/*
 * Runs text commands against a small canvas and compares what they print, how they fail and what a
 * running behaviour notices. The last test starts the whole program in a temporary folder and
 * checks its exit status and output. The other tests build a Driver for each run, and script()
 * advances its frames.
 */
#include <gtest/gtest.h>

#include "platform/device/input.h"
#include "tests/support/canvas_scene.h"
#include "tests/support/executable.h"

using namespace platform;

namespace {

// With no position of its own, "over it" lies exactly on top of "under" and covers it. Its name
// needs quotes in a script, and its text has markup and a line break.
const char* const kControls = R"(
    {"name": "under", "components": {"Button": {}}},
    {"name": "over it", "components": {"Button": {}, "Text": {"text": "<b>two</b>\nlines"}}},
    {"name": "hidden", "active": false, "components": {"Button": {}}},
    {"name": "locked", "at": [300, 0], "components": {"Button": {"interactable": false}}})";

TEST(Script, PrintsWhatThePlayerSees) {
    Driver game(canvasOf(kControls));
    // Only print and tree write anything, tree leaves out the hidden button, and quit ends the run
    // before a click that would fail.
    EXPECT_EQ(game.script("# hello\n\nprint \"ui/over it\"\nexpect \"ui/over it\" two\\nlines\ntree "
                          "ui\nkey Esc # why\nquit # now\nclick nothing"),
              "two\nlines\nunder\nover it \"two\\nlines\"\nlocked\n");
}

TEST(Script, FailuresNameTheLineAndTheReason) {
    const std::tuple<std::string, std::string, bool> cases[] = {
        // The line, the message, whether the run got started.
        {"click ui/under", "ui/under is covered by ui/over it", true},
        {"click ui/hidden", "ui/hidden is inactive", true},
        {"click ui/locked", "ui/locked is not interactable", true},
        {"click ui/none", "there is no object ui/none", true},
        {"expect \"ui/over it\" one", "ui/over it: expected \"one\" but it shows \"two\nlines\"", true},
        {"wait-until ui/hidden 1", "waited in vain for ui/hidden", true},
        {"wait 1 game", "the clock stands still: the game is paused", true},
        {"dance", "unknown command dance", false},
        {"wait 1 year", "wait in frames, s, real or game, not in year", false},
        {"drag ui/under", "an argument is missing", false},
        {"key Any", "there is no key Any", false},
    };
    for (const auto& [line, message, started] : cases) {
        Driver game(canvasOf(kControls));
        Time::get().scale = 0;
        try {
            // The wait in front makes the tested line number 2 and tells two kinds of failure
            // apart: a script with a malformed line is refused before any frame has run.
            game.script("wait 1 frames\n" + line);
            ADD_FAILURE() << line;
        } catch (const AutomationError& error) {
            EXPECT_EQ(error.what(), "script:2: " + message);
        }
        EXPECT_EQ(Time::get().frame() > 0, started) << line;
    }
}

TEST(Script, NamedButtonsAreDownForOneFrame) {
    struct Listener : Behaviour {
        // Gets one comma a frame, after the buttons that went down in it.
        std::string heard;
        void onUpdate() override {
            for (const char* button : {"Cancel", "Fire1"})
                heard += Input::get().buttonDown(button) ? button : "";
            heard += ",";
        }
    };
    Driver game(canvasOf(kControls));
    const Listener& listener = game.find("ui").add<Listener>();
    game.script("key Esc\nkey Space\nkey A\nclick \"ui/over it\"\nkey AC Back");
    // Five commands, five frames: A belongs to neither button, and a click counts as Fire1.
    EXPECT_EQ(listener.heard, "Cancel,Fire1,,Fire1,Cancel,");
}

TEST(Executable, ExitStatusTellsHowTheRunWent) {
    TempFolder user;
    user.write("quits", "quit 7");
    user.write("fails", "\nclick nothing");
    // 0 is a normal end, 7 the script's own choice, 1 a failed run and 2 an unusable argument. An
    // empty text is found in any output, so those cases check the status alone.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"--frames 3 --screenshot shot.png", 0, ""},
        {"--help", 0, "Usage"},
        {"--script quits", 7, ""},
        {"--script fails", 1, "fails:2: there is no object nothing"},
        {"--seconds soon", 2, "needs a number"},
        {"--data nowhere --seconds 1", 1, "cannot read the data folder"},
    };
    for (const auto& [arguments, status, output] : cases) {
        const CommandResult result = runExecutable(user, arguments);
        EXPECT_EQ(result.status, status) << result.output;
        EXPECT_NE(result.output.find(output), std::string::npos) << result.output;
    }
    EXPECT_TRUE(std::filesystem::exists(user / "shot.png"));
}

}  // namespace
