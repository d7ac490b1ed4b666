#include "quests/events/Eventcontrol.h"

#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/device/input.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

REGISTER_BEHAVIOUR(Eventcontrol);

void Eventcontrol::onUpdate() {
    if (!Input::get().buttonDown("Cancel")) return;
    panelcontrol& hud = *panelcontrol::Instance;
    hud.nowpuase > 0 || hud.intavern ? savecontrol::Instance->closesetting() : hud.showgamesetting();
}

void Eventcontrol::producejinjie() {
    jinjielist.clear();
    for (const Strings& row : dataRows(gamedata::eventdata)) {
        if (cell(row, 1) == "3") jinjielist.push_back(std::make_shared<GuardEvent>(row));
    }
}

int Eventcontrol::getjd(int lv) {
    static constexpr std::array caps{4, 7, 10, 13, 13, 20};
    return static_cast<int>(std::ranges::lower_bound(caps, lv) - caps.begin());
}

void Eventcontrol::realdie(const HeroPtr& xx) {
    const HeroPtr hero = xx;  // `xx` may be an element of these very lists.
    removeFirst(Herocontrol::Instance->Herohvjob, hero);
    removeFirst(Herocontrol::Instance->heroincity, hero);
    Dispatch(AreaCode::hero, HeroEvent::heroleave, hero);
}

std::string Eventcontrol::backeventname(const GuardEvent& eevent) {
    const auto stat = [](int text, int value) {
        return " " + gamedata::getuitext(text) + std::to_string(value);
    };
    return eevent.Mon + (eevent.Type == GuardEvent::kInvestigation
                             ? stat(1051, eevent.san)
                             : stat(1049, eevent.atk) + stat(1050, eevent.def));
}
