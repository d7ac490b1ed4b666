/*
 * Runs the clocks of the events and decides when the next one goes out. onUpdate counts eventcd
 * down and calls release, which fills a slot with a hunt, an investigation, a special hunt or a
 * story; all but stories travel as mail, and themail makes them active on delivery. From then on
 * boomtime runs towards expiry. partySent takes an event out of its waiting list and puts the
 * party into eventgo, where hunttime runs until the party is settled. Receivers may change these
 * lists during a dispatch, so the loops hold copies of the pointers and remove by value.
 */
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "family/fishing/goingfishing.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

struct Chatter {
    int type, text;
};
constexpr Chatter kChatter[] = {{2, 1018}, {30, 1047}, {4, 1025}, {7, 1048}};

void mail(int id) {
    MsgCenter::Dispatch(AreaCode::UI, UIEvent::mailadd, Strings{"event", std::to_string(id)});
}

void clearStoryMark(const GuardEvent& event) {
    if (event.storyhero) event.storyhero->clearMYstory();
}

// "0" and "no" both mean that nothing follows. A true answer also promises that parseInt succeeds,
// which tickInvestigations relies on when it dereferences the result.
bool isEventId(const std::string& item) { return item != "0" && item != "no" && parseInt(item).has_value(); }

}  // namespace

void Eventcontrol::onUpdate() {
    const float dt = Time::get().delta(Clock::Game);
    // With nonosend set the wait passes three times as fast: an eventcd of 6 is gone after 2
    // seconds of game time. The expiry and party clocks below still get the plain dt.
    eventcd -= nonosend ? dt * 3 : dt;

    if (eventcd <= 0) release();

    // Pulling in a fish only postpones results. The clocks go on in the tick methods, and whatever
    // came due meanwhile expires or is settled on the first frame afterwards.
    const bool pulling = goingfishing::Instance && goingfishing::Instance->nowstate == "pulling";
    tickInvestigations(dt, pulling);
    tickSpecialHunts(dt, pulling);
    tickHunts(dt, pulling);
    tickParties(dt, pulling);
}

// Odd slots belong to stories while any are queued. With s = 2, E = 3, I = 0 and S = 1, rolls of 6
// to 9 out of 0 to 9 pick the special hunt, 40 percent, and the others the hunt. Special hunts
// have to wait until no investigation is left. Slot 0 is a hunt even when only quests remain;
// release then sends nothing and just moves the counter on.
Eventcontrol::Slot Eventcontrol::chooseSlot() const {
    const storycontrol& stories = *storycontrol::Instance;
    const int s = scedEventstory, E = eventnum, I = invetnum, S = sreventnum;
    const size_t Q = stories.lastst.size() + stories.newst.size();
    const Slot quest = I > 0 ? Slot::investigation : Slot::specialHunt;
    if (s % 2 == 1 && Q > 0) return Slot::story;
    if (E + I + S == 0) return Q > 0 ? Slot::story : Slot::exhausted;
    if (s == 0 || I + S == 0) return Slot::hunt;
    if (E == 0) return quest;
    return Random::inclusive(0, 9) >= 6 ? quest : Slot::hunt;
}

void Eventcontrol::release() {
    const Slot slot = chooseSlot();
    sideChatter();
    // Set before the switch, because the story and exhausted cases may replace it with waits of
    // their own.
    eventcd = Random::real(gamedata::storycdmin, gamedata::storycdmax);

    switch (slot) {
        case Slot::hunt:
            if (eventnum > count(eventlist)) {
                // Only a hand-made list gets here; a slot without its hunt would never come round again.
                Log::line("no hunt " + std::to_string(eventnum) + " to release");
                eventnum = count(eventlist);
                break;
            }
            // eventnum is both the number of hunts still to send and the position of the next one:
            // at 3, index 2 goes out and 2 are left.
            if (eventnum > 0) {
                GuardEvent& hunt = *eventlist[static_cast<size_t>(eventnum - 1)];
                hunt.thisyusuan = daycontrol::addrule(hunt.Monlvl);
                mail(hunt.Id);
                --eventnum;
            }
            ++scedEventstory;
            break;
        case Slot::investigation:
            acdiaocha();
            ++scedEventstory;
            break;
        case Slot::specialHunt:
            acsrhunt();
            ++scedEventstory;
            break;
        case Slot::story: {
            storycontrol& stories = *storycontrol::Instance;
            stories.ActiveStory();
            // A story that sets isgoon is continued after 5 seconds. The flag is used up, and the
            // slot number stays as it is, so an odd slot remains the stories' turn.
            if (std::exchange(stories.isgoon, false)) {
                eventcd = 5;
            } else {
                ++scedEventstory;
            }
            break;
        }
        case Slot::exhausted:
            eventcd = 6;
            sreventnum = 0;
            Dispatch(AreaCode::UI, EventEvent::noxs, 1);
            break;
    }
}

