/*
 * Paints small textures of flat colour cells, following a recipe for each kind of clothing or
 * head. sctexture finds the recipe, draws hue, saturation and value for each cell in turn and has
 * sccolor fill its square. The recipes hold the draw functions and not their results, so the table
 * is built once while two textures of one type can still differ.
 */
#include "tavern/models/palette.h"

#include "platform/base/random.h"

using namespace platform;

namespace {

constexpr int kCellSide = 20;
// Edges of the brightness bands in percent: six edges make five bands, numbered from 1.
constexpr std::array Vmingdu{15, 30, 45, 60, 75, 90};

float percent(int low, int high) { return Random::range(low, high) / 100.f; }

float getanV() { return percent(15, 45); }
// Band 2 runs from 0.30 to 0.45. The band must be 1 to 5, as both its edges are read from the
// array.
float get1V(int band) { return percent(Vmingdu[band - 1], Vmingdu[band]); }
float getmingV() { return percent(60, 90); }
float getRandomV() { return get1V(Random::range(1, 6)); }

// A fixed number, or one drawn anew for each cell.
struct Channel {
    // Both constructors are implicit, so a recipe can list plain numbers and functions side by
    // side.
    Channel(double value) : fixed(static_cast<float>(value)) {}
    Channel(float (*draw)()) : draw(draw) {}
    float operator()() const { return draw ? draw() : fixed; }

    float fixed = 0;
    float (*draw)() = nullptr;
};

struct Cell {
    Channel hue, saturation, value;
    int like = 0;  // An earlier cell, counted from 1, whose hue is added to this one's.
};

struct Recipe {
    // Also the number of rows, as the texture is square: 4 gives 80 by 80 pixels and room for 16
    // cells.
    int perRow;
    std::vector<Cell> cells;
};

const std::map<Textype, Recipe>& recipes() {
    static const auto all = [] {
        // The + makes a function pointer of the lambda; Channel takes that, and C++ does not chain
        // both conversions by itself.
        const Channel h = +[] { return Random::range(0, 360) / 360.f; },
                      close = +[] { return Random::range(-20, 20) / 360.f; };
        const Channel s = +[] { return percent(25, 45); };
        const Channel D = getanV, M = +[] { return get1V(2); }, B = getmingV, A = getRandomV;
        const Cell skin{0.05, +[] { return percent(24, 48); }, +[] { return percent(30, 100); }};
        const Cell dark{h, s, D}, medium{h, s, M}, bright{h, s, B}, any{h, s, A};
        return std::map<Textype, Recipe>{
            {Textype::Hhead, {1, {skin}}},
            {Textype::Nhead, {2, {skin, {0.5, 0., 0.1}}}},
            {Textype::wizard,
             {4,
              {medium,
               {h, 0.8, B},
               bright,
               {close, s, M, 1},
               bright,
               dark,
               bright,
               dark,
               {close, s, A, 8},
               dark,
               any,
               any,
               dark}}},
            {Textype::warrior,
             {4,
              {{h, 0., A},
               {h, 0.15, A},
               any,
               any,
               any,
               dark,
               any,
               medium,
               {close, s, M, 8},
               dark,
               {h, s, 0.1}}}},
            {Textype::archer,
             {4,
              {medium,
               medium,
               any,
               bright,
               dark,
               dark,
               any,
               any,
               {h, 0.1, A},
               {h, s, 0.1},
               {h, 0., A},
               medium,
               dark,
               any,
               dark}}},
            {Textype::postman, {4, {any, dark, any, any, {h, 0., B}, any, dark, any, {0., 0.66, 0.84}}}},
            {Textype::monk, {4, {dark, {close, s, D, 1}}}},
            {Textype::guard, {4, {{h, 0., B}, {h, 0.05, B}, {h, 0.05, B}, any, dark, any, dark, any}}},
            {Textype::gzm, {4, {any, any, dark, any, any, any, dark}}},
            {Textype::gzf, {4, {bright, bright, bright, bright, bright, {h, 0.8, B}}}},
            {Textype::smm, {4, {any, any, any, any, any, dark}}},
            {Textype::smf, {4, {any, any, any, any, dark}}},
            {Textype::fam, {4, {any, dark, dark, any, dark, any}}},
            {Textype::faf, {4, {any, dark, any, dark, any, dark}}},
        };
    }();
    return all;
}

// Cells sit one pixel high, so the top row's last line wraps round to the bottom.
void sccolor(Texture& target, int cell, Color color) {
    const int perRow = target.width() / kCellSide;
    // With 4 in a row, cell 5 is the second in the second row: left is 20 and bottom is (4 - 1 -
    // 1) * 20 + 1 = 41.
    const int left = cell % perRow * kCellSide, bottom = (perRow - cell / perRow - 1) * kCellSide + 1;
    for (int y = 0; y < kCellSide; ++y) {
        for (int x = 0; x < kCellSide; ++x) target.setPixel(left + x, bottom + y, color);
    }
}

}  // namespace

Sprite sctexture(Textype type) {
    const auto found = recipes().find(type);
    if (found == recipes().end()) return nullptr;
    const Recipe& recipe = found->second;
    auto texture = std::make_shared<Texture>(recipe.perRow * kCellSide, recipe.perRow * kCellSide);
    std::vector<float> hues;
    for (const Cell& cell : recipe.cells) {
        // The fourth wizard cell has a like of 1, so its hue stays within 20 degrees of the first.
        // It must name an earlier cell, since later hues are not in the list yet.
        hues.push_back(cell.hue() + (cell.like ? hues[cell.like - 1] : 0));
        // Drawn in its own statement because C++ leaves the evaluation order of arguments open;
        // this keeps the draws in the order hue, saturation, value.
        const float saturation = cell.saturation();
        sccolor(*texture, static_cast<int>(hues.size()) - 1,
                Color::hsv(hues.back(), saturation, cell.value()));
    }
    texture->apply();
    return texture;
}
