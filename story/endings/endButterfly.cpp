/*
 * Settles a finished run: its wealth is counted up on screen and turned into butterflies added to
 * the saved total. Showbtf_zhuxian() or showbtf_normal() prepares the panel and decides what the
 * next-step button does: a main-line ending goes straight to BFSTART(1), the other asks for
 * confirmation and then calls BFSTART(0). BFSTART() lets one award through and starts showText(),
 * which does the counting, the saving and the reveal of the leaving buttons.
 */
#include "story/endings/endButterfly.h"

#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/equipcontrol.h"
#include "heroes/equipment.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(endButterfly);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

constexpr int kFilmedEndings[] = {14, 15, 16, 17, 21, 22, 23, 24, 31, 32, 33, 34};

// A key that has not been saved yet reads as 0, so a first run compares with and adds to nothing.
int globalNumber(const char* key, Bounds bounds) {
    int value = 0;
    SaveStore::loadIfPresent(key, value, bounds);
    return value;
}

}  // namespace

void endButterfly::fields(Fields& f) {
    f("coinfilm", coinfilm);
    f("endfilm", endfilm);
    f("Thismoney", Thismoney);
    f("record", record);
    f("bfday", bfday);
    f("bfend", bfend);
    f("bfmoney", bfmoney);
    f("bfAll", bfAll);
    f("nextstep", nextstep);
    f("dudang", dudang);
    f("threebtn", threebtn);
    f("sure", sure);
}

// Each reference is checked because a panel may lack some of these parts; what is absent is simply
// not wired.
void endButterfly::onCreate() {
    if (threebtn) {
        threebtn->at<Button>("backmain").onClick.add([] { savecontrol::backmain(); });
        threebtn->at<Button>("restart").onClick.add([] { savecontrol::restart(); });
        threebtn->at<Button>("juqingJindu").onClick.add([] { savecontrol::showJuQing(); });
        threebtn->at<Text>("backmain/Text").text = text(54);
        threebtn->at<Text>("restart/Text").text = text(83);
    }
    if (dudang) dudang->onClick.add([] { savecontrol::backmain(); });
    if (sure) {
        sure->at<Button>("ok").onClick.add([this] { surejiesuan(); });
        sure->at<Button>("cancel").onClick.add([this] { closequeren(); });
    }
}

// The division comes first, so the number moves in steps of 5 per full thousand: 3700 gives 3 * 5
// = 15. From 10000 up it stays at 50.
int endButterfly::coinfilmnum(int cash) {
    if (cash < 1000) return 1;
    return cash < 11000 ? cash / 1000 * 5 : 50;
}

// Summed in 64 bits so that large holdings cannot overflow an int. Without an equipment or family
// controller that share counts as nothing.
int64_t endButterfly::finalWealth() {
    int64_t wealth = int64_t{gamedata::jixu} + gamedata::yusuan;
    if (equipcontrol::instance)
        for (const ItemPtr& item : equipcontrol::instance->PlayerEquip)
            if (item) wealth += item->priceewai;
    // Of the held items, those with ids 100 to 500, both included, add the second number of their
    // entry.
    if (Familycontrol::Instance)
        for (const auto& [id, held] : Familycontrol::Instance->allplayeritem)
            if (id >= 100 && id <= 500) wealth += held[1];
    return wealth;
}

// Cash under 1000 earns a flat 1, whatever the wealth. Otherwise it is 5 per 1000 of wealth,
// capped at 100 (reached at 20000). Cash 2500, wealth 4300, day 8 on the main line gives 21 + 10 +
// 14 = 45. Day 1 earns nothing for days.
endButterfly::Award endButterfly::award(int cash, int64_t wealth, int day, bool mainLine) {
    Award parts;
    parts.wealth = cash < 1000 ? 1 : static_cast<int>(std::min<int64_t>(wealth * 5 / 1000, 100));
    parts.ending = mainLine ? 10 : 0;
    parts.days = day * 2 - 2;
    return parts;
}

// The old action is cleared first: handlers add up, and a panel prepared twice would otherwise run
// both on one click.
void endButterfly::setNext(std::function<void()> action) {
    if (!nextstep) return;
    nextstep->onClick.clear();
    nextstep->onClick.add(std::move(action));
}

