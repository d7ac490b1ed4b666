#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "platform/device/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "quests/party/partypanel.h"

using namespace platform;

namespace {

// A control that Esc presses; `instead` is what it does in place of the control's click.
struct Closer {
    const char* control;
    void (*instead)() = nullptr;
};

// What Esc closes while a panel holds play paused, by that panel and topmost first; paths under the game
// canvas. The first that a player could click now is pressed. A panel without a row, or with none of its
// closers in reach, leaves Esc to the settings: the battle board, home and its outings, a talk whose lines
// are out, the ending, the day's result (whose close goes on to the evening, not back).
struct Closers {
    const char* holder;
    std::vector<Closer> closers;
};
const Closers kClosers[] = {
    {"tutorial", {{"tutorial/closesave"}}},
    {"allhero/bg", {{"allhero/bg/Button"}}},
    {"hero_detail", {{"hero_detail/close"}}},
    // Its one button sends the party once heroes are chosen; Esc only closes it.
    {"biandui", {{"biandui/Button", [] { partypanel::Instance->yincang(); }}}},
    {"prepare", {{"prepare/priceminder/priceminder/close"}, {"prepare/gowork"}}},
    {"itemstore/showitem", {{"itemstore/showitem/close"}}},
    {"buyhero2",
     {{"buyhero2/View/EquipShopview/StorechooseView/pricechoose/cancel"},
      {"buyhero2/View/EquipShopview/StorechooseView/equips_mastered/close"},
      {"buyhero2/View/EquipShopview/StorechooseView/equips_changegrade/close"},
      {"buyhero2/View/EquipShopview/StorechooseView/equips_hecheng/close"},
      {"buyhero2/View/EquipShopview/StorechooseView/close"},
      {"buyhero2/View/EquipShopview/shop_saleview/Sellview/close"},
      {"buyhero2/View/Cardview/Cards_cancel"},
      {"buyhero2/View/back"},
      {"buyhero2/Exit"}}},
    {"chat", {{"chat/skip"}}},
    {"xsresult", {{"xsresult/fightdes/close"}, {"xsresult/guanbi/close"}}},
    {"FightUI", {{"FightUI/Mondes/Back"}}},
    {"end", {{"end/sure/cancel"}}},
    {"home",
     {{"home/changjing/view/items/Itemminder/close"},
      {"home/changjing/view/items/close"},
      {"home/baoting/close"},
      {"home/notechuli/close"},
      {"home/tansuo/close"}}},
    {"fishing/fishprepare", {{"fishing/fishcollection/close"}, {"fishing/fishprepare/cancel"}}},
};

// Over every panel, and holding no pause of their own.
const Closer kOverlays[] = {
    {"choicereminder/cancel"}, {"namereminder/cancel"}, {"itemstore/chooseitem/close"}};

bool press(Object& hub, const Closer& closer) {
    Object* control = hub.find(closer.control);
    if (!control || !withinReach(*control)) return false;
    closer.instead ? closer.instead() : control->require<Button>().click();
    return true;
}

}  // namespace

// The hub reads the back key itself: it alone knows which panels are open.
void panelcontrol::onUpdate() {
    if (Input::get().buttonDown("Cancel")) escape();
}

void panelcontrol::escape() {
    if (!object().activeInHierarchy()) return;
    if (savecontrol::Instance->settingsOverGame()) return savecontrol::Instance->closesetting();
    for (const Closer& overlay : kOverlays)
        if (press(object(), overlay)) return;
    // The panel that paused last is the one on top.
    const Object* top = holders_.empty() ? nullptr : holders_.back().get();
    for (const Closers& row : kClosers) {
        if (!top || object().find(row.holder) != top) continue;
        for (const Closer& closer : row.closers)
            if (press(object(), closer)) return;
    }
    openSettings();
}
