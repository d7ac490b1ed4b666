/*
 * Draws the shop and the storehouse as icon buttons and carries out the trade in equipment between
 * player, shop and heroes. A clicked shop or storehouse button reaches Execute and becomes
 * Nowobject; current() reads the item back from it, so later steps act on the button opened last.
 * openSale sets the sale panel to buying or selling, and a sale needs chooseBuyer to have picked a
 * hero card before sellTo can finish it. In the storehouse, sellequip and the price methods lead
 * to Sellsure. Listing sets a flag and a price: the item stays in PlayerEquip, and ShowShop picks
 * it out by issaling.
 */
#include "heroes/shop/equipshop.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/equipcontrol.h"
#include "heroes/screens/allhero.h"
#include "heroes/screens/allhero_btn.h"
#include "heroes/shop/Euipbtn.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

using namespace platform;

REGISTER_BEHAVIOUR(equipshop);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

void say(int id) { MsgCenter::Dispatch(AreaCode::UI, UIEvent::callreminder, text(id)); }

// A path that leads nowhere is skipped silently, so a panel lacking one label still shows the
// rest.
void setLabel(Object& parent, std::string_view path, const std::string& line) {
    if (Object* label = parent.find(path)) label->require<Text>().text = line;
}

void setShown(Object* parent, std::string_view path, bool shown) {
    if (Object* child = parent ? parent->find(path) : nullptr) child->setActive(shown);
}

// Hidden at once: they are destroyed only when the frame ends, and must not be answered meanwhile.
void empty(Object* view) {
    if (!view) return;
    // Children leave only when the frame ends, so the loop can walk the list while it marks them.
    for (Object* old : view->children()) {
        old->setActive(false);
        old->destroy();
    }
}

void gone(Object* button) {
    if (!button) return;
    button->setActive(false);
    button->destroy();
}

Euipbtn* faceOf(Object* button) { return button ? button->get<Euipbtn>() : nullptr; }

}  // namespace

// Only the references to parts of the screen are listed. What changes during play (Nowobject,
// chosenhero, choosenequip, guashouprice) is left out and starts empty or at zero.
void equipshop::fields(Fields& f) {
    f("ShopviewLV1", ShopviewLV1);
    f("ShopviewLV2", ShopviewLV2);
    f("ShopviewLV3", ShopviewLV3);
    f("ShopviewLV4", ShopviewLV4);
    f("StorechooseView", StorechooseView);
    f("masterview0", masterview0);
    f("masterview1", masterview1);
    f("chooseicon", chooseicon);
    f("hezhuview", hezhuview);
    f("Sellview", Sellview);
    f("SellHeroview", SellHeroview);
    f("Sellicon", Sellicon);
    f("Sellbtn", Sellbtn);
    f("historyview", historyview);
    f("guashouslider", guashouslider);
    f("guashoutext", guashoutext);
    f("Moneytext", Moneytext);
    f("RemastMoney", RemastMoney);
}

// Paths start at the screen's own object. A button that is not found stays unwired and raises no
// error, so a renamed object shows up only as a button that does nothing.
void equipshop::wire(const char* path, std::function<void()> action) {
    if (Object* button = object().find(path)) button->require<Button>().onClick.add(std::move(action));
}

