// The shipped content, checked the way the game will read it. Each test is one kind of fault over every
// table; the fixtures show that each kind is caught. EMBERFOLD_CONTENT_DATA=/path/to/data checks another
// folder.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>

#include "platform/base/strings.h"
#include "tests/support/content.h"
#include "tests/support/temp_folder.h"

using platform::parseInt;
using platform::split;

namespace {

using Faults = std::vector<std::string>;

std::string join(const Strings& parts, const std::string& with) {
    std::string all;
    for (const std::string& part : parts) all += (all.empty() ? "" : with) + part;
    return all;
}

// Each fault once, in the order found: several markers or cells may name the same missing row.
std::string describe(const Faults& faults) {
    Faults once;
    for (const std::string& fault : faults)
        if (std::ranges::find(once, fault) == once.end()) once.push_back(fault);
    return once.empty() ? "none" : "\n  " + join(once, "\n  ");
}

std::string name(const Strings& row) { return cell(row, 0); }

// What each statement type takes as its content.
enum class Takes { conversation, event, note, familynote, award, ending, trigger, inner, outing, nothing };

const std::map<std::string, Takes> kStatementTypes{
    {"chat", Takes::conversation},
    {"Schat", Takes::conversation},
    {"herostorytalk", Takes::conversation},
    {"herobacktalk", Takes::conversation},
    {"Sheronowtalk", Takes::conversation},
    {"SheroBJtalk", Takes::conversation},
    {"invest", Takes::event},
    {"invest2", Takes::event},
    {"invest3", Takes::event},
    {"hunt", Takes::event},
    {"hunt2", Takes::event},
    {"note", Takes::note},
    {"familynote", Takes::familynote},
    {"award", Takes::award},
    {"end", Takes::ending},
    {"chufa", Takes::trigger},
    {"chufa1", Takes::trigger},
    {"herostorySC", Takes::inner},
    {"hometansuo", Takes::outing},
    {"homepay", Takes::nothing},
    {"empty", Takes::nothing},
    {"herosc", Takes::nothing},
    {"herosc1", Takes::nothing},
    {"heroleave", Takes::nothing},
    {"heroPgonghui", Takes::nothing},
    {"heroPwbopen", Takes::nothing},
    {"heroPallclose", Takes::nothing},
};

const std::set<std::string> kReplyKeys{"refuse", "victory",  "agree",    "boom",       "goon",
                                       "lose",   "herotalk", "false",    "true",       "gend",
                                       "nend",   "eend",     "someboom", "chatletter", "chatchoice1",
                                       "fback1", "fback2",   "fback3",   "planget",    "posted"};
// What a quest tells its story.
const std::set<std::string> kQuestReplies{"victory", "lose", "boom",    "someboom", "gend",
                                          "nend",    "eend", "planget", "posted",   "herotalk"};
// What a conversation's last row may tell its story.
const std::set<std::string> kTalkReplies{"agree", "refuse", "chatchoice1"};

const std::set<std::string> kAwardVerbs{"mingsheng", "yeji",        "fanrong",   "gold",     "yusuan",
                                        "favor",     "specialnum1", "startyxsj", "stopyxsj", "heronum1",
                                        "foodprice", "tax",         "heroleave", "yxmanyi"};
const std::set<std::string> kFamilyAwardKeys{"hu", "he", "mo", "jixu", "heritage", "jl"};
const std::set<std::string> kTalkFields{"favor", "chara", "mingsheng", "yeji", "jixu", "yusuan", "fanrong"};

// The endings, statements, stories and notes that the code itself names.
constexpr int kFixedEndings[] = {1,  2,  3,  4,  14, 15, 16,  17,  21,  22,
                                 23, 24, 31, 32, 33, 34, 101, 102, 103, 20002};
constexpr const char* kFixedStatements[] = {"2050", "2060", "2114", "2115"};
constexpr int kFixedNotes[] = {1, 100, 101, 102, 103, 104, 105, 106, 107, 108};
constexpr int kFixedFamilyNotes[] = {2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 5027};

// Each story-line tree stands for one main story and its endings.
struct Tree {
    std::string story;
    std::set<int> endings;
};
const std::map<std::string, Tree> kTrees{{"Story1dark", {"1", {14, 15, 16, 17}}},
                                         {"Story2prince", {"2", {21, 22, 23, 24}}},
                                         {"Story3ksl", {"3", {31, 32, 33, 34}}}};

bool isEventId(const std::string& item) {
    return !item.empty() && item != "0" && item != "1" && item != "no";
}

int number(const std::string& text, int otherwise = -1) { return parseInt(text).value_or(otherwise); }

// Everything a check looks up more than once.
struct Lookup {
    const Content& c;
    const Table &statements, &pool, &talks, &dialogues, &awards, &notes, &endings, &events, &cast, &family,
        &tavern;
    Columns st, sp;
    std::set<std::string> factions;
    std::set<std::pair<std::string, std::string>> characters;

    explicit Lookup(const Content& content)
        : c(content),
          statements(content.table("storyAll")),
          pool(content.table("storyPool")),
          talks(content.table("chatdia")),
          dialogues(content.table("dialogue")),
          awards(content.table("award")),
          notes(content.table("note")),
          endings(content.table("end")),
          events(content.table("event")),
          cast(content.table("npc")),
          family(content.table("familyevent")),
          tavern(content.table("TavernTalks")),
          st(statements),
          sp(pool) {
        for (const Strings& row : dataRows(cast)) {
            factions.insert(cell(row, 0));
            characters.insert({cell(row, 0), cell(row, 1)});
        }
    }

    const Strings* statement(const std::string& id) const {
        for (const Strings& row : dataRows(statements))
            if (st(row, "id") == id) return &row;
        return nullptr;
    }
    // Every statement a story may come to, from its first one on.
    std::set<std::string> statementsOf(const std::string& story) const {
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
                if (parts.size() == 3 && parts[1] == "story") open.push_back(parts[2]);
                const Strings outcome = split(parts.back(), "&");
                if (outcome.size() == 2 && outcome[0] == "story") open.push_back(outcome[1]);
            }
        }
        return seen;
    }
    int eventKind(const std::string& id) const {
        const Strings* row = rowWithId(events, id);
        return row ? number(cell(*row, 1)) : -1;
    }
};

// The sewer's outing: rows whose one answer is its label, "&" and the next row, "000" for the way out.
std::string outingNext(const Strings& row) {
    const std::string& answer = cell(row, 1);
    const size_t at = answer.rfind('&');
    return at == std::string::npos ? "" : answer.substr(at + 1);
}

std::set<std::string> outingRows(const Table& dialogues) {
    std::set<std::string> rows;
    for (std::string id = "18010"; hasRow(dialogues, id) && rows.insert(id).second;)
        id = outingNext(*rowWithId(dialogues, id));
    return rows;
}

// ---------------------------------------------------------------------------------------------------------
// Every id a row names, and every id the code names, has its row.

struct References {
    const Lookup& at;
    Faults faults;

    void need(bool present, const std::string& where, const std::string& what) {
        if (!present) faults.push_back(where + ": no " + what);
    }
    void needRow(const Table& table, const std::string& tableName, const std::string& id,
                 const std::string& where, const std::string& what) {
        need(hasRow(table, id), where, what + " " + id + " in " + tableName);
    }

