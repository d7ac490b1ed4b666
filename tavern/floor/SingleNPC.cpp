/*
 * Runs a single figure on the floor as a state machine over movetype. changetypewalk starts a
 * walk, onFixedUpdate watches for the arrival that belongs to it, and changetypestay ends it.
 * Reaching a queue slot sets ready2talk, the trigger named "talk" then enters the figure in the
 * panel queue, and chatchuli opens the talk that thisnpc's purpose calls for. Reaching the board
 * starts a short sequence that leads to waitcheaking. The queues belong to npcmoveControl and are
 * shared between figures, so a figure has to be erased from them as it moves on.
 */
#include "tavern/floor/SingleNPC.h"

#include "core/hud/panelcontrol.h"
#include "heroes/Hero_topcontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/ui/tweens.h"
#include "quests/board/XSEvent.h"
#include "quests/events/themail.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Diacontrol.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/pointvector.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

REGISTER_BEHAVIOUR(SingleNPC);

namespace {

constexpr Vec3 kCounterSpot{-8.37f, -6.35f, -27.84f};
constexpr Vec3 kBoard{17.8f, -4.6f, -17.2f};

}  // namespace

std::string nameOf(MoveType type) {
    // The names are found by position and must follow the order of MoveType; check is 4 and reads
    // the fifth entry. A new value needs its name added at the same place.
    return std::array{"", "talk", "back", "task", "check", "die", "look"}[static_cast<size_t>(type)];
}

void SingleNPC::onCreate() {
    thisAI = &object().require<NavAgent>();
    // A starting speed. A typed walk replaces it with 5, or with 0.01 for look; a walk of type
    // none keeps whatever was set last.
    thisAI->maxSpeed = static_cast<float>(Random::range(4, 6));
}

void SingleNPC::onStart() {
    // Counts idletime from 0 to 1 over and over, and each finished loop draws a new idle
    // animation.
    tween::value(*this, 0, 1, 1, [this](float time) { idletime = time; }).loops(kForever).onLoop([this] {
        getidle();
    });
}

void SingleNPC::getidle() {
    if (annnimator) animate("specialidle", Random::range(3, 10));
}

void SingleNPC::animate(const std::string& parameter, int value) {
    if (annnimator) annnimator->setInt(parameter, value);
}

singlehero* SingleNPC::heroPart() const { return object().get<singlehero>(); }
HeroPtr SingleNPC::hero() const { return heroPart() ? heroPart()->thishero : nullptr; }
bool SingleNPC::isPostman() const { return !mail.empty() && thisnpc == factioncontrol::Instance->postman(); }

void SingleNPC::changetypewalk(Vec3 target, MoveType type) {
    // Leaving is final: once movetype is die, no later order changes the target.
    if (movetype == MoveType::die) return;
    const HeroPtr self = hero();
    // Only these two walks can be refused, and only by a hero. Orders to a job, a queue slot or
    // the exit go through even when he is busy, and a visitor has no hero to ask.
    if (self && (type == MoveType::check || type == MoveType::back)) {
        const bool working = movetype == MoveType::task || contains(Herocontrol::Instance->Herohvjob, self);
        if (working || movetype == MoveType::talk || self->gotalking) {
            return Log::line(self->name + (working ? "做任务呢不去" : "我聊天或者去死了呢不去") +
                             nameOf(type));
        }
    }
    // Comes before the new walk is set up, as the board callback of an earlier reading could
    // otherwise redirect him halfway.
    stopReading();

    if (type != MoveType::none) thisAI->maxSpeed = type == MoveType::look ? 0.01f : 5;
    if (type == MoveType::task || type == MoveType::check || type == MoveType::talk) clearNameplate();
    // Undoes the unscaled animation that chatchuli switches on for a talk.
    if (annnimator) annnimator->unscaled = false;
    movetype = type;
    thisAI->walkTo(target);
    // changetypestay turned movement off, so a target alone would not get him going.
    thisAI->canMove = true;
    animate("ismove", true);
    animate("normalidle", Random::range(0, 2));
}

void SingleNPC::changetypestay() {
    movetype = MoveType::none;
    animate("ismove", false);
    thisAI->canMove = false;
}

