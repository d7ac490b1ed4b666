/*
 * Starts a tutorial, a new run or a saved run, and passes control from the menu to the game. A new
 * run gets its values from defaultgame, which also spends the bought bonuses, and then goes
 * through kaishinewturn, which waits, announces the turn and hands over. A saved run goes through
 * loadddd, which sends the load event instead. Both sequences meet in handOver, where the menu
 * canvas switches itself off.
 */
#include "core/cheatest.h"
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/popups.h"
#include "core/menu/mainpage.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/data/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/tweens.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

void leaveTutorialMode() {
    daycontrol::Instance->istutorial = false;
    cheatest::changetest();
    gamedata::storycdmin = 30;
    gamedata::storycdmax = 55;
    storycontrol::Instance->storycd = 40;
}

// A bonus lasts one run, unless it has the value of the one bought for good.
void spendBonuses(std::map<std::string, int>& bought) {
    // With 1001 under "1" the entry stays, with 500 it drops to 0. "5" ends at 0 whatever it held,
    // and "6" is not listed, so it is kept.
    for (const auto& [key, forGood] : {std::pair("1", 1001), {"2", 31}, {"3", 31}, {"4", 31}, {"5", 0}}) {
        if (bought[key] != forGood) bought[key] = 0;
    }
    SaveStore::save("boughtpower", bought);
}

}  // namespace

void mainpage::StartTutorial() {
    // Has to be set before defaultgame, which reads it: a tutorial starts with one hero level,
    // another run with five or six.
    daycontrol::Instance->istutorial = true;
    Eventcontrol::Instance->istest = true;
    defaultgame();
    run(kaishinewturn(0.5f));
}

void mainpage::newGame() {
    if (savecontrol::Instance->tutorialLeftUnfinished()) return offerTutorial();
    defaultgame();
    startnewgame();
}

// In the language now chosen: a player who left it to switch languages gets it back in the new one.
void mainpage::offerTutorial() {
    Object& panel = object().at("choicereminder");
    popUp(panel, gamedata::getuitext(1734), {0.2f, 0.6f, 1}, 0.1f);
    const std::pair<const char*, int> labels[] = {{"ok", 1735}, {"cancel", 1736}};
    for (const auto& [name, text] : labels) {
        panel.at(name).at<Text>("Text").text = gamedata::getuitext(text);
        // The panel's buttons are used again for each offer. Without the clear, a second offer
        // would also run the actions of the first.
        panel.at<Button>(name).onClick.clear();
        panel.at<Button>(name).onClick.add([&panel] { panel.setActive(false); });
    }
    panel.at<Button>("ok").onClick.add([this] {
        hideButtons();
        StartTutorial();
    });
    panel.at<Button>("cancel").onClick.add([this] {
        savecontrol::Instance->markTutorialDone();
        defaultgame();
        startnewgame();
    });
}

void mainpage::defaultgame() {
    daycontrol& days = *daycontrol::Instance;
    auto& bought = savecontrol::Instance->boughtpower;
    // Zeroed ahead of the change calls below, so that they start from nothing and not from the
    // last run. With 31 bought under "3", mingshengchange gets 71.
    gamedata::fanrong = gamedata::mingsheng = gamedata::gongting = gamedata::jiedai = gamedata::Exincome = 0;
    days.mingshengchange(40 + bought["3"]);
    days.fanrongchange(50 + bought["2"]);
    days.courtchange(40 + bought["4"]);
    Eventcontrol::Instance->nojj = true;
    gamedata::jixu = 200 + bought["1"];
    gamedata::yusuan = 0;
    days.StoryYicixing.clear();
    Tavern::instance->isEquipSc = true;

    // levels refers to chushihero itself, not to a copy, so the push_back below changes the real
    // list.
    auto& levels = Herocontrol::Instance->chushihero =
        days.istutorial ? std::vector{1} : std::vector{1, 1, 2, 3, 3};
    if (!days.istutorial && bought["5"] != 0) levels.push_back(4);
    if (bought["6"] != 0) Familycontrol::Instance->allplayeritem[1001] = {1, 0};
    // Must follow every read of bought in this method, because it sets the spent entries to 0
    // before saving them.
    spendBonuses(bought);
    Dispatch(AreaCode::UI, UIEvent::clearBfstart);

    gamedata::taxpay = 10;
    gamedata::foodnum = 0;
    gamedata::foodprice = -4;
    gamedata::daypay = 100;
    gamedata::joblv = 0;
    Familycontrol::Instance->havechild = 1;
}

void mainpage::startnewgame() {
    leaveTutorialMode();
    Dispatch(AreaCode::Audio, AudioEvent::audio_bell, 1);
    const bool boughtStory = !gamedata::boughtstory.empty() && gamedata::boughtstory[0] != 0;
    object().at<Text>("startshow/main").text = gamedata::getuitext(boughtStory ? 1412 : 1409);
    object().at<Text>("startshow/zhixian").text = gamedata::getuitext(1410);
    object().at<Text>("startshow/startgame").text = gamedata::getuitext(1411);
    setShown({"startshow"}, true);
    hideButtons();
    // These five seconds are how long the startshow panel stays up; kaishinewturn hides it after
    // its wait.
    run(kaishinewturn(5));
}

Sequence mainpage::kaishinewturn(float nnum) {
    co_await wait(nnum, Clock::Real);
    setShown({"startshow"}, false);
    factioncontrol::Instance->scall();
    Eventcontrol::Instance->producejinjie();
    for (int area : {AreaCode::Family, AreaCode::story, AreaCode::UI, AreaCode::hero}) {
        Dispatch(area, UIEvent::startnewturn, area == AreaCode::UI ? 0 : 1);
    }
    if (!daycontrol::Instance->istutorial) savecontrol::Instance->setNewTurn(true);
    handOver();
}

void mainpage::loadgame() {
    setShown({"tishi"}, true);
    hideButtons();
    Dispatch(AreaCode::Audio, AudioEvent::audio_bell, 1);
    run(loadddd());
}

Sequence mainpage::loadddd() {
    // Done before the loadfile event, so that anything the load sets comes after these values and
    // is not overwritten by them.
    leaveTutorialMode();
    // Leaves time for the tishi panel from loadgame to be drawn before the load begins.
    co_await wait(0.1f, Clock::Real);
    Dispatch(AreaCode::UI, UIEvent::loadfile, 9);
    Eventcontrol::Instance->producejinjie();
    setShown({"tishi"}, false);
    handOver();
    // handOver has switched this canvas off and the game object on by now. No wait lies between,
    // so the sequence still gets here.
    Dispatch(AreaCode::UI, UIEvent::startnewday);
}

void mainpage::handOver() {
    constexpr float kFlight = 4;
    Object& game = *savecontrol::Instance->gameC;
    game.setActive(true);
    Time::get().scale = gamedata::thisTimescale;
    tween::move(*xiangji, {3.61f, 0, -55}, kFlight).clock(Clock::Real);
    tween::rotate(*xiangji, {-8.66f, -3.93f, 0}, kFlight).clock(Clock::Real);
    // Shares kFlight with the two tweens above, so herocall appears as the move and the turn end.
    // The timer is tied to the game object, which stays on when this canvas goes off.
    tween::after(game, kFlight, [&game] { game.at("herocall").setActive(true); }).clock(Clock::Real);
    object().setActive(false);
}
