/*
 * Walks a visitor into the tavern by sending its record over the hero message area, then hands
 * back the figure made for it.
 */
#pragma once

#include "story/runtime/factioncontrol.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/singlehero.h"
#include "tests/support/game.h"
#include "tests/support/talks.h"

inline npcmoveControl& director() { return *npcmoveControl::Instance; }
inline SingleNPC& figureOf(const HeroPtr& hero) { return *hero->ssh->object().get<SingleNPC>(); }

inline SingleNPC& bringVisitor(const NpcPtr& record) {
    record->purpose = "chat";
    record->chatid = "7";
    Game::send(AreaCode::hero, HeroEvent::npctalk, record);
    /* The newest child is taken for the visitor, so its figure must be in place when the send
       returns. */
    return *director().object().children().back()->get<SingleNPC>();
}

inline SingleNPC& bringVisitor(const std::string& title, const std::string& model = "C_F&&") {
    return bringVisitor(factioncontrol::scnpc(title, "", title, model));
}
