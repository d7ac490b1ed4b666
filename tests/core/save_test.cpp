/*
 * Checks that a run written to disk comes back as the same run, and that damaged files are kept
 * aside while the player is told. The fixture owns a temporary user folder, and the Game objects
 * built on it one after another act as separate launches that share its files. Most tests write a
 * full run, edit its JSON text, build a new Game, send loadfile and then look at the global game
 * state, the files left in the folder and the notice panel. The notice needs a few frames after
 * the load before it can be read.
 */
#include <gtest/gtest.h>

#include "core/save/savecontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Tavern.h"
#include "tests/support/full_run.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

struct RunSave : testing::Test {
    TempFolder user;
    // Takes its path from user, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    DriverOptions options{.userFolder = user.path()};

    // Looks the instance up on every call, because a reference held across a new Game or a scene
    // change could point at the former one.
    static savecontrol& keeper() { return *savecontrol::Instance; }
    std::string runFile() const { return readFile(user / savecontrol::kRunFile).value_or(""); }
    // The Game is local and gone on return, so the next Game of the test can get the run only from
    // the files.
    void saveAFullRun() const {
        Game game(options);
        playIntoAFullRun(game);
        Game::sendUI(UIEvent::savefile);
    }
};

TEST_F(RunSave, WhatIsLoadedSavesAsTheSameFile) {
    saveAFullRun();
    const Json saved = Json::parse(runFile());
    Game game(options);
    ASSERT_FALSE(keeper().getNewTurn());
    Game::sendUI(UIEvent::loadfile);
    Game::sendUI(UIEvent::savefile);
    // Json::diff gives the list of changes between two parsed values. An empty array therefore
    // means equal content, whatever the key order or spacing of the text.
    EXPECT_EQ(Json::diff(saved, Json::parse(runFile())), Json::array());
    EXPECT_EQ(Log::faults(), Strings{});
}

TEST_F(RunSave, ALoadRebuildsWhatIsNotSaved) {
    saveAFullRun();
    Game game(options);
    // Put into the file after the full run was saved, so that the load has a true value to bring
    // back into keeperBMpath.
    keeper().Savefile->save("bmpath", true);
    gamedata::jixu = gamedata::fanrong = 77;  // Left over from before a scene reload.
    // Listening has to start before the load, since the ten events expected below are sent while
    // it runs.
    game.overhear(AreaCode::hero, {HeroEvent::inshero});
    Game::sendUI(UIEvent::loadfile);

    const Herocontrol& roster = Game::roster();
    auto& plan = storycontrol::Instance->daystory;
    const Json saved = Json::parse(runFile());
    EXPECT_EQ(std::pair(Json(gamedata::jixu), Json(gamedata::fanrong)),
              std::pair(saved["jixu"], saved["renmin"]));
    EXPECT_EQ(game.get<Text>("gameC/jixu/value").text, saved["jixu"].dump());
    // The reverse iterators spell the rule: the load fills heronochat from the last hero in the
    // city to the first.
    EXPECT_EQ(roster.heronochat, Heroes(roster.heroincity.rbegin(), roster.heroincity.rend()));
    EXPECT_EQ(game.heard(), Strings(10, "3:204"));
    // Compares the entries themselves, not their contents: day 1 and day 7 must share one event,
    // so that a change made through one is seen through the other.
    EXPECT_EQ(plan[1][0], plan[7][0]);
    EXPECT_EQ(plan[1][0]->storyhero, roster.heroincity.back());
    EXPECT_EQ(storycontrol::Instance->running().at(0)->list, std::vector<int>{});
    EXPECT_EQ(storycontrol::Instance->running().at(1)->list, std::vector{StoryEvent::trigger_manyi});
    EXPECT_TRUE(Tavern::instance->keeperBMpath);
    // The hire offer's armour was the last item made.
    EXPECT_EQ(equipcontrol::instance->newID, roster.herocanbuy.begin()->first->Armour->equipid + 1);

    // A loaded run must also be playable: the saved day 6 turns into day 7 and the tax paid goes
    // back to 0.
    Game::sendUI(UIEvent::startnewday);
    EXPECT_EQ(std::tuple(gamedata::day, gamedata::taxpay, roster.heroincity.size()), std::tuple(7, 0, 9));
}

