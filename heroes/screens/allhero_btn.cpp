/*
 * Drives the enlarged state of a hero card through one toggle, getclick, together with isopen and
 * rested_. Pointer down and pointer up each toggle, so a press opens the card and its release
 * closes it, while a card held open by the resting mouse ignores both until the pointer leaves.
 * Opening broadcasts the card's hero, and open cards of another hero fold themselves on hearing
 * it. The button actions further down mainly pass the card or its hero on to other screens.
 */
#include "heroes/screens/allhero_btn.h"

#include "heroes/Herocontrol.h"
#include "heroes/screens/allhero.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(allhero_btn);

void allhero_btn::Execute(int eventCode, const Message& message) {
    if (eventCode != HeroEvent::hideherotips) return;
    const auto* hero = message.as<HeroPtr>(eventCode);
    if (hero && *hero != thishero && isopen) getclick();
}

bool allhero_btn::onPointerDown(const PointerEvent&) {
    if (type == kRoster) moveFace({0, 0});
    if (!rested_) getclick();
    return true;
}

void allhero_btn::onPointerUp(const PointerEvent&) {
    if (type == kRoster) moveFace({-5, 15});
    if (!rested_) getclick();
}

void allhero_btn::onPointerEnter(const PointerEvent& event) {
    if (!event.dragged) resting_ = run(openOnRest());
}

void allhero_btn::onPointerExit(const PointerEvent&) {
    resting_.cancel();
    // The flag is cleared even if the card is already closed, since another hero's card may have
    // opened meanwhile; without the isopen test the toggle would then reopen this one.
    if (std::exchange(rested_, false) && isopen) getclick();
}

Sequence allhero_btn::openOnRest() {
    co_await wait(Pointer::kRestSeconds, Clock::Real);
    rested_ = true;
    if (!isopen) getclick();
}

void allhero_btn::moveFace(Vec2 at) {
    if (Object* face = object().find("cards")) face->rect.position = at;
}

void allhero_btn::getclick() {
    Object* face = object().find("cards");
    Object* buttons = object().find("buttons");
    Object* shadows = object().find("shadows");
    if (isopen) {
        if (buttons) buttons->setActive(false);
        resize(object(), kClosedSize);
        if (face) face->scale = Vec3::all(1), face->rect.position = {0, 0};
        if (shadows) shadows->setActive(false);
        isopen = false;
        return;
    }
    if (buttons) buttons->setActive(true);
    // Sent while isopen is still false, and with this hero, so this card's own Execute ignores it
    // and only other heroes' cards fold.
    Dispatch(AreaCode::UI, HeroEvent::hideherotips, thishero);
    resize(object(), kOpenSize);
    if (face) face->scale = {1.2f, 1.2f, 1};
    if (type == kRoster || type == kMayBuy) {
        if (face) face->rect.position = {-5, 15};
        if (shadows) shadows->setActive(true);
    }
    isopen = true;
}

void allhero_btn::opendetail() {
    Dispatch(AreaCode::UI, UIEvent::openHdetail, thishero);
    allhero::Instance->gb();
}

void allhero_btn::selltohero() { Dispatch(AreaCode::UI, UIEvent::Equipstore_sell, &object()); }

void allhero_btn::cantsell() {
    Object& status = object().at("cards/zhuangtai");
    status.scale = Vec3::all(1);
    tween::punchScale(status, Vec3::all(1.3f), 0.5f).clock(Clock::Real);
}

void allhero_btn::ClickSupport() { Dispatch(AreaCode::UI, UIEvent::ZhiyuanIN, &object()); }

void allhero_btn::Getchosen() {
    Object& chosen = object().at("chosen");
    chosen.setActive(!chosen.activeSelf());
    const float size = chosen.activeSelf() ? 0.9f : 1;
    object().scale = {size, size, 1};
}

void allhero_btn::kaichu() {
    // The card goes only when dismiss reports success; otherwise it stays in place.
    if (Herocontrol::Instance->dismiss(thishero)) object().destroy();
}