// Adds a line to the history of a random hero in town, for as long as historynum lasts. Rolls of 0
// to 3 out of 0 to 9 let it through, 40 percent, and slot 3 needs no roll. One unit is spent even
// when the town turns out to be empty. Entry 1 of kChatter is added without telling the UI.
void Eventcontrol::sideChatter() {
    Herocontrol& roster = *Herocontrol::Instance;
    if (roster.historynum <= 0) return;
    if (scedEventstory != 3 && Random::inclusive(0, 9) > 3) return;
    --roster.historynum;
    const int k = Random::inclusive(0, 3);
    if (roster.heroincity.empty()) return;
    const HeroPtr hero = roster.heroincity[Random::range(0, count(roster.heroincity))];
    hero->AddHistory(kChatter[k].type, gamedata::getuitext(kChatter[k].text));
    if (k != 1) Dispatch(AreaCode::UI, UIEvent::heroicontishi, hero);
}

// Mails the last event among the first left entries that is not active yet. With left = 3 and
// index 2 already active, index 1 goes out. The min guards against a list that has become shorter
// than the counter, and left drops even when nothing was found, so the slots do run out.
void Eventcontrol::releaseOne(std::vector<EventPtr>& list, int& left) {
    for (int i = std::min(left, count(list)) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)]->isactive) continue;
        mail(list[static_cast<size_t>(i)]->Id);
        break;
    }
    --left;
}

void Eventcontrol::acdiaocha() { releaseOne(invetlist, invetnum); }
void Eventcontrol::acsrhunt() { releaseOne(event2list, sreventnum); }

// Speaks up once per event, which tishile remembers. With a boomcd of 70 and before at 15 the
// notice comes when boomtime reaches 55.
void Eventcontrol::warn(GuardEvent& event, float before) {
    if (event.tishile || event.boomtime < event.boomcd - before) return;
    Dispatch(AreaCode::UI, UIEvent::awarminder, event.Mon + gamedata::getuitext(1179));
    event.tishile = true;
}

void Eventcontrol::tickInvestigations(float dt, bool pulling) {
    for (int i = count(invetlist) - 1; i >= 0; --i) {
        // One dispatch can remove several entries, so the index is checked again before each
        // access instead of trusting the count taken at the start.
        if (i >= count(invetlist)) continue;  // A receiver below took some away.
        const EventPtr event = invetlist[static_cast<size_t>(i)];
        if (!event->isactive) continue;
        event->boomtime += dt;
        warn(*event, 15);
        if (event->boomtime < event->boomcd || pulling) continue;
        for (const auto& [area, code] : {std::pair(AreaCode::UI, EventEvent::boomdc),
                                         {AreaCode::Event, EventEvent::boomdc},
                                         {AreaCode::UI, UIEvent::xsdestroy},
                                         {AreaCode::UI, UIEvent::desTBevent}})
            Dispatch(area, code, event);
        // The story hears of the expiry while its hero still carries the mark; only then is the
        // mark cleared.
        Dispatch(AreaCode::story, StoryEvent::back_boom, event->storynameid);
        clearStoryMark(*event);
        // An investigation left too long can turn into another event: investboom holds its id and,
        // if there is a second cell, the description to use, otherwise "0".
        if (isEventId(event->investboom[0])) {
            const std::string des = event->investboom.size() > 1 ? event->investboom[1] : "0";
            producehunt2(*parseInt(event->investboom[0]), des, {"", ""}, nullptr);
        }
        removeFirst(invetlist, event);
        Dispatch(AreaCode::story, StoryEvent::back_someboom, 1);
    }
}

// Follows the course of tickInvestigations, except that the notice comes 10 seconds ahead and no
// further event grows out of the expiry.
void Eventcontrol::tickSpecialHunts(float dt, bool pulling) {
    for (int i = count(event2list) - 1; i >= 0; --i) {
        if (i >= count(event2list)) continue;
        const EventPtr event = event2list[static_cast<size_t>(i)];
        if (!event->isactive) continue;
        event->boomtime += dt;
        warn(*event, 10);
        if (event->boomtime < event->boomcd || pulling) continue;
        Dispatch(AreaCode::UI, EventEvent::boomdc, event);
        Dispatch(AreaCode::Event, EventEvent::boomdc, event);
        Dispatch(AreaCode::UI, UIEvent::xsdestroy, event);
        Dispatch(AreaCode::story, StoryEvent::back_boom, event->storynameid);
        Dispatch(AreaCode::UI, UIEvent::desTBevent, event);
        clearStoryMark(*event);
        removeFirst(event2list, event);
        Dispatch(AreaCode::story, StoryEvent::back_someboom, 1);
    }
}

