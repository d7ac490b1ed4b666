#pragma once

#include "platform/base/math.h"
#include "platform/text/rich_text.h"

namespace platform {

struct PlacedGlyph {
    StyledCharacter character;
    float size = 0;
    Vec2 pen;  // On the baseline, from the block's top left corner, y down.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
};

struct TextFormat {
    float size = 0;
    float width = 0;   // Lines wrap at this width; 0 for never.
    float align = 0;   // 0 left, 0.5 centre, 1 right.
    float shrink = 1;  // Applies to the sizes in markup as well.
};

// English breaks at spaces, Chinese between characters, and no line starts with closing punctuation.
TextLayout layOutText(const std::vector<StyledCharacter>& characters, const TextFormat& format);

}  // namespace platform