    void content(const std::string& type, const std::string& c, const std::string& where) {
        const auto kind = kStatementTypes.find(type);
        if (kind == kStatementTypes.end()) return faults.push_back(where + ": no statement type " + type);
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

    void trigger(const std::string& text, const std::string& where) {
        const Strings parts = split(text, ";");
        if (parts.size() < 2 || parts.size() > 3) return faults.push_back(where + ": no trigger in " + text);
        const Strings subject = split(parts[0], "&");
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
            if (subject[2] == "num1" || subject[2] == "favor")
                need(at.characters.contains({subject[0], subject[1]}), where,
                     "character " + subject[0] + "&" + subject[1]);
        } else {
            faults.push_back(where + ": no trigger subject in " + parts[0]);
        }
        const Strings condition = split(parts[1], "&");
        const bool readable =
            parts[1] == "320" ||
            (condition.size() == 2 && parseInt(condition[1]) &&
             std::string("><=").find(condition[0]) != std::string::npos && condition[0].size() == 1);
        need(readable, where, "readable condition " + parts[1]);
        if (parts.size() == 3 && parts[2] != "1") {
            const Strings outcome = split(parts[2], "&");
            need(outcome.size() == 2 && outcome[0] == "story", where, "trigger outcome " + parts[2]);
            if (outcome.size() == 2)
                need(at.statement(outcome[1]) != nullptr, where, "statement " + outcome[1]);
        }
    }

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
            if (type == "herosc" || type == "herosc1" || type == "heroleave") {
                const Strings keys = split(split(at.st(row, "npc"), "$")[0], "&");
                need(at.characters.contains({"heros", cell(keys, 1)}), where,
                     "hero character heros&" + cell(keys, 1));
            }
            if (const std::string& award = at.st(row, "activeaward"); !award.empty())
                needRow(at.awards, "award", award, where, "award");
            if (const std::string& days = at.st(row, "daydelay"); !days.empty())
                need(number(days) >= 0 && number(days) <= 99, where, "day count 0 to 99 in daydelay " + days);
            for (const char* column : {"one", "two", "three"}) {
                const std::string& slot = at.st(row, column);
                if (slot.empty()) continue;
                const Strings parts = split(slot, ";");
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
                if (parts[1] == "story")
                    need(at.statement(parts[2]) != nullptr, where, "statement " + parts[2]);
                else
                    content(parts[1], parts[2], where);
            }
        }
    }

    void stories() {
        for (const Strings& row : dataRows(at.pool)) {
            if (name(row).empty()) continue;
            const std::string where = "storyPool " + name(row);
            need(at.statement(at.sp(row, "start")) != nullptr, where, "statement " + at.sp(row, "start"));
            if (const std::string& hero = at.sp(row, "hero"); !hero.empty() && hero != "\r")
                need(at.characters.contains({"heros", hero}), where, "hero character heros&" + hero);
            const Strings conflicts = split(at.sp(row, "Conflict"), "&");
            if (conflicts[0].empty()) continue;
            for (const std::string& other : conflicts) needRow(at.pool, "storyPool", other, where, "story");
        }
    }

    void conversations() {
        for (const Strings& row : dataRows(at.talks)) {
            const std::string where = "chatdia " + name(row);
            std::set<std::string> keys;
            for (size_t i = 2; i < row.size(); ++i) {
                if (row[i].empty()) continue;
                const Strings parts = split(row[i], ";");
                keys.insert(parts[0]);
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
                        const std::string key = b[0] == "chat"    ? cell(b, 2)
                                                : b[0] == "BSHOP" ? cell(b, 4)
                                                                  : "";
                        if (!key.empty())
                            need(keys.contains(key), where, "branch " + key + " for dialogue " + target);
                    }
                }
            }
        }
        for (const std::string& id : outingRows(at.dialogues)) {
            const std::string next = outingNext(*rowWithId(at.dialogues, id));
            if (next != "000")
                needRow(at.dialogues, "dialogue", next, "dialogue " + id, "next row of the outing");
        }
        for (const Strings& row : dataRows(at.dialogues)) {
            for (const std::string& button : split(cell(row, 1), ";")) {
                const Strings b = split(button, "&");
                if (b[0] == "auto" && cell(b, 1) == "award")
                    needRow(at.awards, "award", cell(b, 2), "dialogue " + name(row), "award");
            }
        }
    }

    void events() {
        const Columns ev(at.events);
        for (const Strings& row : dataRows(at.events)) {
            const std::string where = "event " + name(row);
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
            for (size_t column = 2; column < row.size() && !row[column].empty(); ++column) {
                const Strings words = split(split(row[column], "$")[0], ";");
                const std::string where = "award " + name(row);
                if (!kAwardVerbs.contains(words[0])) {
                    faults.push_back(where + ": no award verb " + words[0]);
                    continue;
                }
                if (words[0] != "favor" && words[0] != "specialnum1") continue;
                const Strings keys = split(cell(words, 1), "&");
                if (keys.size() == 1 && words[0] == "favor")
                    need(at.factions.contains(keys[0]), where, "faction " + keys[0]);
                else
                    need(at.characters.contains({keys[0], cell(keys, 1)}), where,
                         "character " + cell(words, 1) + " in npc");
            }
        }
    }

    void familyAward(const std::string& award, const std::string& where) {
        if (award == "0" || award == "1" || award.empty()) return;
        for (const std::string& part : split(award, "&"))
            need(kFamilyAwardKeys.contains(split(part, "$")[0]), where,
                 "family award key " + split(part, "$")[0]);
    }

    void familyNotes() {
        const Columns fe(at.family);
        for (const Strings& row : dataRows(at.family)) {
            const std::string where = "familyevent " + name(row);
            const std::string& type = fe(row, "type");
            for (const char* column : {"chose1", "chose2", "chose3"}) {
                const std::string& choice = fe(row, column);
                if (choice.empty()) continue;
                const Strings fields = split(choice, ";");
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
        std::map<std::string, std::set<std::string>> mine;
        for (const Strings& row : dataRows(at.tavern)) mine[cell(row, 2)].insert(name(row));
        for (const Strings& row : dataRows(at.tavern)) {
            const std::string where = "TavernTalks " + name(row);
            const std::set<std::string>& same = mine[cell(row, 2)];
            if (!cell(row, 3).empty()) {
                for (const std::string& item : split(cell(row, 3), ";")) {
                    const Strings parts = split(item, "&");
                    need(parts.size() == 2 && same.contains(cell(parts, 1)), where,
                         "talk " + cell(parts, 1) + " of character " + cell(row, 2));
                }
            }
            if (!cell(row, 7).empty())
                need(same.contains(cell(row, 7)), where,
                     "talk " + cell(row, 7) + " of character " + cell(row, 2));
        }
        need(mine["0"].contains("190"), "TavernTalks", "talk 190 of the broker, which his page opens");
    }

    void storyLines() {
        for (const auto& [path, document] : at.c.templates) {
            if (!path.starts_with("UI/storyline/")) continue;
            const auto tree = kTrees.find(std::filesystem::path(path).stem().string());
            const std::set<std::string> own =
                tree == kTrees.end() ? std::set<std::string>{} : at.statementsOf(tree->second.story);
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
                if (!node.is_object()) return;
                if (const auto components = node.find("components"); components != node.end()) {
                    for (const auto& [component, fields] : components->items()) {
                        if (!fields.is_object()) continue;
                        for (const auto& [field, value] : fields.items()) {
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
                if (const auto children = node.find("children");
                    children != node.end() && children->is_array())
                    for (const auto& child : *children) walk(child);
            };
            walk(document);
        }
    }

    void noteKinds() {
        for (const Strings& row : dataRows(at.notes)) {
            const std::string& kind = cell(row, 1);
            need(kind == "letter" || kind == "tongzhi" || kind == "chatletter", "note " + name(row),
                 "note kind " + kind + " (letter, tongzhi or chatletter)");
        }
    }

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
    check.namedByTheCode();
    return check.faults;
}

// ---------------------------------------------------------------------------------------------------------
// Every story, walked from its first statement, reaches an end on every path.

// The replies a conversation can send its story, or none when some row of it can never be closed.
std::set<std::string> conversationReplies(const Lookup& at, const std::string& id, Faults& faults,
                                          const std::string& where) {
    std::set<std::string> replies;
    const Strings* talk = rowWithId(at.talks, id);
    if (!talk) return replies;
    std::map<std::string, Strings> branches;
    for (size_t i = 2; i < talk->size(); ++i) {
        const Strings parts = split((*talk)[i], ";");
        branches[parts[0]] =
            cell(parts, 1) == "T" ? Strings{cell(parts, 3), cell(parts, 4)} : Strings{cell(parts, 1)};
    }
    std::set<std::string> seen;
    std::deque<std::string> open(branches["100"].begin(), branches["100"].end());
    while (!open.empty()) {
        const std::string dialogue = open.front();
        open.pop_front();
        if (!seen.insert(dialogue).second) continue;
        const Strings* row = rowWithId(at.dialogues, dialogue);
        if (!row) continue;
        if (kTalkReplies.contains(cell(*row, 2))) replies.insert(cell(*row, 2));
        if (cell(*row, 1).empty())
            faults.push_back(where + ": dialogue " + dialogue + " of conversation " + id +
                             " has neither answers nor an end, so the talk cannot be closed");
        for (const std::string& button : split(cell(*row, 1), ";")) {
            const Strings b = split(button, "&");
            const std::string key = b[0] == "chat" ? cell(b, 2) : b[0] == "BSHOP" ? cell(b, 4) : "";
            if (const auto next = branches.find(key); !key.empty() && next != branches.end())
                open.insert(open.end(), next->second.begin(), next->second.end());
        }
    }
    return replies;
}

// The replies a statement of this type is sure to get, or may get, from the work it hands out.
std::set<std::string> repliesTo(const Lookup& at, const std::string& type, const std::string& c,
                                Faults& faults, const std::string& where) {
    const auto kind = kStatementTypes.find(type);
    if (kind == kStatementTypes.end()) return {};
    switch (kind->second) {
        case Takes::conversation:
            return conversationReplies(at, c, faults, where);
        case Takes::event:
            return kQuestReplies;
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
            const Strings parts = split(c, "&");
            std::set<std::string> replies{"goon"};
            for (size_t i = 1; i < parts.size(); ++i)
                replies.merge(repliesTo(at, parts[0], parts[i], faults, where));
            return replies;
        }
        case Takes::ending:
            return {};
        default:
            return {"goon"};
    }
}

Faults storiesWithoutEnd(const Content& content) {
    const Lookup at(content);
    Faults faults;
    std::set<std::string> reported;
    const auto once = [&](const std::string& fault) {
        if (reported.insert(fault).second) faults.push_back(fault);
    };
    for (const Strings& storyRow : dataRows(at.pool)) {
        const std::string& start = at.sp(storyRow, "start");
        if (name(storyRow).empty() || !at.statement(start)) continue;
        // Walk every statement of the story; an exit is a statement that ends the story or the run.
        std::map<std::string, Strings> next;
        std::set<std::string> exits;
        std::set<int> endings;
        std::deque<std::string> open{start};
        while (!open.empty()) {
            const std::string id = open.front();
            open.pop_front();
            if (next.contains(id)) continue;
            Strings& leads = next[id];
            const Strings* row = at.statement(id);
            if (!row) continue;
            const std::string where = "storyAll " + id;
            const std::string& type = at.st(*row, "type");
            const std::string& isend = at.st(*row, "isend");
            // "2" may be retired after days of waiting: a way out the game gives on purpose.
            if (isend == "1" || isend == "2" || type == "end") exits.insert(id);
            if (type == "end") endings.insert(number(at.st(*row, "contentid")));
            // Only a slot whose reply can come leads anywhere.
            const std::set<std::string> replies =
                exits.contains(id) ? kReplyKeys
                                   : repliesTo(at, type, at.st(*row, "contentid"), faults, where);
            std::set<std::string> keys;
            bool parallel = false;
            const auto outcome = [&](const std::string& text) {
                const Strings story = split(cell(split(text, ";"), 2), "&");
                if (story.size() == 2 && story[0] == "story") leads.push_back(story[1]), parallel = true;
            };
            if (type == "chufa" || type == "chufa1") outcome(at.st(*row, "contentid"));
            for (const char* column : {"one", "two", "three"}) {
                const std::string& slot = at.st(*row, column);
                if (slot.empty()) continue;
                const Strings parts = split(slot, ";");
                if (parts[0] == "chufa1") {
                    if (parts.size() == 4) outcome(parts[1] + ";" + parts[2] + ";" + parts[3]);
                    continue;
                }
                keys.insert(parts[0]);
                if (!replies.contains(parts[0])) continue;
                if (cell(parts, 1) == "story") {
                    leads.push_back(cell(parts, 2));
                } else if (cell(parts, 1) == "end") {
                    exits.insert(id + "+");
                    endings.insert(number(cell(parts, 2)));
                } else if (!exits.contains(id)) {
                    once(where + ": after " + slot + " the story waits for a reply that never comes");
                }
            }
            for (const std::string& lead : leads) open.push_back(lead);
            if (exits.contains(id)) continue;

            const std::string& hero = at.sp(storyRow, "hero");
            if (type == "chat" && at.st(*row, "npc").empty())
                once(where + ": a chat statement names no character, so nobody comes to talk");
            if ((type == "herostorytalk" || type == "Sheronowtalk" || type == "SheroBJtalk") &&
                (hero.empty() || hero == "\r"))
                once(where + ": a " + type + " statement needs its story's hero, and story " +
                     name(storyRow) + " names none");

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
            }
        }
        // A main story's tree shows its four endings, and an ending of another would be counted for that one.
        for (const auto& [tree, main] : kTrees) {
            if (main.story != name(storyRow)) continue;
            for (int ending : main.endings)
                if (!endings.contains(ending))
                    once("story " + main.story + ": its ending " + std::to_string(ending) +
                         " is never reached");
            for (int ending : endings)
                if (!main.endings.contains(ending))
                    once("story " + main.story + ": it ends with " + std::to_string(ending) +
                         ", which is not one of its own endings");
        }
        // Which statements can still get out: backwards from the exits.
        std::set<std::string> out;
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
        for (const auto& [id, leads] : next)
            if (!out.contains(id) && at.statement(id))
                once("story " + name(storyRow) + ": statement " + id + " never reaches an end");
    }
    const std::set<std::string> outing = outingRows(at.dialogues);
    if (!outing.empty() && std::ranges::none_of(outing, [&](const std::string& id) {
            return outingNext(*rowWithId(at.dialogues, id)) == "000";
        }))
        faults.push_back("dialogue 18010: the sewer's outing never reaches its way out (000)");
    return faults;
}

// ---------------------------------------------------------------------------------------------------------
// Every interface text in use exists in both languages.

void needText(const Content& content, int id, const std::string& where, Faults& faults) {
    const auto text = content.texts.find(id);
    const std::string which = "text " + std::to_string(id);
    if (text == content.texts.end()) return faults.push_back(where + ": " + which + " has no row in uitext");
    if (text->second[0].empty()) faults.push_back(where + ": " + which + " has no Chinese");
    if (text->second[1].empty()) faults.push_back(where + ": " + which + " has no English");
    if (hasChinese(text->second[1])) faults.push_back(where + ": " + which + " has Chinese for its English");
}

Faults textsWithoutBothLanguages(const Content& content) {
    Faults faults;
    const auto use = [&](int id, const std::string& where) { needText(content, id, where, faults); };
    for (const auto& [path, document] : content.templates) {
        std::set<int> used;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                for (const auto& [key, value] : node.items()) {
                    if (key == "uitextnum" && value.is_number_integer() && value.get<int>() != 0)
                        used.insert(value.get<int>());
                    walk(value);
                }
            } else if (node.is_array()) {
                for (const auto& item : node) walk(item);
            }
        };
        walk(document);
        for (int id : used) use(id, path);
    }
    for (const Strings& row : dataRows(content.table("award"))) {
        for (size_t column = 2; column < row.size() && !row[column].empty(); ++column) {
            const Strings halves = split(row[column], "$");
            if (halves.size() < 2) continue;
            if (const auto id = parseInt(halves[1]))
                use(*id, "award " + name(row));
            else
                faults.push_back("award " + name(row) + ": no text id in " + row[column]);
        }
    }
    // The butterfly shop names the stories it sells by these texts.
    for (const Strings& row : dataRows(content.table("storyPool"))) {
        const int story = number(name(row), 0);
        if (story >= 1 && story <= 99) use(story + 1080, "storyPool " + name(row) + " in the shop");
        if (story >= 101 && story <= 1000)
            use(story == 112 ? 1500 : story + 983, "storyPool " + name(row) + " in the shop");
    }
    return faults;
}

