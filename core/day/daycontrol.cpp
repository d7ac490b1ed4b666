/*
 * Changes the tavern's cash, budget and three standings, which live in gamedata, and redraws their
 * labels. The standing methods share applyStanding for the sum, the cap and the label, then each
 * sends its story trigger and tests for the end of the run. Cash and budget cover for one another:
 * useJixu spends cash before budget, yusuandown the reverse. Labels are tested before they are
 * written, so an unset one is skipped.
 */
#include "core/day/daycontrol.h"

#include "core/cheatest.h"
#include "core/day/dayhero.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "platform/ui/tweens.h"
#include "quests/events/Eventcontrol.h"
#include "quests/party/biandui.h"
#include "story/runtime/storycontrol.h"
#include "story/runtime/triggers.h"

using namespace platform;

REGISTER_BEHAVIOUR(daycontrol);

void daycontrol::fields(Fields& f) {
    f("blurvolume", blurvolume);
    f("globalvolume", globalvolume);
    f("alltexiao", alltexiao);
    f("fanrong", fanrong);
    f("mingsheng", mingsheng);
    f("yeji", yeji);
    f("jixu", jixu);
    f("yusuan", yusuan);
    f("month", month);
    f("pay", pay);
    f("jixutitle", jixutitle);
    f("yusuantitle", yusuantitle);
    f("paytips", paytips);
    f("yusuantips", yusuantips);
    f("Fjixu", Fjixu);
}

void daycontrol::onCreate() {
    Instance = this;
    Bind({UIEvent::startnewday, UIEvent::startnewturn, UIEvent::blurbg});
}

void daycontrol::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::startnewturn:
            // daystart adds one to the day, so 0 here begins on day 1 and a cheatday of 4 on day
            // 5.
            gamedata::day = Eventcontrol::Instance->istest ? cheatest::Instance->cheatday : 0;
            // daystart redraws cash and standings but not the budget.
            changeystxt();
            return daystart();
        case UIEvent::startnewday:
            return daystart();
        case UIEvent::blurbg:
            if (const bool* blurred = message.as<bool>(eventCode)) {
                if (blurvolume) blurvolume->weight = *blurred;
                panelcontrol::Instance->object().at("herocall").setActive(!*blurred);
            }
            return;
    }
}

void daycontrol::mingshengchange(int a) {
    applyStanding(gamedata::mingsheng, daymingsheng, a, mingsheng, 10004);
    Dispatch(AreaCode::Event, EventEvent::mingshengchange);
    sendTrigger(StoryEvent::trigger_mingsheng, "mingsheng", gamedata::mingsheng);
    if (gamedata::mingsheng > 0) return;
    // Set before the ending is handled: dayhero::end() reads it to skip the day's Family and UI
    // messages.
    panelcontrol::Instance->object().at<dayhero>("dayresult").isend = true;
    storycontrol::Instance->endchuli(2);
}

void daycontrol::fanrongchange(int a) {
    applyStanding(gamedata::fanrong, dayfanrong, a, fanrong, 10005);
    sendTrigger(StoryEvent::trigger_fanrong, "fanrong", gamedata::fanrong);
    if (gamedata::fanrong <= 0) storycontrol::Instance->endchuli(1);
}

void daycontrol::courtchange(int a) {
    applyStanding(gamedata::gongting, daygongting, a, yeji, 10006);
    sendTrigger(StoryEvent::trigger_yeji, "yeji", gamedata::gongting);
    if (gamedata::gongting <= 0) storycontrol::Instance->endchuli(3);
}