void equipshop::onCreate() {
    // Needed before the first icon is made: ScEquipicon is static and hands Instance to each icon
    // as its shop.
    Instance = this;
    Bind({UIEvent::Equipshop_click, UIEvent::Equipstore_click, UIEvent::Equipstore_sell});
    if (guashouslider) guashouslider->onChange.add([this](float v) { jiageChange(v); });
    if (guashoutext) guashoutext->onEndEdit.add([this](const std::string& s) { Onguashouchange(s); });
    wire("shop_saleview/Sellview/btns/cancel", [this] { xiajia(); });
    wire("shop_saleview/Sellview/close", [this] { closesellorbuy(); });
    wire("StorechooseView/close", [this] { Equipchoose_close(); });
    wire("StorechooseView/Image/view/Bshop_Storybtn (1)", [this] { Remastered(); });
    wire("StorechooseView/Image/view/Bshop_Storybtn (2)", [this] { Changegradeshow(); });
    wire("StorechooseView/Image/view/Bshop_Storybtn (3)", [this] { togetherRemaster(); });
    wire("StorechooseView/pricechoose/add", [this] { jiageADD1(); });
    wire("StorechooseView/pricechoose/down", [this] { jiageDown1(); });
    wire("StorechooseView/pricechoose/cancel", [this] { Sellclose(); });
    wire("StorechooseView/pricechoose/ok", [this] { Sellsure(); });
    wire("StorechooseView/equips_mastered/close", [this] { closeRemast(); });
    wire("StorechooseView/equips_changegrade/ok", [this] { confirmChangegrade(); });
    wire("StorechooseView/equips_changegrade/close", [this] { closeGrade(); });
    wire("StorechooseView/equips_hecheng/ok", [this] { confirmTmaster(); });
    wire("StorechooseView/equips_hecheng/close", [this] { closeTmaster(); });
}

// The three events carry the clicked object itself, and a message of another kind is dropped. Two
// events go to the sale panel: a shop item opens it, a hero card picks the buyer. What remains is
// a storehouse item, handled below.
void equipshop::Execute(int eventCode, const Message& message) {
    const auto* sender = message.as<Ref<Object>>(eventCode);
    if (!sender) return;
    Object& button = **sender;
    if (eventCode == UIEvent::Equipshop_click) return openSale(button);
    if (eventCode == UIEvent::Equipstore_sell) return chooseBuyer(button);
    if (!StorechooseView) return;
    StorechooseView->setActive(true);
    // The price chooser may still be open from the item before, and its price would belong to that
    // one.
    setShown(StorechooseView.get(), "pricechoose", false);
    // Must come before EquipChoose_show, which finds its item through current().
    Nowobject = &button;
    EquipChoose_show();
}

// Null when nothing was clicked, when the button has no Euipbtn, or when that holds no item.
// Callers keep the returned pointer in a local, so the item outlives its removal from the lists.
ItemPtr equipshop::current() const {
    const Euipbtn* face = faceOf(Nowobject.get());
    return face ? face->thiseuip : nullptr;
}

Object* equipshop::saleview() const { return const_cast<equipshop*>(this)->object().find("shop_saleview"); }

Object* equipshop::row(int lv) const {
    const std::array rows{ShopviewLV1, ShopviewLV2, ShopviewLV3, ShopviewLV4};
    // Levels up to 1 go to the first row, 2 to 4 to the second, 5 to 7 to the third and 8 upwards
    // to the fourth, so level 4 gives index 1 and level 12 gives index 3.
    const size_t at = lv <= 1 ? 0 : lv <= 4 ? 1 : lv <= 7 ? 2 : 3;
    return rows[at].get();
}

// The figure is the sum of two stores of money in gamedata and is not refreshed by itself: call
// this after each payment or income.
void equipshop::changeMoney() {
    if (Moneytext) Moneytext->text = std::to_string(gamedata::jixu + gamedata::yusuan) + text(12);
}

void equipshop::equipcontrol_changeicon(Object& aa, const ItemPtr& euip, int type) {
    equipcontrol::changeicon(aa, euip, type, this);
}

Object* equipshop::ScEquipicon(const ItemPtr& euip, int type, Object& view) {
    Object* button = instantiate("ui/EquipItemicon", view);
    if (button) equipcontrol::changeicon(*button, euip, type, Instance.get());
    return button;
}

// The item must not be null, since its level picks the row. The result is null if that row is not
// set or the icon could not be made.
Object* equipshop::Scicon(const ItemPtr& euip, int type) {
    Object* parent = row(euip->equip_LV);
    return parent ? ScEquipicon(euip, type, *parent) : nullptr;
}

void equipshop::clearequipicon() {
    for (const auto& view : {ShopviewLV1, ShopviewLV2, ShopviewLV3, ShopviewLV4}) empty(view.get());
}

