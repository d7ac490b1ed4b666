// The run's story plan, the day start, and the story progress kept across runs.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "core/save/savecontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

// Plans which stories a run plays on which day, and keeps the record of stories finished across
// runs. planRun works in a fixed order, main story, medium, then small, and puts its picks into
// daystory, a list of stories per day. Named columns are read through maps that storybiaoji fills,
// so it must run before any planning. startDay adds the day's fixed stories and then lets
// activatestory note what is to be handed out. Rows here are table indices, ids are the number in
// a row's first cell, and the two must not be mixed.
const std::string kNone;

// Medium stories by their row: the first slot draws from A, the second from B.
constexpr std::array kGroupA{13, 12, 9, 11, 6, 5, 15, 16};
// Both groups hold row indices, not ids. Together they cover rows 5 to 16 once each, so the first
// two slots can never draw the same row; reordering the table means changing them.
constexpr std::array kGroupB{10, 8, 7, 14};
// Further than any run lasts, and far from where day sums would overflow.
constexpr int kLongestDelay = 99;

std::optional<int> rowId(int row) { return parseInt(cell(gamedata::storypool[static_cast<size_t>(row)], 0)); }

// Rows 0 and 1 are headings, so the code below can use row 0 to mean nothing chosen.
int firstDataRow() { return 2; }
int rowCount() { return count(gamedata::storypool); }

void dropBoughtItems(std::initializer_list<int> items) {
    if (!SaveStore::has("boughtitem")) return;
    std::vector<int> bought;
    if (!SaveStore::load("boughtitem", bought)) return;
    for (int item : items) std::erase(bought, item);
    SaveStore::save("boughtitem", bought);
}

}  // namespace

void storycontrol::storybiaoji() {
    const auto keys = [](const Table& table, std::map<std::string, int>& into) {
        into.clear();
        if (table.size() < 2) return;
        for (size_t column = 0; column < table[1].size(); ++column)
            into.try_emplace(table[1][column], static_cast<int>(column));
    };
    keys(gamedata::storyAll, storymark);
    keys(gamedata::storypool, poolmark);
}

// Returns a reference into the table or to kNone. An unknown key or a row out of range looks the
// same as an empty cell.
const std::string& storycontrol::poolCell(int row, const std::string& key) const {
    const auto column = poolmark.find(key);
    if (row < 0 || row >= rowCount() || column == poolmark.end()) return kNone;
    return cell(gamedata::storypool[static_cast<size_t>(row)], static_cast<size_t>(column->second));
}

std::optional<int> storycontrol::poolNumber(int row, const std::string& key) const {
    const std::string& text = poolCell(row, key);
    const std::optional<int> number = parseInt(text);
    if (!number) Log::line("storyPool row " + std::to_string(row) + ": " + key + " is not a number: " + text);
    return number;
}

// Each call makes a new story. addstory2 compares pointers, so two stories made from one row are
// both planned.
StoryPtr storycontrol::storyproduce(int row) const {
    if (row < firstDataRow() || row >= rowCount()) {
        Log::line("storyPool has no row " + std::to_string(row));
        return nullptr;
    }
    return std::make_shared<story>(gamedata::storypool[static_cast<size_t>(row)]);
}

// The day given is a base to which the first statement's daydelay is added: base day 2 with a
// delay of 3 lands on day 5. An empty cell counts as 0; text that is no number, or a number
// outside 0 to 99, keeps the story out of the plan.
void storycontrol::getdaydelay(const StoryPtr& st, int day) {
    if (!st) return;
    const Strings* first = findRow(gamedata::storyAll, st->start);
    if (!first) return Log::line("story " + std::to_string(st->id) + " has no first statement " + st->start);
    const auto column = storymark.find("daydelay");
    const std::string& text =
        column == storymark.end() ? kNone : cell(*first, static_cast<size_t>(column->second));
    const std::optional<int> delay = text.empty() ? 0 : parseInt(text);
    if (!delay || *delay < 0 || *delay > kLongestDelay)
        return Log::line("statement " + st->start + ": the days to wait are out of reach: " + text);
    addstory2(day + *delay, st);
}

