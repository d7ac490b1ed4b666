#pragma once

#include "platform/draw/texture.h"
#include "platform/text/text_layout.h"

// Pictures the painter makes for itself and caches.
namespace platform {

// A white disc with a soft edge.
Texture rasterizeDisc(int diameter);

// Room around the block of text for glyphs that reach over it.
constexpr int kTextMargin = 2;
Texture rasterizeText(const TextLayout& layout, float scale, Color color);

}  // namespace platform
