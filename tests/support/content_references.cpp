// Every id a row names, and every id the code names, has its row.
#include "tests/support/content_rules.h"

using platform::parseInt;
using platform::split;

namespace {

// Every check appends to faults and carries on with its rows, so a fault in one row does not hide
// those in the next. The Lookup is held by reference and must outlive this struct.
struct References {
    const Lookup& at;
    Faults faults;

    // Records a fault but does not stop the caller, which has to return or guard before reading
    // pieces that may not be there. The message is built even when nothing is missing, so an index
    // used in it must already be valid.
    void need(bool present, const std::string& where, const std::string& what) {
        if (!present) faults.push_back(where + ": no " + what);
    }
    void needRow(const Table& table, const std::string& tableName, const std::string& id,
                 const std::string& where, const std::string& what) {
        need(hasRow(table, id), where, what + " " + id + " in " + tableName);
    }

    // Picks the table for an id by its statement type. statements uses it both for a row's own
    // content and for reply slots that start something other than a statement.
    void content(const std::string& type, const std::string& c, const std::string& where) {
        const auto kind = kStatementTypes.find(type);
        if (kind == kStatementTypes.end()) return faults.push_back(where + ": no statement type " + type);
        // There is no default: a new Takes value needs its own case here, or its content goes
        // unchecked.
        switch (kind->second) {
            case Takes::conversation:
                return needRow(at.talks, "chatdia", c, where, "conversation");
            case Takes::event:
                return needRow(at.events, "event", c, where, "event");
            case Takes::note:
                return needRow(at.notes, "note", c, where, "note");
            case Takes::familynote:
                return needRow(at.family, "familyevent", c, where, "family note");
            case Takes::award:
                return needRow(at.awards, "award", c, where, "award");
            case Takes::ending:
                return needRow(at.endings, "end", c, where, "ending");
            case Takes::trigger:
                return trigger(c, where);
            // The content carries its own type: "note&5&6" looks up notes 5 and 6. The pieces hold
            // no & any more, so an inner type nested in here ends in the fault for fewer than two
            // pieces, which bounds the recursion.
            case Takes::inner: {
                const Strings parts = split(c, "&");
                if (parts.size() < 2) return faults.push_back(where + ": no type and content in " + c);
                for (size_t i = 1; i < parts.size(); ++i) content(parts[0], parts[i], where);
                return;
            }
            case Takes::outing:
                return need(c == "18010", where, "outing " + c + " (the outings take only 18010)");
            case Takes::nothing:
                return;
        }
    }

    // The text is subject;condition with an optional outcome. In "heros&3&lv;>&5;story&2050" the
    // subject needs faction heros and the kind lv, the condition is the sign > with the number 5,
    // and the outcome needs statement 2050.
    void trigger(const std::string& text, const std::string& where) {
        const Strings parts = split(text, ";");
        if (parts.size() < 2 || parts.size() > 3) return faults.push_back(where + ": no trigger in " + text);
        const Strings subject = split(parts[0], "&");
        // Tested before the piece count, because "data&yeji" also has two pieces and would
        // otherwise be taken for a faction named data.
        if (subject[0] == "data") {
            static const std::set<std::string> stats{"mingsheng", "fanrong", "yeji", "jiedai", "bonusincome"};
            need(stats.contains(cell(subject, 1)), where, "stat " + cell(subject, 1));
        } else if (subject.size() == 2) {
            need(at.factions.contains(subject[0]), where, "faction " + subject[0]);
            need(subject[1] == "favor", where, "faction trigger " + subject[1]);
        } else if (subject.size() == 3) {
            need(at.factions.contains(subject[0]), where, "faction " + subject[0]);
            static const std::set<std::string> kinds{"num1", "favor", "lv", "manyi", "nstalk"};
            need(kinds.contains(subject[2]), where, "trigger kind " + subject[2]);
            // With the other kinds the second piece is not looked up at all.
            if (subject[2] == "num1" || subject[2] == "favor")
                need(at.characters.contains({subject[0], subject[1]}), where,
                     "character " + subject[0] + "&" + subject[1]);
        } else {
            faults.push_back(where + ": no trigger subject in " + parts[0]);
        }
        const Strings condition = split(parts[1], "&");
        // find looks for a substring, so it would also accept an empty sign or "><"; the length
        // test keeps the sign to one character. The bare text 320 passes without a sign.
        const bool readable =
            parts[1] == "320" ||
            (condition.size() == 2 && parseInt(condition[1]) &&
             std::string("><=").find(condition[0]) != std::string::npos && condition[0].size() == 1);
        need(readable, where, "readable condition " + parts[1]);
        if (parts.size() == 3 && parts[2] != "1") {
            const Strings outcome = split(parts[2], "&");
            need(outcome.size() == 2 && outcome[0] == "story", where, "trigger outcome " + parts[2]);
            // outcome[1] is read for the lookup and for the message. Any count other than two has
            // already been reported by the check above.
            if (outcome.size() == 2)
                need(at.statement(outcome[1]) != nullptr, where, "statement " + outcome[1]);
        }
    }

