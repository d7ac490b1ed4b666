/*
 * On each fixed update, builds a text anew from the quotes that town heroes hold for the first
 * waiting bounty, leaving out heroes without one.
 */
#include "core/hud/showheroprice.h"

#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"

using namespace platform;

REGISTER_BEHAVIOUR(showheroprice);

void showheroprice::onFixedUpdate() {
    const auto& waiting = XSEvent::Instance->xsnotsend;
    const Heroes& town = Herocontrol::Instance->heroincity;
    // Besides guarding waiting[0], this returns before the clear, so the text then keeps its last
    // content.
    if (!miaoshu || waiting.empty() || town.empty()) return;
    miaoshu->text.clear();
    for (const HeroPtr& hero : town) {
        if (!hero->allBaojia.contains(waiting[0])) continue;
        const Quote& quote = hero->allBaojia[waiting[0]];
        miaoshu->text += "\n" + hero->name + "lv" + std::to_string(hero->herolv) + "\n" +
                         formatFloat(quote.seen) + "   " + formatFloat(quote.ask) + "   " +
                         formatFloat(quote.floor);
    }
}
