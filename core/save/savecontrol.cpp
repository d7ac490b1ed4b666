/*
 * Saves, checks and loads the run, driven by the UI events bound in onCreate(). saveAll() writes
 * every row of runKeys() and then clears the new-run marker. loadAll() goes ahead only when that
 * marker is clear and checkRun() has accepted the file, then reads the keys in stages, because the
 * steps between them work on what was just read. A run file found unreadable on the way is
 * reported to the player in one place, recoverFromUnreadableRun().
 */
#include "core/save/savecontrol.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "core/save/run_keys.h"
#include "core/save/savenotice.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(savecontrol);

namespace {

void placeLoadedHeroes() {
    Herocontrol& roster = *Herocontrol::Instance;
    // Heroes in the city are walked from last to first, so heronochat gets them in reverse. Those
    // in hospital are announced but not added to it.
    for (auto hero = roster.heroincity.rbegin(); hero != roster.heroincity.rend(); ++hero) {
        roster.heronochat.push_back(*hero);
        (*hero)->getpriceyinzi();
        MsgCenter::Dispatch(AreaCode::hero, HeroEvent::inshero, *hero);
    }
    for (const HeroPtr& hero : roster.herohospital)
        MsgCenter::Dispatch(AreaCode::hero, HeroEvent::inshero, hero);
}

// Covers the gear of heroes in the city, in hospital, bought and for sale, and both item lists, so
// all of these must be loaded first. The heroes are gathered in a separate list, so the roster's
// own lists stay as they are.
void reserveLoadedItemIds() {
    const Herocontrol& roster = *Herocontrol::Instance;
    equipcontrol& smith = *equipcontrol::instance;
    Heroes everyone = roster.heroincity;
    for (const Heroes* more : {&roster.herohospital, &roster.herobuyed})
        everyone.insert(everyone.end(), more->begin(), more->end());
    for (const auto& [hero, days] : roster.herocanbuy) everyone.push_back(hero);
    for (const HeroPtr& hero : everyone) {
        smith.reserveId(hero->Weapon);
        smith.reserveId(hero->Armour);
    }
    for (const auto* items : {&smith.ShopEquip, &smith.PlayerEquip}) {
        for (const ItemPtr& item : *items) smith.reserveId(item);
    }
}

// Through the change operations, so that the texts, the caps and the endings apply.
void addBackCashAndStanding() {
    // The loaded values are taken out before the changes run, or they would count twice: a cash of
    // 500 is set to 0 and then added back as 500.
    const int cash = std::exchange(gamedata::jixu, 0), prosperity = std::exchange(gamedata::fanrong, 0),
              reputation = std::exchange(gamedata::mingsheng, 0),
              court = std::exchange(gamedata::gongting, 0);
    daycontrol::Instance->jixuNormalaDD(cash);
    daycontrol::Instance->fanrongchange(prosperity);
    daycontrol::Instance->mingshengchange(reputation);
    daycontrol::Instance->courtchange(court);
}

}  // namespace

void savecontrol::onCreate() {
    Instance = this;
    // Set once for every scene to come: without a keeper there is no run to lose.
    Window::get().mayClose = [] {
        if (!Instance || !Instance->unsavedProgress()) return true;
        // This close is refused at once; quitting is left to the callback, which runs when the
        // player agrees.
        Instance->askToLeave([] { Window::get().quit(); });
        return false;
    };
    Bind({UIEvent::savefile, UIEvent::selectlife, UIEvent::loadfile, UIEvent::gamesetting});
    Savefile = std::make_unique<SaveFile>(kRunFile);
    SaveStore::loadIfPresent("boughtpower", boughtpower, {0, savebounds::kPlain.high});
    // try_emplace fills in only the missing keys, so bonuses just loaded keep their counts.
    for (const char* key : {"1", "2", "3", "4", "5", "6"}) boughtpower.try_emplace(key, 0);
}

void savecontrol::Execute(int eventCode, const Message&) {
    switch (eventCode) {
        case UIEvent::savefile:
            return saveAll();
        case UIEvent::loadfile:
            return loadAll();
        case UIEvent::selectlife:
            return showCards();
        case UIEvent::gamesetting:
            return showgameset();
    }
}

void savecontrol::saveAll() {
    for (const RunKey& key : runKeys()) key.save(*Savefile);
    SaveStore::save("newchange4", 1);
    // The marker comes last because setNewTurn() flushes the file, and by then all the keys are in
    // it.
    setNewTurn(false);
}

