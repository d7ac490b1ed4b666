// Reforging, raising the score and combining, on the item of the storehouse panel.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/equipcontrol.h"
#include "heroes/shop/Euipbtn.h"
#include "heroes/shop/equipshop.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// False also when there is no day control, so a service never runs unpaid.
bool pay(int price) { return daycontrol::Instance && daycontrol::Instance->useJixu(price); }

void setShown(Object* parent, std::string_view path, bool shown) {
    if (Object* child = parent ? parent->find(path) : nullptr) child->setActive(shown);
}

void setLabel(Object* parent, std::string_view path, const std::string& line) {
    if (Object* label = parent ? parent->find(path) : nullptr) label->require<Text>().text = line;
}

// Removes just one child, which is enough for a result slot: each service puts a single icon into
// it.
void dropFirst(Object* view) {
    if (!view || view->childCount() == 0) return;
    Object* first = view->children().front();
    first->setActive(false);
    first->destroy();
}

}  // namespace

// Clears both result slots and then opens the result panel, in spite of its name. Reforging and
// combining call it before they put in new icons.
void equipshop::closeRemastSlots() {
    dropFirst(masterview0.get());
    dropFirst(masterview1.get());
    setShown(StorechooseView.get(), "equips_mastered", true);
}

// Pays, then shows the item before and after the change side by side. If the payment fails,
// neither the item nor the panel changes.
void equipshop::Remastered() {
    const ItemPtr item = current();
    if (!item || !pay(remasterPrice(*item))) return;
    changeMoney();
    closeRemastSlots();
    // A copy shows the state before: the item itself changes in place.
    if (masterview0) {
        auto before = std::make_shared<equipment>(item->equipid, item->zhiye, item->ATK, item->DEF, item->SAN,
                                                  item->Special, item->SpecialGL, item->equip_LV, item->price,
                                                  item->color, item->type);
        // The constructor does not take these two, so they are copied by hand; otherwise the old
        // icon could differ from the item in more than the reforging.
        before->pingfen = item->pingfen;
        before->issaling = item->issaling;
        ScEquipicon(before, Euipbtn::kDisplay, *masterview0);
    }
    // Added before Remaster touches the item, so the value grows by the same sum that was paid: 33
    // for an original price of 100.
    item->priceewai += remasterPrice(*item);
    equipcontrol::Remaster(*item);
    if (masterview1) ScEquipicon(item, Euipbtn::kDisplay, *masterview1);
    refreshChooseicon();
}

void equipshop::closeRemast() { setShown(StorechooseView.get(), "equips_mastered", false); }

// Only shows the present score and the cost; confirmChangegrade takes the payment.
void equipshop::Changegradeshow() {
    const ItemPtr item = current();
    if (!item || !StorechooseView) return;
    Object* panel = StorechooseView->find("equips_changegrade");
    if (!panel) return;
    panel->setActive(true);
    setLabel(panel, "choicereminder/grade0", text(1148) + std::to_string(item->pingfen));
    // Blanked so that the result from an earlier item does not stand beside this one's score.
    setLabel(panel, "choicereminder/grade1", "");
    // Whole: cut by its first character the notice would read as a misspelling in both languages.
    setLabel(panel, "ok/Text", replaced(text(111), "%shuliang", gradePrice(*item)));
}

void equipshop::confirmChangegrade() {
    const ItemPtr item = current();
    if (!item || !pay(gradePrice(*item))) return;
    changeMoney();
    // The score can only rise for colours from 0 up, and better colours gain more: colour 2 adds
    // between 3 x 12 = 36 and 9 x 12 = 108.
    item->pingfen += Random::inclusive(3, 9) * (item->color + 10);
    item->priceewai += gradePrice(*item);
    setLabel(StorechooseView.get(), "equips_changegrade/choicereminder/grade1",
             text(1148) + "->" + std::to_string(item->pingfen));
    if (Nowobject) changeicon(*Nowobject, item, Euipbtn::kStore);
    refreshChooseicon();
}

void equipshop::closeGrade() { setShown(StorechooseView.get(), "equips_changegrade", false); }

// Offers the player's other pieces of the same level as candidates. They are compared by equipid,
// so the item itself is left out, and so is any piece that shares its id.
void equipshop::togetherRemaster() {
    const ItemPtr item = current();
    if (!item) return;
    // Picks made for another item must not count towards the two needed here.
    choosenequip.clear();
    if (hezhuview) {
        for (Object* old : hezhuview->children()) {
            old->setActive(false);
            old->destroy();
        }
    }
    setShown(StorechooseView.get(), "equips_hecheng", true);
    if (!hezhuview) return;
    for (const ItemPtr& other : equipcontrol::instance->PlayerEquip)
        if (other->equip_LV == item->equip_LV && other->equipid != item->equipid)
            ScEquipicon(other, Euipbtn::kCandidate, *hezhuview);
}

// Turns the current item and exactly two picked ones into a new piece, which takes its type and
// zhiye from the current item. With any other number of picks a reminder appears and nothing is
// used up.
void equipshop::confirmTmaster() {
    const ItemPtr item = current();
    if (!item) return;
    if (choosenequip.size() != 2) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1147));
    setShown(StorechooseView.get(), "equips_hecheng", false);
    closeRemastSlots();
    if (masterview0) ScEquipicon(item, Euipbtn::kStore, *masterview0);
    equipcontrol& smith = *equipcontrol::instance;
    // Holds its own pointers, so the three pieces stay alive for the price sums after they have
    // left PlayerEquip.
    const std::array parts{item, choosenequip[0], choosenequip[1]};
    for (const ItemPtr& part : parts) std::erase(smith.PlayerEquip, part);
    // Three levels are gained up to level 9, none above it: 4 becomes 7, 9 becomes 12, and 10
    // stays 10.
    const int lv = item->equip_LV > 9 ? item->equip_LV : item->equip_LV + 3;
    const ItemPtr made = smith.SCequipHezhu(item->type, lv, item->zhiye);
    // Both values start from zero so that they are purely the sum of the parts: prices of 100, 80
    // and 60 give 240.
    made->price = 0;
    made->priceewai = 0;
    for (const ItemPtr& part : parts) {
        made->price += part->price;
        made->priceewai += part->priceewai;
    }
    choosenequip.clear();
    if (masterview1) ScEquipicon(made, Euipbtn::kStore, *masterview1);
    showstorehouse();
}

void equipshop::closeTmaster() { setShown(StorechooseView.get(), "equips_hecheng", false); }