// Rebuilds the whole shop from the lists in equipcontrol: first the player's listed items, then
// the shop's own stock, both as kShop buttons. openSale later tells the two apart by issaling
// alone.
void equipshop::ShowShop() {
    Equipchoose_close();
    closesellorbuy();  // Left open when the player walked away, its button is gone.
    clearequipicon();
    changeMoney();
    equipcontrol& smith = *equipcontrol::instance;
    for (const ItemPtr& item : smith.PlayerEquip)
        if (item->issaling) Scicon(item, Euipbtn::kShop);
    for (const ItemPtr& item : smith.ShopEquip) Scicon(item, Euipbtn::kShop);
    if (!historyview) return;
    empty(historyview.get());
    for (const historyE& entry : smith.historyrecords) {
        Object* line = instantiate("ui/equip_history", *historyview);
        // Each entry uses the same template, so if it fails once the others would fail too.
        if (!line) break;
        setLabel(*line, "Text", entry.des);
        if (Object* icon = line->find("icon"); icon && entry.euip)
            ScEquipicon(entry.euip, Euipbtn::kDisplay, *icon);
    }
}

// Uses the same four rows as the shop, so one view replaces the other. Listed items appear here as
// well, because they still belong to the player.
void equipshop::showstorehouse() {
    Equipchoose_close();
    closesellorbuy();  // Left open when the player walked away, its button is gone.
    clearequipicon();
    changeMoney();
    for (const ItemPtr& item : equipcontrol::instance->PlayerEquip) Scicon(item, Euipbtn::kStore);
}

std::string equipshop::selliconshow(const equipment& e) {
    const bool weapon = e.type == equipment::kWeapon;
    // The four colour names have consecutive ids from 1152 to 1155. The clamp keeps a colour
    // outside 0 to 3 from reading an unrelated text: colour 5 shows 1155.
    std::string lines = text(1152 + std::clamp(e.color, 0, 3)) + " " + text(e.kindTextId()) + "\n" +
                        text(e.occupationTextId()) + " Lv" + std::to_string(e.equip_LV) + "\n" +
                        text(weapon ? 1049 : 1050) + "+" + std::to_string(weapon ? e.ATK : e.DEF) + " \n" +
                        text(1051) + "+" + std::to_string(e.SAN);
    if (!e.Special.empty() && e.specialTextId())
        lines += "\n" + replaced(text(e.specialTextId()), "shuliang", e.specialPercent());
    return lines;
}