void savecontrol::loadAll() {
    // Both checks come before any field is loaded, so a refused file leaves the run's fields as
    // they were.
    if (getNewTurn() || !checkRun()) return Log::line("there is no run to load");
    const std::vector<RunKey> keys = runKeys();
    const auto load = [&](std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            // A name listed below must have a row in runKeys(), since the result of find is used
            // directly.
            const RunKey& key = *std::ranges::find(keys, name, &RunKey::name);
            // A missing optional key leaves its field at the present value.
            if (Savefile->has(key.name)) key.load(*Savefile);
        }
    };

    load({"day", "yusuan"});
    daycontrol::Instance->changeystxt();
    SaveStore::loadIfPresent("Mainstoryjindu", storycontrol::Instance->mainSlastjindu, savebounds::kId);
    load({"taxpay", "joblv", "dayjixiao", "foodnum", "foodprice", "jieduan", "jinjieday", "nojj", "jinjienum",
          "StoryYicixing", "isEquipSc", "allfaction", "herocanbuy", "heroincity", "herohospital", "herobyed",
          "jingli", "Exincome", "daypay"});
    placeLoadedHeroes();

    load({"daystory", "storyGOS"});

    load({"ShopEquip", "PlayerEquip", "fmb", "fnum", "HXstory", "heritagedic", "havechild", "daysj"});
    reserveLoadedItemIds();
    load({"foundBM",       "founddoor",      "bmpath",        "Juedoushi",   "ispianguo",   "JDnum",
          "allplayeritem", "itemlatprice",   "Zhenglingsced", "JiuPrice",    "npcshaogan",  "talkedid",
          "qiankeend",     "jiedai",         "istaozhaisc",   "isGHheropon", "isXSheropon", "thisTmainstory",
          "unlockstoryID", "fishcollection", "fishnum",       "fishBnum",    "fishPnum"});

    load({"jixu", "renmin", "yingxiong", "gongting"});
    addBackCashAndStanding();
    // Only now: adding the standings back tells the stories of them, and would spend triggers on values
    // they already had.
    for (storygameobject* runner : storycontrol::Instance->running()) {
        for (const auto& [code, trigger] : runner->triggerdic) runner->circlebind(code);
    }
}

bool savecontrol::checkRun() {
    const auto whole = [this] {
        // Stops at the first bad key. A missing optional key passes; a missing required one sets
        // the file aside and fails.
        return std::ranges::all_of(runKeys(), [this](const RunKey& key) {
            if (Savefile->has(key.name)) return key.tryOut(*Savefile);
            if (key.required) Savefile->setAside(std::string("no key ") + key.name);
            return !key.required;
        });
    };
    // When the backup takes the broken file's place, it is checked from the start.
    bool found = false;
    // The -1 forces a first pass, and the loop ends when a pass leaves the restore count
    // unchanged. If the first file fails and its backup moves the count from 0 to 1, a second pass
    // judges the backup; if the count stays at 0, the failure stands.
    for (int restores = -1; restores != Savefile->restores();) {
        restores = Savefile->restores();
        found = whole();
    }
    // Called on success too, since a backup may have passed after the first file was set aside.
    recoverFromUnreadableRun();
    return found;
}

void savecontrol::recoverFromUnreadableRun() {
    const auto kept = SaveStore::get().takeUnreadable(kRunFile);
    if (!kept) return;
    savenotice::Instance->unreadable({9026, 9030}, *kept);
    // Whoever had a run file has been offered the tutorial.
    markTutorialOffered();
}

void savecontrol::markTutorialOffered() {
    Savefile->save("istutorial", true);
    Savefile->flush();
}

bool savecontrol::getNewTurn() {
    // A file without the marker holds no run, so the default is true.
    bool isnew = true;
    Savefile->loadIfPresent("newturn", isnew);
    recoverFromUnreadableRun();
    // Older versions kept the marker in the global file.
    if (bool older = true; SaveStore::loadIfPresent("newturn", older)) {
        // The old marker is carried over only when it says that a run exists, and before it is
        // removed, so that it is not lost between the two steps.
        if (!older) setNewTurn(isnew = false);
        SaveStore::remove("newturn");
    }
    return isnew;
}

void savecontrol::setNewTurn(bool isnew) {
    Savefile->save("newturn", isnew);
    Savefile->flush();
}

bool savecontrol::saveSpecialEnd(int neirongid) {
    // The store is read only while the list is empty; after that the list in memory is the one
    // searched and written back.
    if (spicalend.empty()) SaveStore::loadIfPresent("spicalend", spicalend, savebounds::kId);
    if (contains(spicalend, neirongid)) return false;
    spicalend.push_back(neirongid);
    SaveStore::save("spicalend", spicalend);
    return true;
}

void savecontrol::isAllMcomplete() {
    const auto open = [](const auto& record) {
        // Only ids from 100 to 999 count, and anything but "1" is still open: 250 with "0" blocks
        // the ending, 1200 with "0" does not.
        return record.first >= 100 && record.first <= 999 && record.second != "1";
    };
    if (std::ranges::none_of(storycontrol::Instance->metastory, open)) saveSpecialEnd(3);
}
