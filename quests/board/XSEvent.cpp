/*
 * Keeps two lists of bounties, those posted and unsettled and those among them still without a
 * party, and moves bounties between them as messages arrive. Posting enters a bounty in both; a
 * party's departure takes it off the waiting list, success ends it, and a loss puts it back to
 * wait. Only waiting bounties age on the board, get quotes from idle heroes and have their cards
 * rebuilt. Heroes hold references to bounties in their own lists, so a bounty that stops waiting
 * must be struck there too. The nonosend flag is worked out from the waiting list by isnosend().
 */
#include "quests/board/XSEvent.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/allhero.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/board/mainxushang.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

REGISTER_BEHAVIOUR(XSEvent);

namespace {

// A hidden note the side chatter leaves: he hopes for the next bounty.
constexpr int kWishNote = 30;
constexpr int kWishGranted = 3;
// Game-clock time that a bounty has waited, counted in timezhangtie.
constexpr float kTutorialHintAt = 12, kPushAt = 18;
// Indexed by the bounty's type, so the order must follow the type numbers up to kStageAdvance.
// Each template needs a mainxushang and the texts "moname" and "monlv".
constexpr const char* kCardTemplates[] = {"UI/XS_ZFH1", "UI/XS_DC", "UI/XS_SRH", "UI/XS_JJ"};

}  // namespace

void XSEvent::fields(Fields& f) { f("bg", bg); }

void XSEvent::onCreate() {
    Instance = this;
    if (!bg) bg = object().find("bg");
    Bind({EventEvent::xsnotproduce, EventEvent::xsproduce, UIEvent::gowork, EventEvent::mingshengchange,
          UIEvent::herochat, EventEvent::sucess, EventEvent::gotask, EventEvent::lose, HeroEvent::heroleave,
          HeroEvent::heroback, EventEvent::boomdc, StoryEvent::back_heroworkout});
}

void XSEvent::Execute(int eventCode, const Message& message) {
    // Both helpers give null when the message carries another type or an empty pointer, so each
    // case tests the result before using it.
    const auto bounty = [&]() -> EventPtr {
        const auto* e = message.as<EventPtr>(eventCode);
        return e ? *e : nullptr;
    };
    const auto hero = [&]() -> HeroPtr {
        const auto* h = message.as<HeroPtr>(eventCode);
        return h ? *h : nullptr;
    };
    switch (eventCode) {
        case EventEvent::xsproduce:
            if (const EventPtr e = bounty()) posting(e);
            break;
        case EventEvent::xsnotproduce:
            if (const EventPtr e = bounty()) {
                removeFirst(xsingEvent, e);
                removeFirst(xsnotsend, e);
                isnosend();
            }
            break;
        case UIEvent::gowork:
            // Without a new or re-priced bounty the cards and quotes are still current. The old
            // cards must go before scmainxs() builds new ones, or each waiting bounty would show
            // twice. gethero() returns early when nobody is in town, and then leaves changedbaojia
            // set, so it is cleared here as well.
            if (!changedbaojia) break;
            gethero();
            killxs();
            scmainxs();
            isnosend();
            changedbaojia = nullptr;
            break;
        case UIEvent::herochat:
            if (const HeroPtr h = hero()) {
                // He joins the candidates of those waiting bounties that are already in his own
                // list, and a repeated chat does not enter him twice.
                for (const EventPtr& e : xsnotsend) {
                    if (contains(h->yxsj, EventRef(e)) && !contains(e->workhero, h)) e->workhero.push_back(h);
                }
            }
            break;
        case EventEvent::sucess:
            // The waiting list needs no change here, because partySent() took the bounty off it
            // when the party left.
            if (const EventPtr e = bounty()) removeFirst(xsingEvent, e);
            gethero();
            break;
        case EventEvent::gotask:
            if (const auto* party = message.as<PartyPtr>(eventCode); party && *party) partySent(**party);
            break;
        case EventEvent::lose:
            // The bounty waits again but never left xsingEvent, so it goes back on one list only.
            // The quotes follow, since gethero() looks only at waiting bounties.
            if (const EventPtr e = bounty(); e && !contains(xsnotsend, e)) xsnotsend.push_back(e);
            isnosend();
            gethero();
            break;
        case HeroEvent::heroleave:
            if (const HeroPtr h = hero()) {
                // With his quotes gone, quote() works out his pay afresh when he is next asked.
                h->allBaojia.clear();
                h->notasktime = 0;
                dropDeals(h);
            }
            break;
        case HeroEvent::heroback:
            gethero();
            break;
        case EventEvent::boomdc:
            if (const EventPtr e = bounty()) {
                removeFirst(xsnotsend, e);
                deducteevent(e);
                isnosend();
            }
            break;
        case StoryEvent::back_heroworkout:
            if (const HeroPtr h = hero()) storyHeroBacksOut(h);
            break;
    }
}