// The texts the code shows by their ids: a text helper or a notice with a number written out.
Faults textsTheCodeNames(const Content& content) {
    Faults faults;
    for (const char* folder : {"app", "core", "heroes", "tavern", "quests", "story", "family"}) {
        const std::filesystem::path root = std::filesystem::path(EMBERFOLD_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream file(entry.path());
            const std::string source{std::istreambuf_iterator<char>(file), {}};
            std::set<int> ids;
            for (const std::string call : {"getuitext(", "text(", "notice(", "button("}) {
                for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
                    const char before = at == 0 ? ' ' : source[at - 1];
                    if (std::isalnum(static_cast<unsigned char>(before)) || before == '_') continue;
                    size_t end = at + call.size();
                    while (end < source.size() && std::isdigit(static_cast<unsigned char>(source[end])))
                        ++end;
                    if (end > at + call.size() && end < source.size() &&
                        (source[end] == ')' || source[end] == ','))
                        ids.insert(std::stoi(source.substr(at + call.size(), end - at - call.size())));
                }
            }
            const std::string where = entry.path().lexically_relative(EMBERFOLD_SOURCE_DIR).generic_string();
            for (int id : ids) needText(content, id, where, faults);
        }
    }
    // The cities the events name and the goods the cargo carries.
    for (int city = 152; city <= 161; ++city) needText(content, city, "the cities", faults);
    for (int goods = 101; goods <= 107; ++goods) needText(content, goods + 65, "the goods", faults);
    return faults;
}

// ---------------------------------------------------------------------------------------------------------
// The tables read in both languages hold no words: whatever they hold reaches an English player as it is.

Faults untranslatedWords(const Content& content) {
    // The cells no code reads: the authors' own notes.
    const std::map<std::string, std::set<std::string>> notes{
        {"award", {"note"}}, {"chatdia", {"des"}}, {"storyAll", {}}, {"storyPool", {"title"}}};
    Faults faults;
    for (const auto& [table, unread] : notes) {
        const Table& rows = content.table(table);
        if (rows.size() < 2) continue;
        for (const Strings& row : dataRows(rows)) {
            for (size_t i = 0; i < row.size(); ++i) {
                const std::string key = i < rows[1].size() ? rows[1][i] : "cell " + std::to_string(i + 1);
                if (unread.contains(key) || !hasChinese(row[i])) continue;
                faults.push_back(table + " " + name(row) + ": Chinese in " + key +
                                 ", which has no English twin: " + row[i]);
            }
        }
    }
    return faults;
}

