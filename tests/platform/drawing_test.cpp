/*
 * Checks what ends up on screen or in the speakers' log by building small scenes from JSON and
 * reading back pixels, counters and states. Scene and canvas positions count upwards from the
 * bottom left on a 1920 by 1080 screen, which a Letterbox fits into whatever size the target has.
 * The animator and sound tests drive the same kind of scene without looking at pixels.
 */
#include <gtest/gtest.h>

#include "platform/device/audio_source.h"
#include "platform/device/window.h"
#include "platform/draw/render_target.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/world/animator.h"
#include "platform/world/camera.h"
#include "tests/support/canvas_scene.h"

using namespace platform;

namespace {

constexpr Color kRed{1, 0, 0};

// At 40 to a character the 27 Chinese characters would take five rows of six, about 200 high in a
// label of 90, so the text has to be fitted. The scan covers a wider area than the label, to catch
// ink that spills over its right or upper edge.
TEST(Drawing, InkOfBothLanguagesLandsInsideTheLabel) {
    for (std::string text : {"Welcome to the tavern, where every hero gets paid just enough",
                             "欢迎来到酒馆，这里的每一位英雄都能拿到刚好够用的报酬。"}) {
        Driver game(canvasOf(R"({"name": "l", "anchor": [0, 0], "at": [20, 20], "size": [240, 90],
                                 "components": {"Text": {"size": 40, "text": ")" +
                             text + R"("}}})"));
        const Texture screen = game.engine().screenshot();
        int inside = 0, outside = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 600; ++x) {
                // The conditional picks which counter to raise, so a lit pixel is counted once,
                // inside or outside.
                if (screen.pixel(x, y).r > 0.2f)
                    ++(x >= 20 && x < 260 && y >= 20 && y < 110 ? inside : outside);
            }
        }
        EXPECT_GT(inside, 1500) << text;
        EXPECT_EQ(outside, 0) << text;
        EXPECT_TRUE(Log::faults().empty());
    }
}

TEST(Drawing, TextIsSetAgainOnlyWhenItChanges) {
    Driver game(canvasOf(R"({"name": "l", "components": {"Text": {"text": "12"}}})"));
    RenderTarget target(640, 360);
    const auto picturesAfterDrawing = [&] {
        target.draw(drawCanvases(), kScreenSize);
        return target.picturesMade();
    };
    EXPECT_EQ(picturesAfterDrawing(), 1);
    // Moving and fading are applied when the finished picture is drawn, so the count stays at 1.
    // Changing the string needs a new picture and makes it 2.
    game.find("ui/l").rect.position.x += 50;
    game.get<Text>("ui/l").color.a = 0.5f;
    EXPECT_EQ(picturesAfterDrawing(), 1);
    game.get<Text>("ui/l").text = "13";
    EXPECT_EQ(picturesAfterDrawing(), 2);
}

TEST(Drawing, FillsLooksAndMissingSprites) {
    // The two probes lie 30 to either side of the centre and 20 above it. Half a fill covers the
    // left side, while a radial quarter covers the upper right. A missing sprite still gives a
    // plain coloured box, and a Look of weight 0.75 leaves a quarter of the red.
    const std::tuple<std::string, float, float> cases[] = {
        // How red it is up to the right of the centre, and up to the left.
        {R"("Image": {"color": "red", "fillAmount": 0.5})", 0, 1},
        {R"("Image": {"color": "red", "fillAmount": 0.25, "fill": "radial"})", 1, 0},
        {R"("Image": {"color": "red", "sprite": "ui/none"})", 1, 1},
        {R"("Image": {"color": "red"}, "CanvasGroup": {"alpha": 0.5})", 0.5f, 0.5f},
        {R"("Image": {"color": "red"}, "Look": {"weight": 0.75})", 0.25f, 0.25f},
    };
    for (const auto& [components, right, left] : cases) {
        Driver game(canvasOf(R"({"name": "i", "components": {)" + components + "}}"));
        const Texture screen = game.engine().screenshot();
        EXPECT_NEAR(screen.pixel(990, 560).r, right, 0.02) << components;
        EXPECT_NEAR(screen.pixel(930, 560).r, left, 0.02) << components;
    }
}