    // "heros&5" needs both the faction and the character in npc, while "heros&5$x" needs only the
    // faction: text after the $ switches the character lookup off.
    void character(const std::string& npccell, const std::string& where) {
        if (npccell.empty()) return;
        const Strings pieces = split(npccell, "$");
        const Strings keys = split(pieces[0], "&");
        if (keys.size() != 2) return faults.push_back(where + ": no faction and character in " + npccell);
        need(at.factions.contains(keys[0]), where, "faction " + keys[0]);
        if (pieces.size() < 2 || pieces[1].empty())
            need(at.characters.contains({keys[0], keys[1]}), where, "character " + pieces[0] + " in npc");
    }

    void statements() {
        for (const Strings& row : dataRows(at.statements)) {
            const std::string where = "storyAll " + at.st(row, "id");
            const std::string& type = at.st(row, "type");
            content(type, at.st(row, "contentid"), where);
            character(at.st(row, "npc"), where);
            // These types take no content; their hero comes from the npc cell. He is looked up
            // under heros whatever faction the cell gives, and even with text after the $, where
            // character leaves him unchecked.
            if (type == "herosc" || type == "herosc1" || type == "heroleave") {
                const Strings keys = split(split(at.st(row, "npc"), "$")[0], "&");
                need(at.characters.contains({"heros", cell(keys, 1)}), where,
                     "hero character heros&" + cell(keys, 1));
            }
            if (const std::string& award = at.st(row, "activeaward"); !award.empty())
                needRow(at.awards, "award", award, where, "award");
            // number gives -1 for text it cannot parse, so the lower bound catches unreadable
            // delays as well as negative ones.
            if (const std::string& days = at.st(row, "daydelay"); !days.empty())
                need(number(days) >= 0 && number(days) <= 99, where, "day count 0 to 99 in daydelay " + days);
            // A slot is key;type;id: "agree;story;2060" needs statement 2060, and "refuse;note;5"
            // goes to content as note 5. A misshapen slot is reported without stopping the next
            // one.
            for (const char* column : {"one", "two", "three"}) {
                const std::string& slot = at.st(row, column);
                if (slot.empty()) continue;
                const Strings parts = split(slot, ";");
                // This form has four parts, so it must be picked out before three are demanded.
                // The rest is joined again because trigger does its own splitting:
                // "chufa1;data&yeji;>&10;1" goes on as "data&yeji;>&10;1".
                if (parts[0] == "chufa1") {
                    if (parts.size() != 4)
                        faults.push_back(where + ": no trigger in " + slot);
                    else
                        trigger(parts[1] + ";" + parts[2] + ";" + parts[3], where);
                    continue;
                }
                if (parts.size() != 3) {
                    faults.push_back(where + ": no key, type and id in " + slot);
                    continue;
                }
                need(kReplyKeys.contains(parts[0]), where, "reply key " + parts[0]);
                // story is not in kStatementTypes, so content would report it as an unknown type.
                if (parts[1] == "story")
                    need(at.statement(parts[2]) != nullptr, where, "statement " + parts[2]);
                else
                    content(parts[1], parts[2], where);
            }
        }
    }

    void stories() {
        for (const Strings& row : dataRows(at.pool)) {
            if (idOf(row).empty()) continue;
            const std::string where = "storyPool " + idOf(row);
            need(at.statement(at.sp(row, "start")) != nullptr, where, "statement " + at.sp(row, "start"));
            // A cell holding just a carriage return, as the last column of a file with CRLF line
            // ends can, counts as no hero.
            if (const std::string& hero = at.sp(row, "hero"); !hero.empty() && hero != "\r")
                need(at.characters.contains({"heros", hero}), where, "hero character heros&" + hero);
            const Strings conflicts = split(at.sp(row, "Conflict"), "&");
            if (conflicts[0].empty()) continue;
            for (const std::string& other : conflicts) needRow(at.pool, "storyPool", other, where, "story");
        }
    }

