#pragma once

#include "platform/draw/texture.h"
#include "platform/ui/widget.h"

namespace platform {

// A sprite, or without one a plain shape in its colour.
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Radial };

    Sprite sprite;
    float radius = 0;  // Of the plain shape's corners.
    float border = 0;
    Color borderColor = kBlack;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;  // From the left, or clockwise from the top.

    void fields(Fields& f) override;
    void draw(DrawList& list, const Frame& frame) override;
};

}  // namespace platform
