#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/service.h"

namespace platform {

struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, ascent = 0;  // From the pen on the baseline to the image's top left corner.
    std::vector<uint8_t> coverage;
};

// The one typeface. Headless runs measure with it too, so that their layouts match the window's.
class Font : public Service<Font> {
public:
    // The first of `candidates` that opens is used. Without any, characters are drawn as boxes.
    explicit Font(std::vector<std::filesystem::path> candidates);
    ~Font();
    static std::vector<std::filesystem::path> systemFiles();

    // As a fraction of the text size.
    float advance(char32_t character);
    const GlyphImage& image(char32_t character, int pixels);

private:
    struct Face;
    Face& face();

    std::vector<std::filesystem::path> candidates_;
    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<int, char32_t>, GlyphImage> images_;
};

}  // namespace platform
