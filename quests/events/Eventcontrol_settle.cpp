/*
 * Settles a party's errand: who comes home, who is hurt, who leaves, and what the UI, the heroes
 * and the story are told about it. getresult decides some fights outright by special code and asks
 * the UI to open the others; the outright cases and Autofight end in getBattleresult, while
 * investigations go through getDCresult. Both settling methods clear leftForGood_, hand out fates
 * and then dispatch the outcome, with the story's answer last. battleFate, comeHome and herohurted
 * ask awaitsFate before they act, so several rules can be applied in turn and the earliest fate
 * stands.
 */
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/unbuilt.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

}  // namespace

// The codes are tried in this order, so an event with "1" in front and "8" further on is lost, not
// won. Without a deciding code nothing is settled here: the party is passed to the UI with
// FightStart and its heroes keep waiting for a fate.
void Eventcontrol::getresult(const PartyPtr& a) {
    if (!a || !a->thisxs) return;
    GuardEvent& e = *a->thisxs;
    const auto decided = [&](int line, bool won) {
        e.fightdes.push_back(text(line));
        a->isautofight = true;
        getBattleresult(a, won);
    };
    if (e.specialFirst("1")) return decided(1398, false);
    if (e.specialAnywhere("8")) return decided(1398, true);
    if (e.specialFirst("6")) return decided(1399, true);
    Dispatch(AreaCode::UI, UIEvent::FightStart, a);
}

void Eventcontrol::Autofight(const PartyPtr& a) {
    if (!a || !a->thisxs) return;
    a->isautofight = true;
    getBattleresult(a, fightguocheng(*a));
}

void Eventcontrol::getBattleresult(const PartyPtr& a, bool isvic) {
    if (!a || !a->thisxs) return;
    // A copy of the pointer, because the victory branch clears jinjieon and receivers may let go
    // of the event too, while e is still read for the very last dispatch.
    const EventPtr event = a->thisxs;
    GuardEvent& e = *event;
    Herocontrol& roster = *Herocontrol::Instance;
    leftForGood_.clear();

    if (isvic) {
        // The loop runs over a copy of herocanyu, so a receiver that changes the party cannot
        // upset it. With "7" in front each hero rolls for himself: one may come home while the
        // next goes to hospital.
        for (const HeroPtr& hero : Heroes(a->herocanyu)) {
            if (!e.specialFirst("7")) {
                battleFate(hero, *a);
            } else if (awaitsFate(hero)) {
                issurvive(hero, e) ? comeHome(hero, *a) : herohurted(hero, *a);
            }
        }
        daycontrol::Instance->jixiaochange(1);
        // Winning the pending stage advance raises jieduan by one. partySent leaves such an event
        // in jinjieon so that this comparison can still find it.
        if (!jinjieon.empty() && jinjieon[0] == event) {
            nojj = true;
            ++jieduan;
            jinjieon.clear();
        }
        if (daycontrol::Instance->istutorial && e.Type == GuardEvent::kHunt)
            unbuilt("panelcontrol::changeTutitle " + text(1110));
        Dispatch(AreaCode::Event, EventEvent::sucess, event);
        Dispatch(AreaCode::UI, UIEvent::xsdestroy, event);
        roster.mydabiaoji(a->herocanyu, "needpay", event);
        Dispatch(AreaCode::UI, UIEvent::desTBevent, event);
        Dispatch(AreaCode::UI, EventEvent::resultok, a);
        return Dispatch(AreaCode::story, StoryEvent::back_vic, e.storynameid);
    }

    for (const HeroPtr& hero : Heroes(a->herocanyu)) battleFate(hero, *a);
    if (xsresult::Instance && xsresult::Instance->result) xsresult::Instance->result->text = text(206);
    // Both clocks start again from zero; a hunt handed to addHunt below would otherwise carry its
    // used-up times with it.
    e.boomtime = e.hunttime = 0;
    const MarkFor lost{"lose", event};
    switch (e.Type) {
        case GuardEvent::kHunt:
        case GuardEvent::kStageAdvance:
            Dispatch(AreaCode::Event, EventEvent::lose, event);
            if (e.Type == GuardEvent::kHunt) addHunt(event);
            // Each loss weakens the target, rounded down: a def of 100 becomes 75, then 56.
            e.def = e.def * 3 / 4;
            roster.mydabiaoji(a->herocanyu, "lose", event);
            Dispatch(AreaCode::hero, HeroEvent::manyichange, lost);
            Dispatch(AreaCode::UI, EventEvent::lose, event);
            Dispatch(AreaCode::UI, EventEvent::losevent, a);
            break;
        // Even a lost special hunt is closed: it gets no addHunt and no cut in def, and the UI
        // takes it away as after a victory. The party is still marked "lose".
        case GuardEvent::kSpecialHunt:
            Dispatch(AreaCode::UI, UIEvent::xsdestroy, event);
            Dispatch(AreaCode::Event, EventEvent::sucess, event);
            Dispatch(AreaCode::UI, UIEvent::desTBevent, event);
            roster.mydabiaoji(a->herocanyu, "lose", event);
            Dispatch(AreaCode::hero, HeroEvent::manyichange, lost);
            Dispatch(AreaCode::UI, EventEvent::losevent, a);
            break;
        default:
            break;
    }
    Dispatch(AreaCode::story, StoryEvent::back_lose, e.storynameid);
}

