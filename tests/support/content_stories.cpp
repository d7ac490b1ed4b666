// Every story, walked from its first statement, reaches an end on every path.
#include "tests/support/content_rules.h"

using platform::parseInt;
using platform::split;

namespace {

// The replies a statement of this type is sure to get, or may get, from the work it hands out.
std::set<std::string> repliesTo(const Lookup& at, const std::string& type, const std::string& c) {
    const auto kind = kStatementTypes.find(type);
    // An unknown type gets no replies, so the walk follows none of its ordinary slots and reports
    // that none of them hears the statement.
    if (kind == kStatementTypes.end()) return {};
    switch (kind->second) {
        case Takes::conversation:
            return conversationReplies(at, c);
        case Takes::event: {
            // A visitor's investigation opens its talk, which may answer the story too.
            std::set<std::string> replies = kQuestReplies;
            // Only "invest" adds the replies of the talk named in cell 17 of the event's row.
            // Other event types keep just kQuestReplies, as does an event id without a row.
            if (const Strings* event = rowWithId(at.events, c); event && type == "invest")
                replies.merge(conversationReplies(at, cell(*event, 17)));
            return replies;
        }
        case Takes::note: {
            const Strings* note = rowWithId(at.notes, c);
            if (note && cell(*note, 1) == "chatletter") return {"goon", "chatletter"};
            return {"goon"};
        }
        case Takes::familynote:
            return {"goon", "fback1", "fback2", "fback3"};
        case Takes::trigger:
            return type == "chufa1" ? std::set<std::string>{"true", "false"} : std::set<std::string>{"goon"};
        case Takes::inner: {
            // The first part is the inner type and each further part one content for it.
            // "invest&3&4" merges "goon" with the replies to invest 3 and to invest 4. Without an
            // "&" the loop does not run and "goon" is left alone.
            const Strings parts = split(c, "&");
            std::set<std::string> replies{"goon"};
            for (size_t i = 1; i < parts.size(); ++i) replies.merge(repliesTo(at, parts[0], parts[i]));
            return replies;
        }
        case Takes::ending:
            return {};
        default:
            // Paying the mortgage off hurries the next story slot but tells its own story nothing.
            return type == "homepay" ? std::set<std::string>{} : std::set<std::string>{"goon"};
    }
}

}  // namespace