TEST_F(RunSave, AnOlderFileWithoutTheOptionalKeysStillLoads) {
    saveAFullRun();
    Json older = Json::parse(runFile());
    for (const char* key : {"daypay", "JiuPrice", "herobyed", "fishnum"}) older.erase(key);
    user.write(savecontrol::kRunFile, older.dump());
    Game game(options);
    Game::sendUI(UIEvent::loadfile);
    // Day 6 shows that the rest of the file was still read, while 100 and 4 are the defaults that
    // stand in for the erased daypay and JiuPrice.
    EXPECT_EQ(std::tuple(gamedata::day, gamedata::daypay, Tavern::instance->JiuPrice[2]),
              std::tuple(6, 100, 4));
}

// Nested far deeper than any save, as a file made to crash the reader would be.
std::string nestedLists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(RunSave, ABrokenRunIsKeptAsideAndThePlayerIsToldOnce) {
    saveAFullRun();
    const std::string good = runFile();
    // A null value works in two ways. For "/fmb" the erase drops the whole key, as pointer + 1
    // skips the slash. For "/heroincity/2" no top-level key is called "heroincity/2", so the erase
    // does nothing and a null stays in the list.
    const auto edited = [&](const char* pointer, const Json& value) {
        Json run = Json::parse(good);
        run[Json::json_pointer(pointer)] = value;
        if (value.is_null()) run.erase(pointer + 1);
        return run.dump();
    };
    const std::string deep = R"({"storyGOS": )" + nestedLists(100000) + "}";
    // The folder lives through all rounds, so the files set aside pile up and each round must find
    // the next number: unreadable-1, then unreadable-2 and so on.
    int number = 0;
    // The first two entries and the deep one are raw text, the others are valid JSON with one bad
    // spot, so a failure points at a single check. The smallest int is written -2147483647 - 1
    // because 2147483648 does not fit an int.
    for (const std::string& broken :
         {good.substr(0, good.size() / 2), std::string("\x89PNG"), edited("/fishnum", "seven"),
          edited("/heroincity/3/Weapon/ATK", "x"), edited("/storyGOS/1/components", 5),
          edited("/fmb", nullptr), edited("/heroincity/2", nullptr), deep,
          // Numbers of the right type, but each overflows what the game later does with it.
          edited("/day", 2147483647), edited("/joblv", -2147483647 - 1), edited("/yingxiong", 2147483647),
          edited("/jixu", -2147483647 - 1), edited("/taxpay", 1000000), edited("/foodprice", 1e30),
          edited("/ShopEquip/0/equipid", 2147483647), edited("/heroincity/0/herolv", 99),
          edited("/heritagedic/0/0", 2147483647), edited("/fmb/0/1/mood", -2147483647 - 1),
          edited("/allfaction/0/1/figures/0/1/favor", 2147483647),
          // A bag and prices that a later sum or a division by the base price could not take.
          edited("/allplayeritem/0/1/0", -1), edited("/allplayeritem/0/1/1", 2147483647),
          edited("/itemlatprice/0/1/0", -5), edited("/itemlatprice/0/1/2", 0),
          edited("/itemlatprice/0/0", "1"),
          // The story plan and the cast, each a way in which a hand-edited run goes wrong.
          edited("/daystory/0/0", 2147483647), edited("/daystory/0/1/0/id", "two"),
          edited("/daystory/0/1/0", nullptr), edited("/daystory/0/1/0/noewstatement", 2050),
          edited("/thisTmainstory", 2), edited("/allfaction/0/1/favor", "fond"),
          edited("/allfaction/0/1/figures/0/1", nullptr),
          // A golden door past its last stage, a fish record of the wrong length, a negative catch.
          edited("/founddoor", 7), edited("/founddoor", -1),
          edited("/fishcollection/0/1", Json::array({1, 0})), edited("/fishnum", -1),
          edited("/fishcollection/0/1/4", 1e30),
          // Duelists that a bout would read past, or whose chance would fall to 0; a negative visit count.
          edited("/Juedoushi/0/3", 0), edited("/Juedoushi/1/1", 2), edited("/Juedoushi/2/0", 6),
          edited("/Juedoushi/2", Json::array({1, 3, 0, 800, 0})), edited("/Juedoushi/1", nullptr),
          edited("/JDnum", -1)}) {
        user.write(savecontrol::kRunFile, broken);
        // With a backup in place the load would fall back to it, as the next test shows, and the
        // fresh start expected here would not come about.
        std::filesystem::remove(user / "myFile.es3.bak");
        const auto kept = user / ("myFile.es3.unreadable-" + std::to_string(++number));
        Game game(options);
        Game::sendUI(UIEvent::loadfile);
        game.frames(2);
        // These three together are the state of a player without a run. The message is cut to 80
        // characters because the deeply nested text is over 200000 long.
        EXPECT_TRUE(keeper().getNewTurn() && Game::roster().heroincity.empty() && gamedata::day == 1)
            << broken.substr(0, 80);
        // The copy must match byte for byte, so that nothing of the player's file is lost.
        EXPECT_EQ(readFile(kept), broken);
        EXPECT_TRUE(game.label("savenotice/panel/des").ends_with(kept.string()));
        game.click("savenotice/panel/ok");
        EXPECT_FALSE(game.shows("savenotice/panel"));
        EXPECT_TRUE(SaveFile(savecontrol::kRunFile).has("istutorial"));
    }
}