// Only a rise is capped: at 95 a change of 10 adds 5 to both the value and today's total, while a
// loss goes through whole. A change of 0 still redraws the label and repeats the test for 100, so
// tellOnce must filter repeats.
void daycontrol::applyStanding(int& value, int& today, int change, Text* label, int firstCapStory) {
    const int applied = std::min(change, yuansumax - value);
    value += applied;
    today += applied;
    if (value == yuansumax) tellOnce(firstCapStory);
    if (!label) return;
    label->text = (value < 20 ? "<color=red>" : "<color=white>") + std::to_string(value) + "</color>";
    tween::scale(label->object(), Vec3::all(1.2f), Vec3::all(1), 0.2f).clock(Clock::Real);
}

void daycontrol::tellOnce(int storyId) {
    if (contains(StoryYicixing, storyId)) return;
    storycontrol& stories = *storycontrol::Instance;
    stories.idstorypro(std::to_string(storyId), gamedata::day);
    const auto& today = stories.daystory[gamedata::day];
    const auto planned = std::ranges::find(today, storyId, &story::id);
    if (planned != today.end()) {
        stories.newst.push_back(static_cast<int>(planned - today.begin()));
    } else {
        Log::line("story " + std::to_string(storyId) + " is not among today's");
    }
    // Recorded even when the story was not found, so it is not looked for again.
    StoryYicixing.push_back(storyId);
}

void daycontrol::jixuchange(int a) {
    jixuNormalaDD(a);
    gamedata::Exincome += a;
}

void daycontrol::jixuNormalaDD(int a) {
    // The change goes through even when cash falls below 0. Leaving out 0 keeps daystart's redraw
    // from repeating the notice during a debt.
    if (a != 0 && gamedata::jixu + a < 0) notice(163);
    gamedata::jixu += a;
    showCash();
    if (gamedata::jixu > 9999) savecontrol::Instance->saveSpecialEnd(0);
}

// With cash 30 and budget 20, a price of 49 empties the cash and hands 30 - 49 = -19 to the
// budget, leaving 1; a price of 50 is refused.
bool daycontrol::useJixu(int a) {
    if (a < gamedata::jixu) {
        gamedata::jixu -= a;
    } else if (a >= gamedata::jixu + gamedata::yusuan) {
        notice(302);
        return false;
    } else {
        useyusuan(std::exchange(gamedata::jixu, 0) - a);
    }
    showCash();
    return true;
}

// With budget 50 and cash 40, a change of -80 leaves 0 and 10. Reaching exactly 0 in both is
// allowed, so -90 passes and -91 is refused.
bool daycontrol::yusuandown(int a) {
    const int left = gamedata::yusuan + a;
    if (left < 0 && left + gamedata::jixu < 0) {
        notice(302);
        return false;
    }
    gamedata::yusuan = std::max(left, 0);
    gamedata::jixu += std::min(left, 0);
    changeystxt();
    showCash();
    return true;
}

void daycontrol::useyusuan(int a) {
    gamedata::yusuan += a;
    changeystxt();
}

void daycontrol::yusuan2jixu() {
    // Through jixuchange, so the leftover budget counts as income.
    jixuchange(std::exchange(gamedata::yusuan, 0));
    changeystxt();
}

// Sums huafei afresh over the parties in eventgo. A budget of 300 with 120 out reads 300(-120).
void daycontrol::changeystxt() {
    gamedata::allcost = 0;
    for (const PartyPtr& party : Eventcontrol::Instance->eventgo) gamedata::allcost += party->huafei;
    show(yusuan, std::to_string(gamedata::yusuan) + "(-" + std::to_string(gamedata::allcost) + ")");
}

void daycontrol::showCash() {
    show(jixu, std::to_string(gamedata::jixu));
    show(Fjixu, std::to_string(gamedata::jixu));
}

void daycontrol::textgx() {
    show(paytips, gamedata::getuitext(311));
    show(yusuantips, gamedata::getuitext(312));
}

void daycontrol::languageget(int) { gamedata::language.insert(gamedata::language.end(), {{1, 1}, {2, 5}}); }

void daycontrol::show(Text* label, const std::string& text) {
    if (label) label->text = text;
}

void daycontrol::notice(int textId) {
    Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
