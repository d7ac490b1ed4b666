/*
 * Works the settings page through its own buttons, both in the main menu and over a running game,
 * and checks what comes of it in the window, the sound, the language and the save files. The
 * fixture starts a Game for each test, and its helpers press the buttons of the menu's page; tests
 * over a running game open the page from gameC instead and close it by a script. Several tests
 * close the page, reopen it or change the scene, to see that a choice outlasts the page it was
 * made on.
 */
#include <gtest/gtest.h>

#include "core/MainAudio.h"
#include "core/menu/mainsetting.h"
#include "core/save/savecontrol.h"
#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

struct Settings : testing::Test {
    Game game;
    // Declared after game, so that the Game is already built when the window is fetched.
    Window& window = Window::get();
    const std::string view = "mainC/settingpage/settings/scroll/view/";

    void open() { game.click("mainC/btnview/setting"); }
    void close() { game.click("mainC/settingpage/closesave"); }
    // Needs the page to be open. The options hang under mainC/options and not under the list
    // itself, and go by their index, so language option 1 sets nowlanguage to 2.
    void choose(const std::string& list, int index) {
        game.click(view + list);
        game.click("mainC/options/" + std::to_string(index));
    }
};

TEST_F(Settings, WhatWasChosenIsInForceAndShownOnTheNextVisit) {
    open();
    choose("huamianchange", 1);
    game.click(view + "musicvolume");
    game.click(view + "musicon");
    close();

    Scene::get().open(1);
    EXPECT_EQ(std::pair(window.targetFrameRate, window.qualityLevel), std::pair(30, 2));
    EXPECT_TRUE(Game::days().ismute && !game.shows("bgm") && !game.shows("outdoors/sky"));
    open();
    EXPECT_EQ(game.label(view + "huamianchange"), "低");
    EXPECT_EQ(game.get<Slider>(view + "musicvolume").value(), 0.5f);
    // The second click lifts the mute, and the music must come back at the 0.5 chosen before, not
    // at full volume.
    game.click(view + "musicon");
    EXPECT_TRUE(game.get<AudioSource>("bgm/work").playing());
    EXPECT_EQ(game.get<AudioSource>("bgm/work").volume, 0.5f);
}

TEST_F(Settings, TheOldGraphicsFlagIsConvertedOnce) {
    // Stored before the page opens, because opening it is what turns false into 30 frames per
    // second and drops the old key.
    SaveStore::save("huamian", false);
    open();
    EXPECT_TRUE(window.targetFrameRate == 30 && !SaveStore::has("huamian"));
}

TEST_F(Settings, OnlyAChangedLanguageReloadsTheScene) {
    // The reference turns empty when its object is destroyed, which makes it a sign that the scene
    // was reloaded. Option 0 is the language already in force, so only the round with option 1 may
    // empty it.
    const Ref<Object> menu = &game.find("mainC");
    for (int language : {0, 1}) {
        open();
        choose("Languagechange", language);
        close();
        EXPECT_EQ(!menu, language == 1);
    }
    EXPECT_EQ(cell(*findRow(gamedata::end, 1), 1), "A Town in Ruins");
}

TEST_F(Settings, OverTheGameTheyPauseItOnceHoweverTheyAreClosed) {
    game.startRun();
    for (const char* closing :
         {"click mainC/settingpage/closesave1", "key Esc",
          "click mainC/settingpage/backmain\nwait 0.2 real\nclick gameC/choicereminder/cancel"}) {
        // Without the removal, the key stored by one way of closing would hide that another way
        // stores nothing.
        SaveStore::remove("ttvolume");
        game.click("gameC/setting");
        // Asks a second time for the page that the click has just opened. The pause count must
        // stay at 1, or a single close would leave the game paused.
        Game::hud().showgamesetting();
        EXPECT_TRUE(Game::hud().nowpuase == 1 && !game.shows("mainC/settingpage/closesave"));
        game.get<MainAudio>("bgm").changevolume(game.get<MainAudio>("bgm").ttvolume / 2);
        game.script(closing);
        // The speed goes back to the 1.5 of the running game, not to 1.
        EXPECT_TRUE(Game::hud().nowpuase == 0 && Time::get().scale == 1.5f && !game.shows("mainC") &&
                    SaveStore::has("ttvolume"))
            << closing;
    }
}

