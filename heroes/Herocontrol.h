#pragma once

#include "core/ground/bus/listeners.h"
#include "heroes/Hero.h"

namespace platform {
class RenderTarget;
}

// A satisfaction key and the bounty whose marks it settles, for hero code 202.
using MarkFor = std::pair<std::string, EventPtr>;

// The roster. It keeps every list a hero can be in, makes heroes (Herocontrol_generation.cpp) and lowers
// their asking prices (Herocontrol_haggling.cpp).
class Herocontrol : public HeroBase {
public:
    static inline platform::Ref<Herocontrol> Instance;
    static constexpr int kMostHeroes = 10;  // In town and in hospital together.
    static constexpr auto& jingyan = Hero::jingyan;
    // How a new hero is equipped.
    static constexpr int kRandomGear = 1, kStartingGear = 2;

    std::shared_ptr<platform::RenderTarget> _sharedRT;  // For portraits.
    int historynum = 0;                                 // Side chatter still allowed today.
    std::vector<int> scedbianhao;                       // Serial numbers used in names.
    platform::OrderedMap<HeroPtr, int> herocanbuy;      // Hire offers, and the days they stay open.
    std::vector<Strings> monthgonehero;                 // Today's departures: {name, reason}.
    std::vector<NpcPtr> heroneedsc;                     // Characters who become heroes when the day ends.
    Heroes heroincity;                                  // The town, with those away on a job.
    Heroes herohospital;
    Heroes herobuyed;  // Accepted applicants, who join in the morning.
    std::vector<int> chushihero{1, 1, 2, 3, 3};
    Heroes heronochat;  // Free to be called to the counter.
    Heroes herolining;  // In line at the counter.
    Heroes Herohvjob;
    std::map<int, std::string> zhuangtaidic;  // The names of the status codes.
    Heroes heronew;                           // Today's applicants.
    const std::map<std::string, int> manyidic{{"rest", -20}, {"paysome", -30}, {"payno", -50},
                                              {"lose", -5},  {"victory", 5},   {"uplvl", 10}};

    // These take the hero by value, because they may take him out of the list he is passed from.
    // At 0 satisfaction or below he leaves for good.
    void manyichange(HeroPtr hero, int num);
    // At most one level. Type 1 also writes it on the current party's result.
    void islevelup(HeroPtr a, int type);
    // False when the severance pay is refused.
    bool dismiss(HeroPtr hero);

    static void ready2jy(const Heroes& heros);
    // Marked for a bounty, a hero is settled only by a message for that bounty: paying one party must
    // not settle another's.
    void mydabiaoji(const Heroes& heros, const std::string& biaoji, const EventPtr& bounty = nullptr);
    bool isHerofree(const HeroPtr& Thero) const;
    bool onRoster(const HeroPtr& hero) const;
    void nomoneytishi();
    void facaitishi();
    void luanxu();
    void buyherotimedown();
    void PrepareCapture(int width, int height);

    void heroSCwithocc(Heroes& aaa, int lv, int equiptype, int occ);
    void herosc(Heroes& aaa, int lv, int equiptype);
    static std::vector<int> heroab();
    void newhero();
    // He joins the town at once, however full it is. Null when the description makes no sense.
    HeroPtr npcherosc(const std::string& name, const Strings& miaoshu, const NpcPtr& aa);

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
    void onUpdate() override;

    void startRun();
    void startDay();
    void endDay(const Heroes& accepted);
    platform::Sequence morningNotices(bool windfall);
    // Without a bounty, every mark of the key's name.
    void settleMarks(const std::string& key, const EventPtr& bounty);
    void awardExperience(int monsterLevel);
    void joinChatPool(const HeroPtr& hero);
    void stopWaiting(const HeroPtr& hero);
    void leaveUnhappy(const HeroPtr& hero);
};
