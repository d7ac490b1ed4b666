#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/nav/nav_agent.h"
#include "platform/time/tween.h"
#include "platform/world/animator.h"

class singlehero;

enum class MoveType {
    none,   // Standing, or on the way to the counter or the mailbox.
    talk,   // To a queue slot.
    back,   // To a free spot of the floor.
    task,   // Out on a job.
    check,  // To the notice board.
    die,    // Out for good; no other walk follows.
    look,
};
std::string nameOf(MoveType type);

// Every figure on the floor. It walks where the director sends it and reports its arrival; a hero also
// reads the board (SingleNPC_board.cpp).
class SingleNPC : public HeroBase {
public:
    NpcPtr thisnpc;
    bool Ismystory = false;  // He has a story to tell once he has read the board.
    bool gonowtalk = false;  // He has a story to tell once he is free.
    float gonowcd = 20;
    platform::Ref<platform::NavAgent> thisAI;
    float idletime = 0;
    float baoditime = 0;    // Engine seconds since he reached his slot.
    std::string neirongid;  // The statement and story of that talk.
    Strings nameid;
    std::vector<Strings> mail;
    platform::Ref<platform::Animator> annnimator;
    float dietime = 10;
    bool realdie = false;
    bool ready2talk = false;  // He has reached his slot and may be called.
    MoveType movetype = MoveType::none;
    platform::Tween mySequence;

    HeroPtr hero() const;    // Null for a visitor.
    bool isPostman() const;  // On his round, not just visiting.

    // A hero who is busy refuses to go to the board or back to the floor.
    void changetypewalk(platform::Vec3 target, MoveType type);
    void changetypestay();
    // Gives up a reading of the board, whether he is there yet or not.
    void stopReading();
    // The HUD has served him, and paused play for his talk.
    void chatchuli();
    void waitcheaking();

    void headForMailbox();
    platform::Sequence resetPP();
    platform::Sequence resetPP2();
    void animate(const std::string& parameter, int value);

    bool onPointerClick(const platform::PointerEvent&) override;
    void onTriggerEnter(platform::Object& other) override;

private:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

    singlehero* heroPart() const;
    void getidle();
    bool arrived(MoveType type, float radius) const;
    void retryStoryTalk();
    void queueForStoryTalk();
    void leave();
    void unjamQueue();
    void reachSlot();
    void reachBoard();
    void clearNameplate();
    std::string acceptBounties(const HeroPtr& reader);
    std::string bargain(const HeroPtr& reader, const EventPtr& bounty);
};
