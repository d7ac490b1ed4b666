/*
 * Declares one screen with two faces, the shop and the storehouse, which share the item rows and
 * the notion of a current item. ShowShop or showstorehouse fills the rows; a click then sets
 * Nowobject, and the trading and service methods work on the item behind that button. The services
 * are kept apart from the trading code but use the same state and helpers.
 */
#pragma once

#include "core/ground/bus/listeners.h"
#include "heroes/equipment.h"

namespace platform {
class Text;
class Slider;
class InputField;
}  // namespace platform

// The equipment screen: the shop with the player's listed items, and the storehouse with its services.
class equipshop : public UIBase {
public:
    // Set in onCreate, so the static icon maker can reach the screen without being given it.
    static inline platform::Ref<equipshop> Instance;

    platform::Ref<platform::Object> ShopviewLV1, ShopviewLV2, ShopviewLV3, ShopviewLV4;
    platform::Ref<platform::Object> StorechooseView, masterview0, masterview1, chooseicon, hezhuview;
    platform::Ref<platform::Object> Sellview, SellHeroview, Sellicon, Sellbtn, historyview;
    platform::Ref<platform::Slider> guashouslider;
    platform::Ref<platform::InputField> guashoutext;
    // The price being edited; Sellsure copies it to the item.
    int guashouprice = 0;
    platform::Ref<platform::Text> Moneytext, RemastMoney;
    // The hero card picked as buyer, not the hero. Empty means that no sale can go through.
    platform::Ref<platform::Object> chosenhero;
    // The two pieces to be combined with the current one. Cleared when the combining panel opens
    // and after a combination.
    std::vector<ItemPtr> choosenequip;
    // The button clicked last, from which current() gets the item. The services depend on it too.
    platform::Ref<platform::Object> Nowobject;

    void ShowShop();
    void showstorehouse();
    void changeMoney();
    platform::Object* Scicon(const ItemPtr& euip, int type);
    void clearequipicon();
    void refreshChooseicon();
    void changeicon(platform::Object& aa, const ItemPtr& euip, int type) {
        equipcontrol_changeicon(aa, euip, type);
    }
    // Null when the template is missing.
    static platform::Object* ScEquipicon(const ItemPtr& euip, int type, platform::Object& view);
    static std::string selliconshow(const equipment& thisequip);

    void confirmbuy();
    bool confirmBuy1(const ItemPtr& item);
    void confirmsell();
    void pianyisell(int pricenow);
    void closesellorbuy();
    void xiajia();
    void sellequip();
    void jiageChange(float v);
    void Onguashouchange(const std::string& s);
    void jiageADD1();
    void jiageDown1();
    void Sellclose();
    void Sellsure();
    void Equipchoose_close();

    // The storehouse services.
    void Remastered();
    void closeRemast();
    void Changegradeshow();
    void confirmChangegrade();
    void closeGrade();
    void togetherRemaster();
    void confirmTmaster();
    void closeTmaster();
    // Whole division: an original price of 100 costs 33 here and 20 for raising the score. Both
    // rest on priceorigin, not on the asking price, so listing an item higher does not make its
    // services dearer.
    static int remasterPrice(const equipment& e) { return e.priceorigin / 3; }
    static int gradePrice(const equipment& e) { return e.priceorigin / 5; }

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void equipcontrol_changeicon(platform::Object& aa, const ItemPtr& euip, int type);
    ItemPtr current() const;
    void openSale(platform::Object& button);
    void chooseBuyer(platform::Object& card);
    void sellTo(int paid);
    void EquipChoose_show();
    void showPrice();
    void wire(const char* path, std::function<void()> action);
    void closeRemastSlots();
    platform::Object* row(int lv) const;
    platform::Object* saleview() const;
};
