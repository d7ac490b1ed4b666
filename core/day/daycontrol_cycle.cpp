/*
 * Opens each day and keeps the job level, the wage label and the budget grants. daystart advances
 * the day, clears the daily totals, redraws the HUD, applies tax and decree, and only then tells
 * the other areas. Tax changes gamedata::taxpay, which addrule reads for later grants.
 */
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/sky/skymastercontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

namespace {

constexpr std::array kTaxDays{3, 7, 11};
constexpr std::array kDecreeDays{5, 9, 10, 12, 13};

void announce(int noteId) { themail::Instance->showtip({Strings{"note", std::to_string(noteId)}}); }

}  // namespace

void daycontrol::daystart() {
    ++gamedata::day;
    panelcontrol::Instance->dayover = false;
    npcmoveControl::Instance->activeshuju.clear();
    // Past day 13 the run ends here, before any daily total is reset or any area hears of a new
    // day.
    if (gamedata::day > kLastDay) return storycontrol::Instance->endchuli(4);

    daymingsheng = dayfanrong = daygongting = dayboom = 0;
    Eventcontrol::Instance->eventcd = 2;

    show(month, replaced(gamedata::getuitext(13), "shuliang",
                         "<color=white>" + std::to_string(gamedata::day) + "</color>"));
    showWage();
    show(yusuantitle, gamedata::getuitext(6));
    show(jixutitle, gamedata::getuitext(7));
    // Changes of 0 are not idle: they redraw the labels, send the story triggers and test again
    // for the end of the run.
    fanrongchange(0);
    mingshengchange(0);
    courtchange(0);
    jixuchange(0);

    nowZhengling = 0;
    if (contains(kTaxDays, gamedata::day)) {
        // With no awards in between, day 3 leaves -5 and day 11 leaves -15.
        gamedata::taxpay -= 5;
        announce(1);
    }
    if (contains(kDecreeDays, gamedata::day)) issueDecree();

    // Sent after tax and decree, so listeners find today's nowZhengling already set.
    for (int area : {AreaCode::Event, AreaCode::UI, AreaCode::story, AreaCode::hero})
        Dispatch(area, UIEvent::newdayrdy);
    Familycontrol::Instance->seedPrices();
    skymastercontrol::instance->daybegin();
}

void daycontrol::shadowsky() {
    if (skymastercontrol::instance) skymastercontrol::instance->bangwan();
}

// The other decrees are read from nowZhengling where they apply.
void daycontrol::issueDecree() {
    nowZhengling = randomZL();
    announce(nowZhengling);
    if (nowZhengling == 100) jixuNormalaDD(200);
    if (nowZhengling == 101) promote();
    if (nowZhengling == 102) gamedata::foodprice -= 1;
    if (nowZhengling == 108) gamedata::foodprice += 1;
}

int daycontrol::randomZL() { return Random::unused(100, 108, Zhenglingsced); }

void daycontrol::jixiaochange(int a) {
    dayjixiao = a == 0 ? 0 : dayjixiao + a;
    if (dayjixiao < gamedata::jixiaomax) return;
    // Keeps the surplus: with a maximum of 3, a count of 2 plus 2 promotes once and leaves 1.
    dayjixiao -= gamedata::jixiaomax;
    promote();
    getpayraise = true;
}

void daycontrol::promote() {
    ++gamedata::joblv;
    showWage();
}

void daycontrol::showWage() {
    // dayresult::gengxin pays by the same formula, so the two must change together.
    show(pay, replaced(gamedata::getuitext(14), "shuliang",
                       gamedata::daypay + gamedata::joblv * gamedata::payrise));
}

// Level 4 grants 400 at a taxpay of 0, and 380 at -5.
int daycontrol::addrule(int b) { return b * (gamedata::taxpay + 100); }

void daycontrol::zfyusuanadd(GuardEvent& EE) {
    EE.thisyusuan = addrule(EE.Monlvl);
    useyusuan(EE.thisyusuan);
}
