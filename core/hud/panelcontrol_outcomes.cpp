/*
 * Results that pile up while play runs wait in queues, and a fixed-update tick shows them one at a
 * time. The tick looks for the first queue that is not empty, logs its front entry, removes it and
 * passes it to the handler in that queue's row of kQueueRows. The queue's number doubles as its
 * position in AllautoUI and as its row in the table, so the three must stay in the same order. A
 * handler takes what it needs from the Outcome variant and returns quietly if it finds another
 * type there.
 */
#include "core/hud/panelcontrol.h"
#include "family/fishing/goingfishing.h"
#include "quests/battle/FightUI.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "quests/party/biandui.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/SingleNPC.h"

using namespace platform;

namespace {

using Queue = panelcontrol::Queue;
using Outcome = panelcontrol::Outcome;

// A note for the board without the postman: the player finds it there as the board opens.
void newNote(panelcontrol&, Queue, const Outcome& outcome) {
    const auto* event = std::get_if<EventPtr>(&outcome);
    if (!event || !*event) return;
    themail::Instance->showtip({Strings{"event", std::to_string((*event)->Id)}});
    themail::Instance->clicktip();
}

void visitorTalks(panelcontrol&, Queue, const Outcome& outcome) {
    // He may have been sent away while he waited at the counter.
    const auto* figure = std::get_if<Ref<Object>>(&outcome);
    // Both a variant of another type and a reference to an object that is gone end up as a null
    // speaker.
    auto* speaker = figure && *figure ? (*figure)->get<SingleNPC>() : nullptr;
    if (speaker && speaker->ready2talk) speaker->chatchuli();
}

void fight(panelcontrol&, Queue, const Outcome& outcome) {
    const auto* party = std::get_if<PartyPtr>(&outcome);
    if (!party || !*party || !FightUI::Instance) return;
    MsgCenter::Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    FightUI::Instance->BtChushiHua(*party);
}

// One of the result screen's forms (panelcontrol_results.cpp).
template <class Record, void (panelcontrol::*show)(const Record&)>
void result(panelcontrol& hub, Queue, const Outcome& outcome) {
    const auto* record = std::get_if<Record>(&outcome);
    if (record) (hub.*show)(*record);
}

void storyTalks(panelcontrol&, Queue queue, const Outcome& outcome) {
    const auto* talk = std::get_if<QueuedTalk>(&outcome);
    if (!talk) return;
    (queue == panelcontrol::impchat ? storycontrol::impchatchuli : storycontrol::Schatchuli)(
        talk->id, talk->storynameid);
}

// The switchboard of the outcome queues: one row per queue, in the order they are served. Whatever a
// server shows holds play paused until it goes; a server that shows nothing leaves play running.
struct QueueRow {
    const char* name;
    void (*serve)(panelcontrol& hub, Queue queue, const Outcome& outcome);
};
// The row is picked by the queue's value, not by its name, which serves the log alone. A row left
// out at the end would still compile and leave a null serve pointer.
constexpr QueueRow kQueueRows[panelcontrol::kQueues] = {
    {"SCbianqian", newNote},
    {"Battle", fight},
    {"boom", result<EventPtr, &panelcontrol::showExpiry>},
    {"lose", result<PartyPtr, &panelcontrol::showLoss>},
    {"vicDC", result<PartyPtr, &panelcontrol::showInvestigation>},
    {"vicXS", result<PartyPtr, &panelcontrol::showVictory>},
    {"chat", visitorTalks},
    {"impchat", storyTalks},
    {"Schat", storyTalks},
};

void logService(panelcontrol::Queue queue, size_t length, const panelcontrol::Outcome& outcome) {
    // The length is taken before the entry is removed, so it includes the one being served: the
    // first of three victories logs "vicXS3" and then the bounty's Des.
    const std::string name = kQueueRows[queue].name, counted = name + std::to_string(length);
    const auto* party = std::get_if<PartyPtr>(&outcome);
    const GuardEvent* bounty = party ? (*party)->thisxs.get() : nullptr;
    if (!bounty) {
        if (queue != panelcontrol::Schat) Log::line(counted);
    } else if (queue == panelcontrol::Battle) {
        Log::line("开始战斗" + bounty->Mon);
    } else {
        Log::line(queue == panelcontrol::lose ? name + bounty->Mon : counted + bounty->Des);
    }
}

}  // namespace

int panelcontrol::hasresult() const {
    int entries = 0;
    for (const auto& queue : AllautoUI) entries += count(queue);
    return entries;
}

void panelcontrol::onFixedUpdate() {
    opencd -= Time::get().delta(Clock::Game);
    if (opencd <= 0) {
        opencd = 0.01f;
        if (hasresult() > 0) {
            kasicishu = 0;
            // In the tavern the entries stay queued and just the mark lights up; they are served
            // once intavern is false.
            if (intavern) return object().at("buyhero2/new").setActive(true);
            if (nowpuase > 0 || goingfishing::Instance->nowstate == "pulling") return;
            serveNext();
        }
    }
    watchdog();
}

void panelcontrol::serveNext() {
    // Relies on the caller having checked hasresult(): with all queues empty this would be end(),
    // and front() would have nothing to read.
    const auto waiting = std::ranges::find_if(AllautoUI, [](const auto& queue) { return !queue.empty(); });
    const auto queue = static_cast<Queue>(waiting - AllautoUI.begin());
    // A copy, because pop_front() destroys the entry before its handler runs.
    const Outcome outcome = waiting->front();
    logService(queue, waiting->size(), outcome);
    waiting->pop_front();
    serve(queue, outcome);
}

void panelcontrol::serve(Queue queue, const Outcome& outcome) {
    kQueueRows[queue].serve(*this, queue, outcome);
}
