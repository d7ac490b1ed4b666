/*
 * Builds heroes and bounties in memory from a level and a few fixed values, and writes values out
 * as JSON.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "heroes/Hero.h"
#include "quests/events/GuardEvent.h"

inline HeroPtr heroOfLevel(int level) {
    auto hero = std::make_shared<Hero>("Ada", level, Hero::kWarrior, 2, std::vector{0});
    hero->money = 5000;
    return hero;
}

inline EventPtr bountyOfLevel(int level, int price = 0) {
    auto bounty = std::make_shared<GuardEvent>();
    // The id follows from the level alone: level 7 gives 100007, and two bounties of one level
    // share an id.
    bounty->Id = 100000 + level;
    bounty->Mon = "wolves";
    bounty->Monlvl = level;
    bounty->thisBaojia = price;
    return bounty;
}

// Everything that a save would keep of a value.
template <class T>
platform::Json savedForm(T value) {
    platform::Json node;
    platform::ArchiveContext context;
    transfer(platform::Archive(node, context), value);
    return node;
}
