#pragma once

#include "core/ground/bus/listeners.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform
class map;
class dragbianqian;

// The notice board: the mail's cards, the posted-bounty markers and the price dialog.
class BQproduce : public UIBase {
public:
    static constexpr int kBoardLeft = 451, kBoardRight = 458, kNewCardDepth = 360, kBoardDepth = 560;

    platform::Ref<map> imp;
    platform::Ref<platform::Object> xslan;  // The posting area.
    static inline platform::Ref<BQproduce> Instance;
    platform::Ref<platform::Object> priceminder;
    platform::Ref<platform::Slider> priceslider;  // 1 is the base price.
    EventPtr thepriceXS;                          // Null while the dialog is closed.
    platform::Ref<platform::Object> thepriceBQ;   // Null for a re-price.
    platform::Ref<platform::Text> priceMiaoshu, priceshow;
    int price_now = 0, price_jichu = 0;
    platform::OrderedMap<EventPtr, platform::Ref<platform::Object>> xshang;  // Markers of posted bounties.

    void scbianqian(const EventPtr& e);
    void chongzhi();
    void scnote(const Strings& row);
    void scChatletter(const std::string& content, const Strings& nameid);
    // From a note dropped on the imp.
    void jiageChushi(platform::Object& card);
    // A re-price from the party panel.
    void jiagechushi(const EventPtr& e);
    void jiageSure();
    void jiageClose();
    void jiagedown1();
    void jiageadd1();
    void jiageChange(float value);
    void clickXSl();
    void delnote(platform::Object& note);
    void showclosebtn();

    // Keeps a card within the board.
    static void clamp(platform::Object& card);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    platform::Object& notes();
    dragbianqian& wire(platform::Object& card);
    void place(platform::Object& card);
    void openDialog(const EventPtr& e, const std::string& description);
    void showPrice();
    // The dialog sits over the roster, which lies below the board.
    void fadeBoard(bool shown);
    bool tutorialRefuses();
    void post(platform::Object& note);
    void eventend(const EventPtr& e);
    void findtheevent(const EventPtr& e);

    bool shutAfterReprice_ = false;  // A re-price came while the board was closed.
};