// An investigation turns on the hero at the head of the party: his charactor picks the ending and
// his survival roll may decide for everyone. That is why an empty party is turned away at once.
void Eventcontrol::getDCresult(const PartyPtr& a) {
    if (!a || !a->thisxs || a->herocanyu.empty()) return;
    const EventPtr event = a->thisxs;
    GuardEvent& e = *event;
    const HeroPtr first = a->herocanyu[0];
    leftForGood_.clear();

    if (xsresult::Instance) xsresult::Instance->thisbd = a;
    Dispatch(AreaCode::UI, UIEvent::desTBevent, event);
    if (e.specialFirst("3")) circledie(*a);
    if (e.specialAnywhere("13") && first == e.storyhero) {
        realdie(first);
        // Noted at once so that awaitsFate refuses him from here on; a hero off the roster would
        // otherwise pass its second test and be given another fate by the ending.
        leftForGood_.push_back(first);
        a->HresultAdd(first, text(1227));
    }

    const Strings* end = nullptr;
    bool everyoneHurt = false;
    // The first matching branch wins. "9" hurts the party when charactor is 3 and otherwise brings
    // no ending; next, an onlyend other than "no" holds for every charactor. What remains goes by
    // charactor, 1 evil, 2 neutral, 3 good, so 2 reads index 1. A value outside 1 to 3 leaves end
    // null, and no ending is applied.
    if (e.specialFirst("9")) {
        everyoneHurt = first->charactor == 3;
    } else if (e.onlyend[0] != "no") {
        end = &e.onlyend;
    } else if (e.specialFirst("8") && first->charactor == 3) {
        everyoneHurt = true;
    } else if (first->charactor >= 1 && first->charactor <= 3) {
        end = std::array{&e.evil, &e.neutral, &e.good}[static_cast<size_t>(first->charactor - 1)];
    }
    if (everyoneHurt) circledie(*a);
    if (end) dcheropanding(*a, *end);

    Dispatch(AreaCode::Event, EventEvent::sucess, event);
    Dispatch(AreaCode::UI, UIEvent::xsdestroy, event);
    Herocontrol::Instance->mydabiaoji(a->herocanyu, "needpay", event);
    // With "5" the leader is lost and no story records him. Otherwise the running stories that
    // wait on this Id get him as lastdchero before storyReply dispatches to them.
    if (e.specialFirst("5")) {
        realdie(first);
    } else {
        for (storygameobject* running : storycontrol::Instance->running()) {
            if (running->investid == e.Id && running->thisstory) running->thisstory->lastdchero = first;
        }
    }
    Dispatch(AreaCode::UI, UIEvent::diaochaok, a);
    storyReply(*a);
}

// Sends one reply at most. "5" without the story hero in front falls through to back_vic, "2"
// counts as lost when alllv is 4 or less, and "12" without the story hero sends nothing. It reads
// herocanyu[0], so the party must not be empty.
void Eventcontrol::storyReply(const biandui& a) {
    const GuardEvent& e = *a.thisxs;
    const bool storyHeroLeads = a.herocanyu[0] == e.storyhero;
    if (e.specialFirst("5") && storyHeroLeads) {
        Dispatch(AreaCode::story, StoryEvent::back_planget, e.storynameid);
    } else if (e.specialFirst("2") && a.alllv <= 4) {
        Dispatch(AreaCode::story, StoryEvent::back_lose, e.storynameid);
    } else if (!e.specialFirst("12") || storyHeroLeads) {
        Dispatch(AreaCode::story, StoryEvent::back_vic, e.storynameid);
    }
}

