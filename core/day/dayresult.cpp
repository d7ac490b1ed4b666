/*
 * Settles the day's accounts and writes them up. gengxin reports the standings, pays the wage,
 * turns leftover budget into cash and charges the heroes in the city, then has readHistories
 * decide who leaves or rests. The order matters: a hero may leave because of the charge, and the
 * list of the gone is written from what readHistories adds to monthgonehero.
 */
#include "core/day/dayresult.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "quests/events/Eventcontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(dayresult);

namespace {

void writeLine(const char* tmpl, const std::string& text, Object& view) {
    // Without an instance of the template the line is left out.
    if (Object* line = instantiate(tmpl, view)) line->require<Text>().text = text;
}

// The line texts of the departure codes.
const std::map<std::string, int> kGoneTexts{{"0", 321},  {"1", 20},   {"2", 322},
                                            {"3", 1055}, {"4", 1053}, {"5", 1054}};

}  // namespace

void dayresult::fields(Fields& f) {
    f("Title", Title);
    f("newtext", newtext);
    f("gonetext", gonetext);
    f("baogaoview", baogaoview);
    f("herogoneview", herogoneview);
}

// Only gains need a sign added: 4 gives "  +4", 0 gives "  0" and -3 gives "  -3".
std::string dayresult::delta(int change) { return (change < 1 ? "  " : "  +") + std::to_string(change); }

void dayresult::scwenzi(const std::string& sss, Object& ttt) { writeLine("UI/dayresult_text", sss, ttt); }

// The last argument only selects the other template; its value is not used.
void dayresult::scwenzi(const std::string& sss, Object& ttt, int) {
    writeLine("UI/dayresult_text1", sss, ttt);
}

void dayresult::xiangtianqiangshi() { Dispatch(AreaCode::Event, EventEvent::dayjump, 1); }

void dayresult::gengxin() {
    daycontrol& days = *daycontrol::Instance;
    Herocontrol& roster = *Herocontrol::Instance;
    Object& report = *baogaoview;
    Object& gone = *herogoneview;

    for (const auto& [text, change] :
         {std::pair(3, days.dayfanrong), {4, days.daymingsheng}, {5, days.daygongting}})
        scwenzi(gamedata::getuitext(text) + delta(change), report, 0);
    if (days.getpayraise) scwenzi(gamedata::getuitext(30), report, 0);

    const int wage = gamedata::daypay + gamedata::payrise * gamedata::joblv;
    // Not counted as income, unlike the leftover budget below.
    days.jixuNormalaDD(wage);
    scwenzi(gamedata::getuitext(36) + std::to_string(wage), report, 0);
    if (gamedata::yusuan > 0) {
        // Written before yusuan2jixu, which sets the budget to 0.
        scwenzi(gamedata::getuitext(37) + std::to_string(gamedata::yusuan), report, 0);
        days.yusuan2jixu();
    }
    xiangtianqiangshi();

    // A level 3 hero with 50 pays 60 and stands at -10; a "5" note in his history then makes him
    // leave under code "4".
    for (const HeroPtr& hero : roster.heroincity) hero->money -= hero->herolv * 20;

    scwenzi(gamedata::getuitext(1056), gone);
    readHistories();
    object().at<Text>("dayhero/gone").text = roster.monthgonehero.empty() ? gamedata::getuitext(162) : "";
    for (const Strings& entry : roster.monthgonehero) {
        const auto text = kGoneTexts.find(cell(entry, 1));
        // Entries whose code is not in kGoneTexts get no line.
        if (text != kGoneTexts.end()) scwenzi(cell(entry, 0) + " " + gamedata::getuitext(text->second), gone);
    }
}

void dayresult::readHistories() {
    Herocontrol& roster = *Herocontrol::Instance;
    // A copy, because leave() takes heroes out of heroincity during the loop; it also keeps each
    // hero alive until his turn is over.
    const Heroes lastFirst(roster.heroincity.rbegin(), roster.heroincity.rend());
    for (const HeroPtr& hero : lastFirst) {
        // A copy: those who hear of his leaving may write on it.
        for (const Hero::Note& note : std::vector(hero->hero_history)) {
            const std::string& type = cell(*note, 0);
            // Once he has left, the rest of his history no longer applies: he would leave twice.
            if (type == "2") {
                roster.monthgonehero.push_back({hero->name, "5"});
                leave(hero);
                break;
            }
            if (type == "5" && hero->money < 0) {
                roster.monthgonehero.push_back({hero->name, "4"});
                leave(hero);
                break;
            }
            // Rest does not end the reading, so a later "2" can still make him leave on the same
            // day, with both entries listed.
            if (type == "9") {
                hero->allBaojia.clear();
                Eventcontrol::herorest(hero);
                roster.monthgonehero.push_back({hero->name, "3"});
            }
        }
        // Emptied for those who stay as well, so no note is acted on again the next day.
        hero->hero_history.clear();
    }
}

// Off every list: one granted leave earlier in his history is in the hospital by now.
void dayresult::leave(const HeroPtr& hero) {
    Herocontrol& roster = *Herocontrol::Instance;
    for (Heroes* list : {&roster.heroincity, &roster.Herohvjob, &roster.herohospital, &roster.heronochat,
                         &roster.herolining})
        removeFirst(*list, hero);
    hero->islining = false;
    // Sent once he is off the lists, so listeners that read them no longer find him.
    Dispatch(AreaCode::Event, HeroEvent::heroleave, hero);
    Dispatch(AreaCode::hero, HeroEvent::heroleave, hero);
}
