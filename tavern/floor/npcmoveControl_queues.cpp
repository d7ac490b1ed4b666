/*
 * Runs the two counter queues and the timer that calls from them. gogoline adds a figure and walks
 * it to its slot; startauto arms the timer, onUpdate advances it, and callNext sends the front
 * figure to the talk point and moves the rest up. One run of the timer makes one call, so it has
 * to be armed again for the next.
 */
#include "heroes/Hero.h"
#include "story/runtime/npc.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/pointvector.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

namespace {

// Slot 0 is the marker itself. The visitors' slot 2 lies 2 * (2, 0, -0.5) = (4, 0, -1) from npc1,
// before snapping to walkable ground.
Vec3 slotBehind(const std::string& head, Vec3 step, int slot) {
    return pointvector::snap(pointvector::Instance->getpoint(head) + step * static_cast<float>(slot));
}

void sendToSlot(const npcmoveControl::Line& line, int slot, int type) {
    const Vec3 place = type == npcmoveControl::kVisitorSlots ? npcmoveControl::getNlinevec(slot)
                                                             : npcmoveControl::getHlinevec(slot);
    if (line[slot]) line[slot]->require<SingleNPC>().changetypewalk(place, MoveType::talk);
}

bool isReady(Object& figure) { return figure.require<SingleNPC>().ready2talk; }

}  // namespace

Vec3 npcmoveControl::getNlinevec(int num) { return slotBehind("npc1", {2, 0, -0.5f}, num); }
Vec3 npcmoveControl::getHlinevec(int num) { return slotBehind("hero1", {0.8f, 0, 3}, num); }

void npcmoveControl::gogoline(Object& child, Line& Tline, Line& Mline, const std::string& point,
                              const std::string& purpose, getposition getP) {
    SingleNPC& figure = child.require<SingleNPC>();
    if (figure.thisnpc) figure.thisnpc->purpose = purpose;
    // The slot is the count before he is added: with two waiting he gets slot 2, the third place.
    figure.changetypewalk(Tline.empty() ? pointvector::Instance->getpoint(point) : getP(count(Tline)),
                          MoveType::talk);
    Tline.push_back(&child);
    Mline.push_back(&child);
}

void npcmoveControl::startauto() {
    if (Ntalkline.empty() && Htalkline.empty()) return;
    gototalk = true;
    talktime = 0;
}

// Arms an idle timer but leaves a running one its count, which startauto would set back to zero.
void npcmoveControl::keepCalling() {
    if (!gototalk) startauto();
}

void npcmoveControl::onUpdate() {
    if (!gototalk) return;
    // With talkcd at 3 a busy counter calls after 3 seconds, a quiet one after 0.75.
    talktime += Time::get().delta(Clock::Game) * (isempty ? 4 : 1);
    if (talktime < talkcd) return;
    gototalk = false;
    talktime = 0;
    callNext();
}

// Visitors always go first.
void npcmoveControl::callNext() {
    // Figures that no longer exist must go before front() is dereferenced.
    for (Line* line : {&Ntalkline, &Htalkline}) std::erase(*line, static_cast<Object*>(nullptr));
    const bool visitor = !Ntalkline.empty();
    Line& line = visitor ? Ntalkline : Htalkline;
    if (line.empty()) return;
    Object& head = *line.front();

    if (visitor) Log::line((isReady(head) ? "队伍第一去谈话了" : "很不幸有个npc想对话还没到") + head.name);
    // A visitor still walking up holds back the heroes too, since the queue was chosen before this
    // test.
    if (!isReady(head)) return;
    if (!visitor) {
        Htaingline.push_back(&head);
        isempty = false;
        quietCheck_.cancel();
    }
    moverealtalk(head);
    // Erased before the others move, so that the second in line is now slot 0.
    line.erase(line.begin());
    run(movefrom1(line, visitor ? kVisitorSlots : kHeroSlots));
}

void npcmoveControl::moverealtalk(Object& go) {
    go.require<SingleNPC>().changetypewalk(pointvector::Instance->getpoint("talk"), MoveType::none);
}

Sequence npcmoveControl::movefrom1(Line& line, int npctype) {
    for (int slot = 0; slot < count(line); ++slot) {
        // Each slot sets off 0.4 after the one before, so slot 2 starts at 1.2. The queue can
        // shrink meanwhile, hence the second test of slot.
        co_await wait(0.4f, Clock::Engine);
        if (slot < count(line)) sendToSlot(line, slot, npctype);
    }
}

void npcmoveControl::movefromN(const Line& line, int num, int type) {
    if (line.size() < 3) return Log::line("排队移动出错了");
    for (int slot = num; slot < count(line); ++slot) sendToSlot(line, slot, type);
}

void npcmoveControl::restartQuietCheck() {
    quietCheck_.cancel();
    quietCheck_ = run(emptytalking());
}

Sequence npcmoveControl::emptytalking() {
    // With talkcd at 3 this waits 4, and the called figures are looked at after the wait, not
    // before.
    co_await wait(talkcd + 1, Clock::Engine);
    if (Htaingline.empty() && Ntaingline.empty()) isempty = true;
}

void npcmoveControl::leaveHeroQueue(SingleNPC& figure) {
    Object* body = &figure.object();
    // Taken before the removal, this is afterwards the index of whoever stood behind him. If the
    // third of six leaves, slot is 2 and five remain, so 5 - 2 = 3 have to move up; for one not in
    // the queue the difference is 0.
    const int slot =
        static_cast<int>(std::find(Htalkline.begin(), Htalkline.end(), body) - Htalkline.begin());
    const bool queued = removeFirst(Htalkline, body), called = removeFirst(Htaingline, body);
    removeFirst(Hmoveline, body);
    if (queued || called) {
        returnToFloor(figure);
        // His talk would have started the timer for the next in line.
        keepCalling();
    }
    // One or two behind him can wait for the next call to move up.
    if (count(Htalkline) - slot < 3) return Log::line(" 在谈话移动路上");
    // With a new head the queue moves up one by one; otherwise those behind the gap move at once.
    if (slot == 0) {
        run(movefrom1(Htalkline, kHeroSlots));
    } else {
        movefromN(Htalkline, slot, kHeroSlots);
    }
}

bool npcmoveControl::expects(Object* figure) const {
    return contains(Ntalkline, figure) || contains(Htalkline, figure) || contains(Htaingline, figure) ||
           contains(activenpcs, figure);
}

void npcmoveControl::leaveQueues(Object* figure) {
    for (Line* line : {&activenpcs, &Nmoveline, &Ntaingline}) std::erase(*line, figure);
    if (std::erase(Ntalkline, figure) > 0) run(movefrom1(Ntalkline, kVisitorSlots));
    leaveHeroLines(figure);
}

void npcmoveControl::leaveHeroLines(Object* figure) {
    for (Line* line : {&Hmoveline, &Htaingline}) std::erase(*line, figure);
    if (std::erase(Htalkline, figure) > 0) run(movefrom1(Htalkline, kHeroSlots));
    keepCalling();
}

// He may be standing in the heroes' queue, and cannot hold a place in both.
void npcmoveControl::queueStoryHero(SingleNPC& figure) {
    if (const HeroPtr hero = figure.hero()) hero->ssh->setEnabled(false);
    leaveHeroLines(&figure.object());
    // He has a new place to walk to, and callNext must not take him for arrived.
    figure.ready2talk = false;
    gogoline(figure.object(), Ntalkline, Nmoveline, "npc1", "heroasnpc", getNlinevec);
}
