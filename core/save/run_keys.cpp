/*
 * Builds the table that ties each key of the run file to a field of the running game. Every row
 * carries three closures: save writes the field, load reads into it, and tryOut reads the same key
 * into a scratch value to judge it. savecontrol tries the keys before it loads the first one, so a
 * bad file is refused with the game untouched. The helper templates make sure at compile time that
 * numeric fields come with bounds, and two keys add checks of their own.
 */
#include "core/save/run_keys.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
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
using namespace savebounds;

namespace {

// A list or map of records with a record missing.
template <class T>
bool hasGaps(const T& value) {
    // A smart pointer is a gap when it is null. What it points to is not looked into.
    if constexpr (requires { value.use_count(); }) {
        return !value;
    } else if constexpr (requires { value.second; }) {
        // Maps get here one entry at a time, through the range branch below, so a null on either
        // side of an entry counts.
        return hasGaps(value.first) || hasGaps(value.second);
    } else if constexpr (std::ranges::range<const T>) {
        // Nested lists are searched down to their items, and an empty list has no gaps.
        return std::ranges::any_of(value, [](const auto& item) { return hasGaps(item); });
    } else {
        return false;
    }
}

// Numbers outside records, which bound their own fields.
template <class T>
constexpr bool holdsNumbers() {
    if constexpr (std::is_arithmetic_v<T>) {
        // Flags are left out, since a bool has no range to keep.
        return !std::is_same_v<T, bool>;
    } else if constexpr (requires { typename T::first_type; }) {
        // A map's key type is const inside its pair, and is_same would not take a const bool for a
        // bool.
        return holdsNumbers<std::remove_const_t<typename T::first_type>>() ||
               holdsNumbers<typename T::second_type>();
    } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
        // Text is kept out of this branch, or its characters would count as numbers.
        return holdsNumbers<std::ranges::range_value_t<T>>();
    } else {
        return false;
    }
}

// The name is kept as a bare pointer and the field as a reference, so both must outlive the row;
// string literals do. The inner load goes into both reading closures, so the trial applies the
// same bounds as the real read.
template <class T>
RunKey row(const char* name, bool required, T& field, std::optional<Bounds> bounds) {
    const auto load = [name, bounds](SaveFile& file, T& into) {
        return bounds ? file.load(name, into, *bounds) : file.load(name, into);
    };
    return {name, required, [name, &field](SaveFile& file) { file.save(name, field); },
            [load, &field](SaveFile& file) { return load(file, field); },
            [name, load](SaveFile& file) {
                // A failed read and a null record both fail the trial. Only the trial looks for
                // null records, so the row's load relies on it having passed.
                T scratch{};
                if (!load(file, scratch)) return false;
                if (!hasGaps(scratch)) return true;
                file.setAside(std::string(name) + ": a record is missing");
                return false;
            }};
}

// A field that holds numbers must say how far they may go.
template <class T>
requires(!holdsNumbers<T>()) RunKey needed(const char* name, T& field) {
    return row(name, true, field, std::nullopt);
}
// Numbers without bounds, or bounds on a field without numbers, match no overload and do not
// compile.
template <class T>
requires(holdsNumbers<T>()) RunKey needed(const char* name, T& field, Bounds bounds) {
    return row(name, true, field, bounds);
}
// The optional twin of needed(): checkRun() lets the file pass when such a key is absent.
template <class T>
requires(!holdsNumbers<T>()) RunKey extra(const char* name, T& field) {
    return row(name, false, field, std::nullopt);
}
template <class T>
requires(holdsNumbers<T>()) RunKey extra(const char* name, T& field, Bounds bounds) {
    return row(name, false, field, bounds);
}

// Running stories are child objects, not a plain field: save writes the parent's children, and
// load builds them under it.
RunKey runningStories(Object& parent) {
    static constexpr const char* name = "storyGOS";
    return {name, true, [&parent](SaveFile& file) { saveObjects(file, name, parent.children()); },
            [&parent](SaveFile& file) { return loadObjects(file, name, parent); },
            [](SaveFile& file) {
                // The trial builds the stories under an object of its own, which goes when the
                // closure returns.
                Object scratch("");
                return loadObjects(file, name, scratch);
            }};
}

// Prices are measured against their base, so a base below 1 is refused with the file.
RunKey itemPrices(platform::OrderedMap<int, std::array<int, 3>>& prices) {
    RunKey key = extra("itemlatprice", prices, kCount);
    const auto based = [](SaveFile& file) {
        platform::OrderedMap<int, std::array<int, 3>> scratch;
        if (!file.load("itemlatprice", scratch, kCount)) return false;
        // Slot 2 is the base: {12, 15, 0} is refused, and an empty table passes.
        if (std::ranges::all_of(scratch, [](const auto& price) { return price.second[2] > 0; })) return true;
        file.setAside("itemlatprice: a base price below 1");
        return false;
    };
    // Replaces the row's own trial, which loses nothing: arrays of int have no records to miss.
    key.tryOut = based;
    // The old loader is copied into the closure before key.load is replaced, so the new one can
    // call it after its check.
    key.load = [based, load = key.load](SaveFile& file) { return based(file) && load(file); };
    return key;
}