// Each story is walked forward from its start to collect its leads, exits and endings, and each
// statement is checked on the way. A backward pass from the exits then finds the statements that
// cannot get out. Two checks on talks and on the outing follow, apart from the stories.
Faults storiesWithoutEnd(const Content& content) {
    const Lookup at(content);
    Faults faults;
    std::set<std::string> reported;
    // Stories may share statements, and each story walks them again, so a fault with the same text
    // is kept only the first time. The list stays in the order of finding.
    const auto once = [&](const std::string& fault) {
        if (reported.insert(fault).second) faults.push_back(fault);
    };
    for (const Strings& storyRow : dataRows(at.pool)) {
        const std::string& start = at.sp(storyRow, "start");
        if (idOf(storyRow).empty() || !at.statement(start)) continue;
        // Walk every statement of the story; an exit is a statement that ends the story or the run.
        std::map<std::string, Strings> next;
        std::set<std::string> exits;
        std::set<int> endings;
        std::deque<std::string> open{start};
        while (!open.empty()) {
            const std::string id = open.front();
            open.pop_front();
            // Stories may loop or join again, so a statement already in next is not walked twice.
            // Without this a loop would keep the queue filled forever.
            if (next.contains(id)) continue;
            Strings& leads = next[id];
            const Strings* row = at.statement(id);
            // The id already has an entry in next, with no leads. It can never count as a way out,
            // so a statement that leads only there is reported below.
            if (!row) continue;
            const std::string where = "storyAll " + id;
            const std::string& type = at.st(*row, "type");
            const std::string& isend = at.st(*row, "isend");
            // "2" may be retired after days of waiting: a way out the game gives on purpose.
            if (isend == "1" || isend == "2" || type == "end") exits.insert(id);
            if (type == "end") endings.insert(number(at.st(*row, "contentid")));
            // Only a slot whose reply can come leads anywhere.
            const std::set<std::string> replies =
                exits.contains(id) ? kReplyKeys : repliesTo(at, type, at.st(*row, "contentid"));
            std::set<std::string> keys;
            bool parallel = false;
            // Reads a trigger of three parts whose last is "story&id": "a;b;story&205" adds 205 to
            // the leads. It also marks the statement as parallel, which excuses it from having a
            // slot that hears its reply.
            const auto outcome = [&](const std::string& text) {
                const Strings story = split(cell(split(text, ";"), 2), "&");
                if (story.size() == 2 && story[0] == "story") leads.push_back(story[1]), parallel = true;
            };
            if (type == "chufa" || type == "chufa1") outcome(at.st(*row, "contentid"));
            for (const char* column : {"one", "two", "three"}) {
                const std::string& slot = at.st(*row, column);
                if (slot.empty()) continue;
                const Strings parts = split(slot, ";");
                // This slot holds a trigger after its key, not an answer to a reply.
                // "chufa1;a;b;story&205" is passed on as "a;b;story&205", so that the target is
                // again the third part. Its key is not added to keys.
                if (parts[0] == "chufa1") {
                    if (parts.size() == 4) outcome(parts[1] + ";" + parts[2] + ";" + parts[3]);
                    continue;
                }
                // The key is noted before the test on replies: keys tells what the slots listen
                // for, while leads takes only what can happen. "goon;story;205" leads to 205 only
                // if this statement may reply "goon".
                keys.insert(parts[0]);
                if (!replies.contains(parts[0])) continue;
                if (cell(parts, 1) == "story") {
                    leads.push_back(cell(parts, 2));
                } else if (cell(parts, 1) == "end") {
                    // The plus sign keeps this kind of exit apart from a statement that is an exit
                    // itself. Both count in the backward pass, but only the plain id skips the
                    // checks below, so a statement with one ending slot must still hear its other
                    // replies.
                    exits.insert(id + "+");
                    endings.insert(number(cell(parts, 2)));
                } else if (!exits.contains(id)) {
                    // Reached when the reply can come but the slot's second part is neither
                    // "story" nor "end", so nothing follows it. A statement that is an exit itself
                    // is excused.
                    once(where + ": after " + slot + " the story waits for a reply that never comes");
                }
            }
            for (const std::string& lead : leads) open.push_back(lead);
            // An exit needs no more checks, but its leads were queued first, so whatever follows a
            // statement with isend "2" is still walked.
            if (exits.contains(id)) continue;

            // A cell that holds only a carriage return counts as empty, which is why the test
            // below compares with "\r" as well.
            const std::string& hero = at.sp(storyRow, "hero");
            if (type == "chat" && at.st(*row, "npc").empty())
                once(where + ": a chat statement names no character, so nobody comes to talk");
            if ((type == "herostorytalk" || type == "Sheronowtalk" || type == "SheroBJtalk") &&
                (hero.empty() || hero == "\r"))
                once(where + ": a " + type + " statement needs its story's hero, and story " +
                     idOf(storyRow) + " names none");

            // One heard reply is enough for most types. A conversation needs a slot for each of
            // its replies, and "chufa1" one for each verdict, so those two are tested on their own
            // first.
            const bool heard =
                std::ranges::any_of(keys, [&](const std::string& key) { return replies.contains(key); });
            if (type == "chufa1") {
                for (const char* verdict : {"true", "false"})
                    if (!keys.contains(verdict)) once(where + ": no slot for the verdict " + verdict);
            } else if (kStatementTypes.contains(type) && kStatementTypes.at(type) == Takes::conversation) {
                if (replies.empty()) once(where + ": its conversation never answers the story");
                for (const std::string& reply : replies)
                    if (!keys.contains(reply)) once(where + ": no slot for the reply " + reply);
            } else if (!heard && !parallel) {
                once(where + ": none of its slots hears what a " + type + " statement replies");
            } else if (kStatementTypes.contains(type) && kStatementTypes.at(type) == Takes::event &&
                       !keys.contains("boom") && !keys.contains("someboom")) {
                // Reached only when the statement is heard or parallel and listens for neither
                // "boom" nor "someboom". Kinds other than 1 and 2 pass without a fault.
                const int kind = at.eventKind(at.st(*row, "contentid"));
                if (kind == 1 || kind == 2)
                    once(where + ": its " + (kind == 1 ? "investigation" : "special hunt") +
                         " may expire, and no slot hears boom");
            }
        }
        // A main story's tree shows its four endings, and an ending of another would be counted for that one.
        // A special ending is recorded by its own id, whichever story reaches it.
        for (const auto& [tree, main] : kTrees) {
            // Only the story that owns the tree is compared. By now endings holds those of its end
            // statements and of the slots whose reply can come, so an ending behind a slot that is
            // never heard counts as not reached.
            if (main.story != idOf(storyRow)) continue;
            for (int ending : main.endings)
                if (!endings.contains(ending))
                    once("story " + main.story + ": its ending " + std::to_string(ending) +
                         " is never reached");
            // Ids above kFirstSpecialEnding are let through; that id itself is still held against
            // the story's own endings.
            for (int ending : endings)
                if (!main.endings.contains(ending) && ending <= kFirstSpecialEnding)
                    once("story " + main.story + ": it ends with " + std::to_string(ending) +
                         ", which is not one of its own endings");
        }
        // Which statements can still get out: backwards from the exits.
        std::set<std::string> out;
        // Repeats until a pass adds nothing, since the map is in order of id and not of the story.
        // With a leading to b, b to c, and c an exit, the passes add c, then b, then a, and a
        // fourth ends the loop. A ring of statements without an exit is never added.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [id, leads] : next) {
                if (out.contains(id)) continue;
                const bool leaves =
                    exits.contains(id) || exits.contains(id + "+") ||
                    std::ranges::any_of(leads, [&](const std::string& l) { return out.contains(l); });
                if (leaves) grew = out.insert(id).second;
            }
        }
        // Ids that lead to no statement are left out here; the statements that depend on them are
        // named instead.
        for (const auto& [id, leads] : next)
            if (!out.contains(id) && at.statement(id))
                once("story " + idOf(storyRow) + ": statement " + id + " never reaches an end");
    }
    for (const Strings& talk : dataRows(at.talks))
        for (const Strings* row : dialoguesOf(at, idOf(talk)))
            if (cell(*row, 1).empty())
                faults.push_back("chatdia " + idOf(talk) + ": dialogue " + idOf(*row) +
                                 " has neither answers nor an end, so the talk cannot be closed");
    // One row with "000" satisfies this check, which does not follow the path from row to row. An
    // empty outing passes. The ids are looked up again in the table they came from, so the row is
    // dereferenced without a test.
    const std::set<std::string> outing = outingRows(at.dialogues);
    if (!outing.empty() && std::ranges::none_of(outing, [&](const std::string& id) {
            return outingNext(*rowWithId(at.dialogues, id)) == "000";
        }))
        faults.push_back("dialogue 18010: the sewer's outing never reaches its way out (000)");
    return faults;
}
