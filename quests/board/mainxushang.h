#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/base/color.h"
#include "platform/time/sequence.h"

namespace platform {
class Text;
class Image;
class Button;
}  // namespace platform

// One waiting bounty's card on the bounty board; once a party leaves, its travel card.
class mainxushang : public UIBase {
public:
    EventPtr thisxs;
    platform::Ref<platform::Text> time;           // Countdown and agreed heroes; on the road, the cost.
    platform::Ref<platform::Text> hero;           // Price against budget; on the road, the chance.
    platform::Ref<platform::Text> CDchangemoney;  // How long until the price may change.
    platform::Ref<platform::Image> image;         // Fills as the party travels.

    void qidong();
    void yxtxt();
    platform::Sequence djs(int seconds);
    void taskon(const biandui& party);
    platform::Sequence tasking();
    void onclick();

    // What the countdown line shows with this many seconds left.
    static std::string countdownLine(const GuardEvent& e, int seconds);
    // What the cost line shows for a party that costs this much.
    static std::string costLine(int yusuan, int huafei);

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
    void onEnable() override;
    bool travelling() const;
    void setHoldTip(bool on);
    platform::Ref<platform::Button> button_;
    platform::Color waitingColour_;
};
