#pragma once

#include "platform/draw/texture.h"

// The recipes for a figure's colours: two for skin, the rest for clothes.
enum class Textype {
    Hhead,
    Nhead,
    wizard,
    warrior,
    archer,
    postman,
    monk,
    guard,
    gzm,
    gzf,
    smm,
    smf,
    fam,
    faf
};

// A square of 20 x 20 cells in random colours, painted from the top left. Null for an unknown recipe.
platform::Sprite sctexture(Textype type);
