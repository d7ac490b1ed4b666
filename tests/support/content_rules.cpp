/*
 * Follows the links between table rows and collects what they reach: statements from a story, rows
 * of the outing, dialogues of a conversation. Each walk remembers the ids it has taken, so a loop
 * in the tables ends, and an id without a row is passed over in silence. conversationReplies reads
 * its answers off the rows dialoguesOf finds.
 */
#include "tests/support/content_rules.h"

using platform::split;

std::set<std::string> Lookup::statementsOf(const std::string& story) const {
    std::set<std::string> seen;
    const Strings* first = rowWithId(pool, story);
    std::deque<std::string> open{first ? sp(*first, "start") : ""};
    while (!open.empty()) {
        const std::string id = open.front();
        open.pop_front();
        const Strings* row = statement(id);
        if (!row || !seen.insert(id).second) continue;
        Strings cells{st(*row, "contentid")};
        for (const char* column : {"one", "two", "three"}) cells.push_back(st(*row, column));
        for (const std::string& text : cells) {
            const Strings parts = split(text, ";");
            // Reply slots such as "agree;story;2060" give 2060 here. Triggers name their statement
            // in the last part instead, so "data&yeji;>&10;story&2050" gives 2050 below.
            if (parts.size() == 3 && parts[1] == "story") open.push_back(parts[2]);
            const Strings outcome = split(parts.back(), "&");
            if (outcome.size() == 2 && outcome[0] == "story") open.push_back(outcome[1]);
        }
    }
    return seen;
}

std::set<std::string> outingRows(const Table& dialogues) {
    std::set<std::string> rows;
    // The row is tested before it is dereferenced, and a repeated id fails the insert and ends the
    // loop.
    for (std::string id = "18010"; hasRow(dialogues, id) && rows.insert(id).second;)
        id = outingNext(*rowWithId(dialogues, id));
    return rows;
}

std::vector<const Strings*> dialoguesOf(const Lookup& at, const std::string& id) {
    std::vector<const Strings*> reached;
    const Strings* talk = rowWithId(at.talks, id);
    if (!talk) return reached;
    std::map<std::string, Strings> branches;
    for (size_t i = 2; i < talk->size(); ++i) {
        const Strings parts = split((*talk)[i], ";");
        // Both outcomes of a T branch are kept, so the result does not depend on how its condition
        // turns out.
        branches[parts[0]] =
            cell(parts, 1) == "T" ? Strings{cell(parts, 3), cell(parts, 4)} : Strings{cell(parts, 1)};
    }
    std::set<std::string> seen;
    // A conversation without a branch 100 gets an empty one by this indexing and so reaches
    // nothing.
    std::deque<std::string> open(branches["100"].begin(), branches["100"].end());
    while (!open.empty()) {
        const std::string dialogue = open.front();
        open.pop_front();
        const Strings* row = rowWithId(at.dialogues, dialogue);
        if (!row || !seen.insert(dialogue).second) continue;
        reached.push_back(row);
        for (const std::string& button : split(cell(*row, 1), ";")) {
            const Strings b = split(button, "&");
            const std::string key = b[0] == "chat" ? cell(b, 2) : b[0] == "BSHOP" ? cell(b, 4) : "";
            if (const auto next = branches.find(key); !key.empty() && next != branches.end())
                open.insert(open.end(), next->second.begin(), next->second.end());
        }
    }
    return reached;
}

std::set<std::string> conversationReplies(const Lookup& at, const std::string& id) {
    std::set<std::string> replies;
    for (const Strings* row : dialoguesOf(at, id))
        if (kTalkReplies.contains(cell(*row, 2))) replies.insert(cell(*row, 2));
    return replies;
}
