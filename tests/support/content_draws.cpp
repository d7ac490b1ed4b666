// What the daily draws, the story plan, the family's evenings and the tavern's talks take from the tables.
#include "tests/support/content_rules.h"

using platform::parseInt;
using platform::split;

namespace {

// Runs the checks over one Lookup and gathers what they find in `faults`. Nothing throws on bad
// data; a check adds a sentence and goes on, or stops where one fault would only repeat itself.
// `at` is a reference, so the Lookup must outlive this object.
struct Draws {
    const Lookup& at;
    Faults faults;

    // Ids must rise strictly, so a duplicate is a fault too. Rows without an id are passed over.
    // With 200001 followed by 100005, the second is reported as out of order after 200001.
    void eventOrder() {
        int last = 0;
        for (const Strings& row : dataRows(at.events)) {
            if (idOf(row).empty()) continue;
            const int id = number(idOf(row));
            if (id <= last) {
                faults.push_back("event " + idOf(row) + ": out of order after " + std::to_string(last) +
                                 ", and the daily draw stops at the first id above its band");
                // One misplaced row can put many after it out of order, so only the first is
                // reported.
                return;
            }
            last = id;
        }
    }

    // Both ends of the id band are included. Column 1 is the event's kind and column 4 its level.
    bool candidate(const Strings& row, int low, int high, std::set<int> kinds, int level) const {
        const int id = number(idOf(row));
        return id >= low && id <= high && kinds.contains(number(cell(row, 1))) &&
               number(cell(row, 4)) == level;
    }

    void dailyEvents() {
        // True if at least one event row fits, which is all a level needs to pass.
        const auto any = [&](int low, int high, std::set<int> kinds, int level) {
            return std::ranges::any_of(dataRows(at.events), [&](const Strings& row) {
                return candidate(row, low, high, kinds, level);
            });
        };
        // Hunt levels run from 1 to the last stage's cap; investigations within each stage's bounds.
        for (int level = 1; level <= 20; ++level)
            if (!any(100000, 199999, {0}, level))
                faults.push_back("event: no hunt of level " + std::to_string(level) +
                                 " (kind 0, ids 100000-199999)");
        // Either kind will do: a level with only a special hunt (2) passes just as one with only
        // an investigation (1).
        for (int level = 2; level <= 14; ++level)
            if (!any(200000, 299999, {1, 2}, level))
                faults.push_back("event: no investigation or special hunt of level " + std::to_string(level) +
                                 " (ids 200000-299999)");
        for (int cargo = 2; cargo <= 8; ++cargo) {
            // Cargo 2 to 8 gives ids 500001 to 500007, the same range that eventLists accepts as
            // brought.
            const std::string id = std::to_string(499999 + cargo);
            const Strings* row = rowWithId(at.events, id);
            if (!row) {
                faults.push_back("event: no cargo row " + id);
                continue;
            }
            const int kind = number(cell(*row, 1));
            if (kind != 1 && kind != 2)
                faults.push_back("event " + id + ": a cargo row must be an investigation or a special hunt");
            // Only the first piece counts: "10;4" passes, "4;10" is reported.
            if (split(cell(*row, 18), ";")[0] != "10")
                faults.push_back("event " + id + ": a cargo row needs special code 10 to keep its city");
        }
        const auto advances =
            std::ranges::count_if(dataRows(at.events), [](const Strings& r) { return cell(r, 1) == "3"; });
        // The count has to match exactly, so a sixth advance is as much a fault as a missing one.
        if (advances != 5)
            faults.push_back("event: " + std::to_string(advances) + " stage advances, and the stages need 5");
    }

