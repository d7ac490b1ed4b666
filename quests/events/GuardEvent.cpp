#include "quests/events/GuardEvent.h"

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"

using namespace platform;

GuardEvent::GuardEvent(const Strings& row)
    : Id(parseInt(cell(row, 0)).value_or(0)),
      Type(parseInt(cell(row, 1)).value_or(kHunt)),
      Des(cell(row, 2)),
      Mon(cell(row, 3)),
      Monlvl(parseInt(cell(row, 4)).value_or(1)),
      thisyusuan(parseInt(split(cell(row, 11), ";")[0]).value_or(0)) {
    if (!cell(row, 18).empty()) special = split(cell(row, 18), ";");
}

void GuardEvent::dealheroAdd(const HeroPtr& hh, int money) {
    if (Nohero || dealheros.contains(hh)) return;
    dealheros[hh] = money;
    XSEvent::herotalksadd(*this, hh, gamedata::getuitext(518) + hh->getfencheng(*this));
    hh->DengjiDeal[Monlvl] = money;
}
