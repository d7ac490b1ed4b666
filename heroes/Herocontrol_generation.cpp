/*
 * Fills the roster with the starting party, the day's applicants and story characters. Both ways
 * of making a hero end in the same roll of stats and gear, which depends on his level. An ordinary
 * applicant waits in heronew, while a story character joins heroincity as soon as he is made and
 * is then listed in heronew too.
 */
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "story/runtime/npc.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

void rollStatsAndGear(Hero& hero, int equiptype) {
    hero.ATK = hero.DEF = 10;
    hero.SAN = 3 * hero.herolv;
    hero.spreadPoints(12 * (hero.herolv - 1), {66, 50, 33});

    equipcontrol& smith = *equipcontrol::instance;
    // Rounds the level down to an item tier: levels 1 to 3 give 1, 4 to 6 give 4, 7 to 9 give 7. A
    // level 5 hero has (5 - 1) / 3 * 3 + 1 = 4.
    int tier = (hero.herolv - 1) / 3 * 3 + 1;
    if (equiptype == Herocontrol::kStartingGear) {
        const int color = std::min(hero.herolv - 1, 2);
        hero.Weapon = smith.SCcolorEquip(tier, hero.occupation, equipment::kWeapon, color);
        hero.Armour = smith.SCcolorEquip(tier, hero.occupation, equipment::kArmour, color);
        return;
    }
    // About half the time the gear is one tier lower, but not below tier 1.
    if (Random::range(0, 100) <= 49) tier = std::max(tier - 3, 1);
    hero.Weapon = smith.SCdefaultRandom(tier, hero.occupation, equipment::kWeapon);
    hero.Armour = smith.SCdefaultRandom(tier, hero.occupation, equipment::kArmour);
}

// Fame of 80 passes the bar of 61 outright. From 50 the chance is just under a half, from 20 just
// under a third, and below 20 nobody comes.
bool anApplicantComes() {
    const int fame = gamedata::mingsheng;
    return (fame >= 80   ? 100
            : fame >= 50 ? Random::range(0, 120)
            : fame >= 20 ? Random::range(0, 90)
                         : 0) >= 61;
}

}  // namespace

void Herocontrol::heroSCwithocc(Heroes& aaa, int lv, int equiptype, int occ) {
    const int nameText = occ == Hero::kWarrior ? 62 : occ == Hero::kMage ? 63 : 64;
    const std::string name =
        replaced(gamedata::getuitext(nameText), "%shuliang", Random::unused(1, 999, scedbianhao));
    const int character = Random::range(1, 4);
    aaa.push_back(std::make_shared<Hero>(name, lv, occ, character, heroab()));
    rollStatsAndGear(*aaa.back(), equiptype);
}

void Herocontrol::herosc(Heroes& aaa, int lv, int equiptype) {
    heroSCwithocc(aaa, lv, equiptype, Random::range(0, 3));
}

std::vector<int> Herocontrol::heroab() {
    std::vector<int> ability(Random::range(1, 4));
    for (size_t i = 1; i < ability.size(); ++i) ability[0] = Random::range(1, 10);
    return ability;
}

void Herocontrol::startRun() {
    int occupation = Random::range(0, 3);
    // Occupations go round in turn from a random start, so any three neighbours in the list
    // differ: from 1 they run 1, 2, 0, 1, 2.
    for (int level : chushihero) heroSCwithocc(heroincity, level, kStartingGear, occupation++ % 3);
    for (const HeroPtr& hero : heroincity) {
        if (hero->herolv == 4) hero->satisfy = 70;
        Dispatch(AreaCode::hero, HeroEvent::inshero, hero);
    }
    luanxu();
}

void Herocontrol::newhero() {
    heronew.clear();
    int topLevel = 1;
    for (const HeroPtr& hero : heroincity) topLevel = std::max(topLevel, hero->herolv);
    if (anApplicantComes() && count(heroincity) + count(herohospital) < kMostHeroes) {
        // The upper bound is exclusive, so an applicant is at most as strong as the best hero in
        // town. Heroes in hospital count towards the limit but not towards this level.
        herosc(heronew, Random::range(1, topLevel + 1), kRandomGear);
        heronew.back()->money += 1000;
    }

    // The exchange empties heroneedsc before the walk, so a character is handled once and one
    // added meanwhile waits for the next call. Heroes made here are not held back by kMostHeroes.
    for (const NpcPtr& character : std::exchange(heroneedsc, {})) {
        const HeroPtr hero = npcherosc(character->name, split(character->heromiaoshu, ";"), character);
        if (!hero || contains(heronew, hero)) continue;
        if (const StoryPtr tale = storycontrol::Instance->npcstoryback(character)) {
            tale->storyhero = hero;
            hero->npcmark = tale->heromark;
        }
        heronew.push_back(hero);
    }
}

HeroPtr Herocontrol::npcherosc(const std::string& name, const Strings& miaoshu, const NpcPtr& aa) {
    for (const Heroes* heroes : {&heroincity, &herohospital}) {
        const auto known = std::ranges::find(*heroes, aa, &Hero::thisnpc);
        // Ordinary heroes have no character, so without the check on aa a null one would match the
        // first of them.
        if (aa && known != heroes->end()) return *known;
    }
    std::vector<int> numbers;
    for (const std::string& part : miaoshu) {
        if (const auto number = parseInt(part)) numbers.push_back(*number);
    }
    // A part that is not a number makes the two sizes differ, and the description is refused
    // before the roster is touched. "3;0;2" means level 3, occupation 0, character 2.
    if (numbers.size() < 3 || numbers.size() != miaoshu.size()) {
        Log::fault("the hero description of " + name + " must be three or four numbers");
        return nullptr;
    }

    const HeroPtr hero =
        numbers.size() == 3
            ? std::make_shared<Hero>(name, numbers[0], numbers[1], numbers[2], heroab())
            : std::make_shared<Hero>(name, numbers[0], numbers[1], numbers[2], heroab(), numbers[3]);
    hero->thisnpc = aa;
    heroincity.push_back(hero);
    joinChatPool(hero);
    rollStatsAndGear(*hero, kRandomGear);
    Dispatch(AreaCode::hero, HeroEvent::insmovinghero, hero);
    return hero;
}