// ---------------------------------------------------------------------------------------------------------
// A table with an English twin has the same rows in it, the same shape, and the same keys and numbers.

// The parts of a cell that are not words, which both languages must share.
using Shape = std::function<Strings(const Strings& row, const Columns& keys)>;

Strings fields(const std::string& text, const std::string& by, std::initializer_list<size_t> keep) {
    const Strings parts = split(text, by);
    Strings kept{std::to_string(parts.size())};
    for (size_t i : keep) kept.push_back(cell(parts, i));
    return kept;
}

Strings columnsOf(const Strings& row, const Columns& keys, std::initializer_list<const char*> names) {
    Strings kept;
    for (const char* key : names) kept.push_back(keys(row, key));
    return kept;
}

const std::map<std::string, Shape> kShapes{
    {"event",
     [](const Strings& row, const Columns& keys) {
         Strings kept = columnsOf(row, keys,
                                  {"type", "monlvl", "boomcd", "frlose", "timeneed", "occlimit", "consignor",
                                   "chalimit", "initialandmax", "talk", "special", "notuikuan"});
         for (const char* outcome : {"investboom", "onlyend", "good", "neutral", "evil"})
             for (const std::string& part : fields(keys(row, outcome), ";", {0, 2})) kept.push_back(part);
         return kept;
     }},
    {"dialogue",
     [](const Strings& row, const Columns&) {
         if (number(cell(row, 0)) >= 18010 && number(cell(row, 0)) <= 18019) return Strings{outingNext(row)};
         Strings kept{cell(row, 2)};
         for (const std::string& button : split(cell(row, 1), ";")) {
             const Strings b = split(button, "&");
             // Everything but the button's label, which is where the shop's button has it.
             const size_t label = b[0] == "auto" || b[0] == "fac" ? b.size() : b[0] == "BSHOP" ? 3 : 1;
             for (size_t i = 0; i < b.size(); ++i)
                 if (i != label) kept.push_back(b[i]);
         }
         return kept;
     }},
    {"end", [](const Strings&, const Columns&) { return Strings{}; }},
    {"note", [](const Strings& row, const Columns&) { return Strings{cell(row, 1)}; }},
    {"npc",
     [](const Strings& row, const Columns&) {
         return Strings{cell(row, 4), cell(row, 5)};
     }},
    {"familyevent",
     [](const Strings& row, const Columns& keys) {
         Strings kept = columnsOf(row, keys, {"isFM", "type", "jingli"});
         const std::string& type = keys(row, "type");
         for (const char* column : {"chose1", "chose2", "chose3"}) {
             const std::string& choice = keys(row, column);
             const Strings shared = type == "5"   ? fields(choice, ";", {0, 1})
                                    : type == "6" ? fields(choice, ";", {1})
                                    : type == "7" ? fields(choice, ";", {})
                                                  : fields(choice, ";", {1, 2, 3});
             kept.insert(kept.end(), shared.begin(), shared.end());
         }
         return kept;
     }},
    {"TavernTalks",
     [](const Strings& row, const Columns&) {
         Strings kept{cell(row, 2), cell(row, 4), cell(row, 5), cell(row, 7)};
         if (!cell(row, 3).empty())
             for (const std::string& item : split(cell(row, 3), ";"))
                 kept.push_back(cell(split(item, "&"), 1));
         return kept;
     }},
    {"blackmarket", [](const Strings& row, const Columns&) { return Strings{cell(row, 3)}; }},
};

Faults twinsThatDisagree(const Content& content) {
    Faults faults;
    for (const std::string table : kTwinnedTables) {
        const std::string twin = table + "EN";
        if (content.missing.contains(table) || content.missing.contains(twin)) {
            faults.push_back(twin + ": no twin to compare");
            continue;
        }
        const Table &zh = content.table(table), &en = content.table(twin);
        // The cast is keyed by faction and character together.
        const auto key = [&](const Strings& row) {
            return table == "npc" ? cell(row, 0) + "&" + cell(row, 1) : cell(row, 0);
        };
        std::map<std::string, const Strings*> chinese, english;
        for (const Strings& row : dataRows(zh)) chinese.try_emplace(key(row), &row);
        for (const Strings& row : dataRows(en)) english.try_emplace(key(row), &row);
        if (zh.size() >= 2 && en.size() >= 2 && zh[1] != en[1])
            faults.push_back(twin + ": its key row differs from " + table + "'s");
        const Columns zhKeys(zh), enKeys(en);
        for (const auto& [id, row] : chinese) {
            const auto other = english.find(id);
            if (other == english.end()) {
                faults.push_back(twin + " lacks " + id);
                continue;
            }
            if (row->size() != other->second->size())
                faults.push_back(twin + " " + id + ": " + std::to_string(other->second->size()) + " cells, " +
                                 table + " has " + std::to_string(row->size()));
            if (kShapes.at(table)(*row, zhKeys) != kShapes.at(table)(*other->second, enKeys))
                faults.push_back(twin + " " + id + ": its keys or numbers differ from " + table + "'s");
            for (size_t i = 0; i < other->second->size(); ++i)
                if (hasChinese((*other->second)[i]))
                    faults.push_back(twin + " " + id + ": Chinese in cell " + std::to_string(i + 1) + ": " +
                                     (*other->second)[i]);
        }
        for (const auto& [id, row] : english)
            if (!chinese.contains(id)) faults.push_back(twin + " has " + id + ", which " + table + " lacks");
    }
    return faults;
}

// ---------------------------------------------------------------------------------------------------------
// What the daily draws, the story plan, the family's evenings and the tavern's talks take from the tables.

struct Draws {
    const Lookup& at;
    Faults faults;

    void eventOrder() {
        int last = 0;
        for (const Strings& row : dataRows(at.events)) {
            if (name(row).empty()) continue;
            const int id = number(name(row));
            if (id <= last) {
                faults.push_back("event " + name(row) + ": out of order after " + std::to_string(last) +
                                 ", and the daily draw stops at the first id above its band");
                return;
            }
            last = id;
        }
    }

    bool candidate(const Strings& row, int low, int high, std::set<int> kinds, int level) const {
        const int id = number(name(row));
        return id >= low && id <= high && kinds.contains(number(cell(row, 1))) &&
               number(cell(row, 4)) == level;
    }

    void dailyEvents() {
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
        for (int level = 2; level <= 14; ++level)
            if (!any(200000, 299999, {1, 2}, level))
                faults.push_back("event: no investigation or special hunt of level " + std::to_string(level) +
                                 " (ids 200000-299999)");
        for (int cargo = 2; cargo <= 8; ++cargo) {
            const std::string id = std::to_string(499999 + cargo);
            const Strings* row = rowWithId(at.events, id);
            if (!row) {
                faults.push_back("event: no cargo row " + id);
                continue;
            }
            const int kind = number(cell(*row, 1));
            if (kind != 1 && kind != 2)
                faults.push_back("event " + id + ": a cargo row must be an investigation or a special hunt");
            if (split(cell(*row, 18), ";")[0] != "10")
                faults.push_back("event " + id + ": a cargo row needs special code 10 to keep its city");
        }
        const auto advances =
            std::ranges::count_if(dataRows(at.events), [](const Strings& r) { return cell(r, 1) == "3"; });
        if (advances != 5)
            faults.push_back("event: " + std::to_string(advances) + " stage advances, and the stages need 5");
    }