    // Where each event comes from: a draw, a follow-up or a statement; and whether a list takes it in.
    void eventLists() {
        // Collects the events that something brings into play, starting with the two the tutorial
        // uses. Draw bands, follow-ups and statements add to it, and the loop at the end reports
        // whatever was never added.
        std::set<std::string> brought{"2", "3"};
        for (const Strings& row : dataRows(at.events)) {
            const int id = number(idOf(row)), kind = number(cell(row, 1));
            if ((id >= 100000 && id <= 199999 && kind == 0) ||
                (id >= 200000 && id <= 299999 && (kind == 1 || kind == 2)) ||
                (id >= 500001 && id <= 500007) || kind == 3)
                brought.insert(idOf(row));
            // Columns 12 to 16 may each name a follow-up event before the first ";". Values that
            // are no event id, or have no row, are passed over here.
            for (size_t column = 12; column <= 16; ++column) {
                const std::string item = split(cell(row, column), ";")[0];
                if (!isEventId(item) || !hasRow(at.events, item)) continue;
                // Marked before its kind is checked, so a follow-up of the wrong kind is not also
                // reported as outside every list.
                brought.insert(item);
                const int followed = at.eventKind(item);
                if (followed != 0 && followed != 2)
                    faults.push_back("event " + idOf(row) + ": follow-up " + item + " is of kind " +
                                     std::to_string(followed) + ", which no list files");
            }
        }
        // Handles one pair of statement type and content id. Types that take no event, and ids
        // without a row, are ignored.
        const auto byStatement = [&](const std::string& type, const std::string& c,
                                     const std::string& where) {
            // contains has to come first, because at() throws for an unknown type.
            if (!kStatementTypes.contains(type) || kStatementTypes.at(type) != Takes::event ||
                !hasRow(at.events, c))
                return;
            brought.insert(c);
            const int kind = at.eventKind(c);
            // Which kinds a statement type can file: "hunt" takes 0 and 2, "hunt2" and "invest2"
            // take 0 to 2, and the other types are not restricted here. An event of kind 1 is
            // therefore a fault under "hunt" but fine under "hunt2".
            const bool filed = type == "hunt"                         ? kind == 0 || kind == 2
                               : type == "hunt2" || type == "invest2" ? kind >= 0 && kind <= 2
                                                                      : true;
            // A visitor's investigation is taken only where its talk confirms it.
            if (type == "invest" && kind == 1) {
                // Column 17 names the visitor's talk. The row cannot be null, as hasRow was
                // checked on entry.
                const std::string& talk = cell(*rowWithId(at.events, c), 17);
                const auto confirms = [](const Strings* row) {
                    // The piece must be exactly "auto&confirm"; one row of the talk that has it is
                    // enough.
                    return std::ranges::any_of(split(cell(*row, 1), ";"),
                                               [](const std::string& b) { return b == "auto&confirm"; });
                };
                if (!std::ranges::any_of(dialoguesOf(at, talk), confirms))
                    faults.push_back(where + ": investigation " + c + " comes with a visitor whose talk " +
                                     (talk.empty() ? "is missing" : talk + " never reaches auto&confirm") +
                                     ", so it can never be taken");
            }
            if (!filed)
                faults.push_back(where + ": event " + c + " of kind " + std::to_string(kind) +
                                 " goes to no list from a " + type + " statement");
        };
        for (const Strings& row : dataRows(at.statements)) {
            const std::string where = "storyAll " + at.st(row, "id");
            const std::string& type = at.st(row, "type");
            if (type == "herostorySC") {
                // The first part is the real type and each later part an id for it:
                // "hunt&100001&100002" is checked as two hunt statements.
                const Strings parts = split(at.st(row, "contentid"), "&");
                for (size_t i = 1; i < parts.size(); ++i) byStatement(parts[0], parts[i], where);
            }
            byStatement(type, at.st(row, "contentid"), where);
            for (const char* column : {"one", "two", "three"}) {
                // An option counts only with exactly three pieces; the second is its statement
                // type and the third the content id.
                const Strings parts = split(at.st(row, column), ";");
                if (parts.size() == 3) byStatement(parts[1], parts[2], where);
            }
        }
        // Has to run last, once both loops above have finished filling `brought`.
        for (const Strings& row : dataRows(at.events))
            if (!idOf(row).empty() && !brought.contains(idOf(row)))
                faults.push_back("event " + idOf(row) +
                                 ": outside every list: no draw, follow-up or statement brings it");
    }