// Fills the sale panel for one item. An item with issaling set is the player's, so the panel
// offers to sell it or take it back; otherwise it is shop stock and the panel offers to buy it.
// Below that come the cards of the heroes who have an opinion on it.
void equipshop::openSale(Object& button) {
    const Euipbtn* face = faceOf(&button);
    if (!face || !face->thiseuip) return;
    const ItemPtr item = face->thiseuip;
    if (Object* shade = saleview()) shade->setActive(true);
    Nowobject = &button;
    // A buyer picked for the item before must not carry over to this one.
    chosenhero = nullptr;
    if (Sellicon) {
        empty(Sellicon.get());
        ScEquipicon(item, Euipbtn::kDisplay, *Sellicon);
    }
    if (!Sellview) return;
    setLabel(*Sellview, "des", selliconshow(*item));
    const bool listed = item->issaling;
    setShown(Sellview.get(), "btns/cancel", listed);
    if (Object* ok = Sellview->find("btns/ok")) {
        Button& press = ok->require<Button>();
        // Handlers add up, so without this a click would also run the action set when the panel
        // was last opened.
        press.onClick.clear();
        if (listed) {
            press.onClick.add([this] { confirmsell(); });
        } else {
            press.onClick.add([this] { confirmbuy(); });
        }
        setLabel(*ok, "Text", text(listed ? 1168 : 89));
    }

    if (!SellHeroview) return;
    empty(SellHeroview.get());
    Text* note = SellHeroview->get<Text>();
    if (item->interestedheros.empty()) {
        if (note) note->text = text(1151);
        return;
    }
    if (note) note->text = "";
    const int p = item->price;
    for (const auto& [hero, verdict] : item->interestedheros) {
        // A verdict is a list of strings: the code first, then the status line, and for code 3 the
        // offered sum. Entries without the first two are passed over.
        if (verdict.size() < 2) continue;
        const int m = hero->money;
        const std::string& v = verdict[0];
        std::string lujing = "Hero_equipfuck", status = verdict[1];
        int type = allhero_btn::kWillNotBuy, cheap = 0;
        if (listed && v == "1") {
            // Code 1 looks only for debt and does not compare the purse with the price. A hero
            // with 30 may take an item at 100 and is left with -70 by sellTo; the next listing
            // then shows that hero as unable to pay.
            if (m < 0) {
                status = text(1175);
            } else {
                lujing = "Hero_equipfree", type = allhero_btn::kMayBuy;
            }
        } else if (listed && v == "2") {
            // A purse at or below nothing cannot buy cheaply either: the sale would pay the hero.
            if (m <= 0) {
                status = text(1175);
            } else if (m < p) {
                // The hero offers all the money there is: at a price of 100 and a purse of 60 the
                // card is made with 60.
                lujing = "Hero_equipPY", type = allhero_btn::kCheapPrice, cheap = m;
            } else {
                lujing = "Hero_equipfree", type = allhero_btn::kMayBuy, status = text(1149);
            }
        } else if (listed && v == "3") {
            // The offer comes from the verdict and may be above the purse; chooseBuyer cuts it
            // down when the card is picked.
            const int offer = verdict.size() > 2 ? parseInt(verdict[2]).value_or(0) : 0;
            if (m <= 0) {
                status = text(1175);
            } else {
                lujing = "Hero_equipPY", type = allhero_btn::kCheapPrice, cheap = offer;
            }
        } else if (!listed && v == "1") {
            // Shop stock is bought by the player, so these cards only tell who could afford the
            // item at its present price. None of them leads to a sale.
            if (m < p) {
                status = text(1175);
            } else {
                lujing = "Hero_equipok", type = allhero_btn::kInfoOnly;
            }
        } else if (!listed && v == "2" && m >= p) {
            lujing = "Hero_equipok", type = allhero_btn::kInfoOnly, status = text(1150);
        }
        // A pair that no branch accepted keeps the refusing card, with the status from the verdict
        // or the note about money.
        Object* card = allhero::Schero6card(lujing, hero, type, *SellHeroview, cheap);
        if (card) setLabel(*card, "cards/zhuangtai", status);
    }
}

// Works as a toggle. The first click marks the card and sets what the sell button does and says; a
// second click on the same card takes the choice back.
void equipshop::chooseBuyer(Object& card) {
    if (chosenhero.get() == &card) {
        setShown(&card, "chosen", false);
        // The button keeps its last handler, which does no harm to the lists: with no chosen hero
        // sellTo stops at its first check and shows a reminder.
        chosenhero = nullptr;
        if (Sellbtn) setLabel(*Sellbtn, "Text", text(1168));
        return;
    }
    allhero_btn* face = card.get<allhero_btn>();
    if (!face || !face->thishero || !Sellbtn) return;
    // Zero stands for the full price, any other value for a reduced one.
    const int c = face->pianyiPrice;
    // The purse may have emptied since the card was made; a cheap sale must never pay the hero.
    if (c != 0 && face->thishero->money <= 0) return face->cantsell();
    // Only one card may carry the mark, so the earlier one loses it before chosenhero changes.
    if (chosenhero) setShown(chosenhero.get(), "chosen", false);
    chosenhero = &card;
    setShown(&card, "chosen", true);
    Button& press = Sellbtn->require<Button>();
    press.onClick.clear();
    if (c != 0) {
        // An offer of 80 from a purse of 50 becomes 50. The sum is captured by value, so the sale
        // takes exactly what the button's label says.
        const int paid = std::min(face->thishero->money, c);
        press.onClick.add([this, paid] { pianyisell(paid); });
        setLabel(*Sellbtn, "Text",
                 replaced(text(1682), "%shuliang", "<color=red>" + std::to_string(paid) + "</color>"));
    } else {
        press.onClick.add([this] { confirmsell(); });
        setLabel(*Sellbtn, "Text", text(1168));
    }
}

