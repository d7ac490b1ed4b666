/*
 * Finds out when the working day may end. watchdog() sends noxs whenever its timer passes kasicd,
 * and Execute answers with testEndOfDay(). That first asks workIsPending() about events, stories
 * and figures, then looks at the cards on the board, and offerDayOver() shows the button if
 * neither holds the day.
 */
#include "core/day/daycontrol.h"
#include "core/hud/panelcontrol.h"
#include "platform/ui/tweens.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

namespace {

// With kasicd at 20, twelve firings take more than 240 on the game clock; a gotask message in
// between starts the count again.
constexpr int kFiringsUntilStuck = 12;

// Returns true so that a test can log its reason and answer in one statement.
bool becauseOf(const std::string& reason) {
    Log::line(reason);
    return true;
}

bool workIsPending() {
    const Eventcontrol& events = *Eventcontrol::Instance;
    const storycontrol& stories = *storycontrol::Instance;
    const npcmoveControl& director = *npcmoveControl::Instance;
    const auto& waiting = XSEvent::Instance->xsnotsend;
    if (events.eventnum + events.sreventnum + events.invetnum > 0) return true;
    if (!stories.newst.empty() || !stories.lastst.empty() || !events.eventgo.empty() ||
        !director.activenpcs.empty())
        return true;
    // Two waiting events hold the day whatever their types; a single one does so unless it is a
    // stage advance.
    if (waiting.size() >= 2) return true;
    // A stage advance may wait for another day.
    if (waiting.size() == 1 && waiting[0]->Type != GuardEvent::kStageAdvance)
        return becauseOf("noxs还剩xsnotsend" + waiting[0]->Des);
    if (!events.eventlist.empty())
        return becauseOf("noxs eventlist还有" + std::to_string(events.eventlist.size()));
    for (Object* figure : Heroinstl::Instance->object().children()) {
        const SingleNPC* walker = figure->get<SingleNPC>();
        if (walker && walker->Ismystory) return becauseOf("还有bjtalk呢");
    }
    for (Object* figure : director.object().children()) {
        const SingleNPC* walker = figure->get<SingleNPC>();
        // A figure in MoveType::die can still be a child here, but it no longer holds the day.
        if (walker && walker->movetype != MoveType::die) return becauseOf("noxs 有个npc在");
    }
    return false;
}

// A stage advance may wait for another day.
bool loneStageAdvance(const std::vector<Object*>& cards) {
    const auto* onlyCard = cards.size() == 1 ? cards[0]->get<dragbianqian>() : nullptr;
    // A card without the component or without an event counts as ordinary work, so the result is
    // false.
    return onlyCard && onlyCard->thisbQ && onlyCard->thisbQ->Type == GuardEvent::kStageAdvance;
}

}  // namespace

void panelcontrol::watchdog() {
    kasitime += Time::get().delta(Clock::Game);
    if (kasitime <= kasicd) return;
    kasitime = 0;
    ++kasicishu;
    Dispatch(AreaCode::UI, EventEvent::noxs);
    if (kasicishu < kFiringsUntilStuck) return;
    Log::line("卡死了");
    auto& hunts = Eventcontrol::Instance->eventlist;
    // A hunt left in eventlist keeps workIsPending() true. The count is not reset here, so each
    // further firing drops another one.
    if (!hunts.empty()) hunts.erase(hunts.begin());
}

// The board's cards but its letters and notices, which wait for nobody.
std::vector<Object*> panelcontrol::workCards() {
    auto cards = object().at("prepare/chatbg/notes").children();
    std::erase_if(cards, [](const Object* card) { return card->tag == "tbLnN"; });
    return cards;
}

bool panelcontrol::tableHoldsTheDay() {
    const std::vector<Object*> cards = workCards();
    return !cards.empty() && !loneStageAdvance(cards);
}

void panelcontrol::testEndOfDay() {
    if (workIsPending()) return;
    const std::vector<Object*> cards = workCards();
    const bool tutorial = daycontrol::Instance->istutorial;

    if (cards.empty()) {
        // In the tutorial an empty board offers nothing; there the button comes with a lone stage
        // advance, together with step 5.
        if (!tutorial) offerDayOver();
    } else if (loneStageAdvance(cards)) {
        offerDayOver();
        if (tutorial) Dispatch(AreaCode::UI, UIEvent::showtutorial, 5);
    } else {
        Log::line("桌子上有事件");
    }
}

void panelcontrol::offerDayOver() {
    Object& button = object().at("dayover");
    // noxs can come again while the button is showing, and the animation must not restart.
    if (button.activeSelf()) return;
    button.setActive(true);
    dayover = true;
    tween::scale(button, Vec3::all(0.3f), Vec3::all(1), 0.2f).clock(Clock::Real);
}