// While he counts as reading, nothing sends him to the board again.
void SingleNPC::stopReading() {
    mySequence.kill();
    std::erase(npcmoveControl::Instance->cheakinghero, hero());
}

void SingleNPC::clearNameplate() {
    if (singlehero* part = heroPart()) part->gxtalks(false, "");
}

bool SingleNPC::arrived(MoveType type, float radius) const {
    // While the path is still pending he does not count as arrived, so a walk just ordered cannot
    // end before its route is there.
    return movetype == type && !thisAI->pathPending() && thisAI->remainingDistance() <= radius;
}

// The arrival steps for talk, back, task and check all call changetypestay, which resets movetype,
// so each runs once per walk.
void SingleNPC::onFixedUpdate() {
    if (realdie) return;  // Gone when this frame ends.
    if (gonowtalk) retryStoryTalk();
    if (movetype == MoveType::die) leave();
    if (ready2talk) unjamQueue();
    if (arrived(MoveType::talk, 0.6f)) reachSlot();
    if (arrived(MoveType::back, 1)) {
        changetypestay();
        if (singlehero* part = heroPart()) part->gengxin();
        clearNameplate();
    }
    if (arrived(MoveType::task, 5)) changetypestay();
    if (arrived(MoveType::check, 1)) reachBoard();
}

void SingleNPC::retryStoryTalk() {
    gonowcd -= Time::get().delta(Clock::Game);
    if (gonowcd > 0) return;
    // The wait starts over before the test below, so a hero who is still busy is asked again 20
    // seconds of game time later.
    gonowcd = 20;
    const HeroPtr self = hero();
    if (!self || !Herocontrol::Instance->isHerofree(self)) return;
    // Cleared so that the story is queued once. His deals and quotes are dropped first, so he does
    // not go into the talk with bounties still open.
    gonowtalk = false;
    XSEvent::Instance->dropDeals(self);
    self->allBaojia.clear();
    queueForStoryTalk();
}

// Needs a hero, which both callers check. Setting gotalking makes changetypewalk refuse the board
// and the floor from here on, and the ids copied to thisnpc are what chatchuli later hands to
// storycontrol.
void SingleNPC::queueForStoryTalk() {
    hero()->gotalking = true;
    npcmoveControl::Instance->activenpcs.push_back(&object());
    thisnpc->chatid = neirongid;
    thisnpc->storynameid = nameid;
    Dispatch(AreaCode::hero, HeroEvent::hnormaltalk, &object());
}

void SingleNPC::leave() {
    // He goes when he comes within 6 of the exit or when dietime runs out, whichever is first, so
    // a blocked path cannot keep him for good.
    dietime -= Time::get().delta(Clock::Game);
    realdie = dietime < 0 || arrived(MoveType::die, 6);
    if (!realdie) return;
    std::erase(Herocontrol::Instance->heroincity, hero());
    Hero_topcontrol::Instance->Xiaohui(object());
    object().destroy();
}

// After a long wait behind others who never arrive, the head of the visitors' queue loses his turn.
void SingleNPC::unjamQueue() {
    npcmoveControl& director = *npcmoveControl::Instance;
    baoditime += Time::kFixedStep;
    // Acts after more than 120 seconds in the slot, and then only if at least two visitors are
    // still walking up and somebody holds a place in the talk line.
    if (baoditime <= 120 || director.Nmoveline.size() < 2 || director.Ntalkline.empty()) return;

    Object* head = director.Ntalkline.front();
    if (head && head != &object()) Log::line(head->name + "排队卡住了");
    Log::line(head == &object() ? "没错就是本人卡住了" : "没错排队第一名消失了");
    // A head that no longer exists cannot be sent away, so leaveQueues gets a null instead.
    head ? director.sendAway(head->require<SingleNPC>()) : director.leaveQueues(nullptr);
}

