/*
 * Builds canvases from JSON, moves a pointer or runs script commands over them, and checks which
 * control is hit, what listeners hear and where layout puts things. Screen boxes grow upwards, so
 * a control's top is its max.y, and distances from the top are subtracted from that. Controls
 * given no place sit at the centre of the screen and those given no size measure 100 by 100, which
 * many of the expected numbers build on.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/support/canvas_scene.h"

using namespace platform;

namespace {

const Vec2 kCentre = kScreenSize * 0.5f;

// An empty name stands for no hit, where hitTest gives null.
std::string hitName(Vec2 point) { return hitTest(point) ? hitTest(point)->name : ""; }

Box screenBox(Object& control) {
    // Brings the frames up to date first, so that a change made just before the call is measured.
    layOutCanvases();
    return frameOf(control).toScreen(frameOf(control).local);
}

TEST(Ui, TheTopmostActiveControlThatTakesThePointerIsHit) {
    Driver game(canvasOf(R"(
        {"name": "low", "components": {"Button": {}}},
        {"name": "group", "components": {"CanvasGroup": {}}, "children": [{"name": "high", "at": [40, 0], "components": {"Image": {}}},
            {"name": "far", "at": [400, 0], "components": {"Image": {}}}]},
        {"name": "label", "stretch": true, "components": {"Text": {"text": "lets it through"}}},
        {"name": "blocker", "stretch": true, "active": false, "components": {"Image": {"color": "clear"}}})"));
    // high covers low from 10 left of the centre onwards, so a point 30 to the left reaches low
    // only. The label on top takes no pointer, and the blocker is still inactive.
    EXPECT_EQ(hitName(kCentre), "high");
    EXPECT_EQ(hitName(kCentre - Vec2{30, 0}), "low");
    EXPECT_EQ(hitName({5, 5}), "");
    EXPECT_EQ(hitName(kCentre + Vec2{400, 0}), "far");  // Outside its parent's rect.

    // Holds for everything in the group, far included.
    game.get<CanvasGroup>("ui/group").takesPointer = false;
    EXPECT_EQ(hitName(kCentre), "low");
    EXPECT_EQ(hitName(kCentre + Vec2{400, 0}), "");
    // Its clear color makes no difference: the blocker takes the pointer once it is active.
    game.find("ui/blocker").setActive(true);
    EXPECT_EQ(hitName(kCentre), "blocker");
    // Later siblings lie on top, so this brings low in front of the blocker.
    game.find("ui/low").setLastSibling();
    EXPECT_EQ(hitName(kCentre), "low");
    game.find("ui").setActive(false);
    EXPECT_EQ(hitName(kCentre), "");
}

TEST(Ui, AClickNeedsPressAndReleaseOnTheSameButton) {
    Driver game(canvasOf(R"({"name": "b", "components": {"Button": {}}, "children": [
        {"name": "icon", "size": [20, 20], "components": {"Image": {}}}]})"));
    Button& button = game.get<Button>("ui/b");
    int clicks = 0;
    const auto listener = button.onClick.add([&] { ++clicks; });
    // 40 to the right is still on the button, whose half width is 50; 400 is off it, so the total
    // stays at 1.
    for (const auto& [releasedAt, total] : {std::pair(Vec2{40, 0}, 1), {Vec2{400, 0}, 1}}) {
        // Lands on the icon, a child without a Button, and still counts for the button above it.
        game.press("ui/b/icon");
        Pointer::get().moveTo(kCentre + releasedAt);
        game.release();
        EXPECT_EQ(clicks, total);
    }
    // Of these three calls only the first counts: the second meets a button that is not
    // interactable, and the third has no listener left.
    button.click();
    button.interactable = false;
    button.click();
    button.interactable = true;
    button.onClick.remove(listener);
    button.click();
    EXPECT_EQ(clicks, 2);
}

TEST(Ui, ADraggedCardIsDroppedOnWhatLiesBeneathIt) {
    struct Witness : Behaviour {
        std::string seen;
        bool onBeginDrag(const PointerEvent&) override { return true; }
        // Keeps the card under the pointer, so bin is found only if the search for a target passes
        // over the dragged object.
        void onDrag(const PointerEvent& event) override { object().rect.position = event.position - kCentre; }
        void onEndDrag(const PointerEvent&) override { seen += "end "; }
        void onPointerEnter(const PointerEvent& event) override { seen += event.dragged ? "hover " : ""; }
        // Notes the click and returns true. A drag ends without one, so the word shows up in
        // neither result.
        bool onPointerClick(const PointerEvent&) override { return !(seen += "click ").empty(); }
        bool onDrop(const PointerEvent& event) override {
            return !(seen += "got " + event.dragged->name).empty();
        }
    };
    Driver game(canvasOf(
        R"({"name": "bin", "at": [500, 0], "components": {"Image": {}}}, {"name": "card", "components": {"Image": {}}})"));
    const Witness &bin = game.find("ui/bin").add<Witness>(), &card = game.find("ui/card").add<Witness>();
    game.script("drag ui/card ui/bin");
    EXPECT_EQ(bin.seen, "hover got card");
    EXPECT_EQ(card.seen, "end ");
}

TEST(Ui, LayoutGroupsPlaceActiveChildrenAndFittersWrapThem) {
    // Padding runs left, top, right, bottom. Three active children in a row take 3 * 100 + 2 * 5 =
    // 310, plus 10 + 30 of padding. In a grid of 2 columns the third starts the second row, 60 + 7
    // further down. The inactive x takes no room, and the pivot of c must not shift its box.
    const std::tuple<std::string, std::string, Vec2, Vec2> cases[] = {
        // The third active child's corner, from the group's top left; the fitted size.
        {"HorizontalLayout", "", {10 + 2 * 105, 20}, {40 + 310, 60 + 100}},
        {"VerticalLayout", "", {10, 20 + 2 * 107}, {40 + 100, 60 + 314}},
        {"GridLayout", R"(, "cell": [50, 60], "columns": 2)", {10, 20 + 67}, {40 + 105, 60 + 127}},
    };
    for (const auto& [type, more, corner, size] : cases) {
        Driver game(canvasOf(R"({"name": "g", "components": {")" + type +
                             R"(": {"padding": [10, 20, 30, 40], "spacing": [5, 7])" + more +
                             R"(}, "SizeFitter": {"horizontal": true}},
            "children": [{"name": "a"}, {"name": "x", "active": false}, {"name": "b"}, {"name": "c", "pivot": [1, 0]}]})"));
        const Box group = screenBox(game.find("ui/g")), child = screenBox(game.find("ui/g/c"));
        EXPECT_EQ(group.size(), size) << type;
        EXPECT_EQ((Vec2{child.min.x - group.min.x, group.max.y - child.max.y}), corner) << type;
    }
}

// Each step is read back in the same frame, with nothing else to lay out in between.
TEST(Ui, LayoutFollowsEveryChangeMadeSinceItsLastTurn) {
    Driver game(canvasOf(R"({"name": "g", "components": {"VerticalLayout": {"spacing": [0, 10]}}, "children": [
        {"name": "a", "size": [100, 50]},
        {"name": "words", "size": [400, 10], "components": {"Text": {"text": "one line", "size": 20}, "SizeFitter": {}}},
        {"name": "b", "size": [100, 50]}]})"));
    Object &a = game.find("ui/g/a"), &words = game.find("ui/g/words"), &b = game.find("ui/g/b");
    // Taken before any step changes the text, for the comparison at the end.
    const float oneLine = screenBox(words).size().y;
    // The steps build on one another: the spacing of 30 still holds when words is shown again.
    // Each names the object directly above b and the gap between them. A position set by hand is
    // overruled by the layout.
    const std::tuple<const char*, std::function<void()>, Object*, float> steps[] = {
        {"as built", [] {}, &words, 10},
        {"retexted", [&] { words.require<Text>().text = "one\ntwo\nthree"; }, &words, 10},
        {"resized above", [&] { a.rect.size.y = 80; }, &words, 10},
        {"hidden above", [&] { words.setActive(false); }, &a, 10},
        {"moved by hand", [&] { b.rect.position = {500, 500}; }, &a, 10},
        {"spaced anew", [&] { game.get<VerticalLayout>("ui/g").spacing = {0, 30}; }, &a, 30},
        {"shown again", [&] { words.setActive(true); }, &words, 30},
    };
    for (const auto& [what, change, above, spacing] : steps) {
        change();
        EXPECT_EQ(screenBox(b).max.y, screenBox(*above).min.y - spacing) << what;
        // The layout places a but leaves its height alone.
        EXPECT_EQ(screenBox(a).size().y, a.rect.size.y) << what;
    }
    EXPECT_GT(screenBox(words).size().y, 2 * oneLine);
}

TEST(Ui, AFlowLayoutFillsRowsAndCentresEachChildInItsCell) {
    Driver game(canvasOf(R"({"name": "g", "size": [300, 10], "components": {
        "FlowLayout": {"cell": [100, 50], "spacing": [10, 20]}, "SizeFitter": {}}, "children": [
        {"name": "a", "size": [100, 50]}, {"name": "small", "size": [60, 30]}, {"name": "wide", "size": [250, 40]},
        {"name": "c", "size": [100, 50]}, {"name": "d", "size": [100, 50]}, {"name": "e", "size": [100, 50]}]})"));
    const Box group = screenBox(game.find("ui/g"));
    const auto corner = [&](const char* name) {
        const Box child = screenBox(game.find(std::string("ui/g/") + name));
        return Vec2{child.min.x - group.min.x, group.max.y - child.max.y};
    };
    // The second cell starts at 110, and small is centred in its 100 by 50: (100 - 60) / 2 = 20
    // across and (50 - 30) / 2 = 10 down.
    EXPECT_EQ(corner("small"), (Vec2{110 + 20, 10}));
    // Too broad for a cell, wide takes its own 250 by 40 and has a row to itself. The next row
    // starts at 70 + 40 + 20 = 130.
    EXPECT_EQ(corner("wide"), (Vec2{0, 70}));
    EXPECT_EQ(corner("d"), (Vec2{110, 130}));
    // A third cell would reach 320, past the width of 300, so e opens a row at 130 + 50 + 20 =
    // 200. Its 50 bring the fitted height to 250.
    EXPECT_EQ(corner("e"), (Vec2{0, 200}));
    EXPECT_EQ(group.size(), (Vec2{300, 250}));
}

TEST(Ui, AScrollViewClipsItsContentAndStopsAtTheEnds) {
    Driver game(canvasOf(R"({"name": "s", "components": {"ScrollView": {"content": "view"}}, "children": [
        {"name": "view", "anchor": [0, 1], "components": {"VerticalLayout": {}, "SizeFitter": {}}, "children": [
            {"name": "first", "components": {"Image": {"color": "red"}}},
            {"name": "last", "components": {"Image": {"color": "blue"}}}]}]})"));
    ScrollView& scroll = game.get<ScrollView>("ui/s");
    // The view shows 100 of the 200 units of content, starting at the top. last lies below the
    // edge, where it can't be hit.
    EXPECT_EQ(hitName(kCentre), "first");
    EXPECT_EQ(hitName(kCentre - Vec2{0, 100}), "");
    EXPECT_EQ(game.engine().screenshot().pixel(960, 440), kBlack);

    Pointer::get().moveTo(kCentre);
    Pointer::get().scroll({0, -10});
    // 0 is the bottom end and 1 the top; scrolling stops there.
    EXPECT_EQ(scroll.normalizedPosition().y, 0);
    EXPECT_EQ(hitName(kCentre), "last");

    Pointer::get().press();
    // The content follows the pointer: 25 of the 100 units that can scroll make 0.25.
    Pointer::get().moveTo(kCentre - Vec2{0, 25});
    EXPECT_EQ(scroll.normalizedPosition().y, 0.25f);
    scroll.setNormalizedPosition({0, 1});
    EXPECT_EQ(hitName(kCentre), "first");
}

TEST(Ui, AScrollViewWithMoreThanItShowsDrawsABarOverItsContent) {
    const Color kRed{1, 0, 0, 1};
    // At 100 the content just fits and needs no bar; at 400 it does not fit.
    for (const auto& [height, bar] : {std::pair{100, false}, {400, true}}) {
        Driver game(canvasOf(R"({"name": "s", "components": {"ScrollView": {"content": "view"}}, "children": [
            {"name": "view", "anchor": [0, 1], "size": [100, )" +
                             std::to_string(height) + R"(],
             "components": {"Image": {"color": "red"}}}]})"));
        const Texture screen = game.engine().screenshot();
        // The view spans 910 to 1010 across and 490 to 590 down; the bar runs down its right edge.
        EXPECT_EQ(screen.pixel(1002, 500) != kRed, bar) << height;
        EXPECT_EQ(screen.pixel(960, 540), kRed) << height;
    }
}

TEST(Ui, AScrollViewCanLetThePointerThroughWhereItsContentLeavesItEmpty) {
    for (const bool takes : {true, false}) {
        Driver game(canvasOf(R"({"name": "behind", "stretch": true, "components": {"Image": {}}},
            {"name": "s", "components": {"ScrollView": {"content": "view", "takesPointer": )" +
                             std::string(takes ? "true" : "false") + R"(}}, "children": [
                {"name": "view", "anchor": [0, 1], "size": [100, 40], "components": {"Image": {}}}]})"));
        // The content fills only the top 40 of the view, so this point is on it in both cases and
        // the next one on the empty part.
        EXPECT_EQ(hitName(kCentre + Vec2{0, 30}), "view");
        EXPECT_EQ(hitName(kCentre - Vec2{0, 30}), takes ? "s" : "behind");
    }
}

TEST(Ui, AnInputFieldEditsWholeCharacters) {
    Driver game(canvasOf(R"({"name": "f", "components": {"InputField": {"maxLength": 4}},
                             "children": [{"name": "Text", "components": {"Text": {}}}]},
                            {"name": "other", "at": [300, 0], "components": {"Button": {}}})"));
    std::vector<std::string> ended;
    game.get<InputField>("ui/f").onEndEdit.add([&](const std::string& text) { ended.push_back(text); });
    // The limit of 4 counts characters, not bytes. From 老a酒馆, Left and Backspace remove 酒, 茶 takes
    // its place, Backspace at the start does nothing and Delete removes 老. Typing has no effect
    // before the first click or after Enter.
    game.script(R"(type ignored
        click ui/f
        type 老a酒馆多余
        expect ui/f 老a酒馆
        key Left
        key Backspace
        type 茶
        key Home
        key Backspace
        key Delete
        key Enter
        type ignored
        click ui/f
        type !
        click ui/other)");
    // Enter ends the first edit and a click elsewhere the second, which began with the caret at
    // the end of the text.
    EXPECT_EQ(ended, (std::vector<std::string>{"a茶馆", "a茶馆!"}));
}

TEST(Ui, TogglesSlidersAndDropdownsFollowThePointer) {
    Driver game(canvasOf(R"(
        {"name": "g", "components": {"ToggleGroup": {}}, "children": [
            {"name": "a", "at": [-400, 0], "components": {"Toggle": {"on": true}}},
            {"name": "b", "at": [-200, 0], "components": {"Toggle": {}}}]},
        {"name": "s", "components": {"Slider": {}}},
        {"name": "r", "at": [0, -200], "components": {"Slider": {"low": 0, "high": 2}}},
        {"name": "d", "at": [300, 0], "components": {"Dropdown": {"options": ["x", "y"]}},
         "children": [{"name": "Text", "components": {"Text": {}}}]})"));
    // The second click does not turn b off: in a group the chosen toggle stays on.
    game.script("click ui/g/b\nclick ui/g/b");
    EXPECT_TRUE(game.get<Toggle>("ui/g/b").on() && !game.get<Toggle>("ui/g/a").on());

    // A click takes the value from the place hit: the middle gives 0.5, or 1 on the slider that
    // runs from 0 to 2.
    game.click("ui/s");
    EXPECT_EQ(game.get<Slider>("ui/s").value(), 0.5f);
    // d lies beyond the end of the slider, so the value stops at 1.
    game.drag("ui/s", "ui/d");
    EXPECT_EQ(game.get<Slider>("ui/s").value(), 1);
    // A slider with a range of its own.
    game.click("ui/r");
    EXPECT_EQ(game.get<Slider>("ui/r").value(), 1);
    game.get<Slider>("ui/r").set(5);
    EXPECT_EQ(game.get<Slider>("ui/r").value(), 2);

    std::vector<int> chosen;
    game.get<Dropdown>("ui/d").onChange.add([&](int index) { chosen.push_back(index); });
    // The list is there as ui/options while open. Choosing y again changes nothing and so is not
    // announced, but it still closes the list.
    game.script("click ui/d\nclick ui/options/1\nexpect ui/d y\nclick ui/d\nclick ui/options/1");
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_FALSE(game.shows("ui/options"));
}

}  // namespace
