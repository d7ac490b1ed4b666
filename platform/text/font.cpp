/*
 * Measures characters and renders them as coverage images through SDL_ttf, opening the font on
 * first use and caching both results. advance() answers as a fraction of the font size, image() in
 * pixels for one size. Both reach the font through face(), and a missing font or glyph is answered
 * with an estimate or a hollow box. One font handle serves all sizes, so Face::at() must set the
 * size before each use.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <utility>

#include "platform/base/log.h"
#include "platform/base/sdl_handles.h"

namespace platform {
namespace {

constexpr int kMeasuringSize = 256;
constexpr size_t kImagesKept = 20000;

GlyphImage hollowBox(int width, int height) {
    GlyphImage box{width, height, 1, height, std::vector<uint8_t>(width * height)};
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width, y = i / width;
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1) box.coverage[i] = 255;
    }
    return box;
}

}  // namespace

struct Font::Face {
    TTF_Font* font = nullptr;
    int size = kMeasuringSize;

    Face() { TTF_Init(); }
    ~Face() {
        // The font has to be closed while the library is still initialised.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    bool has(char32_t character) const {
        if (!font) return false;
        if (TTF_GlyphIsProvided32(font, character)) return true;
        char code[16];
        SDL_snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        Log::fault(std::string("the font has no glyph for ") + code);
        return false;
    }

    TTF_Font* at(int pixels) {
        // Resizes only when needed. The font must be open, which callers ensure by asking has()
        // first.
        if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font, pixels);
        return font;
    }
};

Font::Font(std::vector<std::filesystem::path> candidates) : candidates_(std::move(candidates)) {}
Font::~Font() = default;

std::vector<std::filesystem::path> Font::systemFiles() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
            "/usr/local/share/fonts/wqy-microhei.ttc"};
}

Font::Face& Font::face() {
    // Kept even when no file opened, so the search and its report happen once.
    if (face_) return *face_;
    face_ = std::make_unique<Face>();
    for (const auto& file : candidates_) {
        if (!face_->font) face_->font = TTF_OpenFont(file.c_str(), kMeasuringSize);
    }
    if (face_->font) {
        TTF_SetFontHinting(face_->font, TTF_HINTING_LIGHT);
    } else {
        Log::fault("the font WenQuanYi Micro Hei is missing: install the package fonts-wqy-microhei");
    }
    return *face_;
}

float Font::advance(char32_t character) {
    // The estimate is cached first and stays if measuring fails, so a missing glyph is not looked
    // up again here.
    const auto [entry, added] = advances_.try_emplace(character, character < 0x2E80 ? 0.6f : 1.f);
    int pixels = 0;
    if (added && face().has(character) &&
        TTF_GlyphMetrics32(face().at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels) == 0) {
        // Metrics come in whole pixels, and measuring at a large size keeps the rounding small:
        // 128 of 256 pixels gives 0.5.
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const GlyphImage& Font::image(char32_t character, int pixels) {
    // Emptied before the lookup, so the returned entry survives. Images returned earlier do not,
    // so a caller must not keep a reference across calls.
    if (images_.size() > kImagesKept) images_.clear();
    const auto [entry, added] = images_.try_emplace({pixels, character});
    GlyphImage& image = entry->second;
    if (!added || character == ' ') return image;
    // At 20 pixels and an advance of 1 the box is 16 wide and 15 high.
    if (!face().has(character))
        return image = hollowBox(static_cast<int>(advance(character) * pixels * 0.8f), pixels * 3 / 4);

    TTF_Font* font = face().at(pixels);
    const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // The empty image stays cached, so a failed rendering is not tried again.
    if (!surface) return image;
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Only an overhang to the left shifts the image: a left bearing of 3 gives 0, and -2 stays -2.
    image = {surface->w, surface->h, std::min(left, 0), std::max(TTF_FontAscent(font), top), {}};
    for (int y = 0; y < surface->h; ++y) {
        // The text is rendered in white, so the alpha in the top byte is the coverage.
        for (int x = 0; x < surface->w; ++x) image.coverage.push_back(pixelRow(*surface, y)[x] >> 24);
    }
    return image;
}

}  // namespace platform
