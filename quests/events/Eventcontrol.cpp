/*
 * Makes the day's events from the event table and hands them on. At start the table is stripped of
 * rows that cannot be built and its column keys are indexed, which the draws by level and type
 * depend on. A normal new day fixes the monster level, draws hunts and investigations, and may add
 * a cargo offer; they wait in eventlist, event2list and invetlist, with counts of what is still to
 * be released. The producers that take an id skip the draw: they look up one row and announce it
 * at once. Stage advances run beside this and move the monster level through jinjieday and nojj.
 */
#include "quests/events/Eventcontrol.h"

#include <numeric>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/npc.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(Eventcontrol);

namespace {

// One cap for each stage. The order must not fall, because getjd runs a binary search over it.
constexpr std::array kCaps{4, 7, 10, 13, 13, 20};
constexpr int kHuntsFrom = 100000, kHuntsTo = 199999, kQuestsFrom = 200000, kQuestsTo = 299999;
constexpr int kCargoBefore = 499999;
constexpr size_t kMostAdvances = Eventcontrol::kStages - 1;

// Empty for a key the table lacks, so that no row matches.
size_t column(const std::map<std::string, int>& keys, const std::string& key) {
    const auto found = keys.find(key);
    return found == keys.end() ? SIZE_MAX : static_cast<size_t>(found->second);
}

bool set(const Strings& storynameid) { return !storynameid.empty() && !storynameid[0].empty(); }

void mail(int id) {
    MsgCenter::Dispatch(AreaCode::UI, UIEvent::mailadd, Strings{"event", std::to_string(id)});
}

}  // namespace

void Eventcontrol::onCreate() {
    Instance = this;
    Bind({EventEvent::gotask, UIEvent::newdayrdy, EventEvent::dayjump, StoryEvent::back_heroworkout});
    gamedata::jinjieday = 0;
    // numdic holds functions, so todayzhanli asks anew each day; here each stage answers one hunt.
    for (int stage = 0; stage < kStages; ++stage) numdic[stage] = [] { return 1; };
    zhanlijieduan.assign(kCaps.begin(), kCaps.end());
}

// A row that cannot be built is dropped here, once, so that no producer ever meets it. The loader has
// already named short rows, and a row without an id is a spacer.
void Eventcontrol::onStart() {
    Table& table = gamedata::eventdata;
    // Row 1 holds the column keys, so the check starts at 2. The index moves on only past a kept
    // row: when row 5 is erased, the old row 6 becomes row 5 and must be checked too.
    for (size_t i = 2; i < table.size();) {
        const Strings& row = table[i];
        const auto fault = GuardEvent::check(row);
        if (!fault) {
            ++i;
            continue;
        }
        if (row.size() >= GuardEvent::kCells && !row[0].empty())
            Log::line("event row " + row[0] + " is left out: " + *fault);
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
    }
    excelbiaoji();
}

void Eventcontrol::excelbiaoji() {
    evexcelid.clear();
    if (gamedata::eventdata.size() < 2) return Log::line("the event table has no column keys");
    const Strings& keys = gamedata::eventdata[1];
    for (size_t i = 0; i < keys.size(); ++i) {
        // emplace does not overwrite, so the first of two columns with the same key stays in use.
        if (!evexcelid.emplace(keys[i], static_cast<int>(i)).second)
            Log::line("the event table names the column " + keys[i] + " twice");
    }
}

// Takes a row index, not an event id, and returns a copy. An index outside the table gives an
// empty row.
Strings Eventcontrol::LoadEvent(int a) {
    const Table& table = gamedata::eventdata;
    return a >= 0 && static_cast<size_t>(a) < table.size() ? table[static_cast<size_t>(a)] : Strings{};
}

void Eventcontrol::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::newdayrdy:
            return newDay();
        case EventEvent::gotask:
            if (const auto* party = message.as<PartyPtr>(eventCode)) partySent(*party);
            return;
        case EventEvent::dayjump:
            return dayjump();
    }
}