void storycontrol::addstory2(int day, const StoryPtr& st) {
    std::vector<StoryPtr>& planned = daystory[day];
    if (!contains(planned, st)) planned.push_back(st);
}

// getday 99 queues the story in newst, which ActiveStory serves before its draw. 0 lists it for
// today and plays its statement at once if a runner already carries it. Any other value counts
// from today, so 2 on day 4 means day 6.
void storycontrol::addstory(int getday, const StoryPtr& st) {
    const int today = gamedata::day;
    if (getday == 99) {
        addstory2(today, st);
        const std::vector<StoryPtr>& planned = daystory[today];
        // newst keeps places in today's list, not stories, so that list must not lose or reorder
        // entries meanwhile.
        newst.push_back(static_cast<int>(std::ranges::find(planned, st) - planned.begin()));
    } else if (getday == 0) {
        addstory2(today, st);
        for (storygameobject* runner : running()) {
            if (runner->thisstory != st) continue;
            bangding123(*runner);
            // A copy: the statement may reply at once and move the story on.
            const Strings row = runner->nowstatement;
            storygogogo(stcell(row, "type"), stcell(row, "contentid"), runner, stcell(row, "npc"),
                        st->storyhero, stcell(row, "id"), st, stcell(row, "activeaward"));
            return;
        }
    } else {
        addstory2(today + getday, st);
    }
}

// Days up to 6 take their limit from the table, a negative day counting as 0. From day 7 it is 10
// and rises by 3 every four days by integer division: day 10 gives 10, day 11 gives 4 / 4 * 3 + 10
// = 13. A row without a readable level is refused.
bool storycontrol::islvok(int day, int row) const {
    static constexpr std::array kFirstWeek{3, 3, 4, 4, 5, 6, 7};
    const std::optional<int> level = poolNumber(row, "level");
    const int limit = day <= 6 ? kFirstWeek[static_cast<size_t>(std::max(day, 0))] : (day - 7) / 4 * 3 + 10;
    return level && limit >= *level;
}

// The limit here grows with the stories already chosen as well: day 8 with two chosen gives 11 / 3
// * 3 + 4 = 13.
bool storycontrol::islvok(int nowday, const std::vector<int>& Chosenstory, int row) const {
    const std::optional<int> level = poolNumber(row, "level");
    if (!level || (nowday + count(Chosenstory) + 1) / 3 * 3 + 4 < *level) return false;
    return !(nowday == 8 && Chosenstory.size() == 2 && poolCell(row, "lastday") == "4");
}

// Returns the index just before the first entry above day: -1 if that is the first entry, 7 if no
// entry is above.
int storycontrol::daybacklv(int day) {
    const auto above = std::ranges::find_if(daylv, [day](int level) { return level > day; });
    return above == daylv.end() ? 7 : static_cast<int>(above - daylv.begin()) - 1;
}

bool storycontrol::isnotchongtu(const std::vector<std::string>& chose, int row) const {
    return chose.empty() || !contains(chose, poolCell(row, "id"));
}

void storycontrol::findstory(const StoryPtr& aa, int eventid) {
    for (storygameobject* runner : running())
        if (runner->thisstory == aa) runner->investid = eventid;
}

void storycontrol::planRun() {
    if (Eventcontrol::Instance->istest) return;
    ChongtuStory.clear();
    // A run set up by hand may hold fewer; the shop fills all three.
    if (gamedata::boughtstory.size() < 3) gamedata::boughtstory.resize(3, 0);
    XLstorysc();
    Lstorysc();
}

