#pragma once

#include "core/hud/panelcontrol.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "tavern/talk/chatqipao.h"
#include "tests/support/driver.h"

// A keeper who cuts every conversation short: he skips the lines and takes the last answer offered, which
// in the talks of a test is the one that closes.
class HastyKeeper : public platform::Behaviour {
    void onUpdate() override {
        for (const char* path : {"chat", "Schat"}) {
            platform::Object* panel = object().find(path);
            if (!panel || !panel->activeInHierarchy()) continue;
            chatqipao& view = panel->require<chatqipao>();
            view.Gospeed();
            if (!view.isqipaook && !view.btnlist.empty() && view.btnlist.back())
                view.btnlist.back()->require<platform::Button>().click();
        }
    }
};

inline void hurryTalks() { panelcontrol::Instance->object().add<HastyKeeper>(); }

// The short talk the HUD opens, played through: the answer whose key is `key` is pressed once it is offered
// (a talk without answers needs none), and the panel closes itself at the end of its row.
inline void answerShortTalk(Driver& game, const std::string& key, float seconds = 120) {
    game.waitUntilActive("gameC/Schat", seconds);
    chatqipao& view = game.get<chatqipao>("gameC/Schat");
    if (!key.empty()) {
        game.waitUntil([&] { return !view.isqipaook && !view.btnlist.empty(); }, "the short talk's answers");
        int place = 0, chosen = 0;
        for (const std::string& part : platform::split(cell(view.qptalks, 1), ";")) {
            const Strings fields = platform::split(part, "&");
            if (fields[0] == "chat" && ++place && cell(fields, 2) == key) chosen = place;
        }
        if (chosen == 0) throw platform::AutomationError("the short talk offers no " + key);
        game.click("gameC/Schat/btview/btn" + std::to_string(chosen));
    }
    game.waitUntil([&] { return !game.shows("gameC/Schat"); }, "the short talk to close");
}
