#pragma once

#include "heroes/equipment.h"
#include "platform/base/ref.h"
#include "platform/draw/texture.h"

class singlehero;

// An outcome that has yet to move a hero's satisfaction, and the bounty it came from.
struct SatisfactionMark {
    std::string name;
    EventRef bounty;
    bool operator==(const std::string& other) const { return name == other; }
};

// What a hero makes of one bounty's price.
struct Quote {
    float seen = 0;  // The posted price when he last looked.
    float ask = 0;   // Falls toward the floor as time passes.
    float floor = 0;
};

class Hero {
public:
    static constexpr int kWarrior = 0, kMage = 1, kArcher = 2;
    static constexpr int kTopLevel = 14;
    static constexpr int kLongestName = 16;  // Characters; a name must fit on a card and a nameplate.
    // Entry L - 1 is what a new hero of level L starts with, entry L what he needs for the next level.
    static constexpr std::array<int, kTopLevel> jingyan{4,  10, 16, 22, 30,  38,  48,
                                                        58, 70, 82, 94, 108, 122, 999};

    enum Status {
        kPoor = 0,
        kContent = 1,
        kDiscontent = 2,
        kIdleYesterday = 4,
        kBountyAbove = 5,
        kBountyBelow = 6,
        kNearLevelUp = 7,
        kWorkedToday = 8,
        kIdleToday = 9
    };
    enum NoteKind {
        kPlainNote = 0,
        kPriceNote = 1,
        kLoanNote = 5,
        kDelightNote = 6,
        kGrumbleNote = 8,
        kSeenPriceNote = 10
    };
    // {kind, text} or {kind, text, event id}.
    using Note = std::shared_ptr<const Strings>;

    std::string name;
    int ATK = 0, DEF = 0, SAN = 0;
    int money = 0;  // Negative is a debt.
    int herolv = 0;
    int occupation = kWarrior;
    int charactor = 0;  // 1 evil, 2 neutral, 3 good.
    std::vector<int> ability;
    int exp = 0;  // In all; a level-up does not reset it.
    int notasktime = 0;
    float price_fixed = 0, price_lowest = 0,
          price_change = 0;             // Factors of his ask, his floor, his giving way.
    std::vector<int> historycompleted;  // Kinds of note he never gets again.
    platform::Sprite headicon;
    std::vector<Note> hero_history;
    float fixEwai = 1, lowEwai = 1, changEwai = 1;  // What his status does to the three factors.
    std::vector<EventRef> hastalk;                  // Bounties whose price he has already come to talk about.
    platform::OrderedMap<EventRef, Quote> allBaojia;
    std::map<int, int> DengjiDeal;  // His latest deal per monster level.
    platform::Ref<singlehero> ssh;  // His figure.
    int hospitaltime = 0;
    NpcPtr thisnpc;       // The story character he was made from.
    std::string npcmark;  // How stories name him.
    bool wannawork = true;
    platform::Sprite heatex, bodtex;
    std::string modeltype;
    std::vector<int> allzhuangtai;
    bool gotalking = false, islining = false;
    int satisfy = 0;
    bool rdy2jingyan = false;
    bool istodaywork = false, yesterdaywork = true;
    ItemPtr Weapon, Armour;
    std::vector<EventRef> yxsj, yxnoextra;  // Bounties he agreed to, or was talked into, in conversation.
    std::vector<SatisfactionMark> manyibiaoji;

    Hero() = default;
    // Stats and equipment are left to the caller.
    Hero(std::string na, int lv, int ocu, int cha, std::vector<int> abi);
    Hero(std::string na, int lv, int ocu, int cha, std::vector<int> abi, int ex);
    Hero(const Hero&) = delete;

    // Refused, with false, for a kind in historycompleted.
    bool AddHistory(int type, const std::string& des);
    // Replaces the latest note of this kind about this event.
    void AddHistory(int type, const std::string& des, int eventid);
    void removve(int id);
    void removve(const Note& des) { platform::removeFirst(hero_history, des); }

    void getpriceyinzi();
    int getpay(const GuardEvent& x) const;
    // His share of a bounty, as "3/5" and as a part of a price.
    std::string getfencheng(const GuardEvent& xs) const;
    float getfenchengSZ(const GuardEvent& xs, int baojia) const;
    // Works out his status anew: 0 cheaper than usual, 1 usual, 2 dearer.
    int getzhuangtai();
    int getzhuangtai(const GuardEvent& xx);

    void clearMYstory();
    // Takes what the player typed as plain text, without markup, blanks around it or more than
    // kLongestName characters. False, keeping the old name, when nothing is left.
    bool rename(std::string_view typed);

    // Experience still missing; none at the top level.
    std::optional<int> expToNextLevel() const;
    // Warriors, mages and archers lean to defence by these odds. Returns how many points went there.
    int spreadPoints(int points, std::array<int, 3> defenceOdds);
    // Heroes and bounties hold each other, so one side must let go before either can be freed.
    void forgetBounties();

    void fields(platform::Fields& f);

private:
    void begin(std::string na, int lv, int ocu, int cha, std::vector<int> abi);
};
