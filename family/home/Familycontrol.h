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
    int fanum = 0;
    int jingli = 10;  // Energy.
    std::map<int, std::vector<int>> HXstory;
    bool ispianguo = false;
    int JDnum = 0;
    platform::OrderedMap<int, std::array<int, 2>> allplayeritem;  // {count, total cost}.
    platform::OrderedMap<int, std::array<int, 3>> itemlatprice;   // {today, yesterday, base}.
    // Cities whose goods get dearer, and cheaper, at the next pricing.
    std::vector<int> Goodpriceup, Goodpricedown;

    static std::string getGoodsname(const std::vector<int>& goods);

private:
    void onCreate() override { Instance = this; }
};
