// The keeper: recruiting and hiring, the daily rest, the goods news.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "family/home/Familycontrol.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/allhero.h"
#include "heroes/screens/allhero_btn.h"
#include "heroes/screens/herobuybtn.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
void notice(const std::string& line) { UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, line); }

// Gives 0 when no hero is in town.
int bestInTown() {
    int best = 0;
    for (const HeroPtr& hero : Herocontrol::Instance->heroincity) best = std::max(best, hero->herolv);
    return best;
}

// Draws from 1 up to the best level in town, so a best of 6 gives 1 to 6. The check below 2 also
// covers an empty town, where the range would run from 1 down to 0.
int candidateLevel(int best) {
    if (daycontrol::Instance->istutorial) return 1;
    return best < 2 ? 1 : Random::inclusive(1, best);
}

}  // namespace

// Setting the state to idle is what gives up candidates still on offer, so the cancel button of
// the hiring page needs no more than this call. Type 1 keeps the line now being spoken.
void Tavern::keeperNormal(int type) {
    ClearBTN();
    ClearCard();
    TarvernOwnerType = kIdle;
    if (type != 1) changeTalk(text(1231));
    changeUI(0);
    RealScbtnSingle([this] { GofindHeros(); }, text(1232), replaced(text(1233), "%shuliang", fp(10)));
    RealScbtnSingle([this] { Highsleep(); }, text(1234), replaced(text(1235), "%shuliang", fp(20)));
    RealScbtnSingle([this] { Showdrink(kKeeper); }, text(1186),
                    text(1187) + std::to_string(npcshaogan[kKeeper]) + "/100");
    RealScbtnSingle([this] { LikefindHeros(); }, kKeeper, 30, text(1236), text(1237));
    RealScbtnSingle([this] { Goodswork(); }, kKeeper, 60, text(1238), text(1239));
}

// Candidates are drawn as soon as the fee is paid; the wait only delays showing them. The tutorial
// gets one after 5 seconds, otherwise two to four come after 40.
void Tavern::GofindHeros() {
    if (!daycontrol::Instance->yusuandown(-fp(10))) return;
    notice(replaced(text(111), "%shuliang", fp(10)));
    Newheros.clear();
    const bool tutorial = daycontrol::Instance->istutorial;
    Zhaomutime = tutorial ? 5 : 40;
    drawCandidates(tutorial ? 1 : Random::inclusive(2, 4), -1);
    changeTalk("");
    changeUI(2);
    changetips(replaced(text(1079), "&shuliang", static_cast<int>(Zhaomutime)));
    TarvernOwnerType = kRecruiting;
}

// A negative zhiye leaves the occupation to herosc; 0 or more asks for that one.
void Tavern::drawCandidates(int count, int zhiye) {
    const int best = bestInTown();
    for (int i = 0; i < count; ++i) {
        const int level = candidateLevel(best);
        if (zhiye < 0) {
            Herocontrol::Instance->herosc(Newheros, level, Herocontrol::kRandomGear);
        } else {
            Herocontrol::Instance->heroSCwithocc(Newheros, level, Herocontrol::kRandomGear, zhiye);
        }
    }
}

void Tavern::countDownRecruiting() {
    if (TarvernOwnerType != kRecruiting) return;
    // Runs on the game clock, so the wait stands still while play is paused.
    Zhaomutime -= Time::get().delta(Clock::Game);
    if (Zhaomutime > 0) return;
    // Leaving the recruiting state makes the next update return at once, so the tip is shown a
    // single time.
    TarvernOwnerType = kReady;
    showtips("<color=red>" + text(33) + "</color>");
    keepertips->setActive(true);
}

void Tavern::Showcards(const Heroes& hhhero, bool isnew) {
    // A new hero has sat for no portrait yet: his occupation's colour stands in for it.
    static constexpr std::array kIcons{Color::bytes(168, 64, 48), Color::bytes(72, 88, 168),
                                       Color::bytes(64, 136, 72)};
    for (const HeroPtr& hero : Heroes(hhhero)) {
        Object* card = allhero::scherocard("Hero_Hire", hero, 4, *Cardshow);
        if (!card) continue;
        Object* icon = card->find("cards/headicon");
        if (isnew && icon && hero->occupation >= 0 && hero->occupation < 3) {
            if (auto* picture = icon->get<Image>())
                picture->color = kIcons[static_cast<size_t>(hero->occupation)];
        }
        // Drops the click the card came with, so that herobuybtn alone decides what a pick does.
        card->require<Button>().onClick.clear();
        card->require<herobuybtn>().chushi(hero, this);
    }
}

// Hiring and dismissal use the same two buttons. Without clearing them first, a confirm could run
// the actions of both pages.
void Tavern::cardButtons(int cancelText, Action cancel, Action confirm) {
    Cards_confirm->onClick.clear();
    Cards_cancel->onClick.clear();
    Cards_cancel->object().at<Text>("Text").text = text(cancelText);
    Cards_cancel->onClick.add(std::move(cancel));
    Cards_confirm->onClick.add(std::move(confirm));
}

void Tavern::confirmLabel() {
    Cards_confirm->object().at<Text>("Text").text =
        jiage == 0 ? text(19) : replaced(text(301), "%shuliang", jiage);
}

// A hero of level 3 adds 150 to the price. notchoose has to take off the same amount, or the total
// would drift from the choice.
void Tavern::getchoose(const HeroPtr& hh) {
    herochosen.push_back(hh);
    jiage += hh->herolv * 50;
    confirmLabel();
}

