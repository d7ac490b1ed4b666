#pragma once

#include <functional>

#include "core/ground/bus/listeners.h"

// The event scheduler: the day's events, their release as mail, their expiry and the parties' travel.
// The new day and the producers are in Eventcontrol.cpp, the work of every frame in Eventcontrol_timers.cpp.
class Eventcontrol : public EventBase {
public:
    using Monzhanli = std::function<int()>;
    static constexpr int kStages = 6;

    static inline platform::Ref<Eventcontrol> Instance;

    bool nonosend = true;  // No posted bounty waits for a party: releases come three times as fast.
    Strings eventxianshi{""};
    platform::Ref<platform::Object> heroins;
    bool testbool = false;
    int eventnum = 0, sreventnum = 0,
        invetnum = 0;  // Hunts, special hunts and investigations still to be released today.
    int linshinum = 0;
    int scedEventstory = 0;  // Today's release slots so far.
    int jinjienum = 0;
    bool nojj = true;             // No stage advance is on offer.
    int jieduan = 0;              // The stage, 0 to 5.
    std::vector<int> scguoevent;  // Table rows produced today.
    std::vector<EventPtr> eventlist, event2list, invetlist;
    std::vector<PartyPtr> eventgo;               // The parties that are out.
    std::vector<EventPtr> jinjielist, jinjieon;  // Each stage's advance, and the one on offer.
    std::map<std::string, int> evexcelid;
    std::vector<int> dayzhanli;
    std::array<int, kStages> minzhanli{5, 11, 15, 24, 29, 44}, maxzhanli{6, 14, 19, 31, 38, 56};
    bool istest = false;             // The tutorial run.
    std::vector<int> zhanlijieduan;  // The highest monster level of each stage.
    std::array<int, kStages> invetdaynum{1, 1, 1, 1, 1, 1};
    float eventcd = 999;  // Game seconds to the next release.
    std::vector<int> Todaycity;
    std::vector<int> citylist{152, 153, 154, 155, 157, 158, 159, 160, 161};
    std::map<int, std::vector<int>> citygoods{{152, {106, 107}}, {153, {101, 105}}, {154, {102, 107}},
                                              {155, {101, 104}}, {157, {101, 103}}, {158, {102, 105}},
                                              {159, {103, 105}}, {160, {102, 103}}, {161, {104, 106}}};
    std::map<int, Monzhanli> numdic;

    void Execute(int eventCode, const Message& message) override;

    void excelbiaoji();
    static Strings LoadEvent(int a);
    static std::string backeventname(const GuardEvent& eevent);

    void todayzhanli();
    void scevent();
    void produceinvest();
    // False when no level down to 1 has a row to give.
    bool produce(int monzhanli, int type, std::vector<EventPtr>& list);
    void producejinjie();
    void jjjishu();
    // The stage that a monster level belongs to; 6 above every stage.
    static int getjd(int lv);

    void produceid(int id, const std::string& des, const Strings& storynameid, const HeroPtr& shero);
    void producehunt2(int id, const std::string& des, const Strings& storyname, const HeroPtr& shero);
    void produceivtnotalk(int id, const Strings& storynameid, const HeroPtr& shero);
    void produceivtletter(int id, const Strings& storynameid, const HeroPtr& shero);
    void produceivtid(int id, const Strings& storynameid, const HeroPtr& shero, const NpcPtr& thenpc);

    void acdiaocha();
    void acsrhunt();
    bool eventgocontain(const GuardEvent& xx) const;
    // Gone for good: out of every list the roster keeps.
    static void realdie(const HeroPtr& xx);
    // Off the job list and out of town, into the hospital for a long rest.
    static void herorest(const HeroPtr& xx);

    // The investigation's risk and the hunt's chance of victory, in percent, for these heroes.
    static int DChurtjl(const GuardEvent& a, const Heroes& bb);
    static int vicjl(const GuardEvent& a, const Heroes& bb);
    // The party against the bounty's monster, blow by blow into its fight log; true when the monster fell.
    static bool fightguocheng(const biandui& a);

    // Quest settlement (Eventcontrol_settle.cpp). A party arrives at a hunt, a special hunt or a stage
    // advance, or at an investigation; the battle board, when it has been fought, reports how it went.
    void getresult(const PartyPtr& a);
    void getBattleresult(const PartyPtr& a, bool isvic);
    void getDCresult(const PartyPtr& a);
    void Autofight(const PartyPtr& a);
    static bool isvic(const biandui& a) { return fightguocheng(a); }
    static bool issurvive(const HeroPtr& a, const GuardEvent& b);
    // Two days in hospital, with his lines on the party's result.
    void herohurted(const HeroPtr& xx, biandui& a);
    void circledie(biandui& a);
    void dcheropanding(biandui& a, const Strings& end);

    // The stage as an index into the stage tables, whatever a save has put in `jieduan`.
    int stage() const { return std::clamp(jieduan, 0, kStages - 1); }
    int cap() const { return zhanlijieduan.at(stage()); }

private:
    enum class Slot { hunt, investigation, specialHunt, story, exhausted };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void newDay();
    void cargoOffer();
    EventPtr build(int id, const Strings& storynameid, const HeroPtr& shero);
    void addHunt(const EventPtr& hunt);

    void release();
    Slot chooseSlot() const;
    void sideChatter();
    void releaseOne(std::vector<EventPtr>& list, int& left);
    void tickInvestigations(float dt, bool pulling);
    void tickSpecialHunts(float dt, bool pulling);
    void tickHunts(float dt, bool pulling);
    void tickParties(float dt, bool pulling);
    void warn(GuardEvent& event, float before);
    bool isNoteCard(const EventPtr& hunt) const;
    void dayjump();
    void partySent(const PartyPtr& party);

    void comeHome(const HeroPtr& hero, biandui& a);
    void goneFate(const HeroPtr& hero, biandui& a);
    void battleFate(const HeroPtr& hero, biandui& a);
    void everyoneHome(biandui& a);
    bool awaitsFate(const HeroPtr& hero) const;
    void storyReply(const biandui& a);

    Heroes leftForGood_;  // In the settlement under way.
};
