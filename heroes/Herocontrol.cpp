/*
 * Keeps the lists of hired heroes and moves them through the days, mostly on messages that reach
 * Execute. The end of a day stores the accepted applicants; the next start of day puts them on the
 * roster, along with those who leave the hospital. Satisfaction changes go through manyichange,
 * which can take a hero off every list, so loops that may reach it walk a copy. Marks set by
 * mydabiaoji wait until settleMarks turns them into satisfaction, and ready2jy must have run
 * before awardExperience gives a hero anything.
 */
#include "heroes/Herocontrol.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/draw/render_target.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "quests/party/xsresult.h"
#include "story/runtime/triggers.h"
#include "tavern/floor/Heroinstl.h"

using namespace platform;

REGISTER_BEHAVIOUR(Herocontrol);

namespace {

void flag(const HeroPtr& hero) { MsgCenter::Dispatch(AreaCode::UI, UIEvent::heroicontishi, hero); }

void addResultLine(const HeroPtr& hero, const std::string& line) {
    // Without a current party the line is dropped.
    if (const PartyPtr& party = xsresult::Instance->thisbd) party->HresultAdd(hero, line);
}

// Returns a reversed copy, so the caller may remove heroes from the original list while looping.
Heroes lastFirst(const Heroes& heroes) { return {heroes.rbegin(), heroes.rend()}; }

}  // namespace

void Herocontrol::onCreate() {
    Bind({UIEvent::dayover2, UIEvent::herochat, HeroEvent::manyichange, HeroEvent::jychange,
          HeroEvent::nolining, HeroEvent::heroremove, UIEvent::newdayrdy, UIEvent::startnewturn});
    Instance = this;
    int text = 1123;
    // Text numbers run on without a gap while status 3 does not exist, so status 2 gets 1125 and
    // status 4 gets 1126. A new status needs its text in the same order.
    for (int status : {0, 1, 2, 4, 5, 6, 7, 8, 9}) zhuangtaidic[status] = gamedata::getuitext(text++);
}

void Herocontrol::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::dayover2:
            // An empty message means that no applicant was accepted.
            if (message.empty()) return endDay({});
            if (const auto* accepted = message.as<Heroes>(eventCode)) endDay(*accepted);
            return;
        case UIEvent::newdayrdy:
            return startDay();
        case UIEvent::startnewturn:
            return startRun();
        case UIEvent::herochat:
        case HeroEvent::nolining:
            if (const auto* hero = message.as<HeroPtr>(eventCode)) {
                joinChatPool(*hero);
                removeFirst(herolining, *hero);
            }
            return;
        case HeroEvent::heroremove:
            // The islining flag tells which of the two waiting lists holds him.
            if (const auto* hero = message.as<HeroPtr>(eventCode))
                removeFirst((*hero)->islining ? herolining : heronochat, *hero);
            return;
        case HeroEvent::manyichange:
            // A bare key settles a mark from any bounty; a key paired with a bounty settles only
            // marks from that one.
            if (message.holds<std::string>())
                return settleMarks(*message.as<std::string>(eventCode), nullptr);
            if (const auto* mark = message.as<MarkFor>(eventCode)) settleMarks(mark->first, mark->second);
            return;
        case HeroEvent::jychange:
            if (const int* level = message.as<int>(eventCode)) awardExperience(*level);
            return;
    }
}

void Herocontrol::endDay(const Heroes& accepted) {
    // Today's flag becomes yesterday's and is cleared in one step, ready for the new day.
    for (const HeroPtr& hero : heroincity) hero->yesterdaywork = std::exchange(hero->istodaywork, false);
    herobuyed = accepted;
    monthgonehero.clear();
    buyherotimedown();
}

void Herocontrol::startDay() {
    // First, or it would stop those who set out from the hospital.
    if (gamedata::day >= 2) Heroinstl::Instance->stopAll();
    for (const HeroPtr& hero : lastFirst(herohospital)) {
        // The injured count down from 2, those who rest from 100.
        const int daysLeft = hero->hospitaltime--;
        // This is the count before the decrement, so both kinds come back on the second morning: 2
        // then 1, or 100 then 99.
        if (daysLeft != 99 && daysLeft != 1) continue;
        heroincity.push_back(hero);
        joinChatPool(hero);
        removeFirst(herohospital, hero);
        hero->istodaywork = false;
        Dispatch(AreaCode::hero, HeroEvent::backfromtask, hero);
        Dispatch(AreaCode::UI, UIEvent::awarminder, hero->name + gamedata::getuitext(43));
    }
    for (const HeroPtr& hero : herobuyed) {
        // A story hero shows among the applicants although he has joined already.
        if (onRoster(hero)) continue;
        heroincity.push_back(hero);
        joinChatPool(hero);
        Dispatch(AreaCode::hero, HeroEvent::inshero, hero);
    }
    if (Eventcontrol::Instance->jieduan >= 1) historynum = 1;
    // The notices wait a little, so by then the returned and the newly hired are in heroincity and
    // can be picked too.
    run(morningNotices(gamedata::day % 3 == 0));
    for (const HeroPtr& hero : heroincity) {
        // Jobs end with the day: whoever still had one can be talked to again.
        if (removeFirst(Herohvjob, hero)) joinChatPool(hero);
    }
}

