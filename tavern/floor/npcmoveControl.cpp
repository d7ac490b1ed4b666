/*
 * Turns tavern events into walks. Execute unpacks each message, and the handlers build or find the
 * figure, give it a destination with a MoveType and keep the director's lists in step. Figures
 * bound for the counter are handed to gogoline; those that leave go through leaveQueues or
 * visitorLeaves. The lists and the call timer are shared with the queue methods, so a figure that
 * goes has to be taken off them as well as sent walking.
 */
#include "tavern/floor/npcmoveControl.h"

#include "core/ground/tables/table.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "quests/board/XSEvent.h"
#include "quests/events/themail.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/models/modlefactory.h"
#include "tavern/floor/pointvector.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

REGISTER_BEHAVIOUR(npcmoveControl);

namespace {

// Frees the first running story that holds this hero and stops there. A runner can be without a
// story, so that is tested first.
void releaseStoryOf(const HeroPtr& hero) {
    for (const storygameobject* runner : storycontrol::Instance->running()) {
        if (!runner->thisstory || runner->thisstory->storyhero != hero) continue;
        runner->thisstory->storyhero = nullptr;
        return;
    }
}

}  // namespace

void npcmoveControl::onCreate() {
    Instance = this;
    Bind({HeroEvent::messagernote, HeroEvent::npctalk, HeroEvent::npcrealtalk, HeroEvent::npcleave,
          HeroEvent::hnormaltalk, HeroEvent::hero2talk, HeroEvent::hrealtalk, HeroEvent::Heroinsert,
          HeroEvent::herogotask, HeroEvent::nolining1, UIEvent::htalk, HeroEvent::backfromtask,
          HeroEvent::autotalkstart, HeroEvent::heroleave, HeroEvent::hero_cheakboard});
}

// The payload type follows from the event: Strings for mail, an NpcPtr for a new visitor, a Figure
// for npcleave and hnormaltalk, a HeroPtr in the default case. A message without the expected
// payload is dropped.
void npcmoveControl::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case HeroEvent::messagernote:
            if (const auto* mail = message.as<Strings>(eventCode)) bringPostman(*mail);
            return;
        case HeroEvent::npctalk:
            if (const auto* record = message.as<NpcPtr>(eventCode)) bringVisitor(*record);
            return;
        case HeroEvent::npcleave:
            if (const auto* figure = message.as<Figure>(eventCode))
                visitorLeaves((*figure)->require<SingleNPC>());
            return;
        case HeroEvent::hnormaltalk:
            if (const auto* figure = message.as<Figure>(eventCode))
                queueStoryHero((*figure)->require<SingleNPC>());
            return;
        case HeroEvent::autotalkstart:
            keepCalling();
            return restartQuietCheck();
        case UIEvent::htalk:
            return startauto();
        // Both end here, so that they do not reach the hero handler in the default case.
        case HeroEvent::npcrealtalk:
        case HeroEvent::hrealtalk:
            return;
        default:
            if (const auto* hero = message.as<HeroPtr>(eventCode)) handleHero(eventCode, *hero);
    }
}

