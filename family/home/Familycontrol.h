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
    static int band(int need) { return need / 30; }

private:
    void onCreate() override;
    void onStart() override;
    void needchange(FamilyMB& ff, int& need, int aa, int fallText, int ending);
    void randomevent();
};
