/*
 * Works out the blows of a battle on both sides and the equipment skills that change them. At the
 * start of a turn NatkCovertest or MonsterSkillPrepare marks who will be hit, and at its end
 * MonNormalAtk or MonSkillAtk tests the positions again, so moves made in between count. Both send
 * their damage through MonsterDMG, which also removes the fallen. MonsterTDK holds the lit tiles
 * that the marks, the effect and the hits share. Skills live in a card's Heroskill, keyed by
 * number with the turn they end on.
 */
#include <algorithm>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/equipment.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/draw/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/battle/FightUI.h"
#include "quests/battle/HeroFbtn.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

constexpr float kDiagonalStep = 240;  // From one tile to the next along a diagonal.

// The order is the numbering used in the rows of MonsAI, so a new shape belongs at the end; one
// put in between would change the attacks of existing levels.
enum Shape { kColumn, kRow, kDiagonal, kCross, kColumnAndRow, kTwoColumns, kTwoRows, kSquare };

int skillCost(const equipment& item) { return item.color == 2 ? 2 : item.color == 3 ? 1 : 0; }

const ItemPtr& itemOf(const HeroFbtn& card, int type) {
    return type == 0 ? card.thishero->Weapon : card.thishero->Armour;
}

// An unlisted code gives 0, for which skillButton leaves the text out.
int description(const std::string& special) {
    static const std::pair<const char*, int> kTexts[] = {{"00", 1685}, {"20", 1686}, {"10", 1687},
                                                         {"01", 1688}, {"21", 1689}, {"11", 1690}};
    for (const auto& [code, id] : kTexts) {
        if (special == code) return id;
    }
    return 0;
}

std::string characterName(int charactor) {
    return charactor == 3 ? text(16) : charactor == 2 ? text(17) : charactor == 1 ? text(18) : "";
}

void pop(Object& o) { tween::punchScale(o, {0.15f, 0.15f, 0}, 0.25f).clock(Clock::Real); }

}  // namespace

// Even turns walk through the level's row and start over at its end. Level 3 has {2, 0}: turn 2
// gives step 0 and a diagonal, turn 4 step 1 and a column, turn 6 the diagonal again. Level 15
// reads the last row.
int FightUI::pattern(int level, int turn) const {
    // No row below level 1: a bad level is read as the nearest one.
    const auto& row =
        MonsAI.at(static_cast<size_t>(std::clamp(level, 1, static_cast<int>(MonsAI.size())) - 1));
    const int step = std::max(turn / 2 - 1, 0);
    return row[static_cast<size_t>(step) % row.size()];
}

int FightUI::xiangxianpanduan(const HeroFbtn& card) {
    const bool left = card.x() <= 2, front = card.y() <= 2;
    return front ? (left ? 1 : 2) : (left ? 3 : 4);
}

void FightUI::SKillADDrange(Object& tile) {
    MonsterTDK.emplace_back(&tile);
    tile.at("Danger").setActive(true);
}

// Tiles off the board are dropped here, so the patterns need no edge tests: a square around corner
// 11 lights four tiles.
void FightUI::CheckXY(int x, int y) {
    if (Object* tile = FindLocationT(x, y)) SKillADDrange(*tile);
}

void FightUI::clearDanger() {
    for (const Tile& tile : MonsterTDK) {
        if (tile) tile->at("Danger").setActive(false);
    }
    MonsterTDK.clear();
}

