#pragma once

#include "platform/text/text_layout.h"
#include "platform/ui/widget.h"

namespace platform {

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Bottom, Middle, Top };
    enum class Overflow { Shrink, Clip, Spill };

    std::string text;
    float size = 32;
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    Overflow overflow = Overflow::Shrink;
    bool wrap = true;
    bool rich = true;
    Color backing = kClear;  // A plate just behind the words, for labels over the world.

    Text() { takesPointer = false; }
    void fields(Fields& f) override;
    void draw(DrawList& list, const Frame& frame) override;
    std::optional<Vec2> preferredSize(float width) override;

    std::string shown() const { return rich ? withoutMarkup(text) : text; }

    // The words as they are drawn in a rect, and the block they take in the rect's own units.
    struct Placed {
        std::shared_ptr<const TextLayout> layout;
        Box block;
    };
    Placed placeIn(const Box& rect);

private:
    struct Settings {
        float size = 0;
        Vec2 room;  // 0 for no limit.
        Align align{};
        bool wrap = false, rich = false;
        bool operator==(const Settings&) const = default;
    };
    struct CachedLayout {
        std::string text;
        Settings settings;
        std::shared_ptr<const TextLayout> layout;
    };
    const std::shared_ptr<const TextLayout>& layOut(CachedLayout& cache, Vec2 room) const;

    CachedLayout drawn_, measured_;
};

}  // namespace platform
