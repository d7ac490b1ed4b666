// The broker: influence for money, dismissals, loans, and the way out by boat.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/save/savecontrol.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
void notice(const std::string& line) { UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, line); }

}  // namespace

// Clears buttons and cards first, so that a dismissal left half chosen is not carried over. Type 1
// keeps the line now being spoken. From 100 favour an extra button comes first: the talk until
// qiankeend is set, then the boat on days that divide by 3, so on day 9 but not on day 10.
void Tavern::qiankeNormal(int type) {
    ClearBTN();
    ClearCard();
    if (type != 1) changeTalk(text(1209));
    changeUI(0);
    if (npcshaogan[kBroker] >= 100) {
        if (!qiankeend) {
            RealScbtnSingle([this] { RealTalk(kBroker, 190); }, "????", text(1212));
        } else if (gamedata::day % 3 == 0) {
            RealScbtnSingle([this] { QK_boatend(); }, text(1210), text(1211));
        }
    }
    RealScbtnSingle([this] { QK_SLKeep(); }, text(1213), text(1214));
    RealScbtnSingle([this] { QK_gohero(); }, text(1215), text(1216));
    RealScbtnSingle([this] { Showdrink(kBroker); }, text(1186),
                    text(1187) + std::to_string(npcshaogan[kBroker]) + "/100" +
                        replaced(text(1217), "%shuliang", QiankeNUM));
    RealScbtnSingle([this] { QK_jiedaiShow(); }, kBroker, 25, text(1218),
                    text(1219) + " " + replaced(text(1001), "%shuliang", "25"));
}

// Uses up one of the day's services. Going from 2 to 1 leaves the page as it is; going from 1 to 0
// closes the broker and shows the closed panel. Called at 0, it only shows that panel again.
void Tavern::QKtips() {
    if (QiankeNUM >= 1) --QiankeNUM;
    if (QiankeNUM != 0) return;
    QiankeType = kClosed;
    changeUI(2);
    changeTalk(text(1228));
    changetips(text(1181));
}

void Tavern::QK_SLKeep() {
    ClearBTN();
    const std::array<Action, 3> rises{[this] { riseRM(); }, [this] { riseYX(); }, [this] { riseGT(); }};
    for (int i = 0; i < 3; ++i) {
        RealScbtnSingle(rises[static_cast<size_t>(i)], text(1222 + i),
                        replaced(replaced(text(1225), "%jiage", fp(50)), "%shili", text(3 + i)));
    }
    RealScbtnSingle([this] { qiankeNormal(0); }, text(19), "*" + text(19));
}

void Tavern::rise(int which) {
    // yusuandown takes the price as a negative amount, while useJixu takes it as a positive one.
    // If it fails, no service is used up.
    if (!daycontrol::Instance->yusuandown(-fp(50))) return;
    const int n = Random::inclusive(6, 14);
    daycontrol& days = *daycontrol::Instance;
    if (which == 0) days.fanrongchange(n);
    if (which == 1) days.mingshengchange(n);
    if (which == 2) days.courtchange(n);
    notice(replaced(text(111), "%shuliang", fp(50)) + text(3 + which) + "+" + std::to_string(n));
    QKtips();
}

void Tavern::QK_gohero() {
    ClearBTN();
    changeUI(1);
    ClearCard();
    changeTalk(text(1226));
    Herocontrol& roster = *Herocontrol::Instance;
    Heroes idle;
    // Heroes who hold a job or are in a talk are not offered for dismissal.
    for (const HeroPtr& hero : roster.heroincity) {
        if (!contains(roster.Herohvjob, hero) && !hero->gotalking) idle.push_back(hero);
    }
    Showcards(idle, false);
    cardButtons(
        19, [this] { qiankeNormal(0); }, [this] { HerogoConfirm(); });
    confirmLabel();
}

void Tavern::HerogoConfirm() {
    // With nobody chosen the confirm button reads as a plain return, and acts as one.
    if (jiage == 0) return qiankeNormal(0);
    if (!daycontrol::Instance->yusuandown(-jiage)) return;
    Herocontrol& roster = *Herocontrol::Instance;
    // Walks a copy, so that a listener to the leaving messages that touches the choice cannot
    // upset the loop.
    for (const HeroPtr& hero : Heroes(herochosen)) {
        removeFirst(roster.heroincity, hero);
        removeFirst(roster.heronochat, hero);
        // Clears the flag and takes the hero out of the line in one step, so that the flag and the
        // list agree.
        if (std::exchange(hero->islining, false)) removeFirst(roster.herolining, hero);
        Dispatch(AreaCode::hero, HeroEvent::heroleave, hero);
        Dispatch(AreaCode::Event, HeroEvent::heroleave, hero);
    }
    notice(text(1227));
    herochosen.clear();
    jiage = 0;
    QKtips();
    // The page is built anew, so that no card of a hero who has gone can be picked or paid for again.
    if (QiankeType != kClosed) QK_gohero();
}

void Tavern::QK_jiedaiShow() {
    // QK_jiedai overwrites the debt, so a second loan on top of the first would wipe out what is
    // owed.
    if (gamedata::jiedai >= 1) return notice(text(1220));
    if (npcshaogan[kBroker] < 25) return notice(replaced(text(1001), "%shuliang", "25"));
    ClearBTN();
    // The sums owed are what the first new day makes of the loan, at 12/10: 200 becomes 240, 400
    // becomes 480, and 800 below becomes 960. A change of the rate in newDay has to be made here
    // too.
    for (const auto& [money, owed] : {std::pair(200, 240), {400, 480}}) {
        RealScbtnSingle([this, amount = money] { QK_jiedai(amount); }, text(1218) + std::to_string(money),
                        replaced(text(1221), "%shuliang", owed));
    }
    const bool enough = npcshaogan[kBroker] >= 50;
    RealScbtnSingle([this, enough] { enough ? QK_jiedai(800) : Tishihaogan(50); }, text(1218) + "800",
                    replaced(text(1221), "%shuliang", 960));
}

// Records the bare sum; the interest comes with newDay. QiankeType is left alone, so the broker
// goes on serving for the rest of the day.
void Tavern::QK_jiedai(int money) {
    daycontrol::Instance->jixuchange(money);
    gamedata::jiedai = money;
    notice(text(163));
    qiankeNormal(0);
}

void Tavern::QK_huanqian() {
    // The debt is paid in full or not at all: on failure both the debt and the page stay as they
    // are.
    if (!daycontrol::Instance->useJixu(gamedata::jiedai)) return;
    gamedata::jiedai = 0;
    QiankeType = kOpen;
    qiankeNormal(0);
}

void Tavern::QK_boatend() {
    // The two funds are added in long long, since their sum could overflow an int. The 10000 is a
    // bar to reach, not a price: nothing is taken here.
    if (static_cast<long long>(gamedata::jixu) + gamedata::yusuan < 10000) return notice(text(302));
    guanbi();
    storycontrol::Instance->endchuli(20002);
    if (savecontrol::Instance->saveSpecialEnd(20002)) savecontrol::uploadAc("SpeEnd_1");
}