// A purchase is cleared and saved only once its row is found. If the id is not in the table, the
// method ends without drawing another main story.
void storycontrol::XLstorysc() {
    std::vector<int>& bought = gamedata::boughtstory;
    if (bought[0] != 0) {
        const std::string wanted = std::to_string(bought[0]);
        for (int row = firstDataRow(); row < rowCount(); ++row) {
            if (cell(gamedata::storypool[static_cast<size_t>(row)], 0) != wanted) continue;
            getdaydelay(storyproduce(row), 1);
            bought[0] = 0;
            thisTmainstory = wanted;
            SaveStore::save("boughtstory", bought);
            dropBoughtItems({100});
            return;
        }
        // The purchase stays, for a table that has the story again.
        return Log::line("the main story bought, " + wanted + ", is not among the stories");
    }

    std::vector<int> mains;
    for (int row = firstDataRow(); row < rowCount(); ++row) {
        const std::optional<int> id = rowId(row);
        if (!id || *id < 1) continue;
        // Stopping here relies on the table being sorted by id, as do the scans for medium and
        // small stories.
        if (*id > 99) break;
        mains.push_back(row);
    }
    if (mains.empty()) return Log::line("there is no main story to draw");
    const int row = mains[static_cast<size_t>(Random::range(0, count(mains)))];
    thisTmainstory = cell(gamedata::storypool[static_cast<size_t>(row)], 0);
    getdaydelay(storyproduce(row), 1);
}

void storycontrol::Lstorysc() {
    std::array<int, 3> slots{};
    std::vector<int> boughtRows;
    std::vector<int>& bought = gamedata::boughtstory;
    for (int row = firstDataRow(); row < rowCount(); ++row) {
        const std::optional<int> id = rowId(row);
        if (!id || *id <= 100) continue;
        if (*id > 1000) break;
        if (poolCell(row, "type") == "1") getdaydelay(storyproduce(row), 0);
        for (int entry : {1, 2}) {
            if (bought[entry] != 0 && bought[entry] == *id) {
                boughtRows.push_back(row);
                bought[entry] = 0;
            }
        }
    }
    SaveStore::save("boughtstory", bought);
    dropBoughtItems({101, 109});

    for (int row : boughtRows) {
        // A bought row takes its group's own slot, or the third if that is filled: rows 13 and 9,
        // both of group A, take slots 0 and 2, and slot 1 is drawn from B.
        if (contains(kGroupA, row)) {
            (slots[0] == 0 ? slots[0] : slots[2]) = row;
        } else if (contains(kGroupB, row)) {
            (slots[1] == 0 ? slots[1] : slots[2]) = row;
        } else {
            Log::line("the medium story bought at row " + std::to_string(row) + " has no slot");
        }
    }
    if (slots[0] == 0) slots[0] = kGroupA[static_cast<size_t>(Random::range(0, count(kGroupA)))];
    if (slots[1] == 0) slots[1] = kGroupB[static_cast<size_t>(Random::range(0, count(kGroupB)))];
    // Always ends: at most four of the twelve rows are ruled out.
    while (slots[2] == 0) {
        const int row = Random::inclusive(5, 16);
        if (row != 8 && row != 10 && row != slots[0] && row != slots[1]) slots[2] = row;
    }

    const std::optional<int> lastday = poolNumber(slots[1], "lastday");
    // lastday counts back from day 13, so 4 gives base day 9. If it is 13, missing or out of
    // range, D is 0 and this slot's story is not planned.
    const int D = lastday && *lastday >= 0 && *lastday <= 13 ? 13 - *lastday : 0;
    getdaydelay(storyproduce(slots[0]), 2);
    if (D > 0) getdaydelay(storyproduce(slots[1]), D);
    getdaydelay(storyproduce(slots[2]), 5);
    Mstorysc(D);
}

void storycontrol::Mstorysc(int D) {
    std::vector<int> candidates;
    for (int row = firstDataRow(); row < rowCount(); ++row) {
        const std::optional<int> id = rowId(row);
        if (!id || *id <= 1000) continue;
        if (*id > 5000) break;
        candidates.push_back(row);
    }
    // Days 1 and 2 get three places, the others two, and days 4, 6, 8 and 10 a third unless the
    // day is D. That makes 32 places, or 31 when D is one of those four.
    std::vector<int> slotDays{1, 2};
    for (int d = 1; d <= 13; ++d) {
        slotDays.insert(slotDays.end(), {d, d});
        if (d % 2 == 0 && d != 2 && d <= 10 && d != D) slotDays.push_back(d);
    }

    for (int d : slotDays) {
        // Each candidate is tried once: thin data leaves the slot empty rather than drawing for ever.
        std::vector<int> untried = candidates;
        int chosen = 0;
        while (!untried.empty() && chosen == 0) {
            const auto drawn = untried.begin() + Random::range(0, count(untried));
            if (islvok(d, *drawn) && isnotchongtu(ChongtuStory, *drawn)) chosen = *drawn;
            untried.erase(drawn);
        }
        if (chosen == 0) {
            Log::line("no small story fits day " + std::to_string(d));
            continue;
        }
        // The ids listed here shut out only stories drawn after this one.
        const Strings conflicts = split(poolCell(chosen, "Conflict"), "&");
        if (conflicts.front() != "")
            ChongtuStory.insert(ChongtuStory.end(), conflicts.begin(), conflicts.end());
        std::erase(candidates, chosen);
        getdaydelay(storyproduce(chosen), d);
    }
}