Sequence Herocontrol::morningNotices(bool windfall) {
    co_await wait(1, Clock::Game);
    if (windfall) facaitishi();
    nomoneytishi();
}

void Herocontrol::nomoneytishi() {
    for (const HeroPtr& hero : heroincity) {
        if (hero->money >= 0) continue;
        hero->AddHistory(Hero::kLoanNote, gamedata::getuitext(1052));
        flag(hero);
    }
}

void Herocontrol::facaitishi() {
    if (heroincity.empty()) return;
    const int windfall = Random::range(400, 1001);
    // The upper bound of range is left out, so the index stays inside the list; an empty list has
    // returned above.
    const HeroPtr hero = heroincity[Random::range(0, count(heroincity))];
    hero->AddHistory(Hero::kPlainNote, replaced(gamedata::getuitext(1180), "%shuliang", windfall));
    hero->money += windfall;
    flag(hero);
}

// The hero is passed by value, so he stays alive here even when leaveUnhappy removes him from the
// lists that held him.
void Herocontrol::manyichange(HeroPtr hero, int num) {
    hero->satisfy += num;
    // Stories get the sum before it is capped: 95 + 10 sends 105, though 100 is what he keeps.
    sendTrigger(StoryEvent::trigger_manyi, hero->npcmark, hero->satisfy);
    // The roster check stops a hero who has already left from leaving, and costing reputation, a
    // second time.
    if (hero->satisfy <= 0 && onRoster(hero)) leaveUnhappy(hero);
    if (hero->satisfy >= 100) {
        hero->satisfy = 100;
        // Once the kind is in historycompleted AddHistory refuses it, so the delight note and its
        // flag come a single time.
        if (hero->AddHistory(Hero::kDelightNote, gamedata::getuitext(1040))) {
            flag(hero);
            hero->historycompleted.push_back(Hero::kDelightNote);
        }
    }
    if (hero->satisfy <= 25) {
        const bool gone = hero->satisfy <= 0;
        hero->AddHistory(gone ? Hero::kPlainNote : Hero::kGrumbleNote,
                         gamedata::getuitext(gone ? 321 : 1041));
        flag(hero);
    }
}

void Herocontrol::leaveUnhappy(const HeroPtr& hero) {
    monthgonehero.push_back({hero->name, "0"});
    for (Heroes* heroes : {&heroincity, &Herohvjob, &herohospital}) removeFirst(*heroes, hero);
    Dispatch(AreaCode::Event, HeroEvent::heroleave, hero);
    Dispatch(AreaCode::hero, HeroEvent::heroleave, hero);
    Dispatch(AreaCode::UI, UIEvent::awarminder,
             replaced(gamedata::getuitext(11), "%post", hero->name) + "   " + gamedata::getuitext(4) + "-3");
    daycontrol::Instance->mingshengchange(-3);
    stopWaiting(hero);
}

bool Herocontrol::dismiss(HeroPtr hero) {
    // Paying comes first, since a refusal must leave the hero and his deals untouched. A level 5
    // hero costs 500.
    if (!daycontrol::Instance->yusuandown(-100 * hero->herolv)) return false;
    XSEvent::Instance->dropDeals(hero);
    Eventcontrol::realdie(hero);
    removeFirst(herohospital, hero);
    stopWaiting(hero);
    return true;
}

void Herocontrol::joinChatPool(const HeroPtr& hero) {
    // Several paths lead here for the same hero, so he is added only if absent; removeFirst would
    // otherwise leave a second entry behind.
    if (!contains(heronochat, hero)) heronochat.push_back(hero);
}

void Herocontrol::stopWaiting(const HeroPtr& hero) {
    // The old value of the flag picks the list, and the flag is cleared at the same time.
    removeFirst(std::exchange(hero->islining, false) ? herolining : heronochat, hero);
}