void FightUI::lightPattern(int shape, int tx, int ty) {
    const auto column = [this](int x) {
        for (int y = 1; y <= kSide; ++y) CheckXY(x, y);
    };
    const auto row = [this](int y) {
        for (int x = 1; x <= kSide; ++x) CheckXY(x, y);
    };
    switch (shape) {
        case kColumn:
            return column(tx);
        case kRow:
            return row(ty);
        case kDiagonal: {
            // The target's quarter of the board picks the diagonal. A target on (2, 1) is in
            // quarter 1, so y = x - 1 and (2, 1), (3, 2), (4, 3) light up. A target on (4, 2) is
            // in quarter 2, so y = 6 - x and (2, 4), (3, 3), (4, 2) do.
            const int quadrant = (ty <= 2 ? 0 : 2) + (tx <= 2 ? 1 : 2);
            for (int x = 1; x <= kSide; ++x)
                CheckXY(x, quadrant == 1 || quadrant == 4 ? x - (tx - ty) : (tx + ty) - x);
            return;
        }
        case kCross:
            for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                CheckXY(tx + dx, ty + dy);
            return;
        case kColumnAndRow:
            // The target's tile is entered twice, by its column and by its row. SatkTest asks
            // whether a tile is listed, not how often, so its hero is still hit once.
            column(tx);
            return row(ty);
        case kTwoColumns: {
            // An edge column can pair only with its inner neighbour; from an inner one, rolls of 6
            // to 10 take the lower column and 1 to 5 the higher, an even chance.
            const int other = tx == 1                         ? 2
                              : tx == kSide                   ? kSide - 1
                              : Random::inclusive(1, 10) >= 6 ? tx - 1
                                                              : tx + 1;
            column(tx);
            return column(other);
        }
        case kTwoRows: {
            const int other = ty == kSide                     ? kSide - 1
                              : ty == 1                       ? 2
                              : Random::inclusive(1, 10) <= 5 ? ty - 1
                                                              : ty + 1;
            row(ty);
            return row(other);
        }
        case kSquare:
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) CheckXY(tx + dx, ty + dy);
            }
            return;
    }
}

// Over the lit tiles: the middle of what is lit, turned to lie along it.
Object* FightUI::patternEffect(int shape, int tx, int ty) {
    Vec2 middle;
    int lit = 0;
    for (const Tile& tile : MonsterTDK) {
        if (tile) middle = middle + tile->rect.position, ++lit;
    }
    if (lit) middle = middle * (1.f / static_cast<float>(lit));
    const Object* target = FindLocationT(tx, ty);
    const Vec2 at = target ? target->rect.position : Vec2{};
    Tile effect;
    float angle = 0;
    switch (shape) {
        case kColumn:
        case kRow:
            effect = VFX_chang, angle = shape == kRow ? 90.f : 0.f;
            break;
        case kDiagonal:
            // Quarters 1 and 4 leave a remainder of 1 when divided by 3, so this matches the
            // choice of diagonal in lightPattern.
            effect = VFX_incline, angle = xiangxianpanduan(*MonsterTarget) % 3 == 1 ? 45.f : -45.f;
            // As long as what it lights: a diagonal near a corner is short.
            VFX_incline->rect.size.y = kDiagonalStep * static_cast<float>(lit);
            break;
        case kCross:
            effect = VFX_Cross, middle = at;
            break;
        case kColumnAndRow:
            // The parent stands on the target's column, so the child is moved back by the same x
            // to lie along the target's row.
            effect = VFX_VH, middle = {at.x, 0};
            if (Object* across = VFX_VH->find("child")) across->rect.position = {-at.x, at.y};
            break;
        case kTwoColumns:
        case kTwoRows:
            effect = VFX_2chang, angle = shape == kTwoRows ? 90.f : 0.f;
            break;
        default:
            effect = VFX_NINE, middle = at;
            break;
    }
    if (!effect) return nullptr;
    effect->rect.position = middle;
    effect->rotation.z = angle;
    // Handed back hidden: MonsSkillVFX shows it when the attack comes.
    effect->setActive(false);
    return effect;
}

// The tiles are lit before patternEffect runs, because it takes its position and length from them.
// They stay as chosen for the turn, random neighbour included, while heroes may still move out of
// them.
void FightUI::MonsterSkillPrepare(HeroFbtn& target) {
    clearDanger();
    const int shape = pattern(thisJob->thisxs->Monlvl, TurnIndex);
    lightPattern(shape, target.x(), target.y());
    if (NowVFX) NowVFX->setActive(false);
    NowVFX = patternEffect(shape, target.x(), target.y());
    for (const Card& card : Battle_Hbtns) {
        if (card) SatkTest(*card);
    }
}

