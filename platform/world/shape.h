#pragma once

#include "platform/world/camera.h"

namespace platform {

// A cut-out made of plain parts, drawn in order.
class Shape : public Visible {
public:
    struct Part {
        enum class Kind { Box, Ellipse, Polygon };
        Kind kind = Kind::Box;
        Vec2 at, size;
        float radius = 0;
        std::vector<Vec2> points;  // Of a polygon, as a fan around the first.
        Color color;
        Vec2 uv{-1, -1};  // Where it takes its colour from the material's texture, if it does.
        bool shaded = false;
        int bone = -1;

        void fields(Fields& f);
    };

    std::vector<Part> parts;
    // A skinned shape: its parts follow these bones, which may belong to another hierarchy.
    std::vector<std::string> boneNames;
    std::vector<Ref<Object>> bones;
    bool turns = false;  // Mirrored while its object faces left.

    void fields(Fields& f) override;
    void draw(DrawList& list, const Spot& spot) const override;

private:
    void onCreate() override;
};

}  // namespace platform