// The order matters: todayzhanli sets the level and the number of hunts that scevent uses,
// produceinvest resets the counters that cargoOffer may raise, and cargoOffer needs Todaycity
// filled. The tutorial run stops after the cities, so it draws no events.
void Eventcontrol::newDay() {
    todayzhanli();
    scedEventstory = 0;
    if (istest && daycontrol::Instance->istutorial) {
        storycontrol::Instance->idstorypro("10001", 1);
        eventcd = gamedata::huntchangecd;
    }
    Todaycity.clear();
    // Draws until three different cities are found, so citylist must hold at least three or this
    // would never end.
    while (Todaycity.size() < 3) {
        const int city = citylist[Random::range(0, count(citylist))];
        if (!contains(Todaycity, city)) Todaycity.push_back(city);
    }
    if (istest) return;

    scguoevent.clear();
    scevent();
    produceinvest();
    cargoOffer();

    eventxianshi.clear();
    const auto show = [this](const std::vector<EventPtr>& list, const char* kind) {
        for (const EventPtr& event : list) {
            eventxianshi.push_back(event->Mon + std::to_string(event->Monlvl) + kind);
            Log::line(eventxianshi.back());
        }
    };
    show(eventlist, "zfhunt");
    show(event2list, "srhunt");
    show(invetlist, "invest");
}

void Eventcontrol::todayzhanli() {
    dayzhanli.clear();
    if (istest) return;
    eventnum = numdic[stage()]();
    // Early in a stage the level starts 3 below the cap and climbs with jinjieday, but is lifted
    // above the previous cap. At stage 1, cap 7, a count of 0 gives 4, lifted to 5; 2 gives 6 and
    // 3 gives 7. The cut to the cap must come last: at stage 4 both caps are 13, so 10 is lifted
    // to 14 and cut back to 13.
    int b = cap() + gamedata::jinjieday - 3;
    if (jieduan > 0 && zhanlijieduan[stage() - 1] >= b) b = zhanlijieduan[stage() - 1] + 1;
    if (b > cap()) b = cap();
    // Offering an advance sets jinjieday back to 0, which would pull the level down again, so the
    // cap itself is used meanwhile.
    if (!nojj) b = cap();
    dayzhanli.push_back(b);
}

// Counts what it made, so that no release slot waits for a hunt that is not there.
void Eventcontrol::scevent() {
    int made = 0;
    if (dayzhanli.empty()) eventnum = 0;
    // Hunts beyond the end of dayzhanli reuse its last level. eventnum keeps the wanted number
    // until the loop is over, because produce compares it with its candidates.
    for (int i = 0; i < eventnum; ++i)
        made += produce(dayzhanli.at(std::min<size_t>(i, dayzhanli.size() - 1)), 0, eventlist);
    eventnum = made;
}

// Draws the levels at random, then nudges their sum into a band. With cap 20 and one draw, upper
// is 14 and the floor is 6: a draw of 18 steps down to 14, a draw of 3 climbs to 6. s moves on
// every pass, even when the chosen level is already at its limit, so both loops end.
void Eventcontrol::produceinvest() {
    const int n = invetdaynum[stage()];
    sreventnum = invetnum = 0;
    linshinum = n;
    const int top = cap(), upper = (2 * top + 4) / 3;
    std::vector<int> levels;
    for (int i = 0; i < n; ++i) levels.push_back(Random::inclusive(2, top));
    int s = std::accumulate(levels.begin(), levels.end(), 0);
    while (s > n * upper) {
        int& level = levels[Random::range(0, n)];
        if (level > 1) --level;
        --s;
    }
    while (s < top * n * 3 / 10) {
        int& level = levels[Random::range(0, n)];
        if (level < top) ++level;
        ++s;
    }
    // Several draws can keep their sum in the band while one of them lies above upper; that one
    // asks for a special hunt.
    for (int v : levels) v > upper ? produce(v, 2, event2list) : produce(v, 1, invetlist);
}