// One verdict for the whole party: an ending that starts with "0" brings everyone home, any other
// lets the leader's roll choose between everyoneHome and circledie. "14" replaces both with the
// departure of the story hero, provided he leads and is in heroincity.
void Eventcontrol::dcheropanding(biandui& a, const Strings& end) {
    const GuardEvent& e = *a.thisxs;
    const HeroPtr first = a.herocanyu.at(0);
    Herocontrol& roster = *Herocontrol::Instance;
    if (e.specialAnywhere("14")) {
        if (first != e.storyhero || !contains(roster.heroincity, first)) return;
        for (Heroes* list : {&roster.Herohvjob, &roster.heroincity, &roster.heronochat})
            removeFirst(*list, first);
        Dispatch(AreaCode::hero, HeroEvent::heroleave, first);
        a.HresultAdd(first, replaced(text(11), "%post", first->name));
        return;
    }
    if (cell(end, 0) == "0") return everyoneHome(a);
    issurvive(first, e) ? everyoneHome(a) : circledie(a);
}

// Rolls 1 to 100 against a chance, so 0 never succeeds and 100 always does. For an event two
// levels above the hero, d is 2: charactor 3 has 100 - 50 / 2 = 75, charactor 1 has 20 - 20 = 0,
// the others 60 - 10 = 50. A hero far above the event would pass 100, hence the clamp.
bool Eventcontrol::issurvive(const HeroPtr& a, const GuardEvent& b) {
    const int r = Random::inclusive(1, 100);
    if (b.Type == GuardEvent::kInvestigation) return r <= 100 - DChurtjl(b, {a});
    const int d = b.Monlvl - a->herolv;
    int c = a->charactor == 3 ? 100 - (40 + 5 * d) / 2 : a->charactor == 1 ? 20 - 10 * d : 60 - 5 * d;
    c = std::clamp(c, 0, 100);
    return r <= c;
}

// Fates. A hero the battle board has seen to already (off the job, still ours), or one who has left for
// good in this settlement, gets no other: he would be in two places at once.
bool Eventcontrol::awaitsFate(const HeroPtr& hero) const {
    const Herocontrol& roster = *Herocontrol::Instance;
    if (contains(leftForGood_, hero)) return false;
    return contains(roster.Herohvjob, hero) || !roster.onRoster(hero);
}

// A hero on the job normally stays in heroincity as well. One who is missing from it has no place
// to return to, since comeHome does not put him back there, and so he goes to goneFate.
void Eventcontrol::battleFate(const HeroPtr& hero, biandui& a) {
    if (!awaitsFate(hero)) return;
    if (a.thisxs->specialFirst("3")) return herohurted(hero, a);
    contains(Herocontrol::Instance->heroincity, hero) ? comeHome(hero, a) : goneFate(hero, a);
}

void Eventcontrol::comeHome(const HeroPtr& hero, biandui& a) {
    if (!awaitsFate(hero)) return;
    Herocontrol& roster = *Herocontrol::Instance;
    if (!contains(roster.heronochat, hero)) roster.heronochat.push_back(hero);
    // Taken off the job before the dispatch, so receivers already find him free and a second fate
    // for a hero on the roster stops at awaitsFate.
    removeFirst(roster.Herohvjob, hero);
    Dispatch(AreaCode::hero, HeroEvent::backfromtask, hero);
    a.HresultAdd(hero, hero->name + text(19));
}

void Eventcontrol::everyoneHome(biandui& a) {
    for (const HeroPtr& hero : Heroes(a.herocanyu)) comeHome(hero, a);
}

void Eventcontrol::herohurted(const HeroPtr& xx, biandui& a) {
    // xx may refer to an entry of a list he is removed from below, so a copy is held. The check
    // has to precede those removals, as leaving Herohvjob is what marks a hero as seen to.
    const HeroPtr hero = xx;
    if (!awaitsFate(hero)) return;
    Herocontrol& roster = *Herocontrol::Instance;
    removeFirst(roster.Herohvjob, hero);
    removeFirst(roster.heroincity, hero);
    if (!contains(roster.herohospital, hero)) roster.herohospital.push_back(hero);
    roster.monthgonehero.push_back({hero->name, "1"});
    hero->hospitaltime = 2;
    const Strings parts = split(text(20), "&");
    a.HresultAdd(hero, hero->name + cell(parts, 0));
    a.HresultAdd(hero, cell(parts, 1));
}

void Eventcontrol::circledie(biandui& a) {
    for (const HeroPtr& hero : Heroes(a.herocanyu)) herohurted(hero, a);
}

void Eventcontrol::goneFate(const HeroPtr& hero, biandui& a) {
    removeFirst(Herocontrol::Instance->Herohvjob, hero);
    Dispatch(AreaCode::hero, HeroEvent::heroleave, hero);
    a.HresultAdd(hero, hero->name + text(20));
}
