#include "core/save/run_keys.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/fishing/goingfishing.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/scene/object_data.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

// A list or map of records with a record missing.
template <class T>
bool hasGaps(const T& value) {
    if constexpr (requires { value.use_count(); }) {
        return !value;
    } else if constexpr (requires { value.second; }) {
        return hasGaps(value.first) || hasGaps(value.second);
    } else if constexpr (std::ranges::range<const T>) {
        return std::ranges::any_of(value, [](const auto& item) { return hasGaps(item); });
    } else {
        return false;
    }
}

template <class T>
RunKey needed(const char* name, T& field) {
    return {name, true, [name, &field](SaveFile& file) { file.save(name, field); },
            [name, &field](SaveFile& file) { return file.load(name, field); },
            [name](SaveFile& file) {
                T scratch{};
                if (!file.load(name, scratch)) return false;
                if (!hasGaps(scratch)) return true;
                file.setAside(std::string(name) + ": a record is missing");
                return false;
            }};
}

template <class T>
RunKey extra(const char* name, T& field) {
    RunKey key = needed(name, field);
    key.required = false;
    return key;
}

// The tavern writes this one itself, the moment it is set.
RunKey blackMarketPath(Tavern& tavern) {
    RunKey key = extra("bmpath", tavern.keeperBMpath);
    key.save = [](SaveFile&) {};
    return key;
}

RunKey runningStories(Object& parent) {
    static constexpr const char* name = "storyGOS";
    return {name, true, [&parent](SaveFile& file) { saveObjects(file, name, parent.children()); },
            [&parent](SaveFile& file) { return loadObjects(file, name, parent); },
            [](SaveFile& file) {
                Object scratch("");
                return loadObjects(file, name, scratch);
            }};
}

}  // namespace

std::vector<RunKey> runKeys() {
    daycontrol& days = *daycontrol::Instance;
    Eventcontrol& events = *Eventcontrol::Instance;
    Herocontrol& roster = *Herocontrol::Instance;
    storycontrol& stories = *storycontrol::Instance;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;
    Tavern& tavern = *Tavern::instance;
    goingfishing& fishing = *goingfishing::Instance;
    return {
        needed("day", gamedata::day),
        needed("yusuan", gamedata::yusuan),
        needed("jixu", gamedata::jixu),
        needed("renmin", gamedata::fanrong),
        needed("yingxiong", gamedata::mingsheng),
        needed("gongting", gamedata::gongting),
        needed("taxpay", gamedata::taxpay),
        needed("joblv", gamedata::joblv),
        needed("dayjixiao", days.dayjixiao),
        needed("foodnum", gamedata::foodnum),
        needed("foodprice", gamedata::foodprice),
        extra("jingli", family.jingli),
        needed("jieduan", events.jieduan),
        needed("jinjieday", gamedata::jinjieday),
        needed("jinjienum", events.jinjienum),

        needed("herocanbuy", roster.herocanbuy),
        needed("heroincity", roster.heroincity),
        needed("herohospital", roster.herohospital),
        extra("herobyed", roster.herobuyed),
        needed("ShopEquip", equipcontrol::instance->ShopEquip),
        needed("PlayerEquip", equipcontrol::instance->PlayerEquip),
        needed("daystory", stories.daystory),
        extra("StoryYicixing", days.StoryYicixing),
        runningStories(stories.object()),

        extra("Zhenglingsced", days.Zhenglingsced),
        needed("fmb", family.allmembers),
        needed("fnum", family.fanum),
        needed("HXstory", family.HXstory),
        needed("heritagedic", family.heritagedic),
        needed("havechild", family.havechild),
        needed("daysj", family.todaySJstory),
        needed("allfaction", factioncontrol::Instance->allfaction),
        extra("nojj", events.nojj),
        extra("foundBM", home.foundBM),
        extra("founddoor", home.founddoor),
        extra("Juedoushi", home.Juedoushi),
        extra("ispianguo", family.ispianguo),
        extra("JDnum", family.JDnum),
        extra("allplayeritem", family.allplayeritem),
        extra("itemlatprice", family.itemlatprice),

        extra("isEquipSc", tavern.isEquipSc),
        extra("JiuPrice", tavern.JiuPrice),
        extra("npcshaogan", tavern.npcshaogan),
        extra("talkedid", tavern.talkedid),
        extra("qiankeend", tavern.qiankeend),
        blackMarketPath(tavern),
        extra("Exincome", gamedata::Exincome),
        extra("jiedai", gamedata::jiedai),
        extra("istaozhaisc", tavern.istaozhaisc),
        extra("isGHheropon", stories.isGHheropon),
        extra("isXSheropon", stories.isXSheropon),
        extra("thisTmainstory", stories.thisTmainstory),
        extra("unlockstoryID", stories.unlockstoryID),
        extra("fishcollection", fishing.fishcollection),
        extra("fishnum", fishing.fishnum),
        extra("fishBnum", fishing.fishBnum),
        extra("fishPnum", fishing.fishPnum),
        extra("daypay", gamedata::daypay),
    };
}
