/*
 * Deals the cards a new run starts from. Each maker in chooseones draws its value at once and
 * returns the line to show with a closure that writes that value later. dealStartingCard() picks
 * makers that differ, calls them for the blessings first and the burdens second, and collects
 * lines and closures in the same order. Nothing in the game changes until a closure runs.
 */
#include "core/menu/starting_cards.h"

#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"

using namespace platform;

namespace {

std::string lineOf(int textId, int value) {
    return gamedata::getuitext(textId) + " " + std::to_string(value);
}

// Keeps a reference to the field but a copy of the value, so the closure sets exactly the number
// shown. It overwrites the field and does not add to it.
CardModifier setting(int& field, int textId, int value) {
    return {lineOf(textId, value), [&field, value] { field = value; }};
}

int drawStanding(bool good) { return good ? Random::inclusive(50, 69) : Random::inclusive(10, 29); }

CardModifier Change_rich(bool good) {
    return setting(gamedata::jixu, 7, good ? Random::inclusive(100, 299) : Random::inclusive(-300, -101));
}
CardModifier Change_GT(bool good) { return setting(gamedata::gongting, 5, drawStanding(good)); }
CardModifier Change_RM(bool good) { return setting(gamedata::fanrong, 3, drawStanding(good)); }
CardModifier Change_YX(bool good) { return setting(gamedata::mingsheng, 4, drawStanding(good)); }

CardModifier Change_gongzi(bool good) {
    return setting(gamedata::daypay, 136, 10 * (good ? Random::inclusive(11, 15) : Random::inclusive(5, 9)));
}

// The line shows the factor times -10: a factor of -2 reads as 20, while foodprice becomes -2.
CardModifier Change_foodprice(bool good) {
    const int factor = good ? Random::inclusive(-2, -1) : Random::inclusive(-5, -4);
    return {lineOf(137, factor * -10), [factor] { gamedata::foodprice = static_cast<float>(factor); }};
}

CardModifier Change_fmlmber(bool good) {
    return {gamedata::getuitext(good ? 138 : 139),
            [good] { Familycontrol::Instance->havechild = good ? 0 : 2; }};
}

CardModifier Change_HeroLV(bool good) {
    return {gamedata::getuitext(good ? 132 : 133), [good] {
                for (int& level : Herocontrol::Instance->chushihero) {
                    // A blessing lifts just the first level 3 to 4; a burden lowers every level 3
                    // to 2.
                    if (level != 3) continue;
                    level = good ? 4 : 2;
                    if (good) break;
                }
            }};
}

CardModifier Change_Heronum(bool good) {
    return {gamedata::getuitext(good ? 132 : 133), [good] {
                auto& levels = Herocontrol::Instance->chushihero;
                if (good) return levels.push_back(2);
                if (!levels.empty()) levels.erase(levels.begin());
            }};
}

}  // namespace

const std::array<DelChoose, 9> chooseones{Change_rich,   Change_GT,      Change_RM,
                                          Change_YX,     Change_fmlmber, Change_foodprice,
                                          Change_gongzi, Change_HeroLV,  Change_Heronum};

StartingCard dealStartingCard() {
    const int blessings = Random::inclusive(1, 2), burdens = Random::inclusive(1, 2);
    // Indices into chooseones, without repeats, so no card carries two modifiers from one maker.
    std::vector<int> drawn;
    while (count(drawn) < blessings + burdens) Random::unused(0, count(chooseones) - 1, drawn);

    StartingCard card;
    for (const auto& [good, heading, modifiers] : {std::tuple(true, 140, blessings), {false, 142, burdens}}) {
        card.turnmiaoshu += gamedata::getuitext(heading);
        for (int i = 0; i < modifiers; ++i) {
            const auto picked = drawn.begin() + Random::range(0, count(drawn));
            CardModifier modifier = chooseones[*picked](good);
            // Erased only after the call, which still reads through picked; a maker is thus used
            // once.
            drawn.erase(picked);
            card.turnmiaoshu += "\n" + modifier.line;
            card.effects.push_back(std::move(modifier.effect));
        }
    }
    return card;
}
