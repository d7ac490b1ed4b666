/*
 * Moves a running story from statement to statement and tests the triggers it waits for. A reply
 * enters through Execute, backpanduan finds the statement it answers, and nextmove matches the
 * reply key against that statement's slots to pick what dothenext starts. A changed value takes
 * another path: triggerpanding compares it with the entry kept in triggerdic, and a condition that
 * holds may start a side statement through storygogo. The current statement is in nowstatement,
 * those beside it in otherstatement. Starting either kind needs thisstory, so linked() has to
 * succeed first.
 */
#include "story/runtime/storygameobject.h"

#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Diacontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(storygameobject);

// Statement slots name these keys. onCreate copies the pairs into bindict, through which bindst,
// backpanduan and Execute translate between key and code. Execute stops at the first pair with a
// matching code, so two keys sharing one code would leave the later key unheard.
const std::vector<std::pair<std::string, int>> storygameobject::kReplyKeys{
    {"refuse", StoryEvent::back_refuse},
    {"victory", StoryEvent::back_vic},
    {"agree", StoryEvent::back_agree},
    {"boom", StoryEvent::back_boom},
    {"goon", StoryEvent::back_goon},
    {"lose", StoryEvent::back_lose},
    {"herotalk", StoryEvent::herostorytalk},
    {"false", StoryEvent::trigger_false},
    {"true", StoryEvent::trigger_true},
    {"gend", StoryEvent::back_goodend},
    {"nend", StoryEvent::back_normalend},
    {"eend", StoryEvent::back_evilend},
    {"someboom", StoryEvent::back_someboom},
    {"chatletter", StoryEvent::back_chatletter},
    {"chatchoice1", StoryEvent::back_chatchoice1},
    {"fback1", StoryEvent::family_back1},
    {"fback2", StoryEvent::family_back2},
    {"fback3", StoryEvent::family_back3},
    {"planget", StoryEvent::back_planget},
    {"posted", StoryEvent::back_posted},
};

// These codes carry text of the form subject&value, as sendTrigger builds it, while replies carry
// a name and a statement id. Execute tells the two kinds apart by this list.
const std::vector<int> storygameobject::kTriggerCodes{
    StoryEvent::trigger_num1,      StoryEvent::trigger_manyi,   StoryEvent::trigger_npcfavor,
    StoryEvent::trigger_facfavor,  StoryEvent::trigger_herolv,  StoryEvent::trigger_heronstalk,
    StoryEvent::trigger_mingsheng, StoryEvent::trigger_fanrong, StoryEvent::trigger_yeji};

namespace {

constexpr const char* kSlotColumns[] = {"one", "two", "three"};

// An operator, "&" and a whole number; or "320", which an "nstalk" trigger waits for.
bool readableCondition(const std::string& cs) {
    if (cs == "320") return true;
    // ">&50" splits into ">" and "50" and passes; ">50" has one part and ">=&50" an unknown
    // operator, so both are refused.
    const Strings parts = split(cs, "&");
    return parts.size() == 2 && (parts[0] == ">" || parts[0] == "=" || parts[0] == "<") &&
           parseInt(parts[1]).has_value();
}

// "1" means that no statement is started. Otherwise the form is type&id, such as "story&1203";
// only the number of parts is checked here, and storygogo refuses a type other than "story" when
// the outcome runs.
bool readableOutcome(const std::string& zx) { return zx == "1" || split(zx, "&").size() == 2; }

}  // namespace

void storygameobject::onCreate() {
    for (const auto& [key, code] : kReplyKeys) bindict[key] = code;
}

void storygameobject::fields(platform::Fields& f) {
    using namespace savebounds;
    f("lastbindday", lastbindday, kDay);
    f("investid", investid, kPlain);
    f("lujing", lujing, kPlain);
    f("nowstatement", nowstatement);
    f("otherstatement", otherstatement);
    f("isnoback", isnoback);
    f("bindict", bindict, kPlain);
    f("triggerdic", triggerdic, kPlain);
}

Strings storygameobject::nameid(const std::string& statement) const { return {object().name, statement}; }