void XSEvent::posting(const EventPtr& e) {
    // A second entry would age the bounty twice a frame and give it two cards.
    if (contains(xsingEvent, e)) return;
    xsingEvent.push_back(e);
    xsnotsend.push_back(e);
    wishes(e);
}

// The first hero who hoped for work gets it if it suits him; those it does not suit find other luck.
void XSEvent::wishes(const EventPtr& e) {
    // Each hero spends at most one wish per posting. One whom the bounty does not suit gets money
    // instead and the search goes on; the first it suits ends it, so heroes after him keep their
    // wishes. A bounty reserved for a story hero suits nobody here, so it turns the wish of every
    // hoping hero in town into money.
    for (const HeroPtr& hero : Herocontrol::Instance->heroincity) {
        const auto wish = std::ranges::find_if(hero->hero_history, [](const Hero::Note& note) {
            return !note->empty() && (*note)[0] == std::to_string(kWishNote);
        });
        if (wish == hero->hero_history.end()) continue;
        hero->hero_history.erase(wish);
        // Levels may differ by up to 6 either way: a level 20 bounty suits heroes from 14 to 26.
        // An investigation also asks for enough SAN.
        const bool fits = !e->reservedForStoryHero() && std::abs(hero->herolv - e->Monlvl) <= 6 &&
                          (e->Type != GuardEvent::kInvestigation || hero->SAN >= e->san);
        if (!fits) {
            const int windfall = Random::range(500, 1500);
            hero->money += windfall;
            hero->AddHistory(Hero::kPlainNote, replaced(gamedata::getuitext(1180), "%shuliang", windfall));
            Dispatch(AreaCode::UI, UIEvent::heroicontishi, hero);
            continue;
        }
        hero->AddHistory(kWishGranted,
                         replaced(gamedata::getuitext(1047), "%sjming", Eventcontrol::backeventname(*e)),
                         e->Id);
        Dispatch(AreaCode::UI, UIEvent::heroicontishi, hero);
        return;
    }
}

void XSEvent::onUpdate() {
    const float dt = Time::get().delta(Clock::Game);
    // A copy: a push may reach a listener that changes the list.
    ticking_.assign(xsnotsend.begin(), xsnotsend.end());
    for (const EventPtr& e : ticking_) {
        if (!e->sendhero) tickBoard(*e, dt);
    }
    // Lets go of the bounties at once but keeps the vector's capacity for the next frame.
    ticking_.clear();
}

// Runs each frame until a hero has been sent, after which sendhero stops this bounty's clock. At
// 12 come the one-time hints, at 18 the push.
void XSEvent::tickBoard(GuardEvent& e, float dt) {
    e.timezhangtie += dt;
    if (e.timezhangtie >= kTutorialHintAt) {
        if (daycontrol::Instance->istutorial && !showedtutorial) {
            if (e.Type == GuardEvent::kSpecialHunt) Dispatch(AreaCode::UI, UIEvent::showtutorial, 10);
            if (e.Type == GuardEvent::kHunt) Dispatch(AreaCode::UI, UIEvent::showtutorial, 9);
            showedtutorial = true;
        }
        if (!std::exchange(showAllherotip, true) && allhero::Instance) allhero::Instance->showtip(true);
    }
    // Returning without setting sendhero means another try next frame, so a push that finds a hero
    // already on his way or nobody free is only delayed.
    if (e.timezhangtie < kPushAt || !npcmoveControl::Instance->cheakinghero.empty()) return;
    const Heroes free = freeHeroes();
    if (free.empty()) return;
    Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, free[Random::range(0, count(free))]);
    e.sendhero = true;
}

Heroes XSEvent::freeHeroes() {
    const Herocontrol& roster = *Herocontrol::Instance;
    Heroes free;
    for (const HeroPtr& hero : roster.heroincity) {
        if (!contains(roster.Herohvjob, hero)) free.push_back(hero);
    }
    return free;
}

// The bounty leaves the waiting list first, so the loop strikes the party's members only from the
// other bounties' candidates. The herochat goes out after the candidate lists are right, and
// isnosend() comes last because it reads the shortened list.
void XSEvent::partySent(const biandui& party) {
    const EventPtr e = party.thisxs;
    if (!e) return;
    removeFirst(xsnotsend, e);
    for (const EventPtr& other : xsnotsend) {
        for (const HeroPtr& hero : party.herocanyu) removeFirst(other->workhero, hero);
    }
    e->workhero.clear();
    Dispatch(AreaCode::UI, UIEvent::herochat, 1);
    deducteevent(e);
    isnosend();
}

