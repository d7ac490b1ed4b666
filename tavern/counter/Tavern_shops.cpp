// The mimic's and the sister's pages. Their shops and the story line open later; until then their
// buttons say so.
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/base/strings.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

}  // namespace

void Tavern::mimicnormal(int type) {
    ClearBTN();
    if (type != 1)
        changeTalk(panelcontrol::Instance && panelcontrol::Instance->dayover ? text(27) : text(1253));
    changeUI(0);
    RealScbtnSingle([this] { notYet("equipshop::ShowShop"); }, text(1182), text(1183));
    RealScbtnSingle(
        [this] { notYet("equipshop::showstorehouse"); }, text(1184),
        replaced(text(1185), "%shuliang",
                 "<color=orange>" + std::to_string(equipcontrol::instance->PlayerEquip.size()) + "</color>"));
    RealScbtnSingle([this] { Showdrink(kMimic); }, text(1186),
                    text(1187) + std::to_string(npcshaogan[kMimic]));
    RealScbtnSingle([this] { notYet("Tavern::SC3equip"); }, kMimic, 30, text(1188), text(1189));
    if (isEquipSc) {
        RealScbtnSingle([this] { notYet("Tavern::stopequip"); }, kMimic, 60, text(1191), text(1192));
    } else {
        RealScbtnSingle([this] { notYet("Tavern::stopequip"); }, text(1191), text(1193));
    }
    RealScbtnSingle([this] { notYet("Tavern::BM_daigou"); }, kMimic, 90, text(1194), text(1195));
}

void Tavern::witchNormal() {
    ClearBTN();
    changeTalk(text(1229));
    changeUI(0);
    RealScbtnSingle([this] { notYet("Bshop_ui::showitem"); }, text(1230), "");
    RealScbtnSingle([this] { Showdrink(kSister); }, text(1186), text(1498));
}
