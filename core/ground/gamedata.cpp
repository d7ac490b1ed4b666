/*
 * Holds the starting values of a run and looks up interface texts in the current language.
 */
#include "core/ground/gamedata.h"

#include "platform/base/log.h"
#include "platform/base/random.h"

namespace {
// Runs during static initialisation, since the members have no initialisers of their own.
const bool kStartsReset = (gamedata::reset(), true);
}

// The tables and Uitext are left as loaded.
void gamedata::reset() {
    nowlanguage = 1;
    fanrong = mingsheng = gongting = jixu = yusuan = allcost = 0;
    taxpay = 10;
    joblv = 0;
    jixiaomax = 3;
    daypay = 100;
    payrise = 30;
    day = 1;
    foodnum = 0;
    foodprice = -4;
    Erenmim = Egongting = Eyingxiong = 1;
    JJrenmim = JJgongting = 10;
    jiedai = jinjieday = jinjiecd = 0;
    huntchangecd = 0;
    storycdmin = 30;
    storycdmax = 50;
    thisTimescale = 1.5f;
    thatTimescale = 1;
    btfnum = 20;
    Exincome = 0;
    drinkmax = 6;
    boughtstory = {0, 0, 0};
    language.clear();
}

// Language 1 takes the first text, any other value the second. An unknown id is logged and yields
// a visible error text, not an empty string.
std::string gamedata::getuitext(int xuhao) {
    if (const auto found = Uitext.find(xuhao); found != Uitext.end())
        return found->second[nowlanguage == 1 ? 0 : 1];
    platform::Log::line(std::to_string(xuhao) + "nothatdes");
    return "<color=red>failed to load the text </color>";
}

std::string gamedata::getlocation() { return getuitext(platform::Random::inclusive(152, 161)); }