TEST_F(Settings, AResolutionKeepsTheWindowModeAndBothAreRemembered) {
    open();
    for (const auto& [full, index, width] : {std::tuple(false, 3, 1366), {true, 2, 1600}}) {
        // The click toggles, and the window starts out windowed, so only the second round may
        // press it.
        if (full) game.click(view + "isfullscreen");
        choose("fenbianlv", index);
        EXPECT_EQ(std::pair(window.fullScreen(), window.rect().width()), std::pair(full, width));
        // Sets a size and mode that neither round chose, so restoreWindow can only succeed from
        // what was remembered.
        window.setResolution(1280, 720, false);
        mainsetting::restoreWindow();
        EXPECT_EQ(std::pair(window.fullScreen(), window.rect().width()), std::pair(full, width));
    }
}

TEST_F(Settings, TheWindowIsKeptAtSixteenToNine) {
    // The height follows from width * 9 / 16, rounded down: 1000 gives 562.5 and so 562. For 1920
    // it would be 1080; 1085 is near enough to be left alone, 1090 is not. A height of 0 is put
    // right as well.
    for (const auto& [width, height, kept] :
         {std::tuple(1000, 700, 562), {1920, 1085, 1085}, {1920, 1090, 1080}, {1600, 0, 900}}) {
        window.move(30, 40, width, height);
        game.frames();
        EXPECT_EQ(window.rect(), (WindowRect{30, 40, 30 + width, 40 + kept}));
    }
}

TEST_F(Settings, TheTutorialResetAndTheSavePath) {
    SaveFile& run = *savecontrol::Instance->Savefile;
    for (const char* key : {"tutorial_dayover", "tutorial_jj"}) run.save(key, true);
    open();
    game.click(view + "jiaochengon");
    EXPECT_TRUE(!run.has("tutorial_dayover") && !run.has("tutorial_jj") && run.has("istutorial") &&
                !game.shows(view + "jiaochengon"));
    EXPECT_EQ(game.label(view + "jiaochengT"), "教程已重启");

    game.click(view + "copypath");
    // The clipboard holds the folder, so the file name is added before looking for the run.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(window.clipboard()) / savecontrol::kRunFile));
    EXPECT_EQ(game.label("mainC/reminder"), gamedata::getuitext(1142));
}

TEST_F(Settings, AudioCodes) {
    // Code, payload, mute and the clips expected. Muting silences the bell of code 3, but the
    // music of code 0 is started all the same.
    const std::tuple<int, int, bool, Strings> cases[] = {
        {0, 302, false, {"audio/bgm3"}}, {0, 299, false, {"audio/bgm3"}},
        {0, 301, true, {"audio/bgm2"}},  {0, 303, true, {"audio/bgm4"}},
        {1, 0, false, {"audio/door"}},   {2, 0, false, {"audio/chat"}},
        {3, 0, false, {"audio/bell"}},   {3, 0, true, {}},
    };
    const Strings& started = Sound::get().started();
    for (const auto& [code, payload, mute, clips] : cases) {
        // The list keeps growing over the cases. Its size is noted instead of an iterator, which
        // growth could invalidate.
        const size_t before = started.size();
        Game::days().ismute = mute;
        Game::send(AreaCode::Audio, code, payload);
        EXPECT_EQ(Strings(started.begin() + before, started.end()), clips);
    }
}

TEST_F(Settings, ALanguageChangeCostsTheDayOnlyIfThePlayerAgrees) {
    game.startRun();
    const std::string apply =
        "click mainC/settingpage/closesave1\nwait 0.2 real\nclick gameC/choicereminder/";
    // Agreeing has to come last, as it leaves gameC and the next round could not click
    // gameC/setting.
    for (const auto& [closing, language] :
         {std::pair<std::string, int>("key Esc", 1), {apply + "cancel", 1}, {apply + "ok", 2}}) {
        game.click("gameC/setting");
        choose("Languagechange", 1);
        game.script(closing);
        EXPECT_EQ(std::pair(gamedata::nowlanguage, game.shows("gameC")), std::pair(language, language == 1))
            << closing;
        // The flag must be cleared after a refusal too, or a later close would ask again without a
        // new choice.
        EXPECT_FALSE(savecontrol::Instance->isLanguagechange);
    }
}

}  // namespace