void equipshop::confirmbuy() {
    const ItemPtr item = current();
    if (item) confirmBuy1(item);
}

// Payment comes first: if it is refused, the lists, the item and the panel stay as they were. The
// caller should pass its own pointer and not an element of ShopEquip, because the erase shifts the
// elements while comparing with it.
bool equipshop::confirmBuy1(const ItemPtr& item) {
    if (!daycontrol::Instance || !daycontrol::Instance->useJixu(item->price)) return false;
    equipcontrol& smith = *equipcontrol::instance;
    std::erase(smith.ShopEquip, item);
    smith.PlayerEquip.push_back(item);
    // What was paid becomes the base value from which sellequip and the slider work out an asking
    // price.
    item->priceewai = item->price;
    changeMoney();
    // The verdicts were given on the shop's offer and do not hold for the player's own item.
    item->interestedheros.clear();
    gone(Nowobject.get());
    closesellorbuy();
    return true;
}

void equipshop::confirmsell() {
    const ItemPtr item = current();
    if (!item) return;
    sellTo(item->price);
}

void equipshop::pianyisell(int pricenow) { sellTo(pricenow); }

// Both kinds of sale end here, with the full price or the reduced one. The checks come before the
// first change, so a sale without a buyer or an item alters nothing. After them the money moves,
// both histories get the same line, the hero wears the item and it leaves PlayerEquip.
void equipshop::sellTo(int paid) {
    const allhero_btn* face = chosenhero ? chosenhero->get<allhero_btn>() : nullptr;
    const ItemPtr item = current();
    if (!face || !face->thishero) return say(1014);
    if (!item) return;
    Hero& hero = *face->thishero;
    hero.money -= paid;
    if (daycontrol::Instance) daycontrol::Instance->jixuchange(paid);
    item->issaling = false;
    changeMoney();
    const std::string line = replaced(replaced(text(1013), "%heromingzi", hero.name), "%shuliang", paid);
    hero.AddHistory(0, line);
    equipcontrol& smith = *equipcontrol::instance;
    smith.addhistory(item, line);
    (item->type == equipment::kWeapon ? hero.Weapon : hero.Armour) = item;
    std::erase(smith.PlayerEquip, item);
    item->interestedheros.clear();
    // The shop rows are not rebuilt after a sale, so the sold item's button has to be removed
    // here.
    gone(Nowobject.get());
    closesellorbuy();
}

// Drops the buyer but leaves Nowobject, which the next click replaces.
void equipshop::closesellorbuy() {
    chosenhero = nullptr;
    if (Object* shade = saleview()) shade->setActive(false);
}

void equipshop::Equipchoose_close() {
    if (StorechooseView) StorechooseView->setActive(false);
}

// Fills the storehouse panel for the current item. Its first button has two meanings, listing the
// item or taking it back, and is rewired each time the panel opens.
void equipshop::EquipChoose_show() {
    const ItemPtr item = current();
    if (!item || !StorechooseView) return;
    if (chooseicon) {
        empty(chooseicon.get());
        ScEquipicon(item, Euipbtn::kDisplay, *chooseicon);
    }
    const bool listed = item->issaling;
    if (Object* first = StorechooseView->find("Image/view/Bshop_Storybtn")) {
        Button& press = first->require<Button>();
        press.onClick.clear();
        if (listed) {
            press.onClick.add([this] { xiajia(); });
        } else {
            press.onClick.add([this] { sellequip(); });
        }
        setLabel(*first, "Text", text(listed ? 1170 : 1169));
    }
    // A listed item cannot be reforged, graded or combined; it has to be taken back first, so its
    // stats stay as offered.
    for (const char* service :
         {"Image/view/Bshop_Storybtn (1)", "Image/view/Bshop_Storybtn (2)", "Image/view/Bshop_Storybtn (3)"})
        setShown(StorechooseView.get(), service, !listed);
    if (RemastMoney) RemastMoney->text = std::to_string(remasterPrice(*item)) + text(12);
    setLabel(*StorechooseView, "Image/des", selliconshow(*item));
}

