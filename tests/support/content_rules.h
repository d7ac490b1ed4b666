#pragma once

// The rules the content check holds the tables to, one file per kind of fault, over what they share here.
#include <deque>
#include <functional>

#include "platform/base/strings.h"
#include "tests/support/content.h"

using Faults = std::vector<std::string>;

inline std::string join(const Strings& parts, const std::string& with) {
    std::string all;
    for (const std::string& part : parts) all += (all.empty() ? "" : with) + part;
    return all;
}

// Each fault once, in the order found: several markers or cells may name the same missing row.
inline std::string describe(const Faults& faults) {
    Faults once;
    for (const std::string& fault : faults)
        if (std::ranges::find(once, fault) == once.end()) once.push_back(fault);
    return once.empty() ? "none" : "\n  " + join(once, "\n  ");
}

// The id of a data row.
inline std::string idOf(const Strings& row) { return cell(row, 0); }

// What each statement type takes as its content.
enum class Takes { conversation, event, note, familynote, award, ending, trigger, inner, outing, nothing };

inline const std::map<std::string, Takes> kStatementTypes{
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

inline const std::set<std::string> kReplyKeys{"refuse", "victory",  "agree",    "boom",       "goon",
                                              "lose",   "herotalk", "false",    "true",       "gend",
                                              "nend",   "eend",     "someboom", "chatletter", "chatchoice1",
                                              "fback1", "fback2",   "fback3",   "planget",    "posted"};
// What a quest tells its story.
inline const std::set<std::string> kQuestReplies{"victory", "lose", "boom",    "someboom", "gend",
                                                 "nend",    "eend", "planget", "posted",   "herotalk"};
// What a conversation's last row may tell its story.
inline const std::set<std::string> kTalkReplies{"agree", "refuse", "chatchoice1"};

inline const std::set<std::string> kAwardVerbs{
    "mingsheng", "yeji",     "fanrong",  "gold",      "yusuan", "favor",     "specialnum1",
    "startyxsj", "stopyxsj", "heronum1", "foodprice", "tax",    "heroleave", "yxmanyi"};
inline const std::set<std::string> kFamilyAwardKeys{"hu", "he", "mo", "jixu", "heritage", "jl"};
inline const std::set<std::string> kTalkFields{"favor", "chara",  "mingsheng", "yeji",
                                               "jixu",  "yusuan", "fanrong"};

// The endings, statements, stories and notes that the code itself names.
inline constexpr int kFixedEndings[] = {1,  2,  3,  4,  14, 15,  16,  17,  21,    22,   23,
                                        24, 31, 32, 33, 34, 101, 102, 103, 20001, 20002};
// Endings above this are special: recorded by their own id, apart from any main story's.
inline constexpr int kFirstSpecialEnding = 20000;
inline constexpr const char* kFixedStatements[] = {"2050", "2060", "2114", "2115"};
inline constexpr int kFixedNotes[] = {1, 100, 101, 102, 103, 104, 105, 106, 107, 108};
inline constexpr int kFixedFamilyNotes[] = {2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 5027};

// Each story-line tree stands for one main story and its endings.
struct Tree {
    std::string story;
    std::set<int> endings;
};
inline const std::map<std::string, Tree> kTrees{{"Story1dark", {"1", {14, 15, 16, 17}}},
                                                {"Story2prince", {"2", {21, 22, 23, 24}}},
                                                {"Story3ksl", {"3", {31, 32, 33, 34}}}};

inline bool isEventId(const std::string& item) {
    return !item.empty() && item != "0" && item != "1" && item != "no";
}

inline int number(const std::string& text, int otherwise = -1) {
    return platform::parseInt(text).value_or(otherwise);
}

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
    std::set<std::string> statementsOf(const std::string& story) const;
    int eventKind(const std::string& id) const {
        const Strings* row = rowWithId(events, id);
        return row ? number(cell(*row, 1)) : -1;
    }
};

// The sewer's outing: rows whose one answer is its label, "&" and the next row, "000" for the way out.
inline std::string outingNext(const Strings& row) {
    const std::string& answer = cell(row, 1);
    const size_t at = answer.rfind('&');
    return at == std::string::npos ? "" : answer.substr(at + 1);
}

// The outing's rows from 18010 on, each once.
std::set<std::string> outingRows(const Table& dialogues);

// The dialogue rows a conversation can come to, from its opening branch on.
std::vector<const Strings*> dialoguesOf(const Lookup& at, const std::string& id);

// The replies a conversation can send its story.
std::set<std::string> conversationReplies(const Lookup& at, const std::string& id);

// Each returns one line per fault: where, and what is missing.
Faults danglingReferences(const Content& content);
Faults storiesWithoutEnd(const Content& content);
Faults textsWithoutBothLanguages(const Content& content);
Faults textsTheCodeNames(const Content& content);
Faults untranslatedWords(const Content& content);
Faults twinsThatDisagree(const Content& content);
Faults missingDrawRows(const Content& content);
