#pragma once

#include "core/hud/panelcontrol.h"
#include "quests/party/xsresult.h"

// A keeper who settles every result screen as it opens: he pays what he can, refuses what he cannot, and
// closes the screen.
class PromptKeeper : public platform::Behaviour {
    void onUpdate() override {
        xsresult& screen = *xsresult::Instance;
        if (!screen.object().activeInHierarchy()) return;
        const auto shown = [&screen](const char* path) {
            const platform::Object* part = screen.object().find(path);
            return part && part->activeInHierarchy();
        };
        if (shown("shibai")) return screen.queren();
        if (shown("shengli")) screen.payall();
        if (shown("diaocha")) screen.dcpay();
        if (shown("dcboom/pay")) screen.boompay();
        for (const char* choice : {"shengli", "diaocha", "dcboom"}) {
            if (shown(choice)) screen.nopay();
        }
        if (shown("guanbi")) screen.guanbireal();
    }
};

inline void settleResults() { panelcontrol::Instance->object().add<PromptKeeper>(); }