void storygameobject::Execute(int eventCode, const Message& message) {
    // The payload is not read: this reply is taken to answer the current statement, so it cannot
    // answer one in otherstatement.
    if (eventCode == StoryEvent::back_someboom)
        return backpanduan(nameid(stcell(nowstatement, "id")), "someboom");
    if (platform::contains(kTriggerCodes, eventCode)) {
        if (const auto* text = message.as<std::string>(eventCode)) triggerpanding(*text, eventCode);
        return;
    }
    for (const auto& [key, code] : bindict) {
        if (code != eventCode) continue;
        if (const auto* back = message.as<Strings>(eventCode)) backpanduan(*back, key);
        return;
    }
}

void storygameobject::bindst(const std::string& code) {
    if (!bindict.contains(code)) return Log::line("no such reply key: " + code);
    Bind({bindict[code]});
    // When several keys are bound in a row the last one decides: "someboom" sets 1, and a key
    // bound after it sets 0 again.
    lastbindday = code == "someboom" ? 1 : 0;
}

void storygameobject::circlebind(int sss) {
    // Read from a save: only a trigger's code may wait here.
    if (!platform::contains(kTriggerCodes, sss))
        return Log::line("not a trigger code: " + std::to_string(sss));
    Bind({sss});
}

// Several stories can listen to one code, so the first cell must name this object before any state
// changes. The second cell picks the statement: the current one, which stays in nowstatement, or a
// side statement, which is removed as it is answered. A second reply to that side statement is
// therefore logged as unknown unless it was started again.
void storygameobject::backpanduan(const Strings& back, const std::string& neirong) {
    if (cell(back, 0) != object().name) return;
    if (isnoback) {
        isnoback = false;
        lastbindday = 0;
    }
    const std::string& answered = cell(back, 1);
    Strings statement;
    if (answered == stcell(nowstatement, "id")) {
        statement = nowstatement;
    } else if (otherstatement.contains(answered)) {
        statement = otherstatement[answered];
        otherstatement.erase(answered);
    } else {
        return Log::line("是不是搞错了");
    }
    // Slots are filled from the left, so the first empty one ends the list. The codes are released
    // before nextmove runs: the next statement may bind the same key, and releasing it afterwards
    // would drop the new binding.
    for (const char* column : kSlotColumns) {
        const std::string& slot = stcell(statement, column);
        if (slot.empty()) break;
        const std::string key = split(slot, ";")[0];
        if (key != "chufa1" && bindict.contains(key)) UnBind(bindict[key]);
    }
    nextmove(neirong, statement);
}

// A reply "agree" and the slot "agree;story;1203" lead to dothenext("story", "1203"). The first
// slot with the key decides, even when it is malformed, in which case it is logged and nothing
// starts. When no slot has the key, nothing happens.
void storygameobject::nextmove(const std::string& back, const Strings& statement) {
    for (const char* column : kSlotColumns) {
        const Strings slot = split(stcell(statement, column), ";");
        if (slot[0] != back) continue;
        if (slot.size() != 3)
            return Log::line("a reply slot needs a key, a type and an id: " + stcell(statement, column));
        if (back == "chatletter") storycontrol::Instance->ischatletter = true;
        return dothenext(slot[1], slot[2]);
    }
}

// Relinks only when the plan is missing and reports whether there is one now. Callers leave on
// false because they dereference thisstory right afterwards.
bool storygameobject::linked() {
    if (!thisstory) storycontrol::Instance->relink(*this);
    if (!thisstory) Log::line("story " + object().name + " has lost its plan");
    return thisstory != nullptr;
}

// Type "story" replaces the current statement and queues the plan with the delay of the new one.
// Another type goes straight to storygogogo under the id of the statement that is still current,
// so nowstatement does not change.
void storygameobject::dothenext(const std::string& type, const std::string& id) {
    if (!linked()) return;
    storycontrol& stories = *storycontrol::Instance;
    if (type == "story") {
        if (const Strings* row = findStatement(id)) {
            nowstatement = *row;
            thisstory->noewstatement = *row;
            if (isopentable(stcell(*row, "type"))) Diacontrol::Instance->isgannaopen = true;
            // "3" waits 3 and "0" waits 0. "-2" or text that is no number is logged and becomes 0,
            // so addstory never receives a negative wait.
            const std::optional<int> delay = parseInt(stcell(*row, "daydelay"));
            if (!delay || *delay < 0) Log::line("statement " + id + " has no days to wait; it runs now");
            const int d = delay && *delay > 0 ? *delay : 0;
            stories.addstory(d, thisstory);
            // Only plans with an id up to 9 store their progress. The assignment replaces what was
            // there, so just the latest delay and row remain.
            if (thisstory->id <= 9) {
                stories.mainSlastjindu = {{d, *row}};
                SaveStore::save("Mainstoryjindu", stories.mainSlastjindu);
            }
        } else {
            Log::line("找不到这个事件哦");
        }
    } else {
        stories.storygogogo(type, id, this, "", thisstory->storyhero, stcell(nowstatement, "id"), thisstory,
                            "");
    }
    // Reached on each path past linked(), even when the statement was not found. It looks at
    // nowstatement after the change, so moving to an "invest2" statement already holds the message
    // back.
    if (!isopentable(stcell(nowstatement, "type"))) Dispatch(AreaCode::UI, EventEvent::noxs, 0);
}

