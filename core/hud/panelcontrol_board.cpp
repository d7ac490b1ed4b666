/*
 * Opens the notice board and passes mail on to BQproduce. opentable() shows the board, pauses play
 * under it and sends the tutorial steps that suit the current event lists. The board must be
 * active before pause(), which refuses a hidden panel.
 */
#include "core/day/daycontrol.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "quests/board/BQproduce.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

namespace {

// The test for an empty list has to come first, since list[0] does not exist then.
bool firstActive(const std::vector<EventPtr>& list) { return !list.empty() && list[0]->isactive; }

}  // namespace

void panelcontrol::opentable() {
    Object& board = object().at("prepare");
    board.setActive(true);
    pause(board);
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    Dispatch(AreaCode::UI, UIEvent::imptalk, 328);

    const Eventcontrol& events = *Eventcontrol::Instance;
    if (daycontrol::Instance->istutorial) {
        if (!events.eventlist.empty()) Dispatch(AreaCode::UI, UIEvent::showtutorial, 0);
        if (firstActive(events.invetlist)) Dispatch(AreaCode::UI, UIEvent::showtutorial, 2);
        if (firstActive(events.event2list)) Dispatch(AreaCode::UI, UIEvent::showtutorial, 1);
    }
    SaveFile* run = savecontrol::Instance ? savecontrol::Instance->Savefile.get() : nullptr;
    // The step is sent once per save, as the flag is written right after it. Without a save it is
    // not sent, since nothing could remember it.
    if (run && !run->has("tutorial_jj") && !events.jinjieon.empty()) {
        Dispatch(AreaCode::UI, UIEvent::showtutorial, 3);
        run->save("tutorial_jj", true);
    }
}

void panelcontrol::boardCard(int eventCode, const Message& message) {
    if (!BQproduce::Instance) return Log::fault("there is no notice board for the mail");
    if (eventCode == UIEvent::scnote) return BQproduce::Instance->chongzhi();
    if (const auto* event = message.as<EventPtr>(eventCode)) BQproduce::Instance->scbianqian(*event);
}
