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

std::vector<AwardItem> itemsOfAward(int id) {
    std::vector<AwardItem> items;
    const Strings* row = findRow(gamedata::award, id);
    for (size_t column = 2; row && !cell(*row, column).empty(); ++column) {
        const Strings halves = split((*row)[column], "$"), words = split(halves[0], ";");
        items.push_back({words[0], cell(words, 1), cell(words, 2), cell(halves, 1)});
    }
    return items;
}

void showLine(int back, const std::string& line) {
    if (back == daycontrol::kToAwardLine) MsgCenter::Dispatch(AreaCode::UI, UIEvent::awarminder, line);
    if (back == daycontrol::kToResultScreen) xsresult::Instance->AresultgxAdd(line);
}

std::string withSign(int amount) { return (amount < 0 ? "" : "+") + std::to_string(amount); }

void logSkipped(const AwardItem& item) {
    Log::line("award item skipped: " + item.verb + ";" + item.a + ";" + item.b);
}

bool applyToCharacter(int back, const std::string& verb, const Strings& keys, int amount) {
    factioncontrol& cast = *factioncontrol::Instance;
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

}  // namespace

void daycontrol::analysisaward(int id, const HeroPtr& thehero, bool isnote) {
    const HeroPtr hero = thehero;  // An item may take him out of the list that `thehero` refers into.
    for (const auto& [verb, a, b, text] : itemsOfAward(id))
        doaward(isnote ? kToNowhere : kToAwardLine, verb, a, b, hero, text);
}

void daycontrol::analysis1award(int id, const HeroPtr& storyhero, const Heroes& canyuhero) {
    const HeroPtr hero = storyhero;
    for (const AwardItem& item : itemsOfAward(id)) {
        if (item.verb != "yxmanyi") {
            doaward(kToResultScreen, item.verb, item.a, item.b, hero, item.textOverride);
        } else if (const auto amount = parseInt(item.a)) {
            for (const HeroPtr& member : Heroes(canyuhero)) {
                Herocontrol::Instance->manyichange(member, *amount);
                txtadd(kToResultScreen, 15, *amount, "%heroname", member->name);
            }
        } else {
            logSkipped(item);
        }
    }
}

void daycontrol::doaward(int back, const std::string& type, const std::string& neirong,
                         const std::string& neirong1, const HeroPtr& storyhero,
                         const std::string& specialid) {
    if (!applyVerb(back, type, neirong, neirong1, storyhero, specialid))
        logSkipped({type, neirong, neirong1});
}

// False, with nothing changed, when the item lacks what its verb needs.
bool daycontrol::applyVerb(int back, const std::string& verb, const std::string& a, const std::string& b,
                           const HeroPtr& hero, const std::string& textOverride) {
    struct Change {
        void (daycontrol::*apply)(int);
        int textId;
    };
    static const std::map<std::string, Change> changes{{"mingsheng", {&daycontrol::mingshengchange, 4}},
                                                       {"yeji", {&daycontrol::courtchange, 5}},
                                                       {"fanrong", {&daycontrol::fanrongchange, 3}},
                                                       {"gold", {&daycontrol::jixuchange, 7}},
                                                       {"yusuan", {&daycontrol::useyusuan, 6}}};
    const auto amount = parseInt(a);

    if (const auto change = changes.find(verb); change != changes.end()) {
        if (!amount || (!textOverride.empty() && !parseInt(textOverride))) return false;
        (this->*change->second.apply)(*amount);
        txtadd(back, change->second.textId, *amount, textOverride);
    } else if (verb == "favor" || verb == "specialnum1") {
        return parseInt(b) && applyToCharacter(back, verb, split(a, "&"), *parseInt(b));
    } else if (verb == "startyxsj" || verb == "stopyxsj") {
        if (!hero) return false;
        hero->wannawork = verb == "startyxsj";
    } else if (verb == "heronum1") {
        if (!amount || !hero || !hero->thisnpc) return false;
        hero->thisnpc->specialnum1 += *amount;
    } else if (verb == "foodprice") {
        if (!parseFloat(a)) return false;
        gamedata::foodprice += *parseFloat(a);
        Familycontrol::Instance->haspricechange = true;
    } else if (verb == "tax") {
        if (!amount) return false;
        gamedata::taxpay += *amount;
    } else if (verb == "heroleave") {
        if (!hero) return false;
        const std::string title = hero->thisnpc ? hero->thisnpc->post : hero->name;
        Herocontrol::Instance->manyichange(hero, -hero->satisfy);
        txtadd(back, 11, 0, "%post", title);
    }
    return true;
}

void daycontrol::txtadd(int back, int textid, int amount, const std::string& specialid) {
    showLine(back, gamedata::getuitext(parseInt(specialid).value_or(textid)) +
                       (amount == 0 ? "" : withSign(amount)));
}

void daycontrol::txtadd(int back, int textid, int amount, const std::string& placeholder,
                        const std::string& replacement) {
    showLine(back, replaced(gamedata::getuitext(textid), placeholder, replacement) + withSign(amount));
}
