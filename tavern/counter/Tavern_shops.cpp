// The mimic's and the sister's pages. The butterfly shop, the story line and the item bag open later.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/unbuilt.h"
#include "core/hud/panelcontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipcontrol.h"
#include "heroes/shop/Euipbtn.h"
#include "heroes/shop/equipshop.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
void notice(const std::string& line) { UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, line); }

}  // namespace

std::string Tavern::mimicForecast() {
    const equipcontrol& smith = *equipcontrol::instance;
    // A watchednum divisible by 3 picks text 1253 and the rest pick 1254, so 6 gives 1253 and 7
    // gives 1254. The cast cuts the fraction off the remaining time: 59.8 is shown as 59.
    return replaced(text(smith.watchednum % 3 == 0 ? 1253 : 1254), "%shijian",
                    static_cast<int>(smith.Timewatchcd));
}

void Tavern::mimicnormal(int type) {
    ClearBTN();
    // RealTalk passes 1 when a favour talk ends, which leaves the talk's closing line on show
    // instead of putting the greeting over it. Without a panelcontrol the day counts as still
    // running, and the forecast is given.
    if (type != 1)
        changeTalk(panelcontrol::Instance && panelcontrol::Instance->dayover ? text(27) : mimicForecast());
    changeUI(0);
    RealScbtnSingle([this] { openstore(); }, text(1182), text(1183));
    RealScbtnSingle(
        [this] { openCangku(); }, text(1184),
        replaced(text(1185), "%shuliang",
                 "<color=orange>" + std::to_string(equipcontrol::instance->PlayerEquip.size()) + "</color>"));
    RealScbtnSingle([this] { Showdrink(kMimic); }, text(1186),
                    text(1187) + std::to_string(npcshaogan[kMimic]));
    // The 30 here, and the 60 and 90 below, repeat the limits tested in SC3equip, stopequip and
    // BM_daigou. Change a limit in both places, or the button and its handler will disagree.
    RealScbtnSingle([this] { SC3equip(); }, kMimic, 30, text(1188), text(1189));
    if (isEquipSc) {
        RealScbtnSingle([this] { stopequip(); }, kMimic, 60, text(1191), text(1192));
    } else {
        // This button is made without a limit, yet stopequip still refuses a favour below 60 when
        // it is pressed.
        RealScbtnSingle([this] { stopequip(); }, text(1191), text(1193));
    }
    RealScbtnSingle([this] { BM_daigou(); }, kMimic, 90, text(1194), text(1195));
}

// The shop and the storehouse share page 4 and the same equipshop view; the last call decides
// which of the two fills it. If the view has no equipshop, the page still changes and nothing is
// filled in.
void Tavern::openstore() {
    changeTalk(text(1255));
    changeUI(4);
    if (auto* shop = EquipShopview->get<equipshop>()) shop->ShowShop();
}

void Tavern::openCangku() {
    changeTalk(text(1256));
    changeUI(4);
    if (auto* shop = EquipShopview->get<equipshop>()) shop->showstorehouse();
}

void Tavern::SC3equip() {
    // Favour and remaining orders are tested before ClearBTN, so a refusal returns before this
    // method replaces any buttons.
    if (npcshaogan[kMimic] < 30) return Tishihaogan(30);
    if (SrDznum <= 0) return notice(text(1181));
    ClearBTN();
    // The loop number is both the value handed to DZequip and the offset of the name: 0, 1 and 2
    // read texts 86, 87 and 88.
    for (int zhiye = 0; zhiye < 3; ++zhiye) {
        const std::string name = text(86 + zhiye);
        RealScbtnSingle([this, zhiye] { DZequip(zhiye); }, name, replaced(text(1002), "%zhiye", name));
    }
}