void Herocontrol::mydabiaoji(const Heroes& heros, const std::string& biaoji, const EventPtr& bounty) {
    for (const HeroPtr& hero : heroincity) {
        if (biaoji == "needpay" && contains(hero->manyibiaoji, biaoji))
            Log::line("此法不通，needpay标记已经冲突了");
    }
    // The loop above only logs; the new mark is added either way, next to those he already holds.
    for (const HeroPtr& hero : heros) hero->manyibiaoji.push_back({biaoji, bounty});
}

void Herocontrol::settleMarks(const std::string& key, const EventPtr& bounty) {
    if (!manyidic.contains(key)) return Log::line("no satisfaction amount for " + key);
    // The three outcomes of payment settle the same mark, while the key itself still picks the
    // amount from manyidic.
    const std::string mark = key == "paysome" || key == "payno" || key == "victory" ? "needpay" : key;
    const auto fits = [&](const SatisfactionMark& held) {
        return held.name == mark && (!bounty || held.bounty == EventRef(bounty));
    };
    for (const HeroPtr& hero : lastFirst(heroincity)) {
        // One call settles one mark per hero, the oldest that fits.
        const auto held = std::ranges::find_if(hero->manyibiaoji, fits);
        if (held == hero->manyibiaoji.end()) continue;
        hero->manyibiaoji.erase(held);
        // Both flags are set, so getzhuangtai will not count him as idle for either day.
        hero->istodaywork = hero->yesterdaywork = true;
        manyichange(hero, manyidic.at(key));
    }
}

void Herocontrol::ready2jy(const Heroes& heros) {
    for (const HeroPtr& hero : heros) hero->rdy2jingyan = true;
}

void Herocontrol::awardExperience(int monsterLevel) {
    const int gain = daycontrol::Instance->istutorial ? 1 : Eventcontrol::getjd(monsterLevel) + 3;
    // A copy, because a level-up changes satisfaction and that can remove a hero from heroincity.
    for (const HeroPtr& hero : Heroes(heroincity)) {
        // The readiness is used up even at the top level, where no experience is given.
        if (!std::exchange(hero->rdy2jingyan, false) || hero->herolv >= Hero::kTopLevel) continue;
        hero->exp += gain;
        addResultLine(hero, gamedata::getuitext(23) + " + " + std::to_string(gain));
        islevelup(hero, 1);
    }
}

void Herocontrol::islevelup(HeroPtr a, int type) {
    constexpr int kPoints = 12, kSanity = 3;
    // Raises one level per call. Level 3 with 24 points has passed 22 and becomes level 4, which
    // then lacks 30 - 24 = 6.
    if (const auto missing = a->expToNextLevel(); !missing || *missing > 0) return;
    sendTrigger(StoryEvent::trigger_herolv, a->npcmark, ++a->herolv);
    Dispatch(AreaCode::hero, HeroEvent::gengxintxt, a);
    manyichange(a, manyidic.at("uplvl"));
    a->SAN += kSanity;
    // Odds for warrior, mage and archer. If 8 of the 12 points go to defence, attack gets the
    // other 4.
    const int defence = a->spreadPoints(kPoints, {66, 40, 30});
    if (type != 1) return;

    const auto gained = [](int text, int amount) {
        return gamedata::getuitext(text) + "+" + std::to_string(amount);
    };
    addResultLine(a, replaced(gamedata::getuitext(115), "%num", a->herolv));
    addResultLine(a, gained(15, manyidic.at("uplvl")));
    addResultLine(a, gained(1049, kPoints - defence) + gained(1050, defence) + gained(1051, kSanity));
}

bool Herocontrol::isHerofree(const HeroPtr& Thero) const {
    return !Thero->gotalking && !contains(Herohvjob, Thero) && !contains(herohospital, Thero) &&
           contains(heroincity, Thero);
}

bool Herocontrol::onRoster(const HeroPtr& hero) const {
    return contains(heroincity, hero) || contains(herohospital, hero);
}

void Herocontrol::luanxu() {
    // Draws from a copy without putting back, so each hero comes up once, in random order. Those
    // already in heronochat keep their place.
    for (Heroes left = heroincity; !left.empty();) {
        const auto next = left.begin() + Random::range(0, count(left));
        joinChatPool(*next);
        left.erase(next);
    }
}

void Herocontrol::buyherotimedown() {
    // Walks a copy, since entries are erased on the way. A hero with 3 days goes to 2, then 1, and
    // is dropped at the third call.
    for (const auto& [hero, days] : OrderedMap(herocanbuy)) {
        if (days == 1) {
            herocanbuy.erase(hero);
        } else {
            --herocanbuy[hero];
        }
    }
}

void Herocontrol::PrepareCapture(int width, int height) {
    // Made once and then kept: later calls with another size still get the first one.
    if (!_sharedRT) _sharedRT = std::make_shared<RenderTarget>(width, height);
}