TEST_F(RunSave, ABrokenRunGivesWayToTheRunSavedBefore) {
    saveAFullRun();
    const std::string before = runFile();
    // Day 7 marks the newer file and day 6 the backup, so the day alone tells which of them was
    // loaded.
    const auto later = [&](const char* pointer, const Json& value) {
        Json run = Json::parse(before);
        run["day"] = 7;
        run[Json::json_pointer(pointer)] = value;
        return run.dump();
    };
    const auto kept = user / "myFile.es3.unreadable-1";
    // One case each for text cut off in the middle, a number out of range and a null inside a
    // list.
    for (const std::string& broken :
         {later("/yusuan", 0).substr(0, 500), later("/taxpay", 1000), later("/herohospital/0", nullptr)}) {
        user.write(savecontrol::kRunFile, broken);
        user.write("myFile.es3.bak", before);
        // Frees the name, since otherwise the second round would keep its file as unreadable-2.
        std::filesystem::remove(kept);
        Game game(options);
        // Even with a broken newest file the game must still offer a run to go on with.
        ASSERT_FALSE(keeper().getNewTurn());
        Game::sendUI(UIEvent::loadfile);
        game.frames(2);
        EXPECT_TRUE(gamedata::day == 6 && !Game::roster().heroincity.empty());
        EXPECT_EQ(readFile(kept), broken);
        // The run file now holds the backup's content, and a missing day would show as 0.
        EXPECT_EQ(Json::parse(runFile()).value("day", 0), 6);
        // The broken file must not have been copied over the good backup on the way.
        EXPECT_EQ(readFile(user / "myFile.es3.bak"), before);
        EXPECT_EQ(game.label("savenotice/panel/des"),
                  replaced(gamedata::getuitext(9030), "%path", kept.string()));
    }
}

TEST_F(RunSave, ABackupAsBrokenAsTheRunGoesAsideWithIt) {
    saveAFullRun();
    Json run = Json::parse(runFile()), before = run;
    run["taxpay"] = 1000;
    before["day"] = -1;  // Comes before taxpay, and must still be found.
    user.write(savecontrol::kRunFile, run.dump());
    user.write("myFile.es3.bak", before.dump());
    Game game(options);
    Game::sendUI(UIEvent::loadfile);
    game.frames(2);
    EXPECT_TRUE(keeper().getNewTurn() && Game::roster().heroincity.empty() && gamedata::day == 1);
    EXPECT_EQ(readFile(user / "myFile.es3.unreadable-1"), run.dump());
    EXPECT_EQ(readFile(user / "myFile.es3.unreadable-2.bak"), before.dump());
    // The number in the notice is 2, the one the backup was kept under, and not the 1 of the run.
    EXPECT_EQ(game.label("savenotice/panel/des"),
              replaced(gamedata::getuitext(9026), "%path", (user / "myFile.es3.unreadable-2").string()));
}

TEST_F(RunSave, ARunWithAStandingAtZeroOrBelowLoadsAndEnds) {
    saveAFullRun();
    const Json good = Json::parse(runFile());
    // Both values are lost positions but not damage: the file must be accepted, and ending 1 must
    // follow within two frames.
    for (const int reputation : {0, -40}) {
        Json run = good;
        run["yingxiong"] = reputation;
        user.write(savecontrol::kRunFile, run.dump());
        // Endings are stored in this file, so without the removal the second round would pass on
        // what the first one recorded.
        std::filesystem::remove(user / "SaveFile.es3");
        Game game(options);
        Game::sendUI(UIEvent::loadfile);
        game.frames(2);
        EXPECT_FALSE(SaveStore::get().wasSetAside(savecontrol::kRunFile));
        std::vector<int> endings;
        EXPECT_TRUE(SaveStore::loadIfPresent("spicalend", endings));
        EXPECT_EQ(endings, std::vector{1}) << reputation;
    }
}

