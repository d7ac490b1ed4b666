#pragma once

#include "core/day/daycontrol.h"
#include "core/ground/bus/listeners.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Herocontrol.h"
#include "tests/support/driver.h"

// Puts back what outlives a scene, as if the process had just started.
struct FreshProcess {
    explicit FreshProcess(int language = 1);
};

// The real game, at the menu of a player who has had the tutorial, unless a scene to boot is given.
class Game : private FreshProcess, public Driver {
public:
    explicit Game(const DriverOptions& options = {});

    // Day 1 of a new run with these heroes and 200 cash, 50 prosperity, 40 reputation and 40 court standing,
    // without going through the menu.
    void startRun(const std::vector<int>& heroLevels = {1, 1, 2, 3, 3});
    // For tests of something else: today's events and the run's stories are dropped and the scheduler stops,
    // so that no postman or story visitor walks in and nothing waits to be released.
    static void quietEvents();
    // Ends the day as the day-end screens will, and starts the next.
    void nextDay(const Heroes& accepted = {});

    static void send(int area, int code, const Message& message = 0) {
        MsgCenter::Dispatch(area, code, message);
    }
    static void sendUI(int code, const Message& message = 0) { send(AreaCode::UI, code, message); }
    static daycontrol& days() { return *daycontrol::Instance; }
    static Herocontrol& roster() { return *Herocontrol::Instance; }
    static panelcontrol& hud() { return *panelcontrol::Instance; }
    static HeroPtr hero(int place) { return roster().heroincity.at(place); }
    // A panel of no screen of the game, for a test that needs play held paused by someone else.
    static platform::Object& otherPanel();
    static void holdPause() { hud().pause(otherPanel()); }
    static void releasePause() { hud().goon(otherPanel()); }

    // Writes down these codes from now on, as "area:code", with "=payload" for a text or a number but 0.
    void overhear(int area, const std::vector<int>& codes);
    Strings heard() { return std::exchange(*heard_, {}); }

private:
    std::shared_ptr<Strings> heard_ = std::make_shared<Strings>();
};
