#pragma once

#include "platform/ui/widget.h"

namespace platform {

// Places the active children, in order, starting from the top left.
class LayoutGroup : public Widget {
public:
    std::array<float, 4> padding{};  // Left, top, right, bottom.
    Vec2 spacing;
    Vec2 align;  // Where the children gather: (0, 0) top left, (1, 1) bottom right.

    void fields(Fields& f) override;
    std::optional<Vec2> preferredSize(float width) override;
    bool laysOut() const override { return true; }
    void arrange() override;

protected:
    struct Slot {
        Object* child;
        Vec2 corner, size;  // y down.
    };
    // Sets each slot's corner, given the width inside the padding.
    virtual void place(std::vector<Slot>& slots, float width) const = 0;
    void placeInLine(std::vector<Slot>& slots, Vec2 direction) const;
    // Everything of its own that placing depends on.
    virtual std::array<float, 11> settings() const;

private:
    // What the last arrangement started from and left behind: the same again would change nothing.
    struct Arranged {
        Vec2 size;
        std::array<float, 11> settings{};
        std::vector<std::pair<Object*, Rect>> children;
        bool operator==(const Arranged&) const = default;
    };

    const std::vector<Slot>& placed(float width);
    Vec2 paddingSize() const { return {padding[0] + padding[2], padding[1] + padding[3]}; }
    static Vec2 extentOf(const std::vector<Slot>& slots);
    void note(Vec2 size, Arranged& into) const;

    std::vector<Slot> slots_;  // Kept, so that laying out again needs no new room.
    Arranged arranged_, now_;
};

class HorizontalLayout : public LayoutGroup {
    void place(std::vector<Slot>& slots, float) const override { placeInLine(slots, {1, 0}); }
};

class VerticalLayout : public LayoutGroup {
    void place(std::vector<Slot>& slots, float) const override { placeInLine(slots, {0, 1}); }
};

class GridLayout : public LayoutGroup {
public:
    Vec2 cell{100, 100};
    int columns = 0;  // 0: as many as fit.

    void fields(Fields& f) override;

private:
    void place(std::vector<Slot>& slots, float width) const override;
    std::array<float, 11> settings() const override;
};

// Fills rows from the left and keeps each child's own size, centred in a cell, so that a child may grow
// without moving the others. A child wider than a cell takes a row of its own.
class FlowLayout : public LayoutGroup {
public:
    Vec2 cell{100, 100};

    void fields(Fields& f) override;

private:
    void place(std::vector<Slot>& slots, float width) const override;
    std::array<float, 11> settings() const override;
};

// Sizes its object to what the label or layout group on it asks for.
class SizeFitter : public Widget {
public:
    bool horizontal = false, vertical = true;

    void fields(Fields& f) override;
    bool laysOut() const override { return true; }
    void fit() override;
};

}  // namespace platform