    // Takes two passes over a conversation's cells. The first gathers the branch keys and checks
    // the dialogues they lead to; the second checks the buttons of those dialogues against the
    // keys. They cannot be merged, since a button may lead to a branch in a later cell.
    void conversations() {
        for (const Strings& row : dataRows(at.talks)) {
            const std::string where = "chatdia " + idOf(row);
            std::set<std::string> keys;
            for (size_t i = 2; i < row.size(); ++i) {
                if (row[i].empty()) continue;
                const Strings parts = split(row[i], ";");
                keys.insert(parts[0]);
                // "100;12" leads to dialogue 12. "100;T;favor&3;12;13" names a condition and two
                // dialogues, so favor must be a known field and both 12 and 13 need rows.
                Strings targets{cell(parts, 1)};
                if (cell(parts, 1) == "T") {
                    const std::string field = split(cell(parts, 2), "&")[0];
                    need(kTalkFields.contains(field), where, "condition field " + field);
                    targets = {cell(parts, 3), cell(parts, 4)};
                }
                for (const std::string& target : targets)
                    needRow(at.dialogues, "dialogue", target, where, "dialogue");
            }
            need(keys.contains("100"), where, "opening branch 100");
            // Every answer its rows offer must lead somewhere in this conversation.
            for (size_t i = 2; i < row.size(); ++i) {
                const Strings parts = split(row[i], ";");
                const Strings targets =
                    cell(parts, 1) == "T" ? Strings{cell(parts, 3), cell(parts, 4)} : Strings{cell(parts, 1)};
                for (const std::string& target : targets) {
                    const Strings* dialogue = rowWithId(at.dialogues, target);
                    if (!dialogue) continue;
                    for (const std::string& button : split(cell(*dialogue, 1), ";")) {
                        const Strings b = split(button, "&");
                        // The key is the third piece of a chat button and the fifth of a BSHOP
                        // one, so "chat&x&200" needs a branch 200. Other buttons give an empty key
                        // and are let through.
                        const std::string key = b[0] == "chat"    ? cell(b, 2)
                                                : b[0] == "BSHOP" ? cell(b, 4)
                                                                  : "";
                        if (!key.empty())
                            need(keys.contains(key), where, "branch " + key + " for dialogue " + target);
                    }
                }
            }
        }
        // outingRows returns only ids that have a row, so the pointer is never null. It stops
        // silently at a next id without a row, and this loop is what reports that id.
        for (const std::string& id : outingRows(at.dialogues)) {
            const std::string next = outingNext(*rowWithId(at.dialogues, id));
            if (next != "000")
                needRow(at.dialogues, "dialogue", next, "dialogue " + id, "next row of the outing");
        }
        // Goes over all dialogue rows, whether or not a conversation leads to them.
        for (const Strings& row : dataRows(at.dialogues)) {
            for (const std::string& button : split(cell(row, 1), ";")) {
                const Strings b = split(button, "&");
                if (b[0] == "auto" && cell(b, 1) == "award")
                    needRow(at.awards, "award", cell(b, 2), "dialogue " + idOf(row), "award");
            }
        }
    }

    void events() {
        const Columns ev(at.events);
        for (const Strings& row : dataRows(at.events)) {
            const std::string where = "event " + idOf(row);
            // The first item may be a follow-up event and the third an award. "12;x;7" needs event
            // 12 and award 7, while "no;x;7" needs only the award, because isEventId rules out no.
            for (const char* column : {"investboom", "onlyend", "good", "neutral", "evil"}) {
                const Strings items = split(ev(row, column), ";");
                if (isEventId(items[0])) needRow(at.events, "event", items[0], where, "follow-up");
                if (items.size() >= 3 && !items[2].empty())
                    needRow(at.awards, "award", items[2], where, "award");
            }
            if (const std::string& talk = ev(row, "talk"); !talk.empty())
                needRow(at.talks, "chatdia", talk, where, "conversation");
        }
    }

    void awardItems() {
        for (const Strings& row : dataRows(at.awards)) {
            // Items end at the first empty cell, so one placed after a gap is not read.
            for (size_t column = 2; column < row.size() && !row[column].empty(); ++column) {
                // The part from the $ on is cut off first: "favor;heros&3$5" leaves the verb favor
                // and the keys heros and 3.
                const Strings words = split(split(row[column], "$")[0], ";");
                const std::string where = "award " + idOf(row);
                if (!kAwardVerbs.contains(words[0])) {
                    faults.push_back(where + ": no award verb " + words[0]);
                    continue;
                }
                if (words[0] != "favor" && words[0] != "specialnum1") continue;
                const Strings keys = split(cell(words, 1), "&");
                // favor may name a faction alone, as in "favor;theimp". specialnum1 goes to the
                // character lookup however many keys it has.
                if (keys.size() == 1 && words[0] == "favor")
                    need(at.factions.contains(keys[0]), where, "faction " + keys[0]);
                else
                    need(at.characters.contains({keys[0], cell(keys, 1)}), where,
                         "character " + cell(words, 1) + " in npc");
            }
        }
    }