// Tries the wanted level first and then each lower one down to 1, and takes one row at random from
// those that match. Type 0 looks among the hunt ids, the other types among the quest ids. The
// row's index goes into scguoevent, so that later draws of the day can avoid it.
bool Eventcontrol::produce(int monzhanli, int type, std::vector<EventPtr>& list) {
    const auto [from, to] = type == 0 ? std::pair(kHuntsFrom, kHuntsTo) : std::pair(kQuestsFrom, kQuestsTo);
    const Table& table = gamedata::eventdata;
    for (int level = monzhanli; level >= 1; --level) {
        const std::string levelText = std::to_string(level), typeText = std::to_string(type);
        std::vector<int> candidates;
        for (size_t i = 2; i < table.size(); ++i) {
            const Strings& row = table[i];
            if (cell(row, 0).empty()) continue;
            const int id = parseInt(cell(row, 0)).value_or(0);
            // Leaving the loop here relies on the table being sorted by rising id. An id that does
            // not parse counts as 0 and is passed over below.
            if (id > to) break;
            if (id < from || cell(row, column(evexcelid, "monlvl")) != levelText) continue;
            const std::string& kind = cell(row, column(evexcelid, "type"));
            if (kind == typeText || (type == 1 && kind == "2")) candidates.push_back(static_cast<int>(i));
        }
        if (candidates.empty()) {
            Log::line("找不到符合标准的怪物，即将报错");
            continue;
        }
        int pick = candidates[Random::range(0, count(candidates))];
        if (contains(scguoevent, pick)) {
            // Drawing again among all of them could go on for ever once every row is used.
            if (count(candidates) < eventnum) continue;
            std::erase_if(candidates, [this](int row) { return contains(scguoevent, row); });
            if (candidates.empty()) continue;
            pick = candidates[Random::range(0, count(candidates))];
        }
        const auto event = std::make_shared<GuardEvent>(LoadEvent(pick));
        scguoevent.push_back(pick);
        // A special hunt goes to event2list whichever list the caller passed, since a draw of type
        // 1 may also pick one.
        if (event->Type == GuardEvent::kSpecialHunt) {
            event2list.push_back(event);
            ++sreventnum;
        } else {
            if (event->Type == GuardEvent::kHunt) Log::line("eventlist Add" + event->Des);
            list.push_back(event);
            if (event->Type == GuardEvent::kInvestigation) ++invetnum;
        }
        return true;
    }
    Log::line("no event of kind " + std::to_string(type) + " at level " + std::to_string(monzhanli) +
              " or below");
    return false;
}

// The choice widens as days pass: on day 10, t is 5, so c lies between 2 and 7 and the id between
// 500001 and 500006. An id without a row means no cargo today.
void Eventcontrol::cargoOffer() {
    const int t = static_cast<int>(gamedata::day * 7 / 14.0);
    const int c = Random::inclusive(2, t + 2);
    const Strings* row = findRow(gamedata::eventdata, kCargoBefore + c);
    if (!row) return;
    const auto cargo = std::make_shared<GuardEvent>(*row);
    const int city = cargo->iscityGoods = Todaycity.at(0);
    // The texts are filled in on the event only; the table row keeps its placeholders for the next
    // offer.
    cargo->Des = replaced(cargo->Des, "%huowu", Familycontrol::getGoodsname(citygoods[city]));
    cargo->Des = replaced(cargo->Des, "%location", gamedata::getuitext(city));
    if (cargo->Type == GuardEvent::kSpecialHunt) {
        event2list.push_back(cargo);
        ++sreventnum;
    } else {
        invetlist.push_back(cargo);
        ++invetnum;
    }
}

// The stage table has room for five advances; a sixth would lead past its end.
void Eventcontrol::producejinjie() {
    jinjielist.clear();
    for (const Strings& row : dataRows(gamedata::eventdata)) {
        // Table order decides the stage: jjjishu offers the first row of this type at stage 0, the
        // second at stage 1.
        if (cell(row, column(evexcelid, "type")) != "3") continue;
        if (jinjielist.size() == kMostAdvances) {
            Log::line("stage advance " + cell(row, 0) + " is one too many and is left out");
            continue;
        }
        jinjielist.push_back(std::make_shared<GuardEvent>(row));
    }
}

// Counts up only while no advance is on offer. Once jinjiecd is reached, the advance at position
// jieduan is offered and the count restarts; producejinjie must have filled the list by then.
void Eventcontrol::jjjishu() {
    if (!jinjieon.empty() || !nojj) return;
    ++gamedata::jinjieday;
    if (jieduan >= 0 && jieduan < count(jinjielist) && gamedata::jinjieday >= gamedata::jinjiecd) {
        gamedata::jinjieday = 0;
        jinjieon = {jinjielist[static_cast<size_t>(jieduan)]};
        nojj = false;
    }
}

// Finds the first cap that is not below the level: 5 gives 1, 13 gives 3, 14 gives 5 and 21 gives
// 6. Stage 4 is never returned, because its cap equals that of stage 3.
int Eventcontrol::getjd(int lv) {
    return static_cast<int>(std::ranges::lower_bound(kCaps, lv) - kCaps.begin());
}

// Shared by the producers that take an id. The given story names replace the event's own only when
// the first one is filled, and the given hero only fills a gap. An unknown id gives null, which
// callers must test.
EventPtr Eventcontrol::build(int id, const Strings& storynameid, const HeroPtr& shero) {
    const Strings* row = findRow(gamedata::eventdata, std::to_string(id));
    if (!row) {
        Log::line("no event " + std::to_string(id));
        return nullptr;
    }
    auto event = std::make_shared<GuardEvent>(*row);
    if (set(storynameid)) event->storynameid = storynameid;
    if (!event->storyhero) event->storyhero = shero;
    return event;
}