// A hunt that is still a note does not expire; its clock runs on all the same.
void Eventcontrol::tickHunts(float dt, bool pulling) {
    for (size_t i = 0; i < eventlist.size();) {
        const EventPtr event = eventlist[i++];
        if (!event->isactive) continue;
        event->boomtime += dt;
        warn(*event, 15);
        if (event->boomtime < event->boomcd || pulling) continue;
        // A hunt listed in xsnotsend is withdrawn, not lost: its agreements are wiped and boomtime
        // starts over, while it stays in eventlist.
        if (contains(XSEvent::Instance->xsnotsend, event)) {
            Dispatch(AreaCode::Event, EventEvent::xsnotproduce, event);
            Dispatch(AreaCode::UI, UIEvent::xsdestroy, event);
            Dispatch(AreaCode::UI, UIEvent::desTBevent, event);
            event->timezhangtie = 0;
            event->sendhero = false;
            event->dealheros.clear();
            Dispatch(AreaCode::UI, EventEvent::boomstring, event);
            daycontrol::Instance->jixiaochange(0);
            event->boomtime = 0;
            Dispatch(AreaCode::story, StoryEvent::back_someboom, 1);
        } else if (!isNoteCard(event)) {
            Log::line("zfhunt已经派遣出去了但依然计算超时");
            removeFirst(eventlist, event);
            // i already points past this hunt, and the removal moved the rest down: after index 2
            // goes, i steps from 3 back to 2. The min keeps it within a list that shrank further.
            i = std::min(i - 1, eventlist.size());
        }
    }
}

// The answer comes from the cards on display, not from the event itself. If the notes object
// cannot be found it is false, and tickHunts then drops an overdue hunt that is not in xsnotsend.
bool Eventcontrol::isNoteCard(const EventPtr& hunt) const {
    Object* notes = panelcontrol::Instance->object().find("prepare/chatbg/notes");
    if (!notes) return false;
    // By index: asked every frame, it must not copy the list.
    for (int i = 0; i < notes->childCount(); ++i) {
        const auto* note = notes->child(i)->get<dragbianqian>();
        if (note && note->thisbQ == hunt) return true;
    }
    return false;
}

void Eventcontrol::tickParties(float dt, bool pulling) {
    for (int i = count(eventgo) - 1; i >= 0; --i) {
        if (i >= count(eventgo)) continue;
        const PartyPtr party = eventgo[static_cast<size_t>(i)];
        GuardEvent* event = party->thisxs.get();
        if (!event) {
            removeFirst(eventgo, party);
            continue;
        }
        event->hunttime += dt;
        if (event->hunttime < event->Timeneed || pulling) continue;
        switch (event->Type) {
            case GuardEvent::kSpecialHunt:
            case GuardEvent::kStageAdvance:
                getresult(party);
                break;
            case GuardEvent::kInvestigation:
                getDCresult(party);
                break;
            case GuardEvent::kHunt:
                if (daycontrol::Instance->istutorial) produceivtletter(3, {"", ""}, nullptr);
                getresult(party);
                break;
        }
        // The party leaves eventgo even if getresult merely opened a fight; getBattleresult later
        // works from the party it is handed and does not need this list.
        removeFirst(eventgo, party);
    }
}

// Skips 30 seconds on every clock but settles nothing itself. A party with Timeneed 40 and
// hunttime 15 stands at 45 afterwards, and the next tickParties finds it due.
void Eventcontrol::dayjump() {
    for (auto* list : {&eventlist, &invetlist, &event2list}) {
        for (const EventPtr& event : *list) event->boomtime += 30;
    }
    for (const PartyPtr& party : eventgo) {
        if (party->thisxs) party->thisxs->hunttime += 30;
    }
}

void Eventcontrol::partySent(const PartyPtr& party) {
    if (!party || !party->thisxs) return;
    const EventPtr& event = party->thisxs;
    // A stage advance stays in jinjieon while its party is away, because getBattleresult looks
    // there to tell whether the stage was won. The other kinds leave their waiting list, which
    // stops their expiry clock.
    if (!jinjieon.empty() && jinjieon[0] == event) {
        eventgo.push_back(party);
        return;
    }
    switch (event->Type) {
        case GuardEvent::kHunt:
            removeFirst(eventlist, event);
            break;
        case GuardEvent::kInvestigation:
            removeFirst(invetlist, event);
            break;
        case GuardEvent::kSpecialHunt:
            removeFirst(event2list, event);
            break;
        default:
            return;
    }
    eventgo.push_back(party);
}

// Compares addresses, so a different event with the same Id does not count.
bool Eventcontrol::eventgocontain(const GuardEvent& xx) const {
    return std::ranges::any_of(eventgo, [&xx](const PartyPtr& party) { return party->thisxs.get() == &xx; });
}