    // "hu$5&mo$2" checks the keys hu and mo and ignores what follows each $. The texts 0 and 1
    // carry no key.
    void familyAward(const std::string& award, const std::string& where) {
        if (award == "0" || award == "1" || award.empty()) return;
        for (const std::string& part : split(award, "&"))
            need(kFamilyAwardKeys.contains(split(part, "$")[0]), where,
                 "family award key " + split(part, "$")[0]);
    }

    void familyNotes() {
        const Columns fe(at.family);
        for (const Strings& row : dataRows(at.family)) {
            const std::string where = "familyevent " + idOf(row);
            const std::string& type = fe(row, "type");
            for (const char* column : {"chose1", "chose2", "chose3"}) {
                const std::string& choice = fe(row, column);
                if (choice.empty()) continue;
                const Strings fields = split(choice, ";");
                // These types keep the award in the third field, type 5 in its last. The fourth
                // field is looked up as a follow-up only for type 3, where 0 means none.
                if (type == "1" || type == "3" || type == "4") {
                    familyAward(cell(fields, 2), where);
                    const Strings next = split(cell(fields, 3), "&");
                    if (type == "3" && next[0] != "0")
                        needRow(at.family, "familyevent", next[0], where, "follow-up");
                } else if (type == "5") {
                    familyAward(fields.back(), where);
                }
            }
        }
    }

    void tavernTalks() {
        // Filled before any row is checked, as a talk may lead to one further down the table.
        std::map<std::string, std::set<std::string>> mine;
        for (const Strings& row : dataRows(at.tavern)) mine[cell(row, 2)].insert(idOf(row));
        for (const Strings& row : dataRows(at.tavern)) {
            const std::string where = "TavernTalks " + idOf(row);
            const std::set<std::string>& same = mine[cell(row, 2)];
            if (!cell(row, 3).empty()) {
                for (const std::string& item : split(cell(row, 3), ";")) {
                    const Strings parts = split(item, "&");
                    // An id that exists but belongs to another character is a fault too.
                    need(parts.size() == 2 && same.contains(cell(parts, 1)), where,
                         "talk " + cell(parts, 1) + " of character " + cell(row, 2));
                }
            }
            if (!cell(row, 7).empty())
                need(same.contains(cell(row, 7)), where,
                     "talk " + cell(row, 7) + " of character " + cell(row, 2));
        }
        // Indexing creates an empty set when character 0 has no talks, so that case ends in this
        // fault as well.
        need(mine["0"].contains("190"), "TavernTalks", "talk 190 of the broker, which his page opens");
    }

    // The file's stem picks the tree: UI/storyline/Story1dark.json stands for story 1 with endings
    // 14 to 17. For a stem that is not in kTrees, ids only need their rows and are not compared
    // with a story.
    void storyLines() {
        for (const auto& [path, document] : at.c.templates) {
            if (!path.starts_with("UI/storyline/")) continue;
            const auto tree = kTrees.find(std::filesystem::path(path).stem().string());
            const std::set<std::string> own =
                tree == kTrees.end() ? std::set<std::string>{} : at.statementsOf(tree->second.story);
            // A std::function, because the lambda calls itself on child nodes and an auto variable
            // could not be named inside its own initializer.
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
                if (!node.is_object()) return;
                if (const auto components = node.find("components"); components != node.end()) {
                    for (const auto& [component, fields] : components->items()) {
                        if (!fields.is_object()) continue;
                        for (const auto& [field, value] : fields.items()) {
                            // The name is matched in part, so longer field names containing
                            // StoryStateID count too. 0 is taken as unset.
                            if (field.find("StoryStateID") != std::string::npos &&
                                value.is_number_integer() && value.get<int>() != 0) {
                                const std::string id = std::to_string(value.get<int>());
                                if (!at.statement(id))
                                    faults.push_back(path + ": no statement " + id + " for its " + component);
                                else if (tree != kTrees.end() && !own.contains(id))
                                    faults.push_back(path + ": statement " + id + " is not one main story " +
                                                     tree->second.story + " comes to, so it never unlocks");
                            }
                            if (field == "EndID") {
                                // dump turns the number 14 into the text 14 but would leave the
                                // quotes on a string, so strings are taken out with get.
                                const std::string id =
                                    value.is_string() ? value.get<std::string>() : value.dump();
                                needRow(at.endings, "end", id, path, "ending");
                                if (tree != kTrees.end())
                                    need(tree->second.endings.contains(number(id)), path,
                                         "ending " + id + " among the endings of its main story");
                            }
                        }
                    }
                }
                // Children are visited even when the node has no components, so markers below a
                // bare container are found.
                if (const auto children = node.find("children");
                    children != node.end() && children->is_array())
                    for (const auto& child : *children) walk(child);
            };
            walk(document);
        }
    }