void storycontrol::startDay() {
    // Takes back the red that shadows leave. Here the clouds' colour multiplies, so it goes back to white
    // too: red would give every day the shadows' sky.
    if (clouds) clouds->colors["_Color"] = clouds->colors["_EmissionColor"] = kWhite;
    if (moutain) moutain->colors["_EmissionColor"] = kWhite;
    // activatestory must stay last: it counts today's list once, and a story added afterwards
    // would get no place in lastst.
    retireWaitingStories();
    if (gamedata::day == 5 && !daycontrol::Instance->istutorial) repairDayFive();
    if (gamedata::day == 1) idstorypro("10003", 1);
    if (gamedata::day == 2) idstorypro("10007", 2);
    activatestory(gamedata::day);
}

// Only runners whose statement had isend 2 count their days here. At 4 or more a runner goes, but
// one with triggers still bound stays and is looked at again at the next day start.
void storycontrol::retireWaitingStories() {
    for (storygameobject* runner : running()) {
        if (!runner->isnoback) continue;
        if (++runner->lastbindday >= 4 && runner->triggerdic.empty()) runner->object().destroy();
    }
}

// Main story 2 can be left waiting at 2050 on day 1; on day 5 it goes on from 2060.
void storycontrol::repairDayFive() {
    const auto first = daystory.find(1);
    if (first == daystory.end()) return;
    for (const StoryPtr& tale : first->second) {
        if (tale->id != 2 || cell(tale->noewstatement, 0) != "2050") continue;
        const Strings* resume = findRow(gamedata::storyAll, "2060");
        if (!resume) return;
        const StoryPtr stuck = tale;
        stuck->noewstatement = *resume;
        std::vector<StoryPtr>& today = daystory[5];
        // Drops a story 2 standing last on day five before the waiting one is added, unless the
        // waiting one came first on day 1.
        if (stuck != first->second.front() && !today.empty() && today.back()->id == 2) today.pop_back();
        return addstory2(5, stuck);
    }
}

void storycontrol::idstorypro(const std::string& id, int day) {
    if (const Strings* row = findRow(gamedata::storypool, id))
        getdaydelay(std::make_shared<story>(*row), day);
}

// Returns false when the first launch filled it afresh, and the records that follow have nothing to go on.
bool storycontrol::loadMetastory() {
    // Adds missing ids as "0", not reached, and leaves existing entries alone.
    const auto fillFrom = [this](auto&& wanted) {
        for (const Strings& row : dataRows(gamedata::storypool)) {
            const std::optional<int> id = parseInt(row[0]);
            if (id && wanted(*id) && !metastory.contains(*id)) metastory[*id] = "0";
        }
    };
    if (!SaveStore::has("metastory")) {
        if (metastory.empty()) fillFrom([](int id) { return id <= 9999; });
        return false;
    }
    SaveStore::loadIfPresent("metastory", metastory, savebounds::kId);
    savecontrol& keeper = *savecontrol::Instance;
    if (keeper.spicalend.empty()) SaveStore::loadIfPresent("spicalend", keeper.spicalend, savebounds::kId);
    // The tutorial is no story of the progress page.
    fillFrom([](int id) { return id != 10001; });
    // Main stories, ids below 100, keep their endings joined by &: "1&3" passes 1, then 3, to
    // MainEndPD.
    for (const auto& [id, reached] : metastory) {
        if (id >= 100 || reached == "0") continue;
        for (const std::string& ending : split(reached, "&")) savecontrol::MainEndPD(ending);
    }
    return true;
}