void Tavern::notchoose(const HeroPtr& hh) {
    // A card from a page that was rebuilt meanwhile must not take off what it never added.
    if (!removeFirst(herochosen, hh)) return;
    jiage -= hh->herolv * 50;
    confirmLabel();
}

void Tavern::buybuybuy() {
    if (jiage == 0) return;
    Herocontrol& roster = *Herocontrol::Instance;
    if (roster.heroincity.size() + roster.herohospital.size() >= Herocontrol::kMostHeroes)
        return notice(text(1117));
    // The last check before heroes are moved: a failed payment leaves the choice and the page as
    // they were.
    if (!daycontrol::Instance->yusuandown(-jiage)) return;
    if (daycontrol::Instance->istutorial) {
        Eventcontrol::Instance->produceid(2, "0", {"", ""}, nullptr);
        panelcontrol::Instance->changeTutitle(text(1109));
    }
    for (const HeroPtr& hero : Heroes(herochosen)) {
        roster.heroincity.push_back(hero);
        roster.heronochat.push_back(hero);
        // After a timed search the state is still ready, so the next visit shows what is left in
        // Newheros; a hired hero must not be offered again.
        removeFirst(Newheros, hero);
        Dispatch(AreaCode::hero, HeroEvent::insmovinghero, hero);
    }
    notice(text(1118));
    jiage = 0;
    confirmLabel();
    herochosen.clear();
    closeNPCView();
}

void Tavern::LikefindHeros() {
    if (npcshaogan[kKeeper] < 30) return Tishihaogan(30);
    ClearBTN();
    for (int zhiye = 0; zhiye < 3; ++zhiye) {
        RealScbtnSingle([this, zhiye] { LikefindHeros(zhiye); }, text(1249 + zhiye),
                        replaced(text(1252), "%shuliang", fp(30)));
    }
}

// Unlike GofindHeros there is no wait: one to three heroes of the chosen occupation are shown at
// once. The state stays idle, so those not hired are not shown again on the next visit.
void Tavern::LikefindHeros(int zhiye) {
    if (!daycontrol::Instance->yusuandown(-fp(30))) return;
    notice(replaced(text(111), "%shuliang", fp(30)));
    ClearCard();
    changeUI(1);
    Newheros.clear();
    drawCandidates(Random::inclusive(1, 3), zhiye);
    Showcards(Newheros, true);
    cardButtons(
        2, [this] { keeperNormal(0); }, [this] { buybuybuy(); });
    confirmLabel();
}

// The rest is used up only when it is paid for, though the keeper's line changes either way.
// Energy stops at 100: 92 with a draw of 15 ends at 100, while the notice still says 15.
void Tavern::Highsleep() {
    if (restnum <= 0) return notice(text(1065));
    const bool paid = daycontrol::Instance->yusuandown(-fp(20));
    changeTalk(text(1007));
    if (!paid) return;
    --restnum;
    const int r = Random::inclusive(10, 20);
    Familycontrol& family = *Familycontrol::Instance;
    family.jingli = std::min(100, family.jingli + r);
    notice(text(71) + "+" + std::to_string(r));
}

void Tavern::Goodswork() {
    if (npcshaogan[kKeeper] < 60) return Tishihaogan(60);
    ClearBTN();
    changeTalk(text(1240));
    const std::vector<int>& cities = Eventcontrol::Instance->Todaycity;
    // Uses the second and third of today's cities, so with fewer than three the page ends without
    // buttons.
    if (cities.size() < 3) return;
    scOneGood(cities[1]);
    scOneGood(cities[2]);
    // Without this return, opening the page again would add the cities once more, even one whose
    // rise GoodStop has just taken away.
    if (today_cityGsced) return;
    Familycontrol::Instance->Goodpriceup.push_back(cities[1]);
    Familycontrol::Instance->Goodpriceup.push_back(cities[2]);
    today_cityGsced = true;
}

namespace {
// Gives an empty name for a city that has no goods listed.
std::string goodsOf(int city) {
    const auto& goods = Eventcontrol::Instance->citygoods;
    const auto found = goods.find(city);
    return found == goods.end() ? "" : Familycontrol::getGoodsname(found->second);
}
}  // namespace

void Tavern::scOneGood(int city) {
    Object* button =
        RealScbtnSingle([this, city] { GOODchoose(city); }, replaced(text(1241), "%location", text(city)),
                        replaced(text(1242), "%huowu", goodsOf(city)));
    if (button) button->at<Text>("des").size = 35;
}

void Tavern::GOODchoose(int city) {
    // A city already put down is turned away here, before the button that would charge for it
    // again.
    if (contains(Familycontrol::Instance->Goodpricedown, city)) return notice(text(1248));
    ClearBTN();
    changeTalk(text(1243));
    RealScbtnSingle([this, city] { GoodStop(city); }, text(1244),
                    replaced(text(1245), "%huowu", goodsOf(city)));
    RealScbtnSingle([this] { keeperNormal(0); }, text(1246), replaced(text(1247), "%huowu", goodsOf(city)));
}

void Tavern::GoodStop(int city) {
    if (!daycontrol::Instance->useJixu(fp(30))) return;
    Familycontrol& family = *Familycontrol::Instance;
    // Takes out one entry, which matches the one Goodswork adds per city and day.
    removeFirst(family.Goodpriceup, city);
    family.Goodpricedown.push_back(city);
    notice(text(1248));
    keeperNormal(0);
}
