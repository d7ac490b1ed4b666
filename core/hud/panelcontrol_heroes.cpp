/*
 * Names heroes and draws equipment icons. askForName() keeps the object that asked in heroneedname
 * and shows the panel; changename() finds the hero through the component that object carries. Both
 * changename() and cancelname() clear heroneedname and hide the panel, even if no name was taken.
 */
#include "core/hud/panelcontrol.h"
#include "heroes/Hero_topcontrol.h"
#include "heroes/screens/hero_detail.h"
#include "heroes/screens/herobuybtn.h"
#include "heroes/screens/heronew.h"
#include "heroes/shop/Euipbtn.h"
#include "heroes/shop/equipshop.h"
#include "platform/ui/text.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

namespace {

// So that the name over his head changes with the one on his card.
void refreshNameplate(const Hero& hero) {
    if (!hero.ssh || !Hero_topcontrol::Instance) return;
    Object& figure = hero.ssh->object();
    // A plate that exists is drawn again; a figure without one does not gain one here.
    if (Hero_topcontrol::Instance->plateOf(figure)) Hero_topcontrol::Instance->SC_herotopview(figure);
}

}  // namespace

void panelcontrol::askForName(Object& named) {
    object().at("namereminder").setActive(true);
    if (Object* detail = object().find("hero_detail"); detail && detail->activeSelf()) {
        detail->require<hero_detail>().closethis();
    }
    if (nameinput) nameinput->setText("");
    heroneedname = &named;
}

void panelcontrol::changename() {
    const std::string typed = nameinput ? nameinput->text() : "";
    HeroPtr hero;
    Text* label = nullptr;
    if (heroneedname && !typed.empty()) {
        // The first component found decides. A detail page supplies a hero but no label, so there
        // only the nameplate is refreshed.
        if (auto* hire = heroneedname->get<herobuybtn>()) {
            hero = hire->thishero;
            label = hire->hname.get();
        } else if (auto* detail = heroneedname->get<hero_detail>()) {
            hero = detail->nowhero;
        } else if (auto* applicant = heroneedname->get<heronew>()) {
            hero = applicant->thishero;
            if (Object* name = heroneedname->find("cards/name")) label = name->get<Text>();
        }
    }
    if (hero && hero->rename(typed)) {
        // The label takes hero->name and not the typed text, so it shows what rename() kept.
        if (label) label->text = hero->name;
        refreshNameplate(*hero);
    }
    heroneedname = nullptr;
    object().at("namereminder").setActive(false);
}

void panelcontrol::cancelname() {
    heroneedname = nullptr;
    object().at("namereminder").setActive(false);
}

void panelcontrol::SCheroequipicon(const ItemPtr& theeuip, Object& view) {
    // The card's row is a few lines high: the item shows there drawn small, in a slot its own size.
    constexpr float kOnCard = 0.26f;
    Object& slot = view.createChild("equip");
    // The slot comes to 33.8 by 44.2, and the icon below is scaled by the same 0.26. If no icon is
    // returned, the slot stays without one.
    slot.rect.size = {130 * kOnCard, 170 * kOnCard};
    if (Object* icon = equipshop::ScEquipicon(theeuip, Euipbtn::kDisplay, slot))
        icon->scale = Vec3::all(kOnCard);
}
