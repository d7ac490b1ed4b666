#include "platform/ui/scroll_view.h"

#include "platform/ui/canvas.h"

namespace platform {

REGISTER_BEHAVIOUR(ScrollView);

void ScrollView::fields(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
}

Vec2 ScrollView::hiddenExtent() const {
    const Vec2 extra = content ? sizeOf(*content) - sizeOf(object()) : Vec2{};
    return {std::max(extra.x, 0.f), std::max(extra.y, 0.f)};
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 hidden = hiddenExtent();
    return {hidden.x > 0 ? -content->rect.position.x / hidden.x : 0,
            hidden.y > 0 ? 1 - content->rect.position.y / hidden.y : 1};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    layOutCanvases();  // Rows added this frame count.
    if (content) scrollBy(hiddenExtent() * Vec2{-position.x, 1 - position.y} - content->rect.position);
}

bool ScrollView::onScroll(const PointerEvent& event) {
    constexpr float kPerNotch = 80;
    scrollBy(vertical ? event.delta * -kPerNotch : Vec2{(event.delta.y - event.delta.x) * kPerNotch, 0});
    return true;
}

void ScrollView::scrollBy(Vec2 shift) {
    if (!content) return;
    Vec2& position = content->rect.position;
    const Vec2 hidden = hiddenExtent();
    if (horizontal) position.x = std::clamp(position.x + shift.x, -hidden.x, 0.f);
    if (vertical) position.y = std::clamp(position.y + shift.y, 0.f, hidden.y);
}

}  // namespace platform