// "data&mingsheng;>&50;story&1203" gives the subject "data&mingsheng", the condition ">&50" and
// the outcome "story&1203". With type 1 the present value is tested at once; with 0 the trigger is
// kept until a message with its code arrives. Text that cannot be read is logged before anything
// is bound or tested.
void storygameobject::bindtrigger(const std::string& code, int type, const Strings& sgnameid) {
    const Strings parts = split(code, ";");
    if (parts.size() < 2 || parts.size() > 3 || !readableCondition(parts[1]) ||
        (parts.size() == 3 && !readableOutcome(parts[2])))
        return Log::line("a trigger that cannot be read: " + code);
    const std::string& cs = parts[1];
    const std::string zx = parts.size() == 3 ? parts[2] : "1";
    const Strings subject = split(parts[0], "&");
    const auto test = [&](int value) { canshupanding(cs, zx, std::to_string(value), sgnameid); };

    if (subject[0] == "data") {
        struct Stat {
            const char* word;
            const int& value;
            int code;  // 0: tested at once only.
        };
        const Stat stats[] = {{"mingsheng", gamedata::mingsheng, StoryEvent::trigger_mingsheng},
                              {"fanrong", gamedata::fanrong, StoryEvent::trigger_fanrong},
                              {"yeji", gamedata::gongting, StoryEvent::trigger_yeji},
                              {"jiedai", gamedata::jiedai, 0},
                              {"bonusincome", gamedata::Exincome, 0}};
        const auto stat = std::ranges::find(stats, cell(subject, 1), &Stat::word);
        if (stat == std::end(stats)) return Log::line("a trigger on no stat: " + code);
        if (type == 1) return test(stat->value);
        // The word is what gets stored as the subject, so a later message has to say "yeji"
        // although the immediate test reads gongting.
        if (stat->code != 0) keepTrigger(stat->code, stat->word, cs, zx);
        return;
    }

    auto& factions = factioncontrol::Instance->allfaction;
    const auto side = factions.find(subject[0]);
    // The key alone is not enough: the entry found must also carry the same name.
    if (side == factions.end() || side->second.name != subject[0])
        return Log::line("a trigger on no faction: " + code);
    faction& f = side->second;
    // Two parts address the faction itself, as in name&favor; three address someone in it, as in
    // name&character&lv.
    if (subject.size() == 2) {
        if (subject[1] != "favor") return;
        if (type == 1) return test(f.favor);
        return keepTrigger(StoryEvent::trigger_facfavor, f.name, cs, zx);
    }
    if (subject.size() != 3) return;
    const std::string& N = subject[1];
    const std::string& kind = subject[2];
    if (kind == "nstalk") return keepTrigger(StoryEvent::trigger_heronstalk, N, cs, zx);
    if (kind == "num1" || kind == "favor") {
        // Here 0 waits and any other type tests at once. The character is looked up only for a
        // test, so a trigger can be kept for a name that is not yet in figures.
        if (type == 0)
            return keepTrigger(kind == "num1" ? StoryEvent::trigger_num1 : StoryEvent::trigger_npcfavor, N,
                               cs, zx);
        if (!f.figures.contains(N)) return Log::line("a trigger on no character: " + code);
        const NpcPtr& who = f.figures[N];
        return test(kind == "num1" ? who->specialnum1 : who->favor);
    }
    if (kind == "lv" || kind == "manyi") {
        if (type == 0)
            return keepTrigger(kind == "lv" ? StoryEvent::trigger_herolv : StoryEvent::trigger_manyi, N, cs,
                               zx);
        // A copy: an outcome may change the town.
        const Heroes town = Herocontrol::Instance->heroincity;
        // Each hero with this mark is tested separately: two matches dispatch two results, and no
        // match dispatches none.
        for (const HeroPtr& hero : town)
            if (hero->npcmark == N) test(kind == "lv" ? hero->herolv : hero->satisfy);
    }
}