    void tutorial() {
        if (at.eventKind("2") != 0)
            faults.push_back("event 2: the tutorial's first quest must be a hunt (kind 0)");
        if (at.eventKind("3") != 1)
            faults.push_back("event 3: the tutorial's letter must be an investigation (kind 1)");
        const Strings* letter = rowWithId(at.events, "3");
        if (!letter) return;
        const Columns ev(at.events);
        // The tutorial closes on a special hunt's result, and that hunt can only come from the letter's
        // result.
        const Strings arrays =
            ev(*letter, "onlyend").empty() ? Strings{"good", "neutral", "evil"} : Strings{"onlyend"};
        // Events whose payment the player meets during the tutorial: the two fixed ones, and the
        // special hunts that the letter can lead to.
        std::set<std::string> paid{"2", "3"};
        for (const std::string& array : arrays) {
            // Each outcome is judged by itself, because the player may end on any of them: a
            // special hunt under "good" does not make up for a missing one under "evil".
            const std::string follow = split(ev(*letter, array), ";")[0];
            if (at.eventKind(follow) == 2)
                paid.insert(follow);
            else
                faults.push_back(
                    "event 3: outcome " + array +
                    " brings no special hunt, and only a special hunt's result closes the tutorial");
        }
        // The tutorial refuses to let the player turn payment down.
        for (const std::string& id : paid)
            if (const Strings* row = rowWithId(at.events, id); row && ev(*row, "notuikuan") == "1")
                faults.push_back("event " + id +
                                 ": payment rule 1 leaves the tutorial's result no choice it allows");
    }

    void storyPlan() {
        const Table& pool = at.pool;
        int band = 0, last = 0;
        // Splits ids into bands with inclusive upper ends: 99 is band 0, 100 and 1000 are band 1,
        // 1001 and 5000 are band 2, and 5001 is band 3.
        const auto bandOf = [](int id) { return id <= 99 ? 0 : id <= 1000 ? 1 : id <= 5000 ? 2 : 3; };
        for (const Strings& row : dataRows(pool)) {
            if (idOf(row).empty()) continue;
            const int id = number(idOf(row));
            if (bandOf(id) < band || id <= last) {
                faults.push_back("storyPool " + idOf(row) + ": out of order after " + std::to_string(last) +
                                 ", and the plan stops at the first id beyond its band");
                // Leaves only this loop, so the checks by position below still run on a badly
                // ordered table.
                break;
            }
            band = bandOf(id);
            last = id;
        }
        // Positions index the whole table, the two heading rows included. Positions 2 to 4 must
        // hold stories 1 to 3, and 5 to 16 stories 101 to 112: 96 + 5 = 101, 96 + 16 = 112.
        for (int position = 2; position <= 16; ++position) {
            const int wanted = position <= 4 ? position - 1 : 96 + position;
            const std::string held =
                position < static_cast<int>(pool.size()) ? idOf(pool[position]) : "nothing";
            if (held != std::to_string(wanted))
                faults.push_back("storyPool: row " + std::to_string(position) + " holds " + held +
                                 ", the plan takes story " + std::to_string(wanted) + " from there");
        }
        // The second medium story lands on day 13 - lastday.
        for (int position : {10, 8, 7, 14}) {
            // A table this short has already been reported as holding "nothing" at that position.
            if (position >= static_cast<int>(pool.size())) continue;
            // lastday 3 gives day 10. The fallback of 99 gives day -86, so a cell without a number
            // is reported below as well.
            const int day = 13 - number(at.sp(pool[position], "lastday"), 99);
            if (day < 1 || day > 12)
                faults.push_back("storyPool " + idOf(pool[position]) + ": lastday " +
                                 at.sp(pool[position], "lastday") + " puts it on day " + std::to_string(day) +
                                 ", outside the run");
        }
        smallStories();
    }

    // Highest story level a day may draw; `day` must be at least 1, since it indexes the array.
    // From day 7 the integer division makes steps of four days: 7 to 10 give 10, and 11 to 13 give
    // 13.
    static int levelLimit(int day) {
        constexpr int kFirstDays[] = {3, 4, 4, 5, 6, 7};
        return day <= 6 ? kFirstDays[day - 1] : (day - 7) / 4 * 3 + 10;
    }