void Tavern::DZequip(int zhiye) {
    // The cost of 10 has to go through before anything changes. An order is used up here, once a
    // zhiye is chosen, so opening the choice in SC3equip costs nothing.
    if (!daycontrol::Instance->useJixu(fp(10))) return;
    ClearBTN();
    --SrDznum;
    DZequips.clear();
    int best = 0;
    // With nobody in heroincity best stays 0, and the loop below still makes the level 1 piece.
    for (const HeroPtr& hero : Herocontrol::Instance->heroincity) best = std::max(best, hero->herolv);
    equipcontrol& smith = *equipcontrol::instance;
    // One piece is made for each step the best hero has reached. With a best level of 8 that gives
    // levels 1, 4 and 7, and the loop stops at 10. The steps must stay in rising order, since the
    // first one out of reach ends the loop.
    for (int lv : {1, 4, 7, 10}) {
        if (lv > 1 && best < lv) break;
        const int color = equipcontrol::getcolor();
        const int kind = Random::inclusive(0, 1);
        DZequips.push_back(smith.SCcolorEquip(lv, zhiye, kind, color));
    }
    // Each handler captures its own ItemPtr, so a button does not depend on DZequips, which the
    // next order clears.
    for (const ItemPtr& item : DZequips)
        RealScbtnequip([item] { equipcontrol::instance->buyequip(item); }, text(89), item);
}

Object* Tavern::RealScbtnequip(Action action, const std::string& des, const ItemPtr& equip) {
    Object* button = instantiate("UI/Tavern_equipchat", Btnview->at("view"));
    if (!button) return nullptr;
    // Keeps the names of these buttons apart: the first keeps the prefab's name, the second has 2
    // added, and so on.
    if (++made_ > 1) button->name += std::to_string(made_);
    Button& press = button->require<Button>();
    // The purchase is added ahead of the removal below, so the action is registered before the
    // handler that destroys its button.
    press.onClick.add(std::move(action));
    // Gone after a click whether or not the purchase went through, as the mimic makes each piece once.
    press.onClick.add([button] {
        button->setActive(false);
        button->destroy();
    });
    button->at<Text>("des").text = des;
    if (Object* slot = button->find("equip")) {
        // A missing slot or icon prefab costs just the picture; the button still works and is
        // returned.
        if (Object* icon = instantiate("ui/EquipItemicon", *slot))
            equipcontrol::changeicon(*icon, equip, Euipbtn::kDisplay, equipshop::Instance.get());
    }
    return button;
}

void Tavern::stopequip() {
    if (npcshaogan[kMimic] < 60) return Tishihaogan(60);
    // The switch is flipped before the notice, so the text tells the new state: 1006 when it has
    // just been turned on, 1005 when off.
    isEquipSc = !isEquipSc;
    notice(text(isEquipSc ? 1006 : 1005));
}

void Tavern::BM_daigou() {
    if (npcshaogan[kMimic] < 90) return Tishihaogan(90);
    ClearBTN();
    // The seven ids take their names from the texts 65 higher, so 101 reads 166 and 107 reads 172.
    for (int id = 101; id <= 107; ++id) {
        int price = 0;
        // Without a Familycontrol, or without an entry for this id, the button is still made and
        // shows a price of 0. The figure is for display: the click hands over the id alone.
        if (Familycontrol::Instance) {
            auto& prices = Familycontrol::Instance->itemlatprice;
            if (const auto found = prices.find(id); found != prices.end()) price = found->second[0];
        }
        RealScbtnSingle([id] { Familycontrol::Instance->Buy10item(id); }, text(id + 65) + "  " + text(1629),
                        replaced(text(1003), "%shuliang", price));
    }
}

void Tavern::witchNormal() {
    ClearBTN();
    changeTalk(text(1229));
    changeUI(0);
    RealScbtnSingle([this] { witchshop(); }, text(1230), "");
    RealScbtnSingle([this] { Showdrink(kSister); }, text(1186), text(1498));
}

void Tavern::witchshop() { changeUI(3); }

void Tavern::showstoryline() {
    changeUI(5);
    unbuilt("storylineControl::Startshow");
}
