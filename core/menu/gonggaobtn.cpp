/*
 * Toggles a text and its own height by the parity of a click counter: clicks one and three open
 * it, click two closes it.
 */
#include "core/menu/gonggaobtn.h"

using namespace platform;

REGISTER_BEHAVIOUR(gonggaobtn);

void gonggaobtn::fields(Fields& f) {
    f("maxheight", maxheight);
    f("minheight", minheight);
}

bool gonggaobtn::onPointerClick(const PointerEvent&) {
    const bool open = jishu++ % 2 == 0;
    object().at("des").setActive(open);
    object().rect.size = {500, static_cast<float>(open ? maxheight : minheight)};
    return true;
}