    // Checks the worst case: even if each conflict strikes and the earlier slots use up the
    // easiest stories, every slot must still find one within its day's level limit.
    void smallStories() {
        std::vector<int> levels;
        std::set<std::string> excluded;  // What a drawn story's conflicts may take away.
        for (const Strings& row : dataRows(at.pool)) {
            const int id = number(idOf(row), 0);
            // Small stories are band 2 of the plan, ids 1001 to 5000.
            if (id <= 1000 || id > 5000) continue;
            // A story that lists itself as a conflict does not remove itself from the count.
            for (const std::string& other : split(at.sp(row, "Conflict"), "&"))
                if (!other.empty() && other != idOf(row)) excluded.insert(other);
        }
        for (const Strings& row : dataRows(at.pool)) {
            const int id = number(idOf(row), 0);
            if (id <= 1000 || id > 5000) continue;
            const auto level = parseInt(at.sp(row, "level"));
            if (!level)
                faults.push_back("storyPool " + idOf(row) + ": level " + at.sp(row, "level") +
                                 " is no number");
            // 99 is above the highest limit, 13, so a story without a readable level fits no slot.
            if (!excluded.contains(idOf(row))) levels.push_back(level.value_or(99));
        }
        // The days of the draws in the order they are made: one each for days 1 and 2, then two
        // for each of days 1 to 13, with a third on days 4, 6, 8 and 10. That is 2 + 26 + 4 = 32
        // slots.
        std::vector<int> slots{1, 2};
        for (int d = 1; d <= 13; ++d) {
            slots.insert(slots.end(), {d, d});
            if (d % 2 == 0 && d != 2 && d <= 10) slots.push_back(d);
        }
        // Any story an earlier slot drew may be one this slot could have used.
        for (size_t i = 0; i < slots.size(); ++i) {
            const int limit = levelLimit(slots[i]);
            const auto fit = std::ranges::count_if(levels, [&](int level) { return level <= limit; });
            // Slot i needs i + 1 fitting stories, as the i before it may each have taken one. The
            // fourth slot (i = 3) is on day 1 with limit 3, so it needs four stories of level 3 or
            // less; the last needs 32 of level 13 or less.
            if (fit < static_cast<long>(i + 1)) {
                faults.push_back("storyPool: " + std::to_string(fit) + " small stories of level " +
                                 std::to_string(limit) +
                                 " or less that no conflict can take away, and the day slots up to day " +
                                 std::to_string(slots[i]) + " take " + std::to_string(i + 1));
                // Later slots would mostly repeat the same shortage.
                return;
            }
        }
    }

    void familyEvenings() {
        const Columns fe(at.family);
        // Filled only from the random notes, and compared after the loop with what each member
        // must have.
        std::map<std::string, std::set<std::string>> types, needs;  // By member cell.
        bool sibling = false, childless = false, news = false;
        for (const Strings& row : dataRows(at.family)) {
            const std::string where = "familyevent " + idOf(row);
            const std::string& type = fe(row, "type");
            for (const char* column : {"chose1", "chose2", "chose3"}) {
                const Strings parts = split(fe(row, column), ";");
                // The size test guards parts[3]; a "0" there means no follow-up.
                if (type != "3" || parts.size() < 4 || parts[3] == "0") continue;
                const Strings next = split(parts[3], "&");
                // The number after "&" must be at least 1: "205&1" passes, while "205&0" and a
                // bare "205" are reported.
                if (number(cell(next, 1), 0) < 1)
                    faults.push_back(
                        where + ": follow-up " + parts[3] +
                        " is filed under a day whose notes are already collected, so it never shows");
            }
            // Choices, follow-ups and care take their member from isFM; every other note concerns a child.
            const bool byCell = type == "1" || type == "3" || type == "5";
            const std::string member = byCell ? fe(row, "isFM") : "2";
            // Needs that any of the three choices changes, recognised by the need's name followed
            // by "$".
            std::set<std::string> touched;
            for (const char* column : {"chose1", "chose2", "chose3"})
                for (const char* need : {"hu", "he", "mo"})
                    if (fe(row, column).find(std::string(need) + "$") != std::string::npos)
                        touched.insert(need);
            const int id = number(idOf(row), 0);
            if (type == "4" && fe(row, "isFM") != "2")
                faults.push_back(where + ": a type 4 note always concerns a child, so its isFM must be 2");
            // The home screen gives the sick notes their member itself.
            if (member == "0" && !touched.empty() && id != 8 && id != 9)
                faults.push_back(where + ": changes a need but concerns no member (isFM 0)");
            // Rows with ids 100 to 499 are the random notes. The checks above apply to every row,
            // the tallies below only to these.
            if (id < 100 || id > 499) continue;
            if (id >= 400) sibling = true;
            // A family without children needs a note that is not about a child, and ids from 400
            // do not count because they belong to the sibling.
            if (id < 400 && fe(row, "isFM") != "2") childless = true;
            if (type == "7") news = true;
            types[member].insert(type);
            // merge moves the entries out of `touched`, so nothing after this line may rely on it.
            needs[member].merge(touched);
        }
        // The wife and a child must each be covered in two ways: a note of each listed type, and
        // for each of the three needs a note that changes it. Only the child's list includes type
        // 4.
        for (const auto& [member, who, kinds] : {std::tuple{"1", "the wife", Strings{"1", "3", "5"}},
                                                 std::tuple{"2", "a child", Strings{"1", "3", "4", "5"}}}) {
            for (const std::string& type : kinds)
                if (!types[member].contains(type))
                    faults.push_back("familyevent: no random note of type " + type + " for " + who);
            for (const char* need : {"hu", "he", "mo"})
                if (!needs[member].contains(need))
                    faults.push_back(std::string("familyevent: no random note for ") + who + " touches " +
                                     need);
        }
        if (!sibling) faults.push_back("familyevent: no random note for the sibling (ids 400-499)");
        if (!childless)
            faults.push_back(
                "familyevent: a family without children has no random note to draw (ids 100-399, isFM not "
                "2)");
        if (!news) faults.push_back("familyevent: no news (type 7) among the random notes for the kiosk");
    }

