/*
 * Plays a nine-hero run up to day 6 through the game's own day calls, then writes straight into
 * the singletons that hold its state. The roster is filled first, then the stories, then the home
 * and the tavern, because the stories take their hero from a list that the roster step changes. A
 * few last frames let the game run on the result.
 */
#include "tests/support/full_run.h"

#include "family/fishing/goingfishing.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/equipcontrol.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Tavern.h"

namespace {

void fillRoster() {
    Herocontrol& roster = Game::roster();
    // Place 8 is the ninth hero, and the lookup is range-checked, so the run has to start with
    // nine.
    const HeroPtr patient = Game::hero(8);
    patient->hospitaltime = 2;
    roster.herohospital = {patient};
    // A patient is in hospital and nowhere else, so he leaves the other two lists.
    std::erase(roster.heroincity, patient);
    std::erase(roster.heronochat, patient);
    roster.npcherosc("Brannoch", {"3", "0", "3"}, factioncontrol::Instance->figure("heros", "brannoch"))
        ->npcmark = "brannoch";
    Game::hero(0)->DengjiDeal[2] = 190;
    Game::hero(0)->historycompleted = {6};
    // Ten rounds of two items. The pair of i % 2 and i % 3 repeats after six rounds, so round 6
    // asks for the same as round 0 and the stock holds duplicates.
    for (int i = 0; i < 10; ++i) {
        equipcontrol::instance->SCequip(i % 2, 4, i % 3);
        equipcontrol::instance->SCequipHezhu(i % 2, 7, i % 3)->issaling = true;
    }
    Heroes offers;
    roster.herosc(offers, 2, Herocontrol::kRandomGear);
    roster.herocanbuy[offers[0]] = 3;
    roster.herobuyed = {roster.heroincity.back()};
}

void fillStories() {
    storycontrol& stories = *storycontrol::Instance;
    stories.daystory.clear();
    for (int i = 0; i < 40; ++i) {
        const auto tale = std::make_shared<story>(
            Strings{std::to_string(1001 + i), "", "77", "town", "1", "", "brannoch", "1"});
        tale->storyhero = Game::roster().heroincity.back();
        // Each tale goes under one day from 1 to 6 and one from 7 to 13, and both entries share
        // one object. For i = 39 that is tale 1040 on days 4 and 11.
        for (int day : {1 + i % 6, 7 + i % 7}) stories.daystory[day].push_back(tale);
    }
    for (const char* name : {"1001", "1002"}) {
        auto& runner = stories.object().createChild(name).add<storygameobject>();
        runner.nowstatement = {"77", "chat"};
        runner.lujing = {2, 1};
        runner.bindict["agree"] = 306;
    }
    // This takes the second running story, so it comes after the loop that creates the two.
    stories.running()[1]->triggerdic[StoryEvent::trigger_manyi] = {"brannoch", ">50", "78"};
    stories.isGHheropon = stories.isXSheropon = true;
    stories.thisTmainstory = "2";
    stories.unlockstoryID = {77};
    factioncontrol::Instance->npcfavorchange("town", "baker", 9);
}

void fillHome() {
    Familycontrol& family = *Familycontrol::Instance;
    family.allmembers["wife"] = std::make_shared<FamilyMB>(FamilyMB{"妻子", 70, 55, 80, true, "wife", true});
    family.todaySJstory[3] = {"%shuliang", "4"};
    family.heritagedic = {{20, 1}};
    family.HXstory = {{8, {5001}}};
    family.allplayeritem[1] = {2, 80};
    family.havechild = family.fanum = family.jingli = family.JDnum = familyui::Instance->founddoor = 2;
    family.ispianguo = familyui::Instance->foundBM = true;
    familyui::Instance->Juedoushi = {{3, 1, 2, 300, 0, 1}, {1, 3, 0, 800, 0, 0}, {5, 5, 1, 1500, 0, 0}};
    goingfishing& fishing = *goingfishing::Instance;
    fishing.fishcollection[4] = {1, 0, 0, 0, 1.25f, 0, 40};
    std::tie(fishing.fishnum, fishing.fishBnum, fishing.fishPnum) = std::tuple(7, 8, 9);
    Tavern& tavern = *Tavern::instance;
    tavern.qiankeend = tavern.istaozhaisc = true;
    tavern.isEquipSc = false;
    tavern.npcshaogan[1] = tavern.JiuPrice[2] = 6;
    tavern.talkedid[3] = {"190"};
}

}  // namespace

void playIntoAFullRun(Game& game) {
    game.startRun({1, 1, 2, 3, 3, 4, 5, 7, 9});
    while (gamedata::day < 6) {
        // The argument goes round 1, 2, 3 with the day: day 1 gives 2, day 2 gives 3, day 3 gives
        // 1.
        Game::days().analysisaward(1 + gamedata::day % 3, nullptr, true);
        game.wait(1.1f, platform::Clock::Game);
        game.nextDay();
    }
    Game::days().courtchange(100);
    for (int wins = 0; wins < 4; ++wins) Game::days().jixiaochange(1);
    std::tie(gamedata::foodnum, gamedata::foodprice, gamedata::jinjieday, gamedata::jiedai,
             gamedata::daypay) = std::tuple(3, -2.5f, 2, 600, 140);
    Eventcontrol::Instance->jieduan = Eventcontrol::Instance->jinjienum = 1;
    Eventcontrol::Instance->nojj = true;
    // Goes before fillStories, which gives its tales to whoever is last in heroincity once the
    // patient has left.
    fillRoster();
    fillStories();
    fillHome();
    game.frames(5);
}