void storygameobject::keepTrigger(int code, const std::string& subject, const std::string& cs,
                                  const std::string& zx) {
    // One per code: a second replaces the first, which would otherwise hear the code twice.
    if (triggerdic.contains(code))
        Log::line("story " + object().name + " already waits on " + std::to_string(code) +
                  "; the newer wins");
    else
        Bind({code});
    // triggerpanding reads these cells by position: 0 is the subject, 1 the condition, 2 the
    // outcome.
    triggerdic[code] = {subject, cs, zx};
}

// With cs ">&50" the value "60" holds and "50" does not. A condition that fails dispatches
// trigger_false and runs no outcome. Both results carry sgnameid unchanged.
void storygameobject::canshupanding(const std::string& cs, const std::string& zx, const std::string& trvalue,
                                    const Strings& sgnameid) {
    // This condition compares nothing and dispatches neither trigger_true nor trigger_false; the
    // outcome runs directly.
    if (cs == "320") return runOutcome(zx);
    const Strings parts = split(cs, "&");
    const std::optional<int> n = parseInt(cell(parts, 1)), v = parseInt(trvalue);
    if (parts.size() != 2 || !n || !v)
        return Log::line("a condition that cannot be tested: " + cs + " " + trvalue);
    bool holds = false;
    if (parts[0] == ">")
        holds = *v > *n;
    else if (parts[0] == "=")
        holds = *v == *n;
    else if (parts[0] == "<")
        holds = *v < *n;
    else
        return;
    if (!holds) return Dispatch(AreaCode::story, StoryEvent::trigger_false, sgnameid);
    // The outcome goes first, so a side statement it starts is already in otherstatement when
    // trigger_true is heard.
    if (zx != "1") runOutcome(zx);
    Dispatch(AreaCode::story, StoryEvent::trigger_true, sgnameid);
}

void storygameobject::runOutcome(const std::string& zx) {
    const Strings parts = split(zx, "&");
    storygogo(parts[0], cell(parts, 1));
}

// With an entry {"mingsheng", ">&50", "story&1203"}, the text "mingsheng&60" removes the entry,
// passes the test and starts statement 1203. Another subject leaves the trigger waiting. A
// matching subject uses it up whether or not the condition holds.
void storygameobject::triggerpanding(const std::string& neirong, int sevent) {
    const Strings parts = split(neirong, "&");
    const auto waiting = triggerdic.find(sevent);
    if (waiting == triggerdic.end() || parts[0] != cell(waiting->second, 0)) return;
    // Forgotten before it is tested: its outcome may arm the same code again.
    const Strings trigger = waiting->second;
    triggerdic.erase(sevent);
    UnBind(sevent);
    canshupanding(cell(trigger, 1), cell(trigger, 2), cell(parts, 1), {"", ""});
}

// Starts a statement beside the current one and leaves nowstatement alone. The refusals come
// first, so a refused statement leaves no slot bound and no entry behind.
void storygameobject::storygogo(const std::string& type, const std::string& id) {
    if (type != "story") return Log::line("chufa的只能填story");
    const Strings* found = findStatement(id);
    if (!found || !linked()) return;
    if (otherstatement.contains(id)) return Log::line("statement " + id + " already runs beside");
    const Strings row = *found;
    storycontrol& stories = *storycontrol::Instance;
    // The slots go to getbangding and the row into otherstatement before storygogogo is called. A
    // reply sent during that call looks its id up there and would otherwise be logged as unknown.
    for (const char* column : kSlotColumns) stories.getbangding(stcell(row, column), *this);
    otherstatement[id] = row;
    stories.storygogogo(stcell(row, "type"), stcell(row, "contentid"), this, stcell(row, "npc"),
                        thisstory->storyhero, id, thisstory, stcell(row, "activeaward"));
}

// For these types dothenext sets isgannaopen and does not send noxs.
bool storygameobject::isopentable(const std::string& aa) {
    return aa == "hunt2" || aa == "invest2" || aa == "herostorySC";
}