void Eventcontrol::addHunt(const EventPtr& hunt) {
    Log::line("eventlist Add" + hunt->Des);
    eventlist.push_back(hunt);
}

void Eventcontrol::produceid(int id, const std::string& des, const Strings& storynameid,
                             const HeroPtr& shero) {
    const EventPtr event = build(id, storynameid, shero);
    if (!event) return;
    // A text of "0" means that the row's own description stays.
    if (des != "0") event->Des = des;
    if (event->Type == GuardEvent::kSpecialHunt) event2list.push_back(event);
    if (event->Type == GuardEvent::kHunt) addHunt(event);
    mail(id);
}

void Eventcontrol::producehunt2(int id, const std::string& des, const Strings& storyname,
                                const HeroPtr& shero) {
    const EventPtr event = build(id, storyname, shero);
    if (!event) return;
    if (des != "0") event->Des = des;
    // Here the given hero replaces the one build left in place, even when none is given.
    event->storyhero = shero;
    if (event->Type == GuardEvent::kSpecialHunt) event2list.push_back(event);
    if (event->Type == GuardEvent::kHunt) addHunt(event);
    Dispatch(AreaCode::UI, EventEvent::eventinst, event);
}

void Eventcontrol::produceivtnotalk(int id, const Strings& storynameid, const HeroPtr& shero) {
    const EventPtr event = build(id, storynameid, shero);
    if (!event) return;
    if (event->Type == GuardEvent::kSpecialHunt) event2list.push_back(event);
    if (event->Type == GuardEvent::kInvestigation) invetlist.push_back(event);
    if (event->Type == GuardEvent::kHunt) addHunt(event);
    Dispatch(AreaCode::UI, UIEvent::investinst, event);
}

// Puts the event among the investigations whatever its type, unlike produceivtnotalk, which sorts
// by type.
void Eventcontrol::produceivtletter(int id, const Strings& storynameid, const HeroPtr& shero) {
    const EventPtr event = build(id, storynameid, shero);
    if (!event) return;
    invetlist.push_back(event);
    mail(id);
}

// The event joins no list here; the npc carries it in thisevent. His purpose and event are set
// before the message goes out, so that its listeners find both. The story names are assigned
// outright, even when empty.
void Eventcontrol::produceivtid(int id, const Strings& storynameid, const HeroPtr& shero,
                                const NpcPtr& thenpc) {
    const EventPtr event = build(id, {}, shero);
    if (!event || !thenpc) return;
    event->storynameid = storynameid;
    thenpc->purpose = "invest";
    thenpc->thisevent = event;
    Dispatch(AreaCode::hero, HeroEvent::npctalk, thenpc);
}

// Also out of the chat pool, the counter line and the hospital, or he would come back or be called.
void Eventcontrol::realdie(const HeroPtr& xx) {
    const HeroPtr hero = xx;  // `xx` may be an element of these very lists.
    Herocontrol& roster = *Herocontrol::Instance;
    for (Heroes* list : {&roster.Herohvjob, &roster.heroincity, &roster.heronochat, &roster.herolining,
                         &roster.herohospital})
        removeFirst(*list, hero);
    hero->islining = false;
    Dispatch(AreaCode::hero, HeroEvent::heroleave, hero);
}

// Unlike realdie, this sends no heroleave: the hero stays with the roster, in its hospital list.
void Eventcontrol::herorest(const HeroPtr& xx) {
    const HeroPtr hero = xx;  // `xx` may be an element of these very lists.
    removeFirst(Herocontrol::Instance->Herohvjob, hero);
    removeFirst(Herocontrol::Instance->heroincity, hero);
    Herocontrol::Instance->herohospital.push_back(hero);
    hero->hospitaltime = 100;
}

std::string Eventcontrol::backeventname(const GuardEvent& eevent) {
    const auto stat = [](int text, int value) {
        return " " + gamedata::getuitext(text) + std::to_string(value);
    };
    // An investigation shows its san value; the other types show attack and defence.
    return eevent.Mon + (eevent.Type == GuardEvent::kInvestigation
                             ? stat(1051, eevent.san)
                             : stat(1049, eevent.atk) + stat(1050, eevent.def));
}
