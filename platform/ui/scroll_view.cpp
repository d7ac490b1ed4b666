/*
 * Scrolls by moving the content's rect: x runs from -hidden.x to 0 and y from 0 to hidden.y, where
 * hidden is how much the content exceeds the view. The wheel and setNormalizedPosition() both go
 * through scrollBy(), which holds the content to that range and ignores an axis that is switched
 * off. Normalised, x is 0 at the left and y is 1 at the top.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/canvas.h"

namespace platform {

REGISTER_BEHAVIOUR(ScrollView);

namespace {

// Down the right edge of a view that scrolls down, along the bottom of one that scrolls across; `along`
// is how far it has scrolled, from 0 to 1.
void drawBar(DrawList& list, const Frame& frame, bool down, float hidden, float along) {
    constexpr float kWidth = 8, kMargin = 4;
    constexpr Color kTrack = Color::bytes(0, 0, 0, 90), kThumb = Color::bytes(232, 176, 84, 200);
    const Box& edge = frame.local;
    const Box track =
        down ? Box{{edge.max.x - kMargin - kWidth, edge.min.y + kMargin}, edge.max - Vec2{kMargin, kMargin}}
             : Box{edge.min + Vec2{kMargin, kMargin}, {edge.max.x - kMargin, edge.min.y + kMargin + kWidth}};
    const float span = down ? track.size().y : track.size().x, shown = down ? edge.size().y : edge.size().x;
    // The thumb is to the track as the view is to the content: a view of 400 with 600 hidden has a
    // track of 392 and a thumb of 156.8, which starts at 117.6 when half scrolled.
    const float length = span * shown / (shown + hidden), start = (span - length) * along;
    const Box thumb =
        down ? Box{{track.min.x, track.max.y - start - length}, {track.max.x, track.max.y - start}}
             : Box{{track.min.x + start, track.min.y}, {track.min.x + start + length, track.max.y}};
    frame.fill(list, track, kTrack, kWidth / 2);
    frame.fill(list, thumb, kThumb, kWidth / 2);
}

}  // namespace

void ScrollView::fields(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("takesPointer", takesPointer);
}

Vec2 ScrollView::hiddenExtent() const {
    const Vec2 extra = content ? sizeOf(*content) - sizeOf(object()) : Vec2{};
    // Content smaller than the view hides nothing, rather than a negative amount.
    return {std::max(extra.x, 0.f), std::max(extra.y, 0.f)};
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 hidden = hiddenExtent();
    // With nothing hidden this gives left and top and avoids dividing by zero; it also keeps a
    // null content from being read, since hidden is then zero.
    return {hidden.x > 0 ? -content->rect.position.x / hidden.x : 0,
            hidden.y > 0 ? 1 - content->rect.position.y / hidden.y : 1};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    layOutCanvases();  // Rows added this frame count.
    // scrollBy() takes a shift, so the present position is subtracted: with 600 hidden, y 0.25
    // aims at 450.
    if (content) scrollBy(hiddenExtent() * Vec2{-position.x, 1 - position.y} - content->rect.position);
}

void ScrollView::drawOver(DrawList& list, const Frame& frame) {
    const Vec2 hidden = hiddenExtent(), at = normalizedPosition();
    // The bar counts from the top, where the normalised y is 1, so it is turned round.
    if (vertical && hidden.y > 0) drawBar(list, frame, true, hidden.y, 1 - at.y);
    if (horizontal && hidden.x > 0) drawBar(list, frame, false, hidden.x, at.x);
}

bool ScrollView::onScroll(const PointerEvent& event) {
    constexpr float kPerNotch = 80;
    // A view that only scrolls across follows both wheel directions, so an ordinary wheel moves it
    // too.
    scrollBy(vertical ? event.delta * -kPerNotch : Vec2{(event.delta.y - event.delta.x) * kPerNotch, 0});
    // Taken even when the content is already at its end, so that a scroll view further up does not
    // move instead.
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