    void tavernTalks() {
        // Talks grouped by speaker, column 2. The pointers refer to rows of the loaded table,
        // which must stay unchanged meanwhile.
        std::map<std::string, std::vector<const Strings*>> mine;
        for (const Strings& row : dataRows(at.tavern)) mine[cell(row, 2)].push_back(&row);
        // Follows a speaker's talks from the ids in `open` until one carries `action`. `open` is a
        // copy that serves as the list of talks still to visit.
        const auto reaches = [&](const std::string& who, std::vector<std::string> open,
                                 const std::string& action) {
            std::set<std::string> seen;
            while (!open.empty()) {
                const std::string id = open.back();
                open.pop_back();
                // Talks can lead back to earlier ones; skipping ids already seen is what ends the
                // search.
                if (!seen.insert(id).second) continue;
                for (const Strings* row : mine[who]) {
                    if (idOf(*row) != id) continue;
                    if (cell(*row, 4) == action) return true;
                    // Column 3 lists the answers, split by ";", with the next talk's id after "&":
                    // "a&191;b&192" leads on to 191 and 192.
                    if (!cell(*row, 3).empty())
                        for (const std::string& item : split(cell(*row, 3), ";"))
                            open.push_back(cell(split(item, "&"), 1));
                }
            }
            return false;
        };
        if (!reaches("0", {"190"}, "end"))
            faults.push_back("TavernTalks: the broker's talk 190 never reaches the action end");
        // The keeper has no single opening talk, so the search starts from each talk offered on
        // its own, those with "1" in column 5.
        std::vector<std::string> offered;
        for (const Strings* row : mine["1"])
            if (cell(*row, 5) == "1") offered.push_back(idOf(*row));
        if (!reaches("1", offered, "bmpath"))
            faults.push_back(
                "TavernTalks: the keeper's talks never reach the action bmpath, the way to the market");
        // A drink lifts favour past a step at 20, 40, ... 160: each step offers what is not yet held.
        for (const auto& [who, label] :
             {std::pair{"0", "the broker"}, std::pair{"1", "the keeper"}, std::pair{"3", "the mimic"}}) {
            std::set<std::string> held;
            for (int step = 1; step <= 8; ++step) {
                // Takes the first offered talk not yet held whose condition is met: column 7 is
                // empty or names a talk already held. If 12 requires 11, it can only come at a
                // step after 11.
                const auto eligible = std::ranges::find_if(mine[who], [&](const Strings* row) {
                    return cell(*row, 5) == "1" && !held.contains(idOf(*row)) &&
                           (cell(*row, 7).empty() || held.contains(cell(*row, 7)));
                });
                if (eligible == mine[who].end()) {
                    faults.push_back(std::string("TavernTalks: ") + label +
                                     " has nothing new to say at favour " + std::to_string(20 * step));
                    // `held` no longer grows from here, so each later step would fail in the same
                    // way.
                    break;
                }
                held.insert(idOf(**eligible));
            }
        }
    }
};

}  // namespace

// Runs the checks over one shared Lookup and returns the faults in this order. smallStories is not
// called here because storyPlan ends with it.
Faults missingDrawRows(const Content& content) {
    const Lookup at(content);
    Draws check{at, {}};
    check.eventOrder();
    check.dailyEvents();
    check.eventLists();
    check.tutorial();
    check.storyPlan();
    check.familyEvenings();
    check.tavernTalks();
    return check.faults;
}
