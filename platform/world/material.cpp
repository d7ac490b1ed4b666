/*
 * Holds a texture and a table of named colours; looking up a missing name returns the caller's
 * fallback and adds nothing.
 */
#include "platform/world/material.h"

namespace platform {

REGISTER_BEHAVIOUR(Material);

Color Material::color(const std::string& name, Color otherwise) const {
    const auto found = colors.find(name);
    return found == colors.end() ? otherwise : found->second;
}

void Material::fields(Fields& f) {
    f("mainTexture", mainTexture);
    f("colors", colors);
}

}  // namespace platform