// Besides answering, this updates the card's warning mark, so it can be called again after a move.
bool FightUI::SatkTest(HeroFbtn& card) {
    const Object* tile = FindLocationT(card.x(), card.y());
    const bool lit =
        tile && std::ranges::any_of(MonsterTDK, [tile](const Tile& t) { return t.get() == tile; });
    lit ? card.willBeDMG() : card.willnotDMG();
    return lit;
}

// The hero nearest the front in the target's column takes the blow for him. With the target on (2,
// 4) and others on (2, 3) and (2, 1), the one in row 1 is hit. Returns true when someone covers,
// with TCoverH naming him.
bool FightUI::NatkCovertest() {
    clearDanger();
    if (!MonsterTarget) return false;
    HeroFbtn& target = *MonsterTarget;
    CheckXY(target.x(), target.y());

    HeroFbtn* cover = nullptr;
    for (const Card& card : Battle_Hbtns) {
        if (!card || card.get() == &target || card->x() != target.x() || card->y() >= target.y()) continue;
        if (!cover || card->y() < cover->y()) cover = card.get();
    }
    if (cover) {
        // When the cover changes, the mark comes off the previous one first.
        if (TCoverH && TCoverH.get() != cover) TCoverH->willnotDMG();
        TCoverH = cover;
        cover->willBeDMG();
        ATKArrow->rect.position = cover->object().rect.position + Vec2{0, kArrowAbove};
        target.willnotDMG();
        return true;
    }
    if (TCoverH) TCoverH->willnotDMG();
    TCoverH = nullptr;
    target.willBeDMG();
    run(arrowLater());
    return false;
}

Sequence FightUI::arrowLater() {
    co_await wait(0.1f, Clock::Real);
    // A move in the meantime may have put someone in front.
    if (!TCoverH) MoveARRow();
}

void FightUI::MoveARRow() {
    if (MonsterTarget) ATKArrow->rect.position = MonsterTarget->object().rect.position + Vec2{0, kArrowAbove};
}

void FightUI::HEROATK(HeroFbtn& card, float) {
    // The points are read before they are spent below. An attack of 10 with 2 points deals 20, a
    // buff tile makes it 40, and key 10 has an even chance of making it 80.
    int a = card.NowATK * card.ActPoint;
    if (card.isBuffed) a *= 2;
    card.ActpointChange(-card.ActPoint);
    if (card.holds(10) && Random::inclusive(1, 100) <= 50) a *= 2;
    if (card.holds(0)) {
        // Up to the hero's own defence, not the card's start, which adds the armour's.
        card.NowDEF = std::min(card.NowDEF + a / 2, card.thishero->DEF);
        card.object().at<Text>("DEFtext").text = std::to_string(card.NowDEF);
    }
    card.ATKANI();
    NowMonDEF -= a;
    MondefDESCHANGE();
    Object& shown = card.object().at("dmgShow");
    shown.require<Text>().text = std::to_string(a);
    shown.setActive(true);
    tween::after(shown, 1, [&card] { card.hideNum(); }).clock(Clock::Real);
    // Held at 0 so that the text and bar show no negative value. isvic then stops the monster's
    // answer, which is still waiting in endOfTurn.
    if (NowMonDEF <= 0) {
        NowMonDEF = 0;
        MondefDESCHANGE();
        isvic = true;
        Vic();
    }
}

void FightUI::MondefDESCHANGE() {
    const GuardEvent& monster = *thisJob->thisxs;
    Mondes->at<Text>("des").text = text(1049) + " " + std::to_string(monster.atk) + " | " + text(1050) + " " +
                                   std::to_string(NowMonDEF) + "/" + std::to_string(monster.def);
    // A monster with no defence gets an empty bar, not a division by zero.
    Mondes->at<Image>("Fill").fillAmount =
        monster.def > 0
            ? std::clamp(static_cast<float>(NowMonDEF) / static_cast<float>(monster.def), 0.f, 1.f)
            : 0;
    if (TurnIndex > 0) pop(*Mondes);
}

