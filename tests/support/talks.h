#pragma once

#include "core/hud/panelcontrol.h"
#include "platform/ui/button.h"
#include "tavern/talk/chatqipao.h"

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
