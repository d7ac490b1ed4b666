#pragma once

#include "platform/ui/widget.h"

namespace platform {

// Clips to its rect and lets the wheel or a drag move its content, which hangs from the top left corner.
// While the content is larger than the view, a bar along the edge tells how much more there is.
class ScrollView : public Widget {
public:
    Ref<Object> content;
    bool horizontal = false, vertical = true;
    bool takesPointer = true;  // Where the content leaves the view empty; the content's own parts always do.

    // (0, 1) shows the top left of the content, (1, 0) the bottom right.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    void fields(Fields& f) override;
    void adjust(Frame& frame) const override {
        frame.clip = frame.clip.clippedTo(frame.toScreen(frame.local));
    }
    bool laysOut() const override { return true; }
    void arrange() override { scrollBy({}); }
    void drawOver(DrawList& list, const Frame& frame) override;
    Object* hit(const Frame&, Vec2) override { return takesPointer ? &object() : nullptr; }
    bool onScroll(const PointerEvent& event) override;
    bool onBeginDrag(const PointerEvent&) override { return true; }
    void onDrag(const PointerEvent& event) override { scrollBy(event.delta); }

private:
    Vec2 hiddenExtent() const;
    void scrollBy(Vec2 shift);
};

}  // namespace platform
