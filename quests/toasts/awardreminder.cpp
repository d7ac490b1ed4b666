#include "quests/toasts/awardreminder.h"

#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(awardreminder);

void awardreminder::onCreate() { Bind({UIEvent::awarminder}); }

void awardreminder::Execute(int eventCode, const Message& message) {
    if (const auto* text = message.as<std::string>(eventCode)) scawardes(*text);
}

// Real time throughout: lines come while play is paused too.
void awardreminder::scawardes(const std::string& des) {
    Object* toast = instantiate("UI/awarddes", object());
    if (!toast) return;
    Object& image = toast->at("Image");
    const float own = image.rect.position.x;
    image.rect.position.x = 400;
    tween::moveAnchored(image, Axis::X, own, 0.2f).clock(Clock::Real);
    image.at<Text>("des").text = des;
    zidongclose(*toast);
}

// A tween rather than a sequence, so that a toast still goes while the HUD is hidden.
void awardreminder::zidongclose(Object& go) {
    tween::after(go, kShown, [&go] { go.destroy(); }).clock(Clock::Real);
}
