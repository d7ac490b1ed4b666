#pragma once

#include "core/ground/bus/listeners.h"

// A card in party formation. The party decides whether it takes the hero; the card is chosen only once
// it has.
class herochoice : public UIBase {
public:
    HeroPtr thishero;
    int kaiguan = 0;       // Odd means chosen.
    bool clicked = false;  // The party has just taken this hero.

    void onclick();
    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override { Bind({UIEvent::heronotfull}); }
    void onStart() override;
};
