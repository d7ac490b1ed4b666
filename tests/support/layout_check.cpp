/*
 * Measures a panel as the canvases draw it and turns what is wrong into lines of text. It lays the
 * canvases out, lists everything drawn from bottom to top, and holds each text of the panel
 * against that list; then it tries the panel's controls. The texts come first because trying a
 * control scrolls the views around it, after which the boxes in the list no longer match the
 * screen. The window size matters only for how many pixels high the letters come out.
 */
#include "tests/support/layout_check.h"

#include <cstdio>

#include "platform/automation/player.h"
#include "platform/draw/render_target.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

using namespace platform;

namespace {

constexpr float kReadablePixels = 10;  // The height of a line of Chinese that can still be read.
constexpr float kSlack = 1;            // Canvas units: rounding, not a fault.
constexpr float kCoveredShare = 0.1f;  // Of a text's block, under something drawn later.
constexpr float kOpaque = 0.5f;        // Enough to spoil the words below.
constexpr float kHiding = 0.9f;        // Nothing below shows through.

// One thing drawn, in the order the canvases draw it.
struct Drawn {
    Object* object;
    Box box;  // On the screen, clipped.
    Text* text = nullptr;
    float smallest = 0;  // The smallest letter of a text, in canvas units.
    // A text leaves both false: it can run into another text but never covers or hides one.
    bool opaque = false, hides = false;
};

bool isEmpty(const Box& box) { return box.empty(); }
// Without the check for empty, a box turned inside out both ways would have a positive area: -3 by
// -2 gives 6.
float area(const Box& box) { return isEmpty(box) ? 0 : box.size().x * box.size().y; }

bool holds(const Box& outer, const Box& inner) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

Box screenBox(Object& object) {
    const Frame frame = frameOf(object);
    return frame.toScreen(frame.local);
}

std::string describe(const Object& object) {
    const auto* text = object.get<Text>();
    return text && !text->shown().empty() ? object.path() + " \"" + text->shown() + "\"" : object.path();
}

std::string size(const Box& box) {
    char out[32];
    std::snprintf(out, sizeof out, "%.0fx%.0f", box.size().x, box.size().y);
    return out;
}

// A parent is listed before its children and a child before its later siblings, so a higher index
// means drawn on top. An inactive object drops its whole branch.
void collect(Object& object, std::vector<Drawn>& drawn) {
    if (!object.activeSelf()) return;
    forEachRunning(object, [&](Behaviour& behaviour) {
        auto* graphic = dynamic_cast<Graphic*>(&behaviour);
        if (!graphic) return;
        const Frame frame = frameOf(object);
        // Nearly transparent graphics count as not drawn, so they neither need to be readable nor
        // cover anything.
        if (graphic->color.a * frame.tint.a < 0.05f) return;
        if (auto* text = dynamic_cast<Text*>(graphic)) {
            if (text->shown().empty()) return;
            const Text::Placed placed = text->placeIn(frame.local);
            // Single glyphs can be smaller than the text's own size, and the smallest decides
            // whether it can be read.
            float smallest = text->size;
            for (const PlacedGlyph& glyph : placed.layout->glyphs) smallest = std::min(smallest, glyph.size);
            drawn.push_back({&object, frame.toScreen(placed.block).clippedTo(frame.clip), text,
                             smallest * std::abs(frame.scale.y)});
        } else {
            const float alpha = graphic->color.a * frame.tint.a;
            // At an alpha of 0.6 a graphic spoils the words below it but does not hide them; at
            // 0.95 it does both.
            drawn.push_back({.object = &object,
                             .box = frame.toScreen(frame.local).clippedTo(frame.clip),
                             .opaque = alpha >= kOpaque,
                             .hides = alpha >= kHiding});
        }
    });
    for (Object* child : object.children()) collect(*child, drawn);
}

std::vector<Drawn> drawnInOrder() {
    // The boxes are read from the frames, so the layout has to be up to date first.
    layOutCanvases();
    std::vector<Drawn> drawn;
    for (Object* top : Scene::get().root().children()) {
        if (top->activeSelf() && top->get<Canvas>()) collect(*top, drawn);
    }
    return drawn;
}

// What of the screen scrolling can bring the object into: the screen, narrowed by every scroll view it
// is in to the view itself across, and widened to its content along the way it scrolls.
Box reachOf(Object& object) {
    std::vector<Object*> views;
    for (Object* above = object.parent(); above; above = above->parent()) {
        const auto* view = above->get<ScrollView>();
        // Put in front each time, so the outermost view comes first and each inner one is narrowed
        // by what its outer views can already reach.
        if (view && view->running()) views.insert(views.begin(), above);
    }
    Box reach = kWholeScreen;
    for (Object* above : views) {
        const auto& view = *above->get<ScrollView>();
        // For a view at x 100 to 500 and y 200 to 800 that scrolls vertically over content from y
        // -400 to 800, the reach becomes x 100 to 500 and y -400 to 800.
        const Box shown = screenBox(*above).clippedTo(reach);
        reach = shown;
        if (!view.content) continue;
        const Box content = screenBox(*view.content);
        if (view.horizontal)
            reach.min.x = std::min(shown.min.x, content.min.x),
            reach.max.x = std::max(shown.max.x, content.max.x);
        if (view.vertical)
            reach.min.y = std::min(shown.min.y, content.min.y),
            reach.max.y = std::max(shown.max.y, content.max.y);
    }
    return reach;
}

bool inScrollView(const Object& object) {
    return object.parent() && object.parent()->getInParents<ScrollView>();
}

// As a player would, before pressing it.
void scrollIntoView(Object& object) {
    for (Object* above = object.parent(); above; above = above->parent()) {
        auto* view = above->get<ScrollView>();
        if (!view || !view->running() || !view->content) continue;
        const Box shown = screenBox(*above), box = screenBox(object);
        // How far the content can travel: its size less that of the view.
        const Vec2 hidden = sizeOf(*view->content) - sizeOf(*above);
        const Vec2 scale = frameOf(*above).scale;
        Vec2 position = view->content->rect.position;
        // The overhang is measured on the screen, while the content's position is in the view's
        // own units, hence the division by the scale.
        if (box.min.y < shown.min.y) position.y += (shown.min.y - box.min.y) / scale.y;
        if (box.max.y > shown.max.y) position.y -= (box.max.y - shown.max.y) / scale.y;
        if (box.max.x > shown.max.x) position.x -= (box.max.x - shown.max.x) / scale.x;
        if (box.min.x < shown.min.x) position.x += (shown.min.x - box.min.x) / scale.x;
        // Vertically 1 is the top. With 400 units hidden and a position of 100 this gives 1 - 100
        // / 400 = 0.75. Content that fits has nothing to divide by and takes the fixed ends, 0
        // across and 1 up.
        view->setNormalizedPosition(
            {hidden.x > 0 ? -position.x / hidden.x : 0, hidden.y > 0 ? 1 - position.y / hidden.y : 1});
    }
    // The caller reads screen boxes next, and they have to show the scrolled position.
    layOutCanvases();
}

// A branch placed wholly off the screen by hand, not by a layout or a scroll view, waits there until it is
// wanted: it is out of sight, not out of place.
bool parked(Object& object, const Object& panel) {
    for (Object* part = &object; part && part->isWithin(panel); part = part->parent()) {
        const Object* parent = part->parent();
        // A part placed by a layout or a scroll view is passed over, but the climb goes on: the
        // text may sit in a row of a drawer that was itself placed off the screen.
        if (!parent || parent->get<LayoutGroup>() || parent->getInParents<ScrollView>()) continue;
        if (isEmpty(screenBox(*part).clippedTo(kWholeScreen))) return true;
    }
    return false;
}

void checkText(const Drawn& text, size_t index, const std::vector<Drawn>& drawn, Object& panel,
               WindowSize window, std::vector<std::string>& faults) {
    Object& object = *text.object;
    const Frame frame = frameOf(object);
    // Placed afresh because the box in the list is already clipped, and a clipped box would not
    // show how far the text spills or is cut off.
    const Box block = text.text->placeIn(frame.local).block;
    const std::string name = describe(object);
    if (!holds(frame.local, block))
        faults.push_back(name + " spills out of its box: " + size(block) + " in " + size(frame.local));
    // Letters of 14 units in a window 720 high come to 14 * 720 / 1080 = 9.3 pixels and are
    // reported as 9 px; at 1080 they pass.
    const float pixels = text.smallest * window.height / kScreenSize.y;
    if (pixels < kReadablePixels)
        faults.push_back(name + " is drawn " + std::to_string(static_cast<int>(pixels)) + " px high");
    if (!holds(reachOf(object), frame.toScreen(block)))
        faults.push_back(name +
                         (inScrollView(object) ? " is out of its scroll view's reach" : " is cut off"));

    // A text gets at most one fault of each of these two kinds, however many things lie over it.
    bool drawnOver = false, runsInto = false;
    for (size_t other = 0; other < drawn.size() && !(drawnOver && runsInto); ++other) {
        const Drawn& them = drawn[other];
        // What the panel drew earlier is skipped: a graphic there lies below this text, and a text
        // there is compared on its own turn. Earlier things outside the panel get no turn, so they
        // are looked at here.
        if (other == index || (other < index && them.object->isWithin(panel))) continue;
        const Box both = text.box.clippedTo(them.box);
        if (!them.text) {
            // The share is taken of the part of the text in sight. A text of 200 by 40 may have up
            // to 800 square units covered.
            if (!drawnOver && other > index && them.opaque && area(both) > kCoveredShare * area(text.box)) {
                faults.push_back(name + " is drawn over by " + them.object->path());
                drawnOver = true;
            }
            continue;
        }
        if (runsInto) continue;
        // Two labels on one line need a gap between them, or they read as one.
        const float gap = std::min(text.smallest, them.smallest) * 0.2f;
        // The height the two have in common; it is negative when one lies wholly above the other.
        const float sideBySide =
            std::min(text.box.max.y, them.box.max.y) - std::max(text.box.min.y, them.box.min.y);
        // Heights of 30 and 40 that share 20 are on one line, as 20 is more than half of 30. Only
        // then is the text widened sideways by the gap; labels on different lines must really
        // overlap.
        const bool oneLine = sideBySide > 0.5f * std::min(text.box.size().y, them.box.size().y);
        const Box near =
            oneLine ? Box{text.box.min - Vec2{gap, 0}, text.box.max + Vec2{gap, 0}}.clippedTo(them.box)
                    : both;
        if (isEmpty(near)) continue;
        // Something between the two in drawing order that covers the place where they meet hides
        // the lower one, so they do not clash.
        const auto hides = [&](const Drawn& between) { return between.hides && holds(between.box, near); };
        // Both ends leave out the texts themselves: for places 3 and 7 this looks at 4, 5 and 6.
        const auto first = drawn.begin() + std::min(index, other) + 1;
        const auto last = drawn.begin() + std::max(index, other);
        if (std::none_of(first, last, hides)) {
            faults.push_back(name + " runs into " + describe(*them.object));
            runsInto = true;
        }
    }
}

void checkControl(Object& object, std::vector<std::string>& faults) {
    // Tested before any scrolling, against everything scrolling can reach. A control beyond that
    // gets this one fault, since pressing it could tell nothing more.
    if (!holds(reachOf(object), screenBox(object))) {
        faults.push_back(object.path() + (inScrollView(object) ? " is out of its scroll view's reach"
                                                               : " is off the screen"));
        return;
    }
    scrollIntoView(object);
    // Read after the scroll, which may have moved the control.
    const Box shown = screenBox(object);
    const Vec2 quarter = shown.size() * 0.25f;
    // The centre and four points a quarter of the way in. On a control 100 wide they lie at 25, 50
    // and 75, so something that only overlaps its rim is not reported. The first blocked point
    // ends the check.
    for (const Vec2 point : {shown.centre(), shown.min + quarter, shown.max - quarter,
                             Vec2{shown.min.x + quarter.x, shown.max.y - quarter.y},
                             Vec2{shown.max.x - quarter.x, shown.min.y + quarter.y}}) {
        if (auto blocked = pressBlocked(object, point)) {
            faults.push_back(*blocked);
            return;
        }
    }
}

// A control that is switched off, takes no pointer or is all but invisible is not one a player
// would try, so nothing is asked of it.
bool pressable(Object& object) {
    const auto* control = object.get<Control>();
    if (!control || !control->running() || !control->interactable) return false;
    const Frame frame = frameOf(object);
    return frame.takesPointer && frame.tint.a > 0.05f;
}

void collectControls(Object& object, std::vector<Object*>& controls) {
    if (!object.activeInHierarchy()) return;
    if (pressable(object)) controls.push_back(&object);
    for (Object* child : object.children()) collectControls(*child, controls);
}

}  // namespace

std::vector<std::string> layoutFaults(Object& panel, WindowSize window) {
    std::vector<std::string> faults;
    // The list covers every canvas, not only the panel's, because something outside the panel can
    // also lie over its texts.
    const std::vector<Drawn> drawn = drawnInOrder();
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].text && drawn[i].object->isWithin(panel) && !parked(*drawn[i].object, panel))
            checkText(drawn[i], i, drawn, panel, window, faults);
    }
    std::vector<Object*> controls;
    collectControls(panel, controls);
    for (Object* control : controls) {
        // Parked controls are left out like parked texts; otherwise each would be reported as off
        // the screen.
        if (!parked(*control, panel)) checkControl(*control, faults);
    }
    return faults;
}

void writeScreenshot(const std::filesystem::path& file, WindowSize window) {
    RenderTarget target(window.width, window.height);
    // The drawing stays in canvas units and is scaled to the target, so a window of 1280 by 720
    // shows it at two thirds.
    target.draw(drawCanvases(), kScreenSize);
    target.pixels().writePng(file);
}
