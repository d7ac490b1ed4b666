#pragma once

#include "core/ground/bus/listeners.h"

// One hero card, wherever it is shown. A press, or the mouse resting on it, enlarges it and shows its
// stats; opening one card closes the others.
class allhero_btn : public UIBase {
public:
    // What the card is for, and so what a click on it does.
    enum Type {
        kRoster = 0,
        kPriceMode = 1,
        kMayBuy = 2,
        kInfoOnly = 3,
        kOtherScreen = 4,
        kWillNotBuy = 5,
        kCheapPrice = 6,
        kSupport = 7
    };
    static constexpr platform::Vec2 kClosedSize{170, 220}, kOpenSize{204, 264};

    HeroPtr thishero;
    int type = kPriceMode;
    bool isopen = false;
    int pianyiPrice = 0;

    void Execute(int eventCode, const Message& message) override;
    bool onPointerDown(const platform::PointerEvent&) override;
    void onPointerUp(const platform::PointerEvent&) override;
    void onPointerEnter(const platform::PointerEvent& event) override;
    void onPointerExit(const platform::PointerEvent&) override;

    void getclick();
    void opendetail();
    void selltohero();
    void cantsell();
    void ClickSupport();
    void Getchosen();
    void kaichu();

private:
    void onCreate() override { Bind({HeroEvent::hideherotips}); }
    void moveFace(platform::Vec2 at);
    platform::Sequence openOnRest();
    platform::SequenceHandle resting_;
    bool rested_ = false;  // Open for the resting mouse, which a press and release leave open.
};