void FightUI::MonNatkVFX() { tween::punchScale(*ATKArrow, {0.5f, 0.5f, 0}, 0.3f).clock(Clock::Real); }

void FightUI::MonsSkillVFX() {
    if (isvic || islose || !NowVFX) return;
    NowVFX->setActive(true);
}

void FightUI::MonNormalAtk() {
    if (isvic || islose) return;
    const bool covered = NatkCovertest();
    HeroFbtn* hit = covered ? TCoverH.get() : MonsterTarget.get();
    bool dead = false;
    if (hit) MonsterDMG(*hit, thisJob->thisxs->atk, dead);
    // After a death the flag stays false here, which keeps onUpdate from starting the next turn.
    if (!dead) ready2newturn = true;
}

void FightUI::MonSkillAtk() {
    if (isvic || islose) return;
    bool fell = false;
    // MonsterDMG erases the fallen from Battle_Hbtns, so the loop walks a copy. A hero who has
    // left the lit tiles is skipped; the rest take twice the monster's attack.
    const std::vector<Card> cards = Battle_Hbtns;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!*card || !SatkTest(**card)) continue;
        bool dead = false;
        MonsterDMG(**card, 2 * thisJob->thisxs->atk, dead);
        fell = fell || dead;
    }
    if (!fell) ready2newturn = true;
}

void FightUI::MonsterDMG(HeroFbtn& target, int num, bool& isdead) {
    isdead = false;
    if (isvic || islose) return;
    target.NowDEF -= getRealDMG(target, num, 0);
    // In the tutorial a hero is left with 1 and can't fall.
    if (target.NowDEF <= 0 && daycontrol::Instance && daycontrol::Instance->istutorial) {
        target.NowDEF = 1;
    } else if (target.NowDEF <= 0) {
        target.NowDEF = 0;
        isdead = true;
        // The card leaves both lists before the check for defeat, and its hero and verdict are
        // passed on before the card is destroyed.
        const int at = code(target.x(), target.y());
        if (const auto place = std::ranges::find(Hero_location, at); place != Hero_location.end())
            Hero_location.erase(place);
        std::erase_if(Battle_Hbtns, [&target](const Card& card) { return card.get() == &target; });
        heroDieShow(target.thishero, !HeroSurvivePD(target));
        target.object().destroy();
        if (Battle_Hbtns.empty()) {
            islose = true;
            Loss();
        }
    }
    target.willnotDMG();
    target.HurtAni();
    pop(target.object().at("DEFtext"));
}

// One skill applies at most, in this order. Key 11 blocks a whole blow and is used up when type is
// 0, key 21 blocks it half the time, and key 1 halves it, rounding down: 7 becomes 3.
int FightUI::getRealDMG(HeroFbtn& target, int num, int type) {
    if (target.holds(11)) {
        if (type == 0) {
            target.Heroskill.erase(11);
            target.object().at("SKILLA").setActive(false);
        }
        return 0;
    }
    if (target.holds(21)) return Random::inclusive(1, 10) <= 5 ? 0 : num;
    if (target.holds(1)) return num / 2;
    return num;
}

void FightUI::ShowSkill(HeroFbtn& card) {
    if (nowchoseH && nowchoseH.get() != &card) nowchoseH->HideArrow();
    nowchoseH = &card;
    WeaponIcon->setActive(true);
    ArmourIcon->setActive(true);
    const Hero& hero = *card.thishero;
    Herodes->require<Text>().text =
        hero.name + "\nlv" + std::to_string(hero.herolv) + "  " + characterName(hero.charactor);
    static constexpr const char* kPictures[][2] = {{"ui/texture/Equip_Sword", "ui/texture/Equip_Azhanshi"},
                                                   {"ui/texture/Equip_fazhang", "ui/texture/Equip_Afashi"},
                                                   {"ui/texture/Equip_Bow", "ui/texture/Equip_Agongshou"}};
    // The clamp keeps an occupation outside the table from reading past its end.
    const auto& pictures = kPictures[std::clamp(hero.occupation, 0, 2)];
    WeaponIcon->at<Image>("Item").sprite = Texture::load(pictures[0]);
    ArmourIcon->at<Image>("Item").sprite = Texture::load(pictures[1]);
    skillButton(card, 0);
    skillButton(card, 1);
}

