/*
 * Sets up one card of the hire list and reports each toggle to the Tavern, which learns of a
 * choice or its withdrawal through getchoose and notchoose.
 */
#include "heroes/screens/herobuybtn.h"

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

REGISTER_BEHAVIOUR(herobuybtn);

// Call once per card: each call adds a click listener, and two would flip kaiguan twice per click.
// The price is 50 per level, so level 3 shows 150.
void herobuybtn::chushi(const HeroPtr& hhh, Tavern* bb) {
    hb = bb;
    thishero = hhh;
    object().at<Text>("cards/Biandui_baojia").text =
        replaced(gamedata::getuitext(1261), "%shuliang", 50 * hhh->herolv);
    object().at("cards/zhuangtai").setActive(false);
    hname = &object().at<Text>("cards/name");
    object().require<Button>().onClick.add([this] { onclick(); });
}

void herobuybtn::onclick() {
    const bool chosen = ++kaiguan % 2 == 1;
    const float size = chosen ? 0.9f : 1;
    tween::scale(object(), {size, size, 1}, 0.1f).clock(Clock::Real);
    object().at("chosen").setActive(chosen);
    if (!hb) return;
    if (chosen) {
        hb->getchoose(thishero);
    } else {
        hb->notchoose(thishero);
    }
}
