/*
 * Works out a hero's attack and defence with his equipment, shows forecasts on his card and turns
 * arrow clicks into moves. Chushihua must run first, as it sets the hero, the fight and the click
 * handlers. A click on the card shows the arrows that lead to free tiles; ArrowMove then records
 * the new tile and Moveto places the card, has the fight test again and spends the point. The tile
 * is held both in Nowdikuai and in the fight's Hero_location, and the two must change together.
 */
#include "quests/battle/HeroFbtn.h"

#include <algorithm>

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/equipment.h"
#include "platform/draw/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/battle/FightUI.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

REGISTER_BEHAVIOUR(HeroFbtn);

namespace {

// Indexed by the Arrow enum, as is kStep, so the three orders must change together.
constexpr const char* kArrows[] = {"upA", "rightA", "downA", "leftA"};
constexpr int kStep[][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // Row 1 is the front, so up is row − 1.

const char* armourPicture(int occupation) {
    return occupation == Hero::kMage     ? "ui/texture/Equip_Afashi"
           : occupation == Hero::kArcher ? "ui/texture/Equip_Agongshou"
                                         : "ui/texture/Equip_Azhanshi";
}
const char* weaponPicture(int occupation) {
    return occupation == Hero::kMage     ? "ui/texture/Equip_fazhang"
           : occupation == Hero::kArcher ? "ui/texture/Equip_Bow"
                                         : "ui/texture/Equip_Sword";
}

void pop(Object& o) { tween::punchScale(o, {0.3f, 0.3f, 0}, 0.25f).clock(Clock::Real); }

}  // namespace

void HeroFbtn::Chushihua(FightUI& ffu, const HeroPtr& hhh, int x, int y) {
    thishero = hhh;
    thisFight = &ffu;
    Nowdikuai = {x, y};
    Wused = Aused = false;
    const Hero& hero = *hhh;
    NowDEF = hero.DEF + (hero.Armour ? hero.Armour->DEF : 0);
    NowATK = hero.ATK + (hero.Weapon ? hero.Weapon->ATK : 0);

    // Handlers are added, not replaced, so this may run only once per card; after a second run one
    // click would move two tiles.
    for (int type = kUp; type <= kLeft; ++type)
        object().at<Button>(kArrows[type]).onClick.add([this, type] { ArrowMove(type); });
    object().require<Button>().onClick.add([this] { GetClicked(); });

    object().at<Text>("ATKtext").text = std::to_string(NowATK);
    setDefText(std::to_string(NowDEF), kWhite);
    if (hero.headicon) object().at<Image>("mask/icon").sprite = hero.headicon;
    object().at<Image>("SKILLA/Image").sprite = Texture::load(armourPicture(hero.occupation));
    object().at<Image>("SKILLW/Image").sprite = Texture::load(weaponPicture(hero.occupation));
    ActpointChange(0);
}

void HeroFbtn::ActpointChange(int num) {
    ActPoint += num;
    object().at("cover/AC1").setActive(ActPoint >= 1);
    object().at("cover/AC2").setActive(ActPoint >= 2);
    Object& extra = object().at("extraAP");
    // Two markers cover the first two points and a number the rest: 4 points show both markers and
    // "+2".
    extra.setActive(ActPoint > 2);
    if (ActPoint > 2) extra.require<Text>().text = "+" + std::to_string(ActPoint - 2);
}

void HeroFbtn::setDefText(const std::string& value, Color colour) {
    Text& label = object().at<Text>("DEFtext");
    label.text = value;
    label.color = colour;
}

void HeroFbtn::willBeDMG() {
    FightUI& fight = *thisFight;
    // On even turns the monster's attack counts double, so atk 30 goes into getRealDMG as 60.
    // NowDEF is untouched; the loss is only written beside it.
    const int m = fight.TurnIndex % 2 == 1 ? 1 : 2;
    const int d = fight.getRealDMG(*this, fight.thisJob->thisxs->atk * m, 1);
    object().at<Image>("fg").color = kPreviewFrame;
    setDefText(std::to_string(NowDEF) + " -" + std::to_string(d), kRed);
    WDMGED = true;
}

void HeroFbtn::willnotDMG() {
    object().at<Image>("fg").color = kPlainFrame;
    setDefText(std::to_string(NowDEF), kWhite);
    WDMGED = false;
}

void HeroFbtn::Getbuffed() {
    isBuffed = true;
    Text& label = object().at<Text>("ATKtext");
    // Only the label is doubled: NowATK stays 12 under a shown 24, so repeated calls don't build
    // up and Unbuffed can print it as it is.
    label.text = std::to_string(NowATK * 2);
    label.color = kBuffed;
    pop(label.object());
}

void HeroFbtn::Unbuffed() {
    isBuffed = false;
    Text& label = object().at<Text>("ATKtext");
    label.text = std::to_string(NowATK);
    label.color = kWhite;
}

void HeroFbtn::ATKANI() { tween::punchPosition(object(), {0, 10, 0}, 0.2f).clock(Clock::Real); }

void HeroFbtn::HurtAni() {
    tween::punchPosition(object(), {12, 0, 0}, 0.3f).clock(Clock::Real);
    Image& frame = object().at<Image>("fg");
    frame.color = kRed;
    tween::color(frame, kPlainFrame, 0.4f).clock(Clock::Real);
}

void HeroFbtn::GetClicked() {
    // Without points the player is reminded, yet the arrows and skills still open; ArrowMove is
    // what refuses the step.
    if (ActPoint == 0) Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(1683));
    showArrows();
    thisFight->ShowSkill(*this);
}