void SingleNPC::reachSlot() {
    changetypestay();
    baoditime = 0;
    ready2talk = true;
    // He is erased from both walking lines, which saves asking which one he was in; erasing from
    // the other changes nothing.
    std::erase(npcmoveControl::Instance->Nmoveline, &object());
    std::erase(npcmoveControl::Instance->Hmoveline, &object());
    Log::line("排队了" + object().name);
    Dispatch(AreaCode::hero, HeroEvent::autotalkstart, 1);
}

void SingleNPC::reachBoard() {
    changetypestay();
    // He turns to the board from 0.2 to 0.4 seconds and reads at 0.6. The sequence is kept in
    // mySequence so that stopReading can cancel it; cancelled before 0.6, he goes without having
    // read.
    mySequence =
        Tween::chain(*this)
            .insert(0.2f, tween::rotate(object(), {0, yawToward(kBoard - object().worldPosition()), 0}, 0.2f))
            .insertCallback(0.6f, [this] { waitcheaking(); })
            .appendInterval(1.5f);
}

void SingleNPC::onTriggerEnter(Object& other) {
    // Figures that cross the trigger before reaching their own slot are ignored.
    if (other.name != "talk" || !ready2talk) return;
    changetypestay();
    panelcontrol::Instance->enqueue(panelcontrol::chat, Ref(&object()));
}

void SingleNPC::chatchuli() {
    changetypestay();
    thisAI->warp(kCounterSpot);
    object().rotation = {0, -100, 0};
    // He keeps breathing while the talk holds play paused.
    if (annnimator) annnimator->unscaled = true;

    npcmoveControl& director = *npcmoveControl::Instance;
    // Purpose and offer are taken out of the record as they are read, so neither can carry over
    // into his next talk.
    const std::string purpose = std::exchange(thisnpc->purpose, "");
    const EventPtr offer = std::exchange(thisnpc->thisevent, nullptr);
    // A hero's chat is complete in this branch: he leaves the talk line, stops being ready and
    // heads back to the floor after 0.1 seconds. It does not touch nowtalkpeaple.
    if (purpose == "herochat") {
        Dispatch(AreaCode::UI, UIEvent::htalk, hero());
        Dispatch(AreaCode::hero, UIEvent::htalk, 1);
        tween::after(*this, 0.1f, [this] { changetypewalk(Heroinstl::heroplace(), MoveType::back); });
        ready2talk = false;
        std::erase(director.Htaingline, &object());
        return;
    }

    Diacontrol::Instance->nowtalkpeaple = &object();
    if (purpose == "invest") {
        thisnpc->storynameid.clear();
        Dispatch(AreaCode::UI, UIEvent::npcinvest, offer);
    } else if (purpose == "chat" || purpose == "heroasnpc") {
        storycontrol::chatchuli(thisnpc->chatid, thisnpc->storynameid);
        // A plain chat is taken off activenpcs here, while a heroasnpc stays listed.
        if (purpose == "chat") std::erase(director.activenpcs, &object());
    } else {
        // An empty or unknown purpose ends up here and the talk is skipped.
        Diacontrol::Instance->skipTalk();
    }
}

bool SingleNPC::onPointerClick(const PointerEvent&) {
    Log::line("被点击了");
    return true;
}

// Leaves movetype as it is, so this walk has no arrival step of its own in onFixedUpdate.
void SingleNPC::headForMailbox() {
    thisAI->walkTo(pointvector::Instance->getpoint("mailpoint"));
    animate("ismove", true);
}

// One more try, and then the mail gets there without him.
Sequence SingleNPC::resetPP() {
    co_await wait(30, Clock::Engine);
    // Tested after the wait because he may have been sent out in those 30 seconds. If not, he is
    // put back at a birth point, and resetPP2 allows him another 30.
    if (movetype == MoveType::die) co_return;
    thisAI->warp(pointvector::Instance->get1born(3));
    headForMailbox();
    Log::line("信使卡死了");
    run(resetPP2());
}

Sequence SingleNPC::resetPP2() {
    co_await wait(30, Clock::Engine);
    if (movetype == MoveType::die) co_return;
    // The mail is emptied as it is handed over, so it is delivered once, and isPostman turns
    // false.
    themail::Instance->handOver(std::exchange(mail, {}));
    Log::line("信使再次卡死了");
    object().destroy();
}
