#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/draw/texture.h"
#include "tavern/floor/SingleNPC.h"

// The floor director: it decides who goes where, and calls the two counter queues
// (npcmoveControl_queues.cpp). Visitors and the postman are its children.
class npcmoveControl : public HeroBase {
public:
    using Figure = platform::Ref<platform::Object>;
    using Line = std::vector<Figure>;
    using getposition = platform::Vec3 (*)(int slot);
    static constexpr int kHeroSlots = 0, kVisitorSlots = 1;

    // Why a story hero was called back to talk.
    struct CallBack {
        StoryPtr story;
        std::string statement;
        Strings storynameid;
    };

    static inline platform::Ref<npcmoveControl> Instance;

    Line activenpcs;  // Came to talk and have not finished.
    std::map<Figure, CallBack> activeshuju;
    bool isempty = true;  // The counter is quiet, and the call timer runs four times as fast.
    bool gototalk = false;
    float talktime = 0, talkcd = 3;
    Line Ntalkline, Htalkline;    // The visitors' queue and the heroes'.
    Line Nmoveline, Hmoveline;    // Those of them still on their way to their first slot.
    Line Ntaingline, Htaingline;  // Called, but not yet talking.
    Heroes cheakinghero;          // Sent to read the board, and not yet done.

    static platform::Vec3 getNlinevec(int num);
    static platform::Vec3 getHlinevec(int num);

    void gogoline(platform::Object& child, Line& Tline, Line& Mline, const std::string& point,
                  const std::string& purpose, getposition getP);
    void startauto();
    static void singlechuli(SingleNPC& one, platform::Vec3 target, MoveType type);
    static void moverealtalk(platform::Object& go);
    platform::Sequence movefrom1(Line& line, int npctype);
    static void movefromN(const Line& line, int num, int type);
    platform::Sequence emptytalking();
    // Run it on the director.
    platform::Sequence backtalkagain(Figure talkinghero);
    void addmail(const Strings& mail);
    SingleNPC* sccharacter(platform::Vec3 pos, const std::string& npctype, const std::string& daxiao,
                           const std::string& age, const platform::Sprite& htex,
                           const platform::Sprite& btext, const NpcPtr& nnpc);

    // Tells a hero to read the board, unless he is at it already.
    void callToBoard(const HeroPtr& hero) const;
    // In a queue, or called from one.
    bool expects(platform::Object* figure) const;
    // Takes a figure out of every queue and lets the others move on.
    void leaveQueues(platform::Object* figure);
    // Its visit is over: a visitor leaves, a hero goes back to the floor.
    void sendAway(SingleNPC& figure);

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
    void onUpdate() override;

    void handleHero(int eventCode, const HeroPtr& hero);
    SingleNPC* bringIn(const NpcPtr& record);
    void bringVisitor(const NpcPtr& record);
    void bringPostman(const Strings& mail);
    void visitorLeaves(SingleNPC& figure);
    void sendToBoard(const HeroPtr& hero, SingleNPC& figure);
    void queueStoryHero(SingleNPC& figure);
    void leaveHeroLines(platform::Object* figure);
    void leaveHeroQueue(SingleNPC& figure);
    static void returnToFloor(SingleNPC& figure);
    void callNext();
    void restartQuietCheck();
    void keepCalling();

    platform::SequenceHandle quietCheck_;
};