TEST_F(RunSave, ABrokenGlobalFileGivesTheDefaultsAndANotice) {
    for (const std::string& broken : {std::string(R"({"boughtpower": [["1", 50], ["2")"),
                                      std::string(R"({"boughtpower": [["1", 2147483647]]})"),
                                      R"({"yinsiagree": true, "metastory": )" + nestedLists(100000) + "}"}) {
        TempFolder fresh;
        fresh.write("SaveFile.es3", broken);
        // The gate may be the first to find it, and the game scene tells.
        Game({.scene = 0, .userFolder = fresh.path()}).click("gate/yinsi/disagree");
        // The gate's Game was a temporary and has already ended, so the notice has to outlast the
        // Game that found the damage.
        Game game({.userFolder = fresh.path()});
        game.frames();
        // All six start at 0, which also shows that the 50 readable in the cut-off text was not
        // taken over.
        EXPECT_EQ(keeper().boughtpower,
                  (std::map<std::string, int>{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}}));
        EXPECT_TRUE(game.label("savenotice/panel/des").ends_with("SaveFile.es3.unreadable-1"));
        game.click("savenotice/panel/ok");
        EXPECT_FALSE(game.shows("savenotice/panel"));
    }
}

TEST_F(RunSave, ABrokenGlobalFileGivesWayToTheOneSavedBefore) {
    const std::string before = R"({"yinsiagree": true, "boughtpower": [["1", 1001], ["2", 31]]})";
    // Only entry "2" differs from the backup, so reading 31 for it proves that the backup was
    // used.
    user.write("SaveFile.es3", R"({"yinsiagree": true, "boughtpower": [["1", 1001], ["2", 2147483647]]})");
    user.write("SaveFile.es3.bak", before);
    Game gate({.scene = 0, .userFolder = user.path()});
    gate.frames();
    EXPECT_FALSE(gate.shows("gate/yinsi"));  // Consent was given, and the backup remembers it.
    Game game(options);
    game.frames();
    EXPECT_EQ(std::pair(keeper().boughtpower["1"], keeper().boughtpower["2"]), std::pair(1001, 31));
    EXPECT_EQ(game.label("savenotice/panel/des"),
              replaced(gamedata::getuitext(9031), "%path", (user / "SaveFile.es3.unreadable-1").string()));
    EXPECT_EQ(readFile(user / "SaveFile.es3.bak"), before);
}

TEST_F(RunSave, ASaveThatCannotBeWrittenIsNotPassedOverInSilence) {
    Game game(options);
    game.startRun();
    // A folder under the name of the temporary file makes it impossible to open that file for
    // writing, so the save fails on any system and for any user.
    std::filesystem::create_directory(user / "myFile.es3.tmp");
    Game::sendUI(UIEvent::savefile);
    game.frames();
    EXPECT_EQ(game.label("savenotice/panel/des"), gamedata::getuitext(9028));
}

TEST_F(RunSave, TheOldMarkerMovesIntoTheRunFileOnce) {
    Game game(options);
    EXPECT_TRUE(keeper().getNewTurn());
    // Asking for the marker is what moves it: afterwards the global store has no newturn, and the
    // run file has it only if the value was false.
    for (bool older : {true, false}) {
        SaveStore::save("newturn", older);
        EXPECT_EQ(keeper().getNewTurn(), older);
        EXPECT_FALSE(SaveStore::has("newturn"));
        EXPECT_EQ(SaveFile(savecontrol::kRunFile).has("newturn"), !older);
    }
    // Now answered from the run file alone, as the global key is gone.
    EXPECT_FALSE(keeper().getNewTurn());
}

TEST_F(RunSave, SpecialEndingsAreRecordedOnceAcrossScenes) {
    Game game(options);
    EXPECT_TRUE(keeper().saveSpecialEnd(0));
    EXPECT_FALSE(keeper().saveSpecialEnd(0));
    // Opening the scene anew must not forget the ending, so the answer has to come from what was
    // stored.
    Scene::get().open(1);
    EXPECT_FALSE(keeper().saveSpecialEnd(0));
    // Ending 3 is added once 999 stands at "1" like 100. Entries 99 and 1000 stay at "0" in both
    // rounds and must not hold it back. Note that std::vector{0} is a list with the one element 0,
    // not an empty one.
    for (const auto& [progress, recorded] : {std::pair("0", std::vector{0}), {"1", {0, 3}}}) {
        storycontrol::Instance->metastory = {{99, "0"}, {100, "1"}, {999, progress}, {1000, "0"}};
        keeper().isAllMcomplete();
        std::vector<int> stored;
        SaveStore::load("spicalend", stored);
        EXPECT_EQ(stored, recorded);
    }
}

}  // namespace
