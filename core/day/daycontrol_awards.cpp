/*
 * Turns award rows into changes to the running game. itemsOfAward cuts a row into items, and apply
 * looks each verb up in kVerbs and calls its handler with the item and an AwardTarget, which says
 * whom it concerns and where its text goes. Handlers check what they need, make the change through
 * the control that owns the value, and some then report it through txtadd. The three public entry
 * points differ only in the target they build.
 */
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "quests/party/xsresult.h"
#include "story/runtime/factioncontrol.h"

using namespace platform;

namespace {

struct AwardItem {
    std::string verb, a, b, textOverride;
};

// What an item acts on, besides its own words.
struct AwardTarget {
    int back;
    HeroPtr hero;
    const Heroes* party = nullptr;  // Only a quest's award has one.
};

// Items start at column 2 and end at the first empty cell, so a gap hides what follows it.
// "gold;50$12" gives verb "gold", a "50", an empty b and textOverride "12". An unknown id gives no
// items, and nothing is logged.
std::vector<AwardItem> itemsOfAward(int id) {
    std::vector<AwardItem> items;
    const Strings* row = findRow(gamedata::award, id);
    for (size_t column = 2; row && !cell(*row, column).empty(); ++column) {
        const Strings halves = split((*row)[column], "$"), words = split(halves[0], ";");
        items.push_back({words[0], cell(words, 1), cell(words, 2), cell(halves, 1)});
    }
    return items;
}

// kToNowhere matches neither test, so the line is dropped.
void showLine(int back, const std::string& line) {
    if (back == daycontrol::kToAwardLine) MsgCenter::Dispatch(AreaCode::UI, UIEvent::awarminder, line);
    if (back == daycontrol::kToResultScreen) xsresult::Instance->AresultgxAdd(line);
}

std::string withSign(int amount) { return (amount < 0 ? "" : "+") + std::to_string(amount); }

bool applyToCharacter(int back, const std::string& verb, const Strings& keys, int amount) {
    factioncontrol& cast = *factioncontrol::Instance;
    // One key names a faction, as in "favor;x;5"; two keys joined by "&", as in "favor;x&y;5",
    // name a character. The faction case shows no line of its own.
    if (verb == "favor" && keys.size() == 1) {
        cast.facfavorchange(keys[0], amount);
        return cast.allfaction.contains(keys[0]);
    }
    const NpcPtr character = cast.figure(keys[0], cell(keys, 1));
    if (!character) return false;
    if (verb == "favor") {
        cast.npcfavorchange(keys[0], keys[1], amount);
        daycontrol::txtadd(back, 10, amount, "%post", character->post);
    } else {
        cast.specialchange(keys[0], keys[1], amount);
    }
    return true;
}

// One verb, one handler. False, with nothing changed, when the item lacks what its verb needs.
using Verb = bool (*)(const AwardItem&, const AwardTarget&);

// Serves every verb that passes one number to a daycontrol method; textId is the line's default
// text.
template <void (daycontrol::*apply)(int), int textId>
bool standingOrMoney(const AwardItem& item, const AwardTarget& target) {
    const auto amount = parseInt(item.a);
    // The override is checked before anything changes, so an item with an unreadable text id is
    // skipped whole instead of being paid without a line.
    if (!amount || (!item.textOverride.empty() && !parseInt(item.textOverride))) return false;
    ((*daycontrol::Instance).*apply)(*amount);
    daycontrol::txtadd(target.back, textId, *amount, item.textOverride);
    return true;
}

bool character(const AwardItem& item, const AwardTarget& target) {
    return parseInt(item.b) &&
           applyToCharacter(target.back, item.verb, split(item.a, "&"), *parseInt(item.b));
}

bool wantsWork(const AwardItem& item, const AwardTarget& target) {
    if (!target.hero) return false;
    // Shared by two verbs: startyxsj sets the wish to work, and stopyxsj, the other one listed,
    // clears it.
    target.hero->wannawork = item.verb == "startyxsj";
    return true;
}

bool heroCounter(const AwardItem& item, const AwardTarget& target) {
    const auto amount = parseInt(item.a);
    // The counter is kept on the hero's thisnpc, so a hero without one cannot take this item.
    if (!amount || !target.hero || !target.hero->thisnpc) return false;
    target.hero->thisnpc->specialnum1 += *amount;
    return true;
}

bool foodPrice(const AwardItem& item, const AwardTarget&) {
    if (!parseFloat(item.a)) return false;
    gamedata::foodprice += *parseFloat(item.a);
    Familycontrol::Instance->haspricechange = true;
    return true;
}

bool tax(const AwardItem& item, const AwardTarget&) {
    const auto amount = parseInt(item.a);
    if (!amount) return false;
    // Percentage points for addrule: from -5, an item of 10 gives 5, and a level 3 task then
    // grants 3 * 105 = 315.
    gamedata::taxpay += *amount;
    return true;
}

bool heroLeaves(const AwardItem&, const AwardTarget& target) {
    if (!target.hero) return false;
    const std::string title = target.hero->thisnpc ? target.hero->thisnpc->post : target.hero->name;
    // Takes away exactly the satisfaction he has; he is not removed from any list here.
    Herocontrol::Instance->manyichange(target.hero, -target.hero->satisfy);
    daycontrol::txtadd(target.back, 11, 0, "%post", title);
    return true;
}

bool partySatisfaction(const AwardItem& item, const AwardTarget& target) {
    const auto amount = parseInt(item.a);
    if (!amount || !target.party) return false;
    // Walks a copy, so the loop and each member stay valid even if a change of satisfaction alters
    // the party's own list.
    for (const HeroPtr& member : Heroes(*target.party)) {
        Herocontrol::Instance->manyichange(member, *amount);
        daycontrol::txtadd(target.back, 15, *amount, "%heroname", member->name);
    }
    return true;
}

const std::map<std::string, Verb> kVerbs{
    {"mingsheng", standingOrMoney<&daycontrol::mingshengchange, 4>},
    {"yeji", standingOrMoney<&daycontrol::courtchange, 5>},
    {"fanrong", standingOrMoney<&daycontrol::fanrongchange, 3>},
    {"gold", standingOrMoney<&daycontrol::jixuchange, 7>},
    {"yusuan", standingOrMoney<&daycontrol::useyusuan, 6>},
    {"favor", character},
    {"specialnum1", character},
    {"startyxsj", wantsWork},
    {"stopyxsj", wantsWork},
    {"heronum1", heroCounter},
    {"foodprice", foodPrice},
    {"tax", tax},
    {"heroleave", heroLeaves},
    {"yxmanyi", partySatisfaction},
};

// A failed item is logged and the caller goes on with the next, so one bad cell does not cost the
// rest of the award.
void apply(const AwardItem& item, const AwardTarget& target) {
    const auto verb = kVerbs.find(item.verb);
    if (verb == kVerbs.end() || !verb->second(item, target))
        Log::line("award item skipped: " + item.verb + ";" + item.a + ";" + item.b);
}

}  // namespace