    // Where each event comes from: a draw, a follow-up or a statement; and whether a list takes it in.
    void eventLists() {
        std::set<std::string> brought{"2", "3"};
        for (const Strings& row : dataRows(at.events)) {
            const int id = number(name(row)), kind = number(cell(row, 1));
            if ((id >= 100000 && id <= 199999 && kind == 0) ||
                (id >= 200000 && id <= 299999 && (kind == 1 || kind == 2)) ||
                (id >= 500001 && id <= 500007) || kind == 3)
                brought.insert(name(row));
            for (size_t column = 12; column <= 16; ++column) {
                const std::string item = split(cell(row, column), ";")[0];
                if (!isEventId(item) || !hasRow(at.events, item)) continue;
                brought.insert(item);
                const int followed = at.eventKind(item);
                if (followed != 0 && followed != 2)
                    faults.push_back("event " + name(row) + ": follow-up " + item + " is of kind " +
                                     std::to_string(followed) + ", which no list files");
            }
        }
        const auto byStatement = [&](const std::string& type, const std::string& c,
                                     const std::string& where) {
            if (!kStatementTypes.contains(type) || kStatementTypes.at(type) != Takes::event ||
                !hasRow(at.events, c))
                return;
            brought.insert(c);
            const int kind = at.eventKind(c);
            const bool filed = type == "hunt"                         ? kind == 0 || kind == 2
                               : type == "hunt2" || type == "invest2" ? kind >= 0 && kind <= 2
                                                                      : true;
            if (!filed)
                faults.push_back(where + ": event " + c + " of kind " + std::to_string(kind) +
                                 " goes to no list from a " + type + " statement");
        };
        for (const Strings& row : dataRows(at.statements)) {
            const std::string where = "storyAll " + at.st(row, "id");
            const std::string& type = at.st(row, "type");
            if (type == "herostorySC") {
                const Strings parts = split(at.st(row, "contentid"), "&");
                for (size_t i = 1; i < parts.size(); ++i) byStatement(parts[0], parts[i], where);
            }
            byStatement(type, at.st(row, "contentid"), where);
            for (const char* column : {"one", "two", "three"}) {
                const Strings parts = split(at.st(row, column), ";");
                if (parts.size() == 3) byStatement(parts[1], parts[2], where);
            }
        }
        for (const Strings& row : dataRows(at.events))
            if (!name(row).empty() && !brought.contains(name(row)))
                faults.push_back("event " + name(row) +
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
        std::set<std::string> paid{"2", "3"};
        for (const std::string& array : arrays) {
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
        const auto bandOf = [](int id) { return id <= 99 ? 0 : id <= 1000 ? 1 : id <= 5000 ? 2 : 3; };
        for (const Strings& row : dataRows(pool)) {
            if (name(row).empty()) continue;
            const int id = number(name(row));
            if (bandOf(id) < band || id <= last) {
                faults.push_back("storyPool " + name(row) + ": out of order after " + std::to_string(last) +
                                 ", and the plan stops at the first id beyond its band");
                break;
            }
            band = bandOf(id);
            last = id;
        }
        for (int position = 2; position <= 16; ++position) {
            const int wanted = position <= 4 ? position - 1 : 96 + position;
            const std::string held =
                position < static_cast<int>(pool.size()) ? name(pool[position]) : "nothing";
            if (held != std::to_string(wanted))
                faults.push_back("storyPool: row " + std::to_string(position) + " holds " + held +
                                 ", the plan takes story " + std::to_string(wanted) + " from there");
        }
        // The second medium story lands on day 13 - lastday.
        for (int position : {10, 8, 7, 14}) {
            if (position >= static_cast<int>(pool.size())) continue;
            const int day = 13 - number(at.sp(pool[position], "lastday"), 99);
            if (day < 1 || day > 12)
                faults.push_back("storyPool " + name(pool[position]) + ": lastday " +
                                 at.sp(pool[position], "lastday") + " puts it on day " + std::to_string(day) +
                                 ", outside the run");
        }
        smallStories();
    }

    static int levelLimit(int day) {
        constexpr int kFirstDays[] = {3, 4, 4, 5, 6, 7};
        return day <= 6 ? kFirstDays[day - 1] : (day - 7) / 4 * 3 + 10;
    }

    void smallStories() {
        std::vector<int> levels;
        std::set<std::string> excluded;  // What a drawn story's conflicts may take away.
        for (const Strings& row : dataRows(at.pool)) {
            const int id = number(name(row), 0);
            if (id <= 1000 || id > 5000) continue;
            for (const std::string& other : split(at.sp(row, "Conflict"), "&"))
                if (!other.empty() && other != name(row)) excluded.insert(other);
        }
        for (const Strings& row : dataRows(at.pool)) {
            const int id = number(name(row), 0);
            if (id <= 1000 || id > 5000) continue;
            const auto level = parseInt(at.sp(row, "level"));
            if (!level)
                faults.push_back("storyPool " + name(row) + ": level " + at.sp(row, "level") +
                                 " is no number");
            if (!excluded.contains(name(row))) levels.push_back(level.value_or(99));
        }
        std::vector<int> slots{1, 2};
        for (int d = 1; d <= 13; ++d) {
            slots.insert(slots.end(), {d, d});
            if (d % 2 == 0 && d != 2 && d <= 10) slots.push_back(d);
        }
        // Any story an earlier slot drew may be one this slot could have used.
        for (size_t i = 0; i < slots.size(); ++i) {
            const int limit = levelLimit(slots[i]);
            const auto fit = std::ranges::count_if(levels, [&](int level) { return level <= limit; });
            if (fit < static_cast<long>(i + 1)) {
                faults.push_back("storyPool: " + std::to_string(fit) + " small stories of level " +
                                 std::to_string(limit) +
                                 " or less that no conflict can take away, and the day slots up to day " +
                                 std::to_string(slots[i]) + " take " + std::to_string(i + 1));
                return;
            }
        }
    }

    void familyEvenings() {
        const Columns fe(at.family);
        std::map<std::string, std::set<std::string>> types, needs;  // By member cell.
        bool sibling = false, childless = false, news = false;
        for (const Strings& row : dataRows(at.family)) {
            const std::string where = "familyevent " + name(row);
            const std::string& type = fe(row, "type");
            for (const char* column : {"chose1", "chose2", "chose3"}) {
                const Strings parts = split(fe(row, column), ";");
                if (type != "3" || parts.size() < 4 || parts[3] == "0") continue;
                const Strings next = split(parts[3], "&");
                if (number(cell(next, 1), 0) < 1)
                    faults.push_back(
                        where + ": follow-up " + parts[3] +
                        " is filed under a day whose notes are already collected, so it never shows");
            }
            // Choices, follow-ups and care take their member from isFM; every other note concerns a child.
            const bool byCell = type == "1" || type == "3" || type == "5";
            const std::string member = byCell ? fe(row, "isFM") : "2";
            std::set<std::string> touched;
            for (const char* column : {"chose1", "chose2", "chose3"})
                for (const char* need : {"hu", "he", "mo"})
                    if (fe(row, column).find(std::string(need) + "$") != std::string::npos)
                        touched.insert(need);
            const int id = number(name(row), 0);
            if (type == "4" && fe(row, "isFM") != "2")
                faults.push_back(where + ": a type 4 note always concerns a child, so its isFM must be 2");
            // The home screen gives the sick notes their member itself.
            if (member == "0" && !touched.empty() && id != 8 && id != 9)
                faults.push_back(where + ": changes a need but concerns no member (isFM 0)");
            if (id < 100 || id > 499) continue;
            if (id >= 400) sibling = true;
            if (id < 400 && fe(row, "isFM") != "2") childless = true;
            if (type == "7") news = true;
            types[member].insert(type);
            needs[member].merge(touched);
        }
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
        std::map<std::string, std::vector<const Strings*>> mine;
        for (const Strings& row : dataRows(at.tavern)) mine[cell(row, 2)].push_back(&row);
        const auto reaches = [&](const std::string& who, std::vector<std::string> open,
                                 const std::string& action) {
            std::set<std::string> seen;
            while (!open.empty()) {
                const std::string id = open.back();
                open.pop_back();
                if (!seen.insert(id).second) continue;
                for (const Strings* row : mine[who]) {
                    if (name(*row) != id) continue;
                    if (cell(*row, 4) == action) return true;
                    if (!cell(*row, 3).empty())
                        for (const std::string& item : split(cell(*row, 3), ";"))
                            open.push_back(cell(split(item, "&"), 1));
                }
            }
            return false;
        };
        if (!reaches("0", {"190"}, "end"))
            faults.push_back("TavernTalks: the broker's talk 190 never reaches the action end");
        std::vector<std::string> offered;
        for (const Strings* row : mine["1"])
            if (cell(*row, 5) == "1") offered.push_back(name(*row));
        if (!reaches("1", offered, "bmpath"))
            faults.push_back(
                "TavernTalks: the keeper's talks never reach the action bmpath, the way to the market");
        // A drink lifts favour past a step at 20, 40, ... 160: each step offers what is not yet held.
        for (const auto& [who, label] :
             {std::pair{"0", "the broker"}, std::pair{"1", "the keeper"}, std::pair{"3", "the mimic"}}) {
            std::set<std::string> held;
            for (int step = 1; step <= 8; ++step) {
                const auto eligible = std::ranges::find_if(mine[who], [&](const Strings* row) {
                    return cell(*row, 5) == "1" && !held.contains(name(*row)) &&
                           (cell(*row, 7).empty() || held.contains(cell(*row, 7)));
                });
                if (eligible == mine[who].end()) {
                    faults.push_back(std::string("TavernTalks: ") + label +
                                     " has nothing new to say at favour " + std::to_string(20 * step));
                    break;
                }
                held.insert(name(**eligible));
            }
        }
    }
};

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

// ---------------------------------------------------------------------------------------------------------
// The fixtures: the least data that passes every check, and one fault put into it at a time.

using Files = std::map<std::string, Strings>;

std::string eventRow(int id, int kind, int level, const std::string& outcome = "",
                     const std::string& special = "", const std::string& pay = "0") {
    return std::to_string(id) + "," + std::to_string(kind) + ",d,m," + std::to_string(level) +
           ",,,,0;1;2,,,,," + "," + outcome + "," + outcome + "," + outcome + ",," + special + "," + pay;
}

Files cleanData() {
    Files files;
    Strings& pool = files["table/storyPool.csv"] = {"storyPool", "notes",
                                                    "id,title,start,horde,type,lastday,hero,level,Conflict"};
    Strings& all =
        files["table/storyAll.csv"] = {"storyAll",
                                       "notes",
                                       "id,type,contentid,npc,activeaward,isend,one,two,three,daydelay",
                                       "1010,chat,1001,town&farmer,,0,agree;story;1020,refuse;story;1030,,0",
                                       "1020,chufa1,data&mingsheng;>&60;1,,,0,true;end;14,false;end;15,,1",
                                       "1030,chufa1,data&fanrong;>&60;1,,,0,true;end;16,false;end;17,,1",
                                       "2010,empty,,,,0,goon;story;2050,,,0",
                                       "2050,empty,,,,0,goon;story;2060,,,0",
                                       "2060,empty,,,,0,goon;story;2114,,,0",
                                       "2114,empty,,,,0,goon;story;2115,,,0",
                                       "2115,chufa1,data&yeji;>&50;1,,,0,true;end;21,false;story;2116,,0",
                                       "2116,chufa1,data&yeji;>&30;1,,,0,true;end;22,false;story;2117,,0",
                                       "2117,chufa1,data&yeji;>&10;1,,,0,true;end;23,false;end;24,,0",
                                       "3010,chufa1,data&fanrong;>&50;1,,,0,true;end;31,false;story;3020,,0",
                                       "3020,chufa1,data&fanrong;>&30;1,,,0,true;end;32,false;story;3030,,0",
                                       "3030,chufa1,data&fanrong;>&10;1,,,0,true;end;33,false;end;34,,0"};
    // Words in the cells nobody reads are the authors' own business.
    pool.insert(pool.end(),
                {"1,暗影来客,1010,court,0,13,,1,", "2,t,2010,court,0,13,,1,", "3,t,3010,court,0,13,,1,"});
    const auto oneStatement = [&](int story, const std::string& level, const std::string& conflict) {
        const std::string start = std::to_string(story) + "010";
        pool.push_back(std::to_string(story) + ",t," + start + ",town,0,6,," + level + "," + conflict);
        all.push_back(start + ",empty,,,,1,,,,0");
    };
    for (int story = 101; story <= 112; ++story) oneStatement(story, "1", "");
    for (int story = 1001; story <= 1033; ++story) oneStatement(story, "1", story == 1001 ? "1033" : "");
    for (int story = 10001; story <= 10007; ++story) oneStatement(story, "1", "");

    files["table/chatdia.csv"] = {"chatdia", "notes", "id,des,branch", "1001,老霍布,100;11,yes;12,no;13"};
    files["table/dialogue.csv"] = {"dialogue",
                                   "notes",
                                   "id",
                                   "11,chat&Yes&yes;chat&No&no,,0#Wolves again.",
                                   "12,auto&end,agree,0#Thank you.",
                                   "13,auto&end,refuse,0#Pity.",
                                   "18010,Follow&18011,,Someone calls.",
                                   "18011,Leave&000,,He is gone."};
    files["table/award.csv"] = {"award", "notes", "id,note,item1,item2,item3",
                                "1,a tip,gold;5$9001,favor;town;5,"};
    Strings& endings = files["table/end.csv"] = {"end", "notes", "id,title,content"};
    for (int id : kFixedEndings) endings.push_back(std::to_string(id) + ",An end,It ends.");
    Strings& notes = files["table/note.csv"] = {"note", "notes", "id,kind,content"};
    for (int id : kFixedNotes) notes.push_back(std::to_string(id) + ",tongzhi,A decree.");
    files["table/npc.csv"] = {"npc",
                              "notes",
                              "faction,key,post,name,hero,model",
                              "town,farmer,Farmer,Hob,,farmer&&",
                              "postoffice,postman,Postman,Wren,,postman&&",
                              "theimp,imp,Imp,Soot,,monk&0.6&1",
                              "heros,brannoch,Knight,Brannoch,3;0;3,H_ZS_M&&"};

    Strings& events =
        files["table/event.csv"] = {"event", "notes",
                                    "id,type,des,mon,monlvl,boomcd,frlose,timeneed,occlimit,consignor,"
                                    "chalimit,initialandmax,investboom,onlyend,good,neutral,evil,talk,"
                                    "special,notuikuan",
                                    eventRow(2, 0, 1), eventRow(3, 1, 1, "200101;The fox ran.")};
    for (int level = 1; level <= 20; ++level) events.push_back(eventRow(100000 + level, 0, level));
    for (int level = 2; level <= 14; ++level) events.push_back(eventRow(199999 + level, 1, level));
    events.push_back(eventRow(200101, 2, 2));
    for (int stage = 1; stage <= 5; ++stage) events.push_back(eventRow(300000 + stage, 3, 4 * stage));
    for (int cargo = 2; cargo <= 8; ++cargo) events.push_back(eventRow(499999 + cargo, 2, 2, "", "10"));

    Strings& family = files["table/familyevent.csv"] = {"familyevent", "notes",
                                                        "id,des,isFM,type,chose1,chose2,chose3,jingli"};
    for (int id : kFixedFamilyNotes) family.push_back(std::to_string(id) + ",A note.,0,0,,,,");
    for (const auto& [first, member] : {std::pair{101, "1"}, std::pair{201, "2"}}) {
        const std::string m = member, n = std::to_string(first);
        family.push_back(n + ",Supper.," + m + ",1,Eat;0;hu$5,,,");
        family.push_back(std::to_string(first + 1) + ",A cough.," + m + ",3,Rest;0;he$5;1001&1,,,");
        family.push_back(m == "2" ? std::to_string(first + 2) + ",A dream.,2,4,Sing;0;mo$%shuliang,,,"
                                  : std::to_string(first + 2) + ",A song.,1,1,Sing;0;mo$5,,,");
        family.push_back(std::to_string(first + 3) + ",A sprain.," + m + ",5,-10;he$5,-5;he$5,he$-5,");
    }
    family.insert(family.end(), {"300,News.,0,7,Read;Roads are safe.,,,", "401,A letter from afar.,0,0,,,,",
                                 "1001,Thanks.,0,1,Take;0;jixu$10,,,"});

    Strings& tavern = files["table/TavernTalks.csv"] = {
        "TavernTalks", "notes", "id,note,npc,choice,action,offer,note2,need,title,talk"};
    for (int who : {0, 1, 3})
        for (int k = 0; k < 8; ++k)
            tavern.push_back(std::to_string(who * 100 + 10 + k) + ",," + std::to_string(who) + ",," +
                             (who == 1 && k == 0 ? "bmpath" : "") + ",1,,,Ask,Well.");
    tavern.insert(tavern.end(), {"190,,0,Yes&191,,,,,,Do you want out?", "191,,0,,end,,,,,Then go."});
    Strings& market = files["table/blackmarket.csv"] = {"blackmarket", "notes", "id,name,des,price"};
    for (int id :
         {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 21, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42})
        market.push_back(std::to_string(id) + ",Goods,Fine goods.,40");
    for (const char* table : kTwinnedTables)
        files["table/" + std::string(table) + "EN.csv"] = files["table/" + std::string(table) + ".csv"];

    Strings& texts = files["table/uitext.csv"] = {"uitext", "0,skipped,skipped", "9001,小费,A tip"};
    for (int id : {1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1500})
        texts.push_back(std::to_string(id) + ",故事,A story");
    files["UI/label.json"] = {R"({"name": "a", "components": {"Text_bendihua": {"uitextnum": 9001}}})"};
    files["UI/storyline/Story1dark.json"] = {
        R"({"name": "Story1dark", "children": [{"name": "view", "children": [)",
        R"({"name": "point", "children": [{"name": "p", "components": {"StoryLine_point": {"StoryStateID": 1020}}}]},)",
        R"({"name": "end", "children": [{"name": "e", "components": {"storyline_end": {"EndID": "14"}}}]}]}]})"};
    return files;
}

Content written(const Files& files) {
    TempFolder data;
    for (const auto& [file, lines] : files) data.write(file, join(lines, "\n") + "\n");
    return loadContent(data.path());
}

// Edits of one file: the line that begins with `start` changes, goes, or a line is added.
std::function<void(Files&)> replace(std::string file, std::string start, std::string line) {
    return [=](Files& files) {
        for (std::string& at : files.at(file))
            if (at.starts_with(start)) return void(at = line);
        throw std::logic_error("no line " + start + " in " + file);
    };
}
std::function<void(Files&)> remove(std::string file, std::string start) {
    return [=](Files& files) {
        std::erase_if(files.at(file), [&](const std::string& at) { return at.starts_with(start); });
    };
}
std::function<void(Files&)> append(std::string file, std::string line) {
    return [=](Files& files) { files.at(file).push_back(line); };
}
std::function<void(Files&)> both(std::function<void(Files&)> a, std::function<void(Files&)> b) {
    return [=](Files& files) { a(files), b(files); };
}

struct Broken {
    const char* what;
    std::function<void(Files&)> edit;
    std::string fault;
};

void expectCaught(Faults (*check)(const Content&), const std::vector<Broken>& cases) {
    EXPECT_EQ(describe(check(written(cleanData()))), "none") << "the clean data";
    for (const Broken& broken : cases) {
        Files files = cleanData();
        broken.edit(files);
        const Faults faults = check(written(files));
        EXPECT_TRUE(std::ranges::find(faults, broken.fault) != faults.end())
            << broken.what << "\n  wanted: " << broken.fault << "\n  found: " << describe(faults);
    }
}

const std::string kAll = "table/storyAll.csv", kEvents = "table/event.csv", kFamily = "table/familyevent.csv",
                  kTavern = "table/TavernTalks.csv", kPool = "table/storyPool.csv";

// ---------------------------------------------------------------------------------------------------------

const Content& shipped() {
    static const Content content = loadContent(contentFolder());
    return content;
}

TEST(Content, EveryIdNamesARowThatExists) { EXPECT_EQ(describe(danglingReferences(shipped())), "none"); }
TEST(Content, EveryStoryReachesAnEnd) { EXPECT_EQ(describe(storiesWithoutEnd(shipped())), "none"); }
TEST(Content, EveryTextInUseHasBothLanguages) {
    Faults faults = textsWithoutBothLanguages(shipped());
    std::ranges::move(textsTheCodeNames(shipped()), std::back_inserter(faults));
    EXPECT_EQ(describe(faults), "none");
}
TEST(Content, TablesWithoutAnEnglishTwinHoldNoChinese) {
    EXPECT_EQ(describe(untranslatedWords(shipped())), "none");
}
TEST(Content, EnglishTwinsMatchTheirTables) { EXPECT_EQ(describe(twinsThatDisagree(shipped())), "none"); }
TEST(Content, TheDrawsFindTheRowsTheyNeed) { EXPECT_EQ(describe(missingDrawRows(shipped())), "none"); }

TEST(Content, BrokenReferencesAreCaught) {
    expectCaught(
        danglingReferences,
        {{"a slot to a statement that is not there",
          replace(kAll, "1010,", "1010,chat,1001,town&farmer,,0,agree;story;1099,refuse;story;1020,,0"),
          "storyAll 1010: no statement 1099"},
         {"a chat without its conversation", append(kAll, "1050,chat,1999,town&farmer,,1,,,,0"),
          "storyAll 1050: no conversation 1999 in chatdia"},
         {"a character nobody cast", append(kAll, "1051,empty,,town&nobody,,1,,,,0"),
          "storyAll 1051: no character town&nobody in npc"},
         {"an award that is not there", append(kAll, "1052,empty,,,77,1,,,,0"),
          "storyAll 1052: no award 77 in award"},
         {"an ending that is not there",
          replace(kAll, "1020,", "1020,chufa1,data&mingsheng;>&60;1,,,0,true;end;19,false;end;15,,1"),
          "storyAll 1020: no ending 19 in end"},
         {"a trigger on a faction nobody cast",
          replace(kAll, "1020,", "1020,chufa1,guild&favor;>&5;1,,,0,true;end;14,false;end;15,,1"),
          "storyAll 1020: no faction guild"},
         {"a conversation's dialogue", replace("table/chatdia.csv", "1001,", "1001,x,100;11,yes;12,no;14"),
          "chatdia 1001: no dialogue 14 in dialogue"},
         {"an answer that leads nowhere in its conversation",
          replace("table/dialogue.csv", "11,", "11,chat&Yes&yes;chat&Maybe&maybe,,0#Wolves again."),
          "chatdia 1001: no branch maybe for dialogue 11"},
         {"an event's follow-up", replace(kEvents, "3,", eventRow(3, 1, 1, "999999;Gone.")),
          "event 3: no follow-up 999999 in event"},
         {"a family note's follow-up", replace(kFamily, "102,", "102,A cough.,1,3,Rest;0;he$5;7777&1,,,"),
          "familyevent 102: no follow-up 7777 in familyevent"},
         {"a family award nobody reads", replace(kFamily, "101,", "101,Supper.,1,1,Eat;0;food$5,,,"),
          "familyevent 101: no family award key food"},
         {"a tavern talk's choice", replace(kTavern, "190,", "190,,0,Yes&199,,,,,,Do you want out?"),
          "TavernTalks 190: no talk 199 of character 0"},
         {"an award verb", replace("table/award.csv", "1,", "1,a tip,glod;5,"),
          "award 1: no award verb glod"},
         {"a story-line point",
          replace(
              "UI/storyline/Story1dark.json", R"({"name": "point")",
              R"({"name": "point", "children": [{"name": "p", "components": {"StoryLine_point": {"StoryStateID": 1099}}}]},)"),
          "UI/storyline/Story1dark.json: no statement 1099 for its StoryLine_point"},
         {"a note the day start mails", remove("table/note.csv", "105,"),
          "the day start: no note 105 in note"},
         {"a story's first statement", remove(kAll, "3010,"), "storyPool 3: no statement 3010"},
         {"an outing's next row", replace("table/dialogue.csv", "18011,", "18011,Leave&18019,,He is gone."),
          "dialogue 18011: no next row of the outing 18019 in dialogue"},
         {"a story-line point of another story",
          replace(
              "UI/storyline/Story1dark.json", R"({"name": "point")",
              R"({"name": "point", "children": [{"name": "p", "components": {"StoryLine_point": {"StoryStateID": 2050}}}]},)"),
          "UI/storyline/Story1dark.json: statement 2050 is not one main story 1 comes to, so it never "
          "unlocks"},
         {"a note of no kind the board shows", replace("table/note.csv", "100,", "100,leter,A decree."),
          "note 100: no note kind leter (letter, tongzhi or chatletter)"},
         {"a wait that is no day count", replace(kAll, "2050,", "2050,empty,,,,0,goon;story;2060,,,soon"),
          "storyAll 2050: no day count 0 to 99 in daydelay soon"},
         {"the market's arena pass", remove("table/blackmarket.csv", "21,"),
          "the market: no goods 21 in blackmarket"},
         {"the postman", remove("table/npc.csv", "postoffice,"),
          "the postman: no character postoffice&postman in npc"}});
}

TEST(Content, StoriesThatCannotEndAreCaught) {
    expectCaught(
        storiesWithoutEnd,
        {{"a loop with no way out", replace(kAll, "2115,", "2115,empty,,,,0,goon;story;2114,,,0"),
          "story 2: statement 2114 never reaches an end"},
         {"a statement with nowhere to go", replace(kAll, "2060,", "2060,empty,,,,0,,,,0"),
          "story 2: statement 2060 never reaches an end"},
         {"a test with one verdict unheard",
          replace(kAll, "1020,", "1020,chufa1,data&mingsheng;>&60;1,,,0,true;end;14,,,1"),
          "storyAll 1020: no slot for the verdict false"},
         {"a conversation's answer unheard",
          replace(kAll, "1010,", "1010,chat,1001,town&farmer,,0,agree;story;1020,,,0"),
          "storyAll 1010: no slot for the reply refuse"},
         {"a note waiting for a chat's answer",
          replace(kAll, "2050,", "2050,note,1,,,0,agree;story;2060,,,0"),
          "storyAll 2050: none of its slots hears what a note statement replies"},
         {"a slot that runs an award and then waits",
          replace(kAll, "2050,", "2050,empty,,,,0,goon;award;1,,,0"),
          "storyAll 2050: after goon;award;1 the story waits for a reply that never comes"},
         {"a talk that cannot be closed", replace("table/dialogue.csv", "12,", "12,,agree,0#Thank you."),
          "storyAll 1010: dialogue 12 of conversation 1001 has neither answers nor an end, so the talk "
          "cannot be closed"},
         {"an outing that goes round",
          replace("table/dialogue.csv", "18011,", "18011,Again&18010,,He is gone."),
          "dialogue 18010: the sewer's outing never reaches its way out (000)"},
         {"a main story that misses one of its endings",
          replace(kAll, "1030,", "1030,chufa1,data&fanrong;>&60;1,,,0,true;end;16,false;end;16,,1"),
          "story 1: its ending 17 is never reached"},
         {"a main story that ends with another's ending",
          replace(kAll, "3030,", "3030,chufa1,data&fanrong;>&10;1,,,0,true;end;33,false;end;24,,0"),
          "story 3: it ends with 24, which is not one of its own endings"},
         {"a chat with nobody to hold it",
          replace(kAll, "1010,", "1010,chat,1001,,,0,agree;story;1020,refuse;story;1020,,0"),
          "storyAll 1010: a chat statement names no character, so nobody comes to talk"},
         {"a hero's talk in a story without a hero",
          replace(kAll, "2050,", "2050,Sheronowtalk,1001,,,0,agree;story;2060,refuse;story;2060,,0"),
          "storyAll 2050: a Sheronowtalk statement needs its story's hero, and story 2 names none"}});
}

TEST(Content, TextsMissingALanguageAreCaught) {
    expectCaught(textsWithoutBothLanguages,
                 {{"a template's text",
                   replace("UI/label.json", "{",
                           R"({"name": "a", "components": {"Text_bendihua": {"uitextnum": 9999}}})"),
                   "UI/label.json: text 9999 has no row in uitext"},
                  {"a text without English", replace("table/uitext.csv", "9001,", "9001,小费,"),
                   "UI/label.json: text 9001 has no English"},
                  {"a text whose English is Chinese", replace("table/uitext.csv", "9001,", "9001,小费,小费"),
                   "award 1: text 9001 has Chinese for its English"},
                  {"an award's own line", replace("table/award.csv", "1,", "1,a tip,gold;5$9002,"),
                   "award 1: text 9002 has no row in uitext"},
                  {"a story the shop sells", remove("table/uitext.csv", "1500,"),
                   "storyPool 112 in the shop: text 1500 has no row in uitext"}});
}

TEST(Content, TextsTheCodeShowsAreChecked) {
    Content lacking = shipped();
    lacking.texts.erase(1444);
    lacking.texts[1475][1].clear();
    const Faults faults = textsTheCodeNames(lacking);
    for (const char* fault : {"story/runtime/storycontrol_statements.cpp: text 1444 has no row in uitext",
                              "tavern/talk/chatqipao.cpp: text 1475 has no English"})
        EXPECT_TRUE(std::ranges::find(faults, fault) != faults.end()) << fault << describe(faults);
}

TEST(Content, ChineseInTablesWithoutATwinIsCaught) {
    expectCaught(
        untranslatedWords,
        {{"a story's faction", replace(kPool, "2,", "2,t,2010,宫廷,0,13,,1,"),
          "storyPool 2: Chinese in horde, which has no English twin: 宫廷"},
         {"a statement's content", replace(kAll, "2050,", "2050,empty,你好,,,0,goon;story;2060,,,0"),
          "storyAll 2050: Chinese in contentid, which has no English twin: 你好"},
         {"a conversation's branch", replace("table/chatdia.csv", "1001,", "1001,x,100;11,是;12,no;13"),
          "chatdia 1001: Chinese in cell 4, which has no English twin: 是;12"}});
}

TEST(Content, TwinsThatDisagreeAreCaught) {
    expectCaught(
        twinsThatDisagree,
        {{"an id the twin lacks", remove("table/noteEN.csv", "105,"), "noteEN lacks 105"},
         {"an id only the twin has", append("table/endEN.csv", "99,A stray end,It ends."),
          "endEN has 99, which end lacks"},
         {"a cell too many", replace("table/noteEN.csv", "1,", "1,tongzhi,A decree.,again"),
          "noteEN 1: 4 cells, note has 3"},
         {"a level the twin changed", replace("table/eventEN.csv", "100001,", eventRow(100001, 0, 2)),
          "eventEN 100001: its keys or numbers differ from event's"},
         {"a family choice's cost the twin changed",
          replace("table/familyeventEN.csv", "101,", "101,Supper.,1,1,Eat;-5;hu$5,,,"),
          "familyeventEN 101: its keys or numbers differ from familyevent's"},
         {"a cast member the twin lacks", remove("table/npcEN.csv", "town,farmer"),
          "npcEN lacks town&farmer"},
         {"Chinese left in the English", replace("table/endEN.csv", "14,", "14,An end,结局"),
          "endEN 14: Chinese in cell 3: 结局"}});
}

TEST(Content, DrawsThatFindNothingAreCaught) {
    // Every small story but two above the first days' level limit.
    const auto highLevels = [](Files& files) {
        for (std::string& line : files.at(kPool))
            if (const int id = number(split(line, ",")[0], 0); id >= 1003 && id <= 1033)
                line = std::to_string(id) + ",t," + std::to_string(id) + "010,town,0,6,,9,";
    };
    const auto onlyChildNotes = [](Files& files) {
        std::erase_if(files.at(kFamily), [](const std::string& line) {
            const int id = number(split(line, ",")[0], 0);
            return (id >= 100 && id < 200) || id == 300;
        });
    };
    expectCaught(
        missingDrawRows,
        {{"a hunt level with no row", remove(kEvents, "100007,"),
          "event: no hunt of level 7 (kind 0, ids 100000-199999)"},
         {"an investigation level with no row", remove(kEvents, "200008,"),
          "event: no investigation or special hunt of level 9 (ids 200000-299999)"},
         {"a hunt after the investigations",
          both(remove(kEvents, "100003,"), append(kEvents, eventRow(100003, 0, 3))),
          "event 100003: out of order after 500007, and the daily draw stops at the first id above its band"},
         {"a cargo row that loses its city", replace(kEvents, "500003,", eventRow(500003, 2, 2)),
          "event 500003: a cargo row needs special code 10 to keep its city"},
         {"a sixth stage advance", append(kEvents, eventRow(600001, 3, 20)),
          "event: 6 stage advances, and the stages need 5"},
         {"a follow-up no list files", replace(kEvents, "200101,", eventRow(200101, 2, 2, "200001;Again.")),
          "event 200101: follow-up 200001 is of kind 1, which no list files"},
         {"an event nothing brings", append(kEvents, eventRow(600002, 1, 3)),
          "event 600002: outside every list: no draw, follow-up or statement brings it"},
         {"a hunt statement on an investigation", append(kAll, "1053,hunt,200001,,,1,,,,0"),
          "storyAll 1053: event 200001 of kind 1 goes to no list from a hunt statement"},
         {"a tutorial letter with no special hunt after it",
          replace(kEvents, "3,", eventRow(3, 1, 1, "0;The fox ran.")),
          "event 3: outcome good brings no special hunt, and only a special hunt's result closes the "
          "tutorial"},
         {"a tutorial quest that cannot be paid off", replace(kEvents, "2,", eventRow(2, 0, 1, "", "", "1")),
          "event 2: payment rule 1 leaves the tutorial's result no choice it allows"},
         {"a medium story missing, so that the rest slip a row", remove(kPool, "105,"),
          "storyPool: row 9 holds 106, the plan takes story 105 from there"},
         {"a medium story whose day falls outside the run",
          replace(kPool, "106,", "106,t,106010,town,0,13,,1,"),
          "storyPool 106: lastday 13 puts it on day 0, outside the run"},
         {"too few small stories for the first days", highLevels,
          "storyPool: 2 small stories of level 3 or less that no conflict can take away, and the day slots "
          "up "
          "to day 1 take 3"},
         {"a conflict that empties a slot", replace(kPool, "1002,", "1002,t,1002010,town,0,6,,1,1003"),
          "storyPool: 31 small stories of level 13 or less that no conflict can take away, and the day slots "
          "up to day 13 take 32"},
         {"a family follow-up due today", replace(kFamily, "102,", "102,A cough.,1,3,Rest;0;he$5;1001&0,,,"),
          "familyevent 102: follow-up 1001&0 is filed under a day whose notes are already collected, so it "
          "never shows"},
         {"a need no note of a member touches", replace(kFamily, "203,", "203,A dream.,2,4,Sing;0;jl$5,,,"),
          "familyevent: no random note for a child touches mo"},
         {"a dream the wife cannot have", replace(kFamily, "203,", "203,A dream.,1,4,Sing;0;mo$5,,,"),
          "familyevent 203: a type 4 note always concerns a child, so its isFM must be 2"},
         {"a need change that concerns nobody", replace(kFamily, "101,", "101,Supper.,0,1,Eat;0;hu$5,,,"),
          "familyevent 101: changes a need but concerns no member (isFM 0)"},
         {"a family without children", onlyChildNotes,
          "familyevent: a family without children has no random note to draw (ids 100-399, isFM not 2)"},
         {"a favour step with nothing to say", remove(kTavern, "117,"),
          "TavernTalks: the keeper has nothing new to say at favour 160"},
         {"the broker's chain that never closes", replace(kTavern, "191,", "191,,0,,,,,,,Then go."),
          "TavernTalks: the broker's talk 190 never reaches the action end"}});
}

}  // namespace
