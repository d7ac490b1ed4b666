/*
 * Drives the imp on the board. Messages arrive in Execute: imptalk opens the speech bubble through
 * say, and the other bound code stores the closing flag. Each frame onUpdate counts towards the
 * next idle pose. The pointer handlers tell the card held in panelcontrol whether it is over the
 * imp, by setting its inimp.
 */
#include "quests/board/map.h"

#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "platform/base/random.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "platform/world/animator.h"
#include "quests/board/dragbianqian.h"

using namespace platform;

REGISTER_BEHAVIOUR(map);

namespace {

constexpr float kPoseBob = 3;

dragbianqian* dragged() {
    Object* card = panelcontrol::Instance ? panelcontrol::Instance->DragingXS.get() : nullptr;
    return card ? card->get<dragbianqian>() : nullptr;
}

}  // namespace

void map::fields(Fields& f) {
    f("impmator", impmator);
    f("TTalk", TTalk);
}

void map::onCreate() { Bind({UIEvent::imptalk, UIEvent::impclose}); }

void map::Execute(int eventCode, const Message& message) {
    if (eventCode == UIEvent::imptalk) {
        if (const int* id = message.as<int>(eventCode)) say(*id);
    } else if (const bool* closing = message.as<bool>(eventCode)) {
        isclosing = *closing;
        if (isclosing) tween::value(*this, 0, 1, 0.1f, [this](float t) { timeCount = t; });
    }
}

// A new line takes over from the one on show. The old pop and the old timer are both stopped
// first; otherwise a line said 2 seconds after another would be hidden after 1 second instead of
// 3.
void map::say(int textId) {
    if (!TTalk) return;
    Tweens::get().kill(*TTalk);
    TTalk->setActive(true);
    TTalk->at<Text>("des").text = gamedata::getuitext(textId);
    tween::scale(*TTalk, Vec3::all(0.6f), Vec3::all(1), 0.2f).clock(Clock::Real);
    // The imp's own timer, so that it dies with the imp; the bubble may go first.
    Tweens::get().kill("imp bubble");
    Ref<Object> bubble = TTalk.get();
    tween::value(*this, 0, 3, 3, [this](float t) { talktime = t; })
        .clock(Clock::Real)
        .id("imp bubble")
        .onComplete([bubble] {
            if (bubble) bubble->setActive(false);
        });
}

// Every 20 frames a new idle pose.
void map::onUpdate() {
    starttime += 0.1f;
    // Twenty float steps of 0.1 may add up to slightly less than 2, so the small margin keeps the
    // change on the 20th frame.
    if (starttime + 1e-4f < endtime) return;
    starttime = 0;
    pose = Random::range(0, kPoses);
    if (impmator) impmator->setInt("type", pose);
    // Centred on the middle pose: pose 0 gives -12, pose 4 gives 0 and pose 8 gives 12.
    if (Object* body = object().find("body"))
        body->rect.position.y = static_cast<float>(pose - kPoses / 2) * kPoseBob;
}

void map::onPointerEnter(const PointerEvent&) {
    if (dragbianqian* card = dragged(); card && isdrag) card->inimp = true;
}

// During a drag only the card's mark is taken back and isdrag stays set, so a card that returns is
// marked again.
void map::onPointerExit(const PointerEvent& event) {
    dragbianqian* card = dragged();
    if (card && event.dragged) {
        card->inimp = false;
    } else if (!event.dragged) {
        isdrag = false;
    }
}
