/*
 * Holds a colour as four floats, where 1 is full strength, with arithmetic that works channel by
 * channel and does not clamp.
 */
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Maps 0 to 255 onto 0 to 1.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // The hue wraps around the colour circle.
    static Color hsv(float hue, float saturation, float value);
    // A name such as "red", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    // Scales the alpha there is: 0.5 faded by 0.5 gives 0.25.
    Color faded(float alpha) const { return {r, g, b, a * alpha}; }
    // Leaves alpha alone, while operator* with a number scales it too.
    Color shaded(float light) const { return {r * light, g * light, b * light, a}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace platform
