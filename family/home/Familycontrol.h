#pragma once

#include "core/ground/bus/listeners.h"
#include "family/home/FamilyMB.h"

// The family and the item bag.
class Familycontrol : public FamilyBase {
public:
    static inline platform::Ref<Familycontrol> Instance;

    platform::OrderedMap<std::string, MemberPtr> allmembers;
    platform::OrderedMap<int, Strings> todaySJstory;
    std::map<int, int> heritagedic;
    int havechild = 1;
    bool haspricechange = false;
    int foodeaten = 0;
    int fanum = 0;
    int jingli = 10;  // Energy.
    std::map<int, std::vector<int>> HXstory;
    std::map<std::string, size_t> FSmark;
    bool ispianguo = false;
    int JDnum = 0;
    platform::OrderedMap<int, std::array<int, 2>> allplayeritem;  // {count, total cost}.
    platform::OrderedMap<int, std::array<int, 3>> itemlatprice;   // {today, yesterday, base}.
    // Cities whose goods get dearer, and cheaper, at the next pricing.
    std::vector<int> Goodpriceup, Goodpricedown;
    // The gifts a hero takes, by occupation and by character.
    const std::map<int, std::vector<int>> hero_zhiyeitem{{0, {33, 36}}, {1, {32, 35}}, {2, {31, 34}}};
    const std::map<int, std::vector<int>> hero_Xingeitem{{1, {37, 40}}, {2, {39, 42}}, {3, {38, 41}}};

    // Item bands.
    static constexpr int kLastGoods = 99, kLastMarketItem = 1000, kDriedFish = 9999;
    static constexpr int kTopPrice = 10'000'000;  // As far as a saved price may go.

    void Execute(int eventCode, const Message& message) override;

    void f0scmembers();
    void hungrychange(FamilyMB& ff, int aa);
    void healthchange(FamilyMB& ff, int aa);
    void moodchange(FamilyMB& ff, int aa);
    void hungrychuli(FamilyMB& ff, int aa);
    void eat();
    void hxstoryadd(int day, int xuhao);
    void endchuli(int neirongid);
    platform::Sequence realend(int neirongid);
    void jinglichange(int aa);
    // Each id once: a second filing keeps the first payload.
    void addnote(int id, const Strings& payload = {});
    // The evening's notes: the follow-ups due today and, one evening in two, a family event.
    void eveningnotes();

    // A column of the family notes table, by name; `fallback` while the table lacks it.
    size_t column(const std::string& name, size_t fallback) const;

    static std::string getGoodsname(const std::vector<int>& goods);

    // The item bag (Familycontrol_items.cpp).
    bool useitem(int id);
    bool BuyItem(int id);
    void Buy10item(int id);
    void getitem(int id);
    void useHitem(const HeroPtr& a, int id);
    // Sells one unit at today's price; false when none is held.
    bool sellItem(int id);
    bool holds(int id) const { return allplayeritem.contains(id); }
    int todayPrice(int id) const;
    // Gives every market row without a price its table price.
    void seedPrices();
    // The prices' move of one visit to the market; returns its tips.
    std::string driftPrices();
    static int band(int need) { return need / 30; }

private:
    void onCreate() override;
    void onStart() override;
    void needchange(FamilyMB& ff, int& need, int aa, int fallText, int ending);
    void randomevent();
};