TEST(Drawing, AWideTargetGetsBarsAtTheSides) {
    Driver game(canvasOf(R"({"name": "i", "stretch": true, "components": {"Image": {"color": "red"}}})"));
    // At 90 high the 16:9 picture is 160 wide, which leaves (200 - 160) / 2 = 20 black columns at
    // each side: 19 is the last of them and 20 the first of the picture. Window pixels count
    // downwards, so {20, 90} is the picture's lower left corner.
    RenderTarget target(200, 90);
    target.draw(drawCanvases(), kScreenSize);
    EXPECT_EQ(target.pixels().pixel(19, 45), kBlack);
    EXPECT_EQ(target.pixels().pixel(20, 45), kRed);
    EXPECT_EQ(Letterbox(kScreenSize, {200, 90}).fromPixels({20, 90}), Vec2{});
}

// The window's own size, whatever size full screen was asked for: the picture's corners, and its centre.
TEST(Drawing, ThePointerGoesByTheSizeTheWindowHas) {
    Driver game;
    Window& window = Window::get();
    window.setFullScreen(true);
    const struct {
        int width, height;
        Vec2 topLeft, bottomRight;
    } cases[] = {
        {1280, 720, {0, 0}, {1280, 720}},
        {1920, 1080, {0, 0}, {1920, 1080}},
        {1000, 1000, {0, 218.75f}, {1000, 781.25f}},
        {2560, 1080, {320, 0}, {2240, 1080}},
    };
    for (const auto& [width, height, topLeft, bottomRight] : cases) {
        window.move(0, 0, width, height);
        // The view is taken after the move, once per row, so it reflects the size just set.
        const auto miss = [view = window.view()](Vec2 pixel, Vec2 expected) {
            return (view.fromPixels(pixel) - expected).length();
        };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_NEAR(miss(topLeft, {0, 1080}), 0, 0.01) << size;
        EXPECT_NEAR(miss(bottomRight, {1920, 0}), 0, 0.01) << size;
        EXPECT_NEAR(miss({width / 2.f, height / 2.f}, {960, 540}), 0, 0.01) << size;
    }
}

// The camera looks straight down from 20, and with 90 degrees it sees 20 to each side. The rug at
// 10 lies halfway to the edge: 540 / 2 = 270 from the screen's centre, or pixel 75 of 100. The
// mirrored pixel must stay black, which would catch a picture drawn upside down.
TEST(Drawing, ACameraProjectsAndRendersTheWorld) {
    Driver game(Driver::sceneOf(R"(
        {"name": "eye", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {"fieldOfView": 90}}},
        {"name": "rug", "position": [10, 0, 10], "components": {"Material": {"colors": [["_Color", "red"]]},
                                                                "Shape": {"parts": [{"size": [4, 4]}]}}})"));
    const Camera& camera = game.get<Camera>("eye");
    EXPECT_NEAR((camera.worldToScreen({10, 0, 10}) - Vec3{960 + 270, 540 + 270, 20}).length(), 0, 0.01);
    RenderTarget target(100, 100);
    camera.render(target);
    EXPECT_EQ(target.pixels().pixel(75, 75), kRed);
    EXPECT_EQ(target.pixels().pixel(75, 25), kBlack);
}

TEST(Animator, FollowsItsParametersOnItsOwnClock) {
    Driver game(Driver::sceneOf(
        R"({"name": "a", "components": {"Animator": {"controller": "moves"}}})",
        {{"moves.json",
          R"([{"name": "wave", "when": "wave"}, {"name": "walk", "when": "go"}, {"name": "idle"}])"}}));
    Animator& animator = game.get<Animator>("a");
    animator.setBool("go", true);
    // Both conditions hold now, and the state listed first wins.
    animator.setTrigger("wave");
    game.frames(30);
    EXPECT_EQ(animator.state(), "wave");
    // After 30 frames the wave is half done, and a scale of 0 holds it there for 60 more. On
    // unscaled time another 40 frames carry it past its end; the trigger is spent but "go" still
    // holds, so walk follows.
    Time::get().scale = 0;
    game.frames(60);
    EXPECT_NEAR(animator.normalizedTime(), 0.5, 0.01);
    animator.unscaled = true;
    game.frames(40);
    EXPECT_EQ(animator.state(), "walk");
}

TEST(Sound, AMissingClipIsReportedOnce) {
    Driver game(Driver::sceneOf(R"({"name": "a", "components": {"AudioSource": {"clip": "audio/none"}}})"));
    game.get<AudioSource>("a").play();
    // Naming the clip in the scene and playing it must add up to a single report.
    EXPECT_EQ(game.logged("missing resource audio/none"), 1);
}

}  // namespace