    // The cells a row cannot be built without.
    void rowShapes() {
        for (const Strings& row : dataRows(at.events)) {
            const std::string where = "event " + idOf(row);
            need(row.size() >= 20, where, "20 cells");
            // The -1 that number gives for unreadable text lies outside this range and those
            // below, so such text fails these tests too.
            need(number(cell(row, 1)) >= 0 && number(cell(row, 1)) <= 3, where,
                 "kind 0 to 3 in " + cell(row, 1));
            need(number(cell(row, 4)) >= 1, where, "level in " + cell(row, 4));
            for (const std::string& job : split(cell(row, 8), ";"))
                need(number(job) >= 0 && number(job) <= 2, where, "occupation 0 to 2 in " + cell(row, 8));
        }
        for (const Strings& row : dataRows(at.cast)) {
            if (cell(row, 0) != "heros") continue;
            const Strings parts = split(cell(row, 4), ";");
            // parseInt is asked directly, as number would give -1 both for a real -1 and for
            // unreadable text.
            need((parts.size() == 3 || parts.size() == 4) &&
                     std::ranges::all_of(parts, [](const std::string& p) { return parseInt(p).has_value(); }),
                 "npc heros&" + cell(row, 1), "hero description of three or four numbers in " + cell(row, 4));
        }
    }

    void noteKinds() {
        for (const Strings& row : dataRows(at.notes)) {
            const std::string& kind = cell(row, 1);
            need(kind == "letter" || kind == "tongzhi" || kind == "chatletter", "note " + idOf(row),
                 "note kind " + kind + " (letter, tongzhi or chatletter)");
        }
    }

    // The ids here and in the lists of content_rules.h are kept by hand. When the game's code
    // takes up or drops an id, they have to follow, as nothing here finds such ids by itself.
    void namedByTheCode() {
        for (int id : kFixedEndings) needRow(at.endings, "end", std::to_string(id), "the game", "ending");
        for (const char* id : kFixedStatements)
            need(at.statement(id) != nullptr, "the game", std::string("statement ") + id);
        for (int id : kFixedNotes) needRow(at.notes, "note", std::to_string(id), "the day start", "note");
        for (int id : kFixedFamilyNotes)
            needRow(at.family, "familyevent", std::to_string(id), "the home screen", "family note");
        for (int id = 10001; id <= 10007; ++id)
            needRow(at.pool, "storyPool", std::to_string(id), "the game", "one-off story");
        for (const char* id : {"2", "3"}) needRow(at.events, "event", id, "the tutorial", "event");
        needRow(at.dialogues, "dialogue", "18010", "the outings", "dialogue");
        for (const char* faction : {"heros", "theimp", "postoffice"})
            need(at.factions.contains(faction), "the game", std::string("faction ") + faction + " in npc");
        need(at.characters.contains({"postoffice", "postman"}), "the postman",
             "character postoffice&postman in npc");
        // The market's goods: the weakening and strengthening items, the arena pass and the gifts.
        for (const int first : {1, 11, 21, 31})
            for (int id = first; id <= (first == 21 ? 21 : first == 31 ? 42 : first + 5); ++id)
                needRow(at.c.table("blackmarket"), "blackmarket", std::to_string(id), "the market", "goods");
        for (const std::string& table : at.c.missing) faults.push_back(table + ": the table is missing");
    }
};

}  // namespace

// The checks share one Lookup and only read it, so their order decides the order of the report and
// nothing else. Faults may repeat here; describe drops the repeats.
Faults danglingReferences(const Content& content) {
    const Lookup at(content);
    References check{at, {}};
    check.statements();
    check.stories();
    check.conversations();
    check.events();
    check.awardItems();
    check.familyNotes();
    check.tavernTalks();
    check.storyLines();
    check.noteKinds();
    check.rowShapes();
    check.namedByTheCode();
    return check.faults;
}
