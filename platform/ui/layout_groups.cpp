/*
 * A group places its active children in two steps: place() sets corners from the top left with y
 * down, then arrange() aligns the whole inside the padding and writes the children's rects with y
 * up. preferredSize() does the first step alone, so SizeFitter can ask for a size without moving
 * anything. arrange() does nothing while the size, the settings and the children's rects are as it
 * last left them.
 */
#include "platform/ui/layout_groups.h"

#include "platform/ui/canvas.h"

namespace platform {

REGISTER_BEHAVIOUR(HorizontalLayout);
REGISTER_BEHAVIOUR(VerticalLayout);
REGISTER_BEHAVIOUR(GridLayout);
REGISTER_BEHAVIOUR(FlowLayout);
REGISTER_BEHAVIOUR(SizeFitter);

void LayoutGroup::fields(Fields& f) {
    f("padding", padding);
    f("spacing", spacing);
    f("align", align);
}

// The result is slots_ itself, so it holds only until the next call.
const std::vector<LayoutGroup::Slot>& LayoutGroup::placed(float width) {
    slots_.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        Object* child = object().child(i);
        if (child->activeSelf()) slots_.push_back({child, {}, sizeOf(*child)});
    }
    place(slots_, width - paddingSize().x);
    return slots_;
}

std::array<float, 11> LayoutGroup::settings() const {
    // The last three entries stay 0 here, for subclasses to fill. A setting left out of this array
    // could change without the children being placed again.
    return {padding[0], padding[1], padding[2], padding[3], spacing.x, spacing.y, align.x, align.y};
}

void LayoutGroup::note(Vec2 size, Arranged& into) const {
    into.size = size;
    into.settings = settings();
    into.children.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        Object* child = object().child(i);
        if (child->activeSelf()) into.children.emplace_back(child, child->rect);
    }
}

Vec2 LayoutGroup::extentOf(const std::vector<Slot>& slots) {
    Vec2 extent;
    for (const Slot& slot : slots) {
        extent = {std::max(extent.x, slot.corner.x + slot.size.x),
                  std::max(extent.y, slot.corner.y + slot.size.y)};
    }
    return extent;
}

void LayoutGroup::placeInLine(std::vector<Slot>& slots, Vec2 direction) const {
    // The corners are still zero here, so this extent is the largest width and the largest height
    // among the children.
    const Vec2 across{direction.y, direction.x}, widest = extentOf(slots);
    Vec2 next;
    for (Slot& slot : slots) {
        // Aligns across the line only: in a row whose tallest child is 50, one of 20 with align.y
        // 0.5 sits 15 down.
        slot.corner = next + (widest - slot.size) * align * across;
        next = next + (slot.size + spacing) * direction;
    }
}

std::optional<Vec2> LayoutGroup::preferredSize(float width) {
    return extentOf(placed(width)) + paddingSize();
}

void LayoutGroup::arrange() {
    const Vec2 size = sizeOf(object());
    note(size, now_);
    if (now_ == arranged_) return;
    const std::vector<Slot>& slots = placed(size.x);
    // The room left over is shared out by align: at width 300 with padding 10 on both sides and
    // children 200 wide, align.x 0.5 starts them at 10 + 80 * 0.5 = 50.
    const Vec2 start = Vec2{padding[0], padding[1]} + (size - paddingSize() - extentOf(slots)) * align;
    for (const Slot& slot : slots) {
        Rect& rect = slot.child->rect;
        const Vec2 corner = start + slot.corner;
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.size = slot.size;
        // Turns y up and allows for the pivot: a corner 10 down and a height of 40 put the bottom
        // at -50, and a pivot of 0.5 makes the position -30.
        rect.position = Vec2{corner.x, -corner.y - slot.size.y} + slot.size * rect.pivot;
    }
    // Noted after the rects are written, so the next call compares with the result. A child moved
    // by something else then differs and is put back.
    note(size, arranged_);
}

void GridLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cell", cell);
    f("columns", columns);
}

std::array<float, 11> GridLayout::settings() const {
    auto all = LayoutGroup::settings();
    all[8] = cell.x;
    all[9] = cell.y;
    all[10] = static_cast<float>(columns);
    return all;
}

void GridLayout::place(std::vector<Slot>& slots, float width) const {
    const Vec2 step = cell + spacing;
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. There is at least one column, since perRow divides
    // below.
    const size_t perRow =
        columns > 0 ? columns : static_cast<int>(std::max((width + spacing.x) / std::max(step.x, 1.f), 1.f));
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].size = cell;
        slots[i].corner = step * Vec2{static_cast<float>(i % perRow), static_cast<float>(i / perRow)};
    }
}

void FlowLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cell", cell);
}

std::array<float, 11> FlowLayout::settings() const {
    auto all = LayoutGroup::settings();
    all[8] = cell.x;
    all[9] = cell.y;
    return all;
}

void FlowLayout::place(std::vector<Slot>& slots, float width) const {
    Vec2 next;
    float rowHeight = 0;
    const auto newRow = [&] {
        // A row with nothing in it is not closed, so a wide child that comes first leaves no gap
        // above it.
        if (next.x > 0) next = {0, next.y + rowHeight + spacing.y};
        rowHeight = 0;
    };
    for (Slot& slot : slots) {
        if (slot.size.x > cell.x) {
            newRow();
            slot.corner = next;
            next.x = slot.size.x;
            rowHeight = slot.size.y;
            // Closes the wide child's row at once, so the next child starts below it.
            newRow();
            continue;
        }
        // With width 210, cells of 100 and spacing 10, the second cell ends at exactly 210 and
        // stays; the third would end at 320 and wraps.
        if (next.x > 0 && next.x + cell.x > width) newRow();
        slot.corner = next + (cell - slot.size) * 0.5f;
        next.x += cell.x + spacing.x;
        rowHeight = std::max(rowHeight, cell.y);
    }
}

void SizeFitter::fields(Fields& f) {
    f("horizontal", horizontal);
    f("vertical", vertical);
}

void SizeFitter::fit() {
    const Vec2 size = sizeOf(object());
    forEachRunning(object(), [&](Behaviour& behaviour) {
        Widget* widget = behaviour.asWidget();
        // When the width is to be fitted too, the present one must not count, so 0 is passed; a
        // grid without fixed columns then asks for a single one.
        const auto wanted = widget ? widget->preferredSize(horizontal ? 0 : size.x) : std::nullopt;
        // Each call starts from the size read before the loop, so the last widget with a wish
        // decides.
        if (wanted) resize(object(), {horizontal ? wanted->x : size.x, vertical ? wanted->y : size.y});
    });
}

}  // namespace platform
