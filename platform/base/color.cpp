/*
 * Makes colours from hue, saturation and value, or from text. A named colour is first swapped for
 * its hex form, so names and hex digits share one path.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace platform {

Color Color::hsv(float hue, float saturation, float value) {
    const float sector = (hue - std::floor(hue)) * 6;
    // The three channels follow one curve, shifted. With hue 0, k is 5, 3 and 1, which the clamp
    // turns into 0, 1 and 1: red keeps the full value, green and blue lose the saturation's share.
    const auto channel = [&](float shift) {
        const float k = std::fmod(shift + sector, 6.f);
        return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::parse(std::string_view text) {
    static const std::map<std::string_view, std::string_view> names = {
        {"black", "#000000"}, {"blue", "#0000FF"},   {"brown", "#A52A2A"},   {"clear", "#00000000"},
        {"cyan", "#00FFFF"},  {"gray", "#808080"},   {"green", "#008000"},   {"grey", "#808080"},
        {"lime", "#00FF00"},  {"orange", "#FFA500"}, {"magenta", "#FF00FF"}, {"purple", "#800080"},
        {"red", "#FF0000"},   {"silver", "#C0C0C0"}, {"white", "#FFFFFF"},   {"yellow", "#FFFF00"}};
    if (const auto named = names.find(text); named != names.end()) text = named->second;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    unsigned rgba = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: FFA500 becomes FFA500FF.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    return bytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

}  // namespace platform