void npcmoveControl::handleHero(int eventCode, const HeroPtr& hero) {
    // The queues and the story are cleared under heroleave, not under herogotask, so leaving on a
    // task announces both.
    if (eventCode == HeroEvent::herogotask) Dispatch(AreaCode::Event, HeroEvent::heroleave, hero);
    // Done before the test for a figure, so a hero with none on the floor still gives up his
    // story.
    if (eventCode == HeroEvent::heroleave) releaseStoryOf(hero);
    if (!hero->ssh) return;
    SingleNPC& figure = hero->ssh->object().require<SingleNPC>();
    const auto& points = pointvector::Instance->pointvec;

    switch (eventCode) {
        case HeroEvent::hero2talk:
        case HeroEvent::Heroinsert:
            return gogoline(figure.object(), Htalkline, Hmoveline, "hero1", "herochat", getHlinevec);
        case HeroEvent::herogotask:
            figure.changetypewalk(points.at("taskpoint"), MoveType::task);
            return hero->ssh->setEnabled(false);
        case HeroEvent::heroleave:
            figure.changetypewalk(points.at("hdiepoint"), MoveType::die);
            figure.ready2talk = false;
            hero->ssh->setEnabled(false);
            // A story that called him back would wait for his answer for ever.
            if (const auto call = activeshuju.extract(&figure.object());
                call && contains(activenpcs, call.key())) {
                Dispatch(AreaCode::story, StoryEvent::back_refuse, call.mapped().storynameid);
            }
            // Comes last, because it takes him off activenpcs, which the test above still needs.
            return leaveQueues(&figure.object());
        case HeroEvent::nolining1:
            return leaveHeroQueue(figure);
        case HeroEvent::backfromtask:
            singlechuli(figure, Heroinstl::heroplace(), MoveType::back);
            return hero->ssh->setEnabled(true);
        case HeroEvent::hero_cheakboard:
            return sendToBoard(hero, figure);
    }
}

void npcmoveControl::callToBoard(const HeroPtr& hero) const {
    if (!contains(cheakinghero, hero)) Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, hero);
}

// Goes ahead if xsnotsend has entries and he is in heronochat, and if he is not talking, is not in
// Herohvjob and is not on his way out. Otherwise the call is ignored.
void npcmoveControl::sendToBoard(const HeroPtr& hero, SingleNPC& figure) {
    const Herocontrol& roster = *Herocontrol::Instance;
    if (XSEvent::Instance->xsnotsend.empty() || !contains(roster.heronochat, hero)) return;
    if (hero->gotalking || contains(roster.Herohvjob, hero) || figure.movetype == MoveType::die) return;
    // Clears a queue walk first, since a figure still of type talk can refuse a walk to somewhere
    // else.
    figure.movetype = MoveType::none;
    figure.changetypewalk(Heroinstl::boardplace(), MoveType::check);
    cheakinghero.push_back(hero);
}

// Builds a figure as a child of the director. npctype is the model key and daxiao the size as
// text; the result is null if the base model cannot be made.
SingleNPC* npcmoveControl::sccharacter(Vec3 pos, const std::string& npctype, const std::string& daxiao,
                                       const std::string& age, const Sprite& htex, const Sprite& btext,
                                       const NpcPtr& nnpc) {
    Object* body = instantiate("model/npcCha", object(), pos);
    if (!body) return nullptr;
    SingleNPC& figure = body->get<SingleNPC>() ? *body->get<SingleNPC>() : body->add<SingleNPC>();
    // Must be set before scTexmodle, which stores the chosen textures in this record.
    figure.thisnpc = nnpc;
    body->name = "npx";
    body->add<modlefactory>().scTexmodle(npctype, age, htex, btext, "npc");
    const auto size = parseFloat(daxiao);
    // Text that reads as 1.2 gives a scale of 2.5 * 1.2 = 3 on each axis; text that is no number
    // gives a random build.
    body->scale = size ? Vec3::all(modlefactory::kFigureScale * *size) : modlefactory::randomBuild();
    return &figure;
}

SingleNPC* npcmoveControl::bringIn(const NpcPtr& record) {
    const Strings& model = record->modledes;
    return sccharacter(pointvector::Instance->getrandomborn(), cell(model, 0), cell(model, 1), cell(model, 2),
                       record->heatex, record->bodtex, record);
}

void npcmoveControl::bringVisitor(const NpcPtr& record) {
    Log::line("npc模型生成-" + record->name);
    SingleNPC* figure = bringIn(record);
    if (!figure) return;
    figure->object().name = record->post;
    // He stays listed until the visit ends; backtalkagain takes a figure missing from here as
    // done.
    activenpcs.push_back(&figure->object());
    gogoline(figure->object(), Ntalkline, Nmoveline, "npc1", record->purpose, getNlinevec);
}

