/*
 * Covers the whole screen with the colour, faded by a weight capped at 1; zero or less draws
 * nothing.
 */
#include "platform/ui/look.h"

namespace platform {

REGISTER_BEHAVIOUR(Look);

void Look::fields(Fields& f) {
    f("color", color);
    f("weight", weight);
}

void Look::draw(DrawList& list, const Frame&) {
    if (weight > 0) list.push_back({.box = kWholeScreen, .color = color.faded(std::min(weight, 1.f))});
}

}  // namespace platform