// For a filmed ending the text is moved 3000 units away while the film plays, then put back. The
// other endings show their text at once.
void endButterfly::Showbtf_zhuxian(int endid) {
    if (started_) return Log::line("the run's award is already under way");
    if (contains(kFilmedEndings, endid)) {
        Object& words = object().at("textview");
        words.rect.position = {0, 3000};
        if (endfilm) {
            endfilm->object().setActive(true);
            endfilm->clear();
            endfilm->play("movie/" + std::to_string(endid));
        }
        // Real time: play is paused, and the film runs at its own pace.
        tween::after(*this, VideoPlayer::kFilmSeconds, [words = Ref<Object>(&words)] {
            if (words) words->rect.position = {0, 0};
        }).clock(Clock::Real);
    }
    object().at("Butterfly").setActive(false);
    setNext([this] { BFSTART(1); });
    if (dudang) dudang->object().setActive(false);
}

void endButterfly::showbtf_normal() {
    if (started_) return Log::line("the run's award is already under way");
    object().at("Butterfly").setActive(false);
    if (dudang) dudang->object().setActive(true);
    setNext([this] { querenjiesuan(); });
}

void endButterfly::querenjiesuan() {
    if (sure) sure->setActive(true);
}

void endButterfly::closequeren() {
    if (sure) sure->setActive(false);
}

void endButterfly::surejiesuan() {
    closequeren();
    BFSTART(0);
}

// The flag is set before anything else, so a second call returns here and the butterflies are paid
// once. Type 1 is a main-line ending, 0 any other.
void endButterfly::BFSTART(int type) {
    if (std::exchange(started_, true)) return Log::line("the run's award is already under way");
    object().at("Butterfly").setActive(true);
    // Two ints can add up to more than an int holds, hence the 64-bit sum and the clamp.
    const int cash =
        static_cast<int>(std::clamp<int64_t>(int64_t{gamedata::jixu} + gamedata::yusuan, INT_MIN, INT_MAX));
    if (coinfilm) {
        coinfilm->clear();
        coinfilm->play("movie/btf" + std::to_string(coinfilmnum(cash)));
    }
    chushiM = 0;
    for (Text* line : {bfday.get(), bfend.get(), bfmoney.get(), record.get(), bfAll.get()})
        if (line) line->text.clear();
    run(showText(type));
}

Sequence endButterfly::showText(int type) {
    const int cash =
        static_cast<int>(std::clamp<int64_t>(int64_t{gamedata::jixu} + gamedata::yusuan, INT_MIN, INT_MAX));
    const int64_t wealth = finalWealth();
    // A sixtieth of the wealth per tenth of a second makes the count last about six seconds: 6000
    // goes up by 100 in 60 steps. Below 60 the step is 1, as a step of 0 would never finish.
    numsudu = wealth >= 60 || wealth <= -60 ? static_cast<int>(wealth / 60) : 1;
    for (int64_t shown = 0; shown < wealth;) {
        co_await wait(0.1f, Clock::Real);
        shown += numsudu;
        if (Thismoney) Thismoney->text = std::to_string(shown);
    }
    // The last step may overshoot, so the exact figure is written at the end. Zero or negative
    // wealth skips the loop and appears here at once.
    if (Thismoney) Thismoney->text = std::to_string(wealth);

    // The record is about cash alone, not the wealth just counted. The old best is read before it
    // is overwritten.
    const int best = globalNumber("maxmoney", savebounds::kPlain);
    if (cash > best) {
        if (record) record->text = text(1480);
        SaveStore::save("maxmoney", cash);
    } else if (record) {
        record->text = text(1481) + std::to_string(best);
    }
    co_await wait(0.5f, Clock::Real);

    const Award parts = award(cash, wealth, gamedata::day, type == 1);
    const auto typeOut = [](Text* line, const std::string& words) {
        if (line) tween::type(*line, words, 1).clock(Clock::Real);
    };
    typeOut(bfmoney, replaced(text(1482), "%shuliang", parts.wealth));
    co_await wait(0.5f, Clock::Real);
    typeOut(bfend, text(type == 1 ? 1483 : 1484));
    co_await wait(0.5f, Clock::Real);
    typeOut(bfday, replaced(text(1485), "%shuliang", parts.days));
    co_await wait(0.5f, Clock::Real);

    savecontrol::Instance->setNewTurn(true);
    // Stored at once: the three buttons below all leave the scene.
    const int64_t total = int64_t{globalNumber("btfnum", savebounds::kCount)} + parts.total();
    // Added in 64 bits and clamped, so the stored total stays between 0 and the highest count a
    // save accepts.
    gamedata::btfnum =
        static_cast<int>(std::clamp<int64_t>(total, 0, static_cast<int64_t>(savebounds::kCount.high)));
    SaveStore::save("btfnum", gamedata::btfnum);
    savecontrol::Instance->runSettled = true;
    if (bfAll) bfAll->text = text(1486) + std::to_string(parts.total());
    if (threebtn) threebtn->setActive(true);
}