void XSEvent::storyHeroBacksOut(const HeroPtr& hero) {
    // Only the first waiting bounty that names him is given up. The caller must rule out a null
    // hero, who would match any bounty without a story hero.
    const auto first = std::ranges::find(xsnotsend, hero, &GuardEvent::storyhero);
    if (first == xsnotsend.end()) return;
    const EventPtr e = *first;
    removeFirst(hero->yxsj, EventRef(e));
    removeFirst(hero->yxnoextra, EventRef(e));
    // From now on heropanding() turns him away from this bounty.
    e->banhero.push_back(hero);
}

// The line is stored before the board is looked for, so it is kept even when no board exists; a
// later line from the same hero replaces it. If the bounty has a card, that card gives a short
// pulse.
void XSEvent::herotalksadd(GuardEvent& eevent, const HeroPtr& hhero, const std::string& talk) {
    eevent.pricetalks[hhero] = talk;
    if (!Instance || !Instance->bg) return;
    for (Object* card : Instance->bg->children()) {
        const mainxushang* shown = card->get<mainxushang>();
        if (!shown || shown->thisxs.get() != &eevent) continue;
        tween::scale(*card, Vec3::all(1.12f), Vec3::all(1), 0.25f);
        return;
    }
}

void XSEvent::dropDeals(const HeroPtr& hero) {
    for (const EventPtr& bounty : xsnotsend) {
        bounty->dealheros.erase(hero);
        bounty->pricetalks.erase(hero);
    }
}

// Heroes who are talking or on a job are passed over, and a reserved bounty is quoted only by its
// story hero.
void XSEvent::gethero() {
    const Herocontrol& roster = *Herocontrol::Instance;
    if (xsnotsend.empty() || roster.heroincity.empty()) return;
    for (const HeroPtr& hero : roster.heroincity) {
        if (hero->gotalking || contains(roster.Herohvjob, hero)) continue;
        hero->getzhuangtai();
        for (const EventPtr& bounty : xsnotsend) {
            if (!bounty->reservedForStoryHero() || bounty->storyhero == hero) quote(hero, bounty);
        }
    }
    // The exchange empties changedbaojia before any hero is called, so a listener that comes back
    // here does not call them again. The pointer it returns keeps the bounty alive until the call
    // ends.
    if (changedbaojia) callHeroesTo(*std::exchange(changedbaojia, nullptr));
}

// The first meeting only records the offer seen, his asking price and his lowest price: with a pay
// of 100, a price_fixed of 1.2 and a fixEwai of 1, he asks 120. Later calls react only to a
// changed offer, and not once he has a deal.
void XSEvent::quote(const HeroPtr& hero, const EventPtr& bounty) {
    const float offer = bounty->thisBaojia;
    if (!hero->allBaojia.contains(bounty)) {
        const float pay = hero->getpay(*bounty);
        hero->allBaojia[bounty] = {offer, hero->price_fixed * pay * hero->fixEwai,
                                   hero->price_lowest * pay * hero->lowEwai};
        removeFirst(hero->hastalk, bounty);
        return;
    }
    Quote& known = hero->allBaojia[bounty];
    if (bounty->dealheros.contains(hero) || static_cast<int>(known.seen) == bounty->thisBaojia) return;
    // Noted even when the offer is still too low, so that the same price is not weighed again on
    // the next call.
    known.seen = offer;
    removeFirst(hero->hastalk, bounty);
    // The asking price loses its fraction here: at 120.7 an offer of 120 is enough to bring him to
    // the board.
    if (bounty->thisBaojia < static_cast<int>(known.ask)) return;
    dengpaoHero(hero);
    npcmoveControl::Instance->callToBoard(hero);
}

// Calls every idle hero of exactly the bounty's level who is not talking and has no deal for it.
// If there is none, one hero without a job is picked at random, whatever his level and even if he
// is talking. The names are gathered before any message goes out, so a listener that changes the
// roster cannot upset the loop.
void XSEvent::callHeroesTo(const GuardEvent& bounty) {
    const Herocontrol& roster = *Herocontrol::Instance;
    Heroes athome, called;
    for (const HeroPtr& hero : roster.heroincity) {
        if (contains(roster.Herohvjob, hero)) continue;
        athome.push_back(hero);
        if (!hero->gotalking && hero->herolv == bounty.Monlvl && !bounty.dealheros.contains(hero))
            called.push_back(hero);
    }
    if (called.empty() && !athome.empty()) called = {athome[Random::range(0, count(athome))]};
    for (const HeroPtr& hero : called) Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, hero);
}

