/*
 * Handles heroes who fall in a fight and the help offered once it is lost. HeroSurvivePD rolls
 * whether a fallen hero is hurt, and heroDieShow queues him for a panel that shows one hero at a
 * time; ready2newturn turns true once that queue is empty. Loss lists heroes for hire, Execute
 * keeps the player's pick in ZYselectedH, and SupportSure or SupportCancel ends the fight through
 * settle and leave.
 */
#include <algorithm>

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/allhero.h"
#include "heroes/screens/allhero_btn.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/text/rich_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/battle/FightUI.h"
#include "quests/battle/HeroFbtn.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

constexpr float kShownFor = 3, kOneDisplay = 3.2f;  // Real seconds.

}  // namespace

// Percent out of 100; a charactor other than 1 or 2 gets 40.
int FightUI::injuryChance(int charactor) { return charactor == 1 ? 20 : charactor == 2 ? 30 : 40; }

int FightUI::supportFee(const Hero& hero) {
    // At level 4, charactor 1 costs 520, charactor 3 costs 280 and the rest cost 400.
    const int perLevel = hero.charactor == 1 ? 130 : hero.charactor == 3 ? 70 : 100;
    return hero.herolv * perLevel;
}

int FightUI::supportLevel() const {
    // The level a helper needs shrinks with the monster's remaining defence. Multiplying before
    // dividing keeps the fraction: level 5 with 90 of 200 left gives 450 / 200, cut to 2. A
    // monster with no defence gives 0.
    const GuardEvent& monster = *thisJob->thisxs;
    return monster.def > 0 ? monster.Monlvl * NowMonDEF / monster.def : 0;
}

bool FightUI::HeroSurvivePD(HeroFbtn& xx) {
    const HeroPtr hero = xx.thishero;
    // The roll includes both 1 and 100, so a chance of 20 hits on exactly 20 values. Returning
    // false means hurt.
    if (Random::inclusive(1, 100) <= injuryChance(hero->charactor)) {
        Eventcontrol::Instance->herohurted(hero, *thisJob);
        return false;
    }
    Herocontrol& roster = *Herocontrol::Instance;
    roster.heronochat.push_back(hero);
    removeFirst(roster.Herohvjob, hero);
    Dispatch(AreaCode::hero, HeroEvent::backfromtask, hero);
    thisJob->HresultAdd(hero, hero->name + text(19));
    return true;
}

void FightUI::heroDieShow(const HeroPtr& hero, bool isdie) {
    allherodielist.emplace_back(hero, isdie);
    // One after another: a display that is running shows the next one when it ends.
    if (allherodielist.size() == 1) run(fallenShows());
}

Sequence FightUI::fallenShows() {
    // The front entry stays queued through both waits, so heroDieShow sees a size above 1 and
    // doesn't start a second sequence.
    while (!allherodielist.empty()) {
        HeroDieShowReal();
        co_await wait(kShownFor, Clock::Real);
        object().at("herodeath").setActive(false);
        co_await wait(kOneDisplay - kShownFor, Clock::Real);
        herodieend();
    }
}

void FightUI::HeroDieShowReal() {
    // These names refer into the queue and serve only during this call; the tween below outlives
    // it, so it captures the finished strings by value.
    const auto& [hero, hurt] = allherodielist.front();
    Object& panel = object().at("herodeath");
    panel.setActive(true);
    tween::scale(panel, {0.6f, 0.6f, 1}, Vec3::all(1), 0.25f).clock(Clock::Real);
    if (hero->headicon) panel.at<Image>("Image/heroicon/Image").sprite = hero->headicon;
    const int c = hero->charactor;
    const bool known = c >= 1 && c <= 3;
    const std::string intro = replaced(replaced(text(1722), "%occ", known ? text(19 - c) : ""), "%shuliang",
                                       known ? std::to_string(injuryChance(c)) : "");
    const std::string verdict =
        // Text 20 is the two lines of the result screen, which follow the hero's name.
        hurt ? "<color=red>" + hero->name + replaced(text(20), "&", "\n") + "</color>"
             : "<color=green>" + text(1721) + "</color>";
    Text& label = panel.at<Text>("des");
    // The tween counts up to the length of the parsed text. Adding 0.5 rounds, so 2.5 letters show
    // as 3.
    const auto letters = static_cast<float>(parseRichText(verdict).size());
    tween::value(label, 0, letters, 1,
                 [&label, intro, verdict](float shown) {
                     label.text = intro + "\n" + firstCharacters(verdict, static_cast<int>(shown + 0.5f));
                 })
        .ease(Ease::Linear)
        .clock(Clock::Real);
}

void FightUI::herodieend() {
    if (!allherodielist.empty()) allherodielist.erase(allherodielist.begin());
    if (allherodielist.empty()) ready2newturn = true;
}

void FightUI::Loss() {
    Object& mask = object().at("MASK");
    mask.setActive(true);
    mask.at("Loss").setActive(true);
    mask.at("Vic").setActive(false);
    Object& view = mask.at("Loss/Hview");
    view.destroyChildren();
    // Cleared along with the cards, so a pick from an earlier list can't be confirmed.
    ZYselectedH = nullptr;

    const int threshold = supportLevel();
    const Herocontrol& roster = *Herocontrol::Instance;
    int offered = 0;
    for (const HeroPtr& hero : roster.heroincity) {
        if (contains(roster.Herohvjob, hero) || hero->herolv < threshold ||
            contains(thisJob->herocanyu, hero))
            continue;
        Object* card = allhero::scherocard("Hero_ZhiYuan", hero, allhero_btn::kSupport, view);
        if (!card) continue;
        card->require<allhero_btn>().thishero = hero;
        if (Object* status = card->find("cards/zhuangtai"))
            status->require<Text>().text = std::to_string(supportFee(*hero)) + " " + text(12);
        ++offered;
    }
    Numtext->require<Text>().text = offered ? "" : text(1710);
}

void FightUI::Execute(int eventCode, const Message& message) {
    const auto* card = message.as<Ref<Object>>(eventCode);
    if (eventCode != UIEvent::ZhiyuanIN || !card || !*card || !islose) return;
    Object& clicked = **card;
    if (!clicked.isWithin(object().at("MASK/Loss/Hview"))) return;
    // Getchosen runs on the old card as well as the new one. A second click on the chosen card
    // leaves nothing chosen.
    if (ZYselectedH) {
        ZYselectedH->require<allhero_btn>().Getchosen();
        if (ZYselectedH.get() == &clicked) {
            ZYselectedH = nullptr;
            return;
        }
    }
    ZYselectedH = &clicked;
    clicked.require<allhero_btn>().Getchosen();
}

void FightUI::SupportSure() {
    if (!thisJob) return;
    const HeroPtr hero = ZYselectedH ? ZYselectedH->require<allhero_btn>().thishero : nullptr;
    if (!hero) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1014));
    // He joins the party for its pay, never the board.
    thisJob->herocanyu.push_back(hero);
    // The same formula filled the card's label in Loss, so the charge follows the sum shown there.
    thisJob->huafei += supportFee(*hero);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    object().at("MASK").setActive(false);
    settle(true);
    leave();
}

void FightUI::SupportCancel() {
    if (!thisJob) return;
    object().at("MASK").setActive(false);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    settle(false);
    leave();
}
