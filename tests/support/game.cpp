/*
 * Boots the game for a test on clean global state and drives it by messages. The FreshProcess base
 * is built before the Driver base, so the globals are reset before the driver starts. The driver
 * gets its options without a scene, which leaves the constructor time to write a save before it
 * opens the scene itself.
 */
#include "tests/support/game.h"

#include "core/cheatest.h"
#include "core/save/savecontrol.h"
#include "core/startup/GameSDKManager.h"
#include "platform/data/save_store.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

template <int Area>
struct Eavesdropper : ListenerBase<AreaManager<Area>> {
    std::shared_ptr<Strings> heard;

    void Execute(int code, const Message& message) override {
        std::string entry = std::to_string(Area) + ":" + std::to_string(code);
        // A payload of another type leaves the bare code. The number 0 is what send passes by
        // default, so it does not count as a payload.
        if (message.holds<std::string>()) entry += "=" + *message.as<std::string>(code);
        if (message.holds<int>() && *message.as<int>(code) != 0)
            entry += "=" + std::to_string(*message.as<int>(code));
        heard->push_back(entry);
    }
};

// The area is known only at run time but the listener needs it as a template argument, so this
// counts up from 0 until they match. Area 2 passes 0 and 1 and binds at 2; one beyond Family binds
// nothing.
template <int Area = 0>
void listen(Object& object, int area, const std::vector<int>& codes, const std::shared_ptr<Strings>& heard) {
    if (area == Area) {
        auto& ear = object.add<Eavesdropper<Area>>();
        ear.heard = heard;
        ear.Bind(codes);
    } else if constexpr (Area < AreaCode::Family) {
        listen<Area + 1>(object, area, codes, heard);
    }
}

DriverOptions withoutScene(DriverOptions options) {
    options.scene.reset();
    return options;
}

}  // namespace

FreshProcess::FreshProcess(int language) {
    gamedata::reset();
    gamedata::nowlanguage = language;
    cheatest::panelAllowed = false;
    GameSDKManager::Instance() = {};
}

Game::Game(const DriverOptions& options) : FreshProcess(options.language), Driver(withoutScene(options)) {
    // A run file that a test has already put in the folder is kept.
    if (!options.scene && !std::filesystem::exists(SaveStore::get().folder() / savecontrol::kRunFile)) {
        SaveFile run(savecontrol::kRunFile);
        run.save("istutorial", true);
        run.flush();
    }
    Scene::get().open(options.scene.value_or(1));
}

void Game::startRun(const std::vector<int>& heroLevels) {
    gamedata::jixu = 200;
    gamedata::fanrong = 50;
    gamedata::mingsheng = gamedata::gongting = 40;
    // The levels and the starting figures are set before the new-turn messages go out, so that
    // whoever handles those finds them.
    roster().chushihero = heroLevels;
    factioncontrol::Instance->scall();
    sendUI(UIEvent::startnewturn);
    send(AreaCode::hero, UIEvent::startnewturn);
    find("mainC").setActive(false);
    find("gameC").setActive(true);
    Time::get().scale = gamedata::thisTimescale;
    frames(5);
}

// Found again by name on later calls, so a pause is released by the same object that took it.
Object& Game::otherPanel() {
    Object& hub = hud().object();
    if (Object* panel = hub.find("otherpanel")) return *panel;
    return hub.createChild("otherpanel");
}

void Game::quietEvents() {
    Eventcontrol& events = *Eventcontrol::Instance;
    events.setEnabled(false);
    events.eventnum = events.invetnum = events.sreventnum = 0;
    events.eventlist.clear();
    events.invetlist.clear();
    events.event2list.clear();
    storycontrol& stories = *storycontrol::Instance;
    stories.daystory.clear();
    stories.lastst.clear();
    stories.newst.clear();
}

void Game::nextDay(const Heroes& accepted) {
    // The day has to be closed, with the accepted heroes, before the next one starts.
    send(AreaCode::hero, UIEvent::dayover2, accepted);
    sendUI(UIEvent::startnewday);
}

void Game::overhear(int area, const std::vector<int>& codes) {
    // Every ear writes to the same list, so messages of several areas stay in the order they were
    // heard.
    listen(root().createChild("ear"), area, codes, heard_);
}