void daycontrol::analysisaward(int id, const HeroPtr& thehero, bool isnote) {
    // Held here: an item may take him out of the list that `thehero` refers into.
    const AwardTarget target{isnote ? kToNowhere : kToAwardLine, thehero};
    for (const AwardItem& item : itemsOfAward(id)) apply(item, target);
}

void daycontrol::analysis1award(int id, const HeroPtr& storyhero, const Heroes& canyuhero) {
    // Points at the caller's list, which has to outlive the loop below.
    const AwardTarget target{kToResultScreen, storyhero, &canyuhero};
    for (const AwardItem& item : itemsOfAward(id)) apply(item, target);
}

void daycontrol::doaward(int back, const std::string& type, const std::string& neirong,
                         const std::string& neirong1, const HeroPtr& storyhero,
                         const std::string& specialid) {
    // The target has no party, so yxmanyi is skipped when it comes this way. The words arrive
    // already split, and specialid takes the place of the part after "$".
    apply({type, neirong, neirong1, specialid}, {back, storyhero});
}

// A specialid that reads as a number replaces textid; otherwise textid stands. An amount of 0 adds
// no number, and 50 adds "+50".
void daycontrol::txtadd(int back, int textid, int amount, const std::string& specialid) {
    showLine(back, gamedata::getuitext(parseInt(specialid).value_or(textid)) +
                       (amount == 0 ? "" : withSign(amount)));
}

void daycontrol::txtadd(int back, int textid, int amount, const std::string& placeholder,
                        const std::string& replacement) {
    showLine(back, replaced(gamedata::getuitext(textid), placeholder, replacement) + withSign(amount));
}
