/*
 * Computes the painter's disc and text pictures pixel by pixel in memory, without a renderer. Text
 * starts as a transparent block with a margin, onto which stamp() puts each glyph's coverage in
 * its ink.
 */
#include "platform/draw/rasters.h"

#include "platform/text/font.h"

namespace platform {
namespace {

void stamp(Texture& target, const GlyphImage& glyph, int left, int top, uint32_t ink) {
    // The bounds cut off what falls outside the target: with a top of -3 the glyph starts at its
    // row 3.
    for (int y = std::max(0, -top); y < std::min(glyph.height, target.height() - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, target.width() - left); ++x) {
            const uint32_t alpha = glyph.coverage[y * glyph.width + x] * (ink >> 24) / 255;
            uint32_t& pixel = target.argb()[(top + y) * target.width() + left + x];
            // The stronger alpha wins instead of adding up, so overlapping copies of a glyph do
            // not thicken its soft edges.
            if (alpha > pixel >> 24) pixel = alpha << 24 | (ink & 0xFFFFFF);
        }
    }
}

}  // namespace

Texture rasterizeDisc(int diameter) {
    Texture disc(diameter, diameter);
    const float radius = diameter / 2.f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // The value is 0.5 for a pixel centre right on the rim and reaches 0 half a pixel
            // further out.
            disc.setPixel(x, y,
                          kWhite.faded(radius + 0.5f - Vec2{x + 0.5f - radius, y + 0.5f - radius}.length()));
        }
    }
    return disc;
}

Texture rasterizeText(const TextLayout& layout, float scale, Color color) {
    const auto pixels = [scale](float length) { return static_cast<int>(std::lround(length * scale)); };
    Texture picture(pixels(layout.size.x) + 2 * kTextMargin, pixels(layout.size.y) + 2 * kTextMargin);
    // Clear but in the ink's colour, or scaling would bleed dark edges into the letters.
    std::ranges::fill(picture.argb(), Texture::pack(color.faded(0)));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const int size = std::max(pixels(glyph.size), 1);
        const GlyphImage& image = Font::get().image(glyph.character.code, size);
        const uint32_t ink = Texture::pack(glyph.character.color.value_or(color));
        // Bold is faked by stamping again, one pixel further right each time: once more at size
        // 20, twice more at size 40.
        for (int smear = 0; smear <= (glyph.character.bold ? 1 + size / 40 : 0); ++smear) {
            stamp(picture, image, kTextMargin + pixels(glyph.pen.x) + image.left + smear,
                  kTextMargin + pixels(glyph.pen.y) - image.ascent, ink);
        }
    }
    return picture;
}

}  // namespace platform
