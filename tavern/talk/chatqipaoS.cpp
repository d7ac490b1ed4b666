/*
 * Gives the short view its own timing, bubbles and endings through the hooks of chatqipao, which
 * still plays the rows. Its automatic endings release the figure at the counter and go straight to
 * closeNow, where the full view would offer a button. closeNow leaves thisdc alone, so autoConfirm
 * can still report it afterwards.
 */
#include "tavern/talk/chatqipaoS.h"

#include "core/ground/bus/codes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/tweens.h"
#include "quests/events/Eventcontrol.h"
#include "tavern/counter/Diacontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(chatqipaoS);

float chatqipaoS::lineWait(int units) const {
    const float length = static_cast<float>(units);
    // Runs from 1 for an empty text towards 6: 25 units give 25 / (5 + 5) + 1 = 3.5.
    return length / (length / 5 + 5) + 1;
}

void chatqipaoS::fillActions() {
    dicff = {
        {"choice1", [this] { Dispatch(AreaCode::story, StoryEvent::ivtreturn, "choice1"), desbtn(); }},
        {"close", [this] { closeNow(); }},
        {"heroPTalk", [this] { heroPdownTalk(); }},
        {"askprice", [this] { askPrice(); }},
    };
}

std::string chatqipaoS::bubbleTemplate(int speaker) const {
    // Only the middle bubble differs; tishiqp names its template itself and does not come through
    // here.
    return speaker == 2 ? "qipaoT" : chatqipao::bubbleTemplate(speaker);
}

void chatqipaoS::placeBubble(Object& bubble, int speaker) {
    auto* row = bubble.get<HorizontalLayout>();
    if (!row) return;
    resize(bubble, {sizeOf(*paper).x - 32, sizeOf(bubble).y});  // The short sheet is the wider one.
    // Room for the picture beside the short panel, on the side away from the speaker.
    if (speaker == 0 || speaker == 3) {
        row->padding[2] = 280;
    } else {
        row->padding[0] = 280;
    }
}

void chatqipaoS::closeHeadView() {
    if (!hview) return;
    tween::scale(*hview, Vec3::all(0.6f), 0.2f).clock(Clock::Real);
    Ref<Object> view = hview;
    tween::after(*hview, 0.4f, [view] {
        if (view) view->setActive(false);
    }).clock(Clock::Real);
}

void chatqipaoS::heroworkout() {
    Dispatch(AreaCode::story, StoryEvent::back_heroworkout, storynameid);
    if (!talkinghero) return;
    Dispatch(AreaCode::Event, StoryEvent::back_heroworkout, talkinghero);
    Dispatch(AreaCode::Event, UIEvent::herochat, talkinghero);
}

void chatqipaoS::autoEnd() {
    releaseSpeaker(false, true, false);
    Diacontrol::Instance->isgannaopen = false;
    closeNow();
}

void chatqipaoS::autoConfirm() {
    releaseSpeaker(false, false, false);
    closeNow();
    // Reported after closing, and emptied first so that it goes out once.
    if (const EventPtr report = std::exchange(thisdc, nullptr)) {
        Eventcontrol::Instance->invetlist.push_back(report);
        Dispatch(AreaCode::UI, UIEvent::investinst, report);
    }
}

// Entries with a cost or a shop item therefore get no button here and end in btnsc's log line.
bool chatqipaoS::takesButton(const std::string&, size_t) const { return false; }

void chatqipaoS::closeNow() {
    Dispatch(AreaCode::UI, UIEvent::herochat, 1);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    clearSheet();
    if (sr) sr->setNormalizedPosition({0, 1});
    object().setActive(false);
}