// With no postman record, or no figure for it, the mail goes straight to themail and does not
// depend on a walk.
void npcmoveControl::bringPostman(const Strings& mail) {
    Log::line("生成信使");
    const NpcPtr record = factioncontrol::Instance->postman();
    SingleNPC* figure = record ? bringIn(record) : nullptr;
    if (!figure) {
        Log::fault("there is no postman, so the mail comes by itself");
        return themail::Instance->handOver({mail});
    }
    if (figure->annnimator) figure->annnimator->setController("model/ani_post");
    record->type = 0;
    figure->mail.push_back(mail);
    figure->run(figure->resetPP());
    figure->object().name = "信使";
    figure->headForMailbox();
    figure->thisAI->maxSpeed = 7;
}

// Gives further mail to a postman already on the floor. The first match takes it, and one on his
// way out is passed over.
void npcmoveControl::addmail(const Strings& mail) {
    for (Object* child : object().children()) {
        auto* figure = child->get<SingleNPC>();
        if (figure && figure->movetype != MoveType::die && figure->isPostman())
            return figure->mail.push_back(mail);
    }
}

void npcmoveControl::singlechuli(SingleNPC& one, Vec3 target, MoveType type) {
    one.changetypewalk(target, type);
    // callNext reads this flag, and a figure walking back must not be taken for one waiting at the
    // counter.
    if (type == MoveType::back) one.ready2talk = false;
}

// A walk to a queue slot would refuse this one, and leave him standing in a queue he is no longer part of.
void npcmoveControl::returnToFloor(SingleNPC& figure) {
    if (figure.movetype == MoveType::talk) figure.changetypestay();
    singlechuli(figure, Heroinstl::heroplace(), MoveType::back);
}

// Ends a visit: the figure walks off to born1 and comes off the lists, the quiet check starts
// over, and startauto gives whoever waits a full count before the next call.
void npcmoveControl::visitorLeaves(SingleNPC& figure) {
    figure.changetypewalk(pointvector::Instance->get1born(1), MoveType::die);
    std::erase(activenpcs, &figure.object());
    std::erase(Ntaingline, &figure.object());
    restartQuietCheck();
    figure.ready2talk = false;
    startauto();
}

// Both kinds leave the queues first. A figure without a hero is a visitor and goes out; a hero has
// his talk flags cleared and answers clicks again, which queueStoryHero had stopped.
void npcmoveControl::sendAway(SingleNPC& figure) {
    leaveQueues(&figure.object());
    const HeroPtr hero = figure.hero();
    if (!hero) return visitorLeaves(figure);
    hero->gotalking = hero->islining = false;
    hero->ssh->setEnabled(true);
    returnToFloor(figure);
    if (Herocontrol::Instance->isHerofree(hero)) Dispatch(AreaCode::hero, HeroEvent::nolining, hero);
    XSEvent::Instance->gethero();
}

// Gives up on a talk that has not ended after 30 seconds. A story that called the hero is answered
// with back_agree here, but with back_refuse when he goes by heroleave.
Sequence npcmoveControl::backtalkagain(Figure talkinghero) {
    co_await wait(30, Clock::Engine);
    // The figure may have gone, or finished, during the wait, so both are tested after it.
    if (!talkinghero || !contains(activenpcs, talkinghero)) co_return;
    SingleNPC& figure = talkinghero->require<SingleNPC>();
    // The extracted node owns its key and value, so storynameid can still be read after sendAway.
    const auto call = activeshuju.extract(talkinghero);
    Log::line(call ? "backtalk卡死了，现在movetype是" + nameOf(figure.movetype)
                   : "active单位30秒不对话滚了" + talkinghero->name);
    sendAway(figure);
    if (!call) co_return;
    figure.thisAI->warp(Heroinstl::heroplace());
    Dispatch(AreaCode::story, StoryEvent::back_agree, call.mapped().storynameid);
}