void FightUI::skillButton(HeroFbtn& card, int type) {
    // A used skill shows its remaining turns instead of its description and cost.
    if (type == 0 ? card.Wused : card.Aused) return type == 0 ? HideskillWeapon(card) : HideskillArmour(card);
    Object& button = *(type == 0 ? WeaponIcon : ArmourIcon);
    Text& label = (type == 0 ? WeaponSkilldes : ArmourSkilldes)->require<Text>();
    const ItemPtr& item = itemOf(card, type);
    const bool skilled = item && !item->Special.empty();
    button.require<Button>().interactable = skilled;
    if (!skilled) {
        button.require<Image>().sprite = Texture::load("ui/texture/Equip_player1");
        label.text = text(1700);
        return;
    }
    button.require<Image>().sprite =
        Texture::load(item->color == 2 ? "ui/texture/Equip_3" : "ui/texture/Equip_4");
    const int cost = skillCost(*item);
    const int id = description(item->Special);
    label.text = (id ? text(id) : "") + (cost ? replaced(text(1712), "%shuliang", std::to_string(cost)) : "");
}

void FightUI::UseSkill(int type) {
    if (!nowchoseH) return;
    HeroFbtn& card = *nowchoseH;
    const ItemPtr& item = itemOf(card, type);
    if (!item || item->Special.empty() || (type == 0 ? card.Wused : card.Aused)) return;
    const int cost = skillCost(*item);
    // With too few points the player gets a reminder and nothing is spent or marked as used.
    if (card.ActPoint < cost) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1683));
    card.ActpointChange(-cost);
    (type == 0 ? card.Wused : card.Aused) = true;
    card.object().at(type == 0 ? "SKILLW" : "SKILLA").setActive(true);
    Dispatch(AreaCode::UI, UIEvent::callreminder, text(1691));
    const std::string& special = item->Special;
    // The stored number is the turn at whose start the skill ends. Used on turn 1, these three end
    // at turn 4 and so cover turns 1 to 3; keys 20 and 21 last one turn longer.
    if (special == "00" || special == "01" || special == "10")
        card.Heroskill[std::stoi(special)] = TurnIndex + 3;
    if (special == "20" || special == "21") card.Heroskill[std::stoi(special)] = TurnIndex + 4;
    if (special == "11") card.Heroskill[11] = 0;
    type == 0 ? HideskillWeapon(card) : HideskillArmour(card);
}

// Counts the current turn: a skill used on turn 1 that ends at turn 4 gives 3. A missing skill
// gives 0, and so does key 11 with its stored 0.
int FightUI::IsSkillExist(const HeroFbtn& card, int type) const {
    for (int key : type == 0 ? std::array{0, 10, 20} : std::array{1, 11, 21}) {
        const auto held = card.Heroskill.find(key);
        if (held == card.Heroskill.end()) continue;
        return held->second <= TurnIndex ? 0 : held->second - TurnIndex;
    }
    return 0;
}

void FightUI::HideskillWeapon(HeroFbtn& card) {
    WeaponIcon->require<Image>().sprite = Texture::load("ui/texture/Equip_player1");
    // The current turn is taken off, so 3 becomes 2 more turns. At 0 or below the label shows the
    // plain text without a number.
    const int r = IsSkillExist(card, 0) - 1;
    WeaponSkilldes->require<Text>().text =
        r <= 0 ? text(1691) : replaced(text(1711), "%shuliang", std::to_string(r));
    WeaponIcon->require<Button>().interactable = false;
}

void FightUI::HideskillArmour(HeroFbtn& card) {
    ArmourIcon->require<Image>().sprite = Texture::load("ui/texture/Equip_player1");
    const int r = IsSkillExist(card, 1) - 1;
    ArmourSkilldes->require<Text>().text =
        r <= 0 ? text(1691) : replaced(text(1711), "%shuliang", std::to_string(r));
    ArmourIcon->require<Button>().interactable = false;
}