// The arena's duelists are read by slot and field, and their power divides into a bout's chance.
RunKey duelists(std::vector<std::vector<int>>& field) {
    RunKey key = extra("Juedoushi", field, kPlain);
    // The bounds cover single numbers only, so the table as a whole is judged here, on a scratch
    // copy.
    const auto sound = [](SaveFile& file) {
        std::vector<std::vector<int>> scratch;
        if (!file.load("Juedoushi", scratch, kPlain)) return false;
        if (familyui::duelistsSound(scratch)) return true;
        file.setAside("Juedoushi: not three sound duelists");
        return false;
    };
    key.tryOut = sound;
    // The same check guards the real load, so the field is not written when it fails.
    key.load = [sound, load = key.load](SaveFile& file) { return sound(file) && load(file); };
    return key;
}

}  // namespace

std::vector<RunKey> runKeys() {
    // Each Instance is dereferenced here, so the controllers must exist before the call.
    daycontrol& days = *daycontrol::Instance;
    Eventcontrol& events = *Eventcontrol::Instance;
    Herocontrol& roster = *Herocontrol::Instance;
    storycontrol& stories = *storycontrol::Instance;
    Familycontrol& family = *Familycontrol::Instance;
    familyui& home = *familyui::Instance;
    Tavern& tavern = *Tavern::instance;
    goingfishing& fishing = *goingfishing::Instance;
    // The strings are the names in the file, and some differ from their fields: "renmin" holds
    // fanrong. Renaming one cuts it off from files already written. A key added here is saved and
    // tried, but it is read back only once loadAll() in savecontrol.cpp names it too.
    return {
        needed("day", gamedata::day, kDay),
        needed("yusuan", gamedata::yusuan, kPlain),
        needed("jixu", gamedata::jixu, kPlain),
        needed("renmin", gamedata::fanrong, kStanding),
        needed("yingxiong", gamedata::mingsheng, kStanding),
        needed("gongting", gamedata::gongting, kStanding),
        needed("taxpay", gamedata::taxpay, kPercent),
        needed("joblv", gamedata::joblv, kLevel),
        needed("dayjixiao", days.dayjixiao, kPlain),
        needed("foodnum", gamedata::foodnum, kFood),
        needed("foodprice", gamedata::foodprice, kFactor),
        extra("jingli", family.jingli, kPlain),
        needed("jieduan", events.jieduan, kPlain),
        needed("jinjieday", gamedata::jinjieday, kPlain),
        needed("jinjienum", events.jinjienum, kPlain),

        needed("herocanbuy", roster.herocanbuy, kDay),
        needed("heroincity", roster.heroincity),
        needed("herohospital", roster.herohospital),
        extra("herobyed", roster.herobuyed),
        needed("ShopEquip", equipcontrol::instance->ShopEquip),
        needed("PlayerEquip", equipcontrol::instance->PlayerEquip),
        needed("daystory", stories.daystory, kDay),
        extra("StoryYicixing", days.StoryYicixing, kId),
        runningStories(stories.object()),

        extra("Zhenglingsced", days.Zhenglingsced, kId),
        needed("fmb", family.allmembers),
        needed("fnum", family.fanum, kPlain),
        needed("HXstory", family.HXstory, kPlain),
        needed("heritagedic", family.heritagedic, kPlain),
        needed("havechild", family.havechild, kPlain),
        needed("daysj", family.todaySJstory, kPlain),
        needed("allfaction", factioncontrol::Instance->allfaction),
        extra("nojj", events.nojj),
        extra("foundBM", home.foundBM),
        extra("founddoor", home.founddoor, kDoorStage),
        duelists(home.Juedoushi),
        extra("ispianguo", family.ispianguo),
        extra("JDnum", family.JDnum, kCount),
        extra("allplayeritem", family.allplayeritem, kCount),
        itemPrices(family.itemlatprice),

        extra("isEquipSc", tavern.isEquipSc),
        extra("JiuPrice", tavern.JiuPrice, kPlain),
        extra("npcshaogan", tavern.npcshaogan, kPlain),
        extra("talkedid", tavern.talkedid),
        extra("qiankeend", tavern.qiankeend),
        extra("bmpath", tavern.keeperBMpath),
        extra("Exincome", gamedata::Exincome, kPlain),
        extra("jiedai", gamedata::jiedai, kPlain),
        extra("istaozhaisc", tavern.istaozhaisc),
        extra("isGHheropon", stories.isGHheropon),
        extra("isXSheropon", stories.isXSheropon),
        extra("thisTmainstory", stories.thisTmainstory),
        extra("unlockstoryID", stories.unlockstoryID, kId),
        extra("fishcollection", fishing.fishcollection, kCount),
        extra("fishnum", fishing.fishnum, kCount),
        extra("fishBnum", fishing.fishBnum, kCount),
        extra("fishPnum", fishing.fishPnum, kCount),
        extra("daypay", gamedata::daypay, kPlain),
    };
}