// The item has changed in place, so both pictures of it are redone: the panel's icon is built
// anew, while the storehouse button keeps its object and only gets a new face.
void equipshop::refreshChooseicon() {
    const ItemPtr item = current();
    if (!item) return;
    if (chooseicon) {
        empty(chooseicon.get());
        ScEquipicon(item, Euipbtn::kDisplay, *chooseicon);
    }
    if (Nowobject) changeicon(*Nowobject, item, Euipbtn::kStore);
}

void equipshop::xiajia() {
    const ItemPtr item = current();
    if (!item) return;
    item->issaling = false;
    item->interestedheros.clear();
    const Euipbtn* face = faceOf(Nowobject.get());
    // Both panels call this method, and the type of the clicked button tells which. A shop button
    // vanishes, as the item is no longer on offer there; a storehouse button stays and is redrawn.
    if (face && face->type != Euipbtn::kShop) {
        Equipchoose_close();
        refreshChooseicon();
    } else {
        gone(Nowobject.get());
        closesellorbuy();
    }
}

void equipshop::showPrice() {
    if (guashoutext) guashoutext->setText(std::to_string(guashouprice) + text(12));
}

// Opens the price chooser at the item's base value. Nothing is listed until Sellsure runs;
// Sellclose just hides the chooser.
void equipshop::sellequip() {
    const ItemPtr item = current();
    if (!item || !StorechooseView) return;
    setShown(StorechooseView.get(), "pricechoose", true);
    setLabel(*StorechooseView, "pricechoose/priceminder/mondes",
             text(1146) + std::to_string(item->priceewai));
    // Set directly as well, so the price is right even on a screen without a slider.
    guashouprice = item->priceewai;
    if (guashouslider) guashouslider->set(1);
    showPrice();
}

void equipshop::jiageChange(float v) {
    const ItemPtr item = current();
    if (!item) return;
    // The slider gives a factor on the base value, and the cast drops the fraction: 250 at 0.75 is
    // 187.5 and becomes 187.
    guashouprice = static_cast<int>(static_cast<float>(item->priceewai) * v);
    showPrice();
}

// The field shows the unit after the number, so an edited number comes with it.
void equipshop::Onguashouchange(const std::string& s) {
    std::string_view typed = trimmed(s);
    // Kept in a variable because unit is only a view into it; a view of the temporary string would
    // dangle.
    const std::string unitText = text(12);
    const std::string_view unit = trimmed(unitText);
    if (!unit.empty() && typed.ends_with(unit)) typed = trimmed(typed.substr(0, typed.size() - unit.size()));
    const std::optional<int> n = parseInt(typed);
    // A minus sign is ignored, so -50 lists at 50. Text that is no number leaves the former price
    // in place.
    if (n) {
        // The smallest int has no positive twin.
        guashouprice = *n == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(*n);
    } else {
        say(1732);
    }
    // Either way the field shows what would be listed.
    showPrice();
}

void equipshop::jiageADD1() {
    // Stepping past the largest int would be undefined behaviour, so the price stops there.
    if (guashouprice < std::numeric_limits<int>::max()) ++guashouprice;
    showPrice();
}

void equipshop::jiageDown1() {
    if (guashouprice > std::numeric_limits<int>::min()) --guashouprice;
    showPrice();
}

void equipshop::Sellclose() { setShown(StorechooseView.get(), "pricechoose", false); }

void equipshop::Sellsure() {
    const ItemPtr item = current();
    if (!item) return;
    item->issaling = true;
    // The only place where the chosen price reaches the item. Until here it lives in guashouprice,
    // so closing the chooser leaves the old price untouched.
    item->price = guashouprice;
    refreshChooseicon();
    setShown(StorechooseView.get(), "pricechoose", false);
    Equipchoose_close();
}