// Cards of bounties with a party out are spared, because scmainxs() rebuilds only the waiting ones
// and their progress would be lost.
void XSEvent::killxs() {
    if (!bg) return;
    for (Object* card : bg->children()) {
        const mainxushang* shown = card->get<mainxushang>();
        if (shown && contains(xsnotsend, shown->thisxs)) card->destroy();
    }
}

void XSEvent::scmainxs() {
    if (xsingEvent.empty() || !bg) return;
    for (const EventPtr& e : xsnotsend) {
        // A type outside the known range takes the nearest template instead of reading past the
        // table.
        const int kind = std::clamp(e->Type, 0, GuardEvent::kStageAdvance);
        Object* card = instantiate(kCardTemplates[kind], *bg);
        if (!card) continue;
        mainxushang& shown = card->require<mainxushang>();
        // The bounty must be set before qidong(), which does nothing without one.
        shown.thisxs = e;
        shown.qidong();
        card->at<Text>("moname").text = e->Mon;
        card->at<Text>("monlv").text = "lv." + std::to_string(e->Monlvl);
    }
}

// True when nothing waits, or when the only one waiting is a stage advance; two waiting bounties
// make it false whatever their types. The flag does not follow the list by itself.
void XSEvent::isnosend() {
    Eventcontrol::Instance->nonosend =
        xsnotsend.empty() || (xsnotsend.size() == 1 && xsnotsend[0]->Type == GuardEvent::kStageAdvance);
}

// Heroes who did not have the bounty are left alone. One who loses his last bounty while lining is
// reported under both codes before islining falls, so listeners still find it set.
void XSEvent::deducteevent(const EventPtr& e) {
    for (const HeroPtr& hero : Herocontrol::Instance->heroincity) {
        if (!removeFirst(hero->yxsj, EventRef(e))) continue;
        removeFirst(hero->yxnoextra, EventRef(e));
        if (!hero->yxsj.empty() || !hero->islining) continue;
        Dispatch(AreaCode::hero, HeroEvent::nolining, hero);
        Dispatch(AreaCode::hero, HeroEvent::nolining1, hero);
        hero->islining = false;
    }
}

bool XSEvent::ischat(const HeroPtr& h) const { return contains(Herocontrol::Instance->heronochat, h); }

// A bounty marked "4" or "5" goes to its story hero alone, with no look at occupation or level.
// For others the occupation must be allowed, and then the level must match exactly unless he is
// the story hero.
void XSEvent::heropanding(const EventPtr& e, const HeroPtr& h,
                          const std::function<void(const EventPtr&, const HeroPtr&)>& action) const {
    if (contains(e->banhero, h) || !h->wannawork) return;
    const bool storyOnly = e->specialFirst("4") || e->specialFirst("5");
    const bool suits =
        storyOnly ? e->storyhero == h
                  : contains(e->occlimit, h->occupation) &&
                        ((e->Monlvl == h->herolv && !contains(h->yxsj, EventRef(e))) || e->storyhero == h);
    if (suits) action(e, h);
}

void XSEvent::herolinego(const EventPtr& e, const HeroPtr& h) { h->yxsj.push_back(e); }

// He moves from heronochat to herolining, and all his state is set before the message, so its
// listeners see him already in line.
void XSEvent::heronochatgo(const EventPtr& e, const HeroPtr& h) {
    Herocontrol& roster = *Herocontrol::Instance;
    h->islining = true;
    h->yxsj.push_back(e);
    removeFirst(roster.heronochat, h);
    roster.herolining.push_back(h);
    Dispatch(AreaCode::hero, HeroEvent::hero2talk, h);
}

bool XSEvent::qualifies(const HeroPtr& h) const {
    const Herocontrol& roster = *Herocontrol::Instance;
    if (!contains(roster.heronochat, h) || contains(roster.herolining, h)) return false;
    return std::ranges::any_of(xsnotsend, [&](const EventPtr& e) {
        // Whole-number division: an investigation of level 10 gives 30 / 4 = 7, so a level 7 hero
        // may take it. Other types set no level here.
        return contains(e->occlimit, h->occupation) && !contains(e->workhero, h) &&
               (e->Type != GuardEvent::kInvestigation || h->herolv >= e->Monlvl * 3 / 4);
    });
}

bool XSEvent::mouseenterhero(const HeroPtr& h) const { return qualifies(h); }

// Uses the same test as the hover, so a hero who lights up can also be clicked. Unlike
// heronochatgo() it adds no bounty to his list and sends no message.
bool XSEvent::getclickhero(const HeroPtr& h) {
    if (!qualifies(h)) {
        Log::line("不符合标准");
        return false;
    }
    Herocontrol& roster = *Herocontrol::Instance;
    removeFirst(roster.heronochat, h);
    roster.herolining.push_back(h);
    h->islining = true;
    return true;
}