void HeroFbtn::SHowArrow(int x, int y, Object& arrow) {
    const FightUI& fight = *thisFight;
    const int at = FightUI::code(x, y);
    // Tiles run from 1 to kSide. ArrowMove doesn't test its target, so hiding the arrow is what
    // keeps a hero on the board and off other heroes and stones.
    const bool onBoard = x >= 1 && x <= FightUI::kSide && y >= 1 && y <= FightUI::kSide;
    arrow.setActive(onBoard && !std::ranges::count(fight.Hero_location, at) &&
                    !std::ranges::count(fight.Stone_location, at));
}

void HeroFbtn::showArrows() {
    for (int type = kUp; type <= kLeft; ++type)
        SHowArrow(x() + kStep[type][0], y() + kStep[type][1], object().at(kArrows[type]));
}

void HeroFbtn::HideArrow() {
    for (const char* arrow : kArrows) object().at(arrow).setActive(false);
}

void HeroFbtn::ArrowMove(int type) {
    if (ActPoint <= 0) return Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(1683));
    if (type < kUp || type > kLeft) return;
    FightUI& fight = *thisFight;
    const int nx = x() + kStep[type][0], ny = y() + kStep[type][1];
    // Needs the old tile, so it runs before Nowdikuai changes. Going up from {2, 3} replaces
    // code(2, 3) with code(2, 2).
    std::ranges::replace(fight.Hero_location, FightUI::code(x(), y()), FightUI::code(nx, ny));
    Nowdikuai = {nx, ny};
    Moveto(nx, ny);
}

void HeroFbtn::Moveto(int x, int y, int) {
    // showArrows below reads Nowdikuai and Hero_location, so the caller must have updated both.
    FightUI& fight = *thisFight;
    if (Object* tile = fight.FindLocationT(x, y)) object().rect.position = tile->rect.position;
    if (fight.TurnIndex % 2 == 1) {
        fight.NatkCovertest();
    } else {
        fight.SatkTest(*this);
    }
    // Judged by the tile just reached, so stepping off a buff tile takes the buff away.
    std::ranges::count(fight.Buff_location, FightUI::code(x, y)) ? Getbuffed() : Unbuffed();
    showArrows();
    ActpointChange(-1);
}

void HeroFbtn::hideNum() { object().at("dmgShow").setActive(false); }
