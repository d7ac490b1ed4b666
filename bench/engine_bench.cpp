/*
 * Measures frames of the bare engine in two settings: a scene of 5000 objects, some of them
 * moving, and a canvas of 500 controls drawn to a 1920 by 1080 target. Each scene is built once
 * before the timed loop, so only the frames, the drawing and the small change to the canvas are
 * timed.
 */
#include <benchmark/benchmark.h>

#include "platform/draw/render_target.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "tests/support/driver.h"

using namespace platform;

namespace {

struct Spinner : Behaviour {
    void onUpdate() override { object().rotation.y += Time::get().delta(Clock::Engine); }
};

void SceneFrame(benchmark::State& state) {
    Driver game;
    Object* group = nullptr;
    for (int i = 0; i < 5000; ++i) {
        // Every fiftieth object opens a new group under the root and the next 49 become its
        // children, which makes 100 groups. Index 0 opens one, so group is set before it is first
        // used.
        Object& object =
            i % 50 == 0 ? *(group = &game.root().createChild("group")) : group->createChild("object");
        if (i % 10 == 0) object.add<Spinner>();
        // One object in 25 gets a tween, 200 in all; endless loops keep them running however long
        // the benchmark lasts.
        if (i % 25 == 0) tween::move(object, {1, 2, 3}, 1).loops(kForever, LoopMode::Yoyo);
    }
    for (auto _ : state) game.frames();
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

// 500 controls, 200 of them labels, that fill the screen.
void CanvasFrame(benchmark::State& state, bool changing) {
    Driver game;
    Object& canvas = game.root().createChild("ui");
    canvas.add<Canvas>();
    for (int i = 0; i < 500; ++i) {
        Object& control = canvas.createChild("control");
        control.rect.size = {92, 40};
        // Lays out 20 columns and 25 rows around the centre. Control 45 is in column 5 and row 2,
        // at x = 480 - 912 = -432 and y = 86 - 516 = -430.
        control.rect.position = {i % 20 * 96.f - 912, i / 20 * 43.f - 516};
        if (i % 5 < 2) {
            Text& label = control.add<Text>();
            label.size = 22;
            label.text = (i % 2 ? "Ale " : "麦酒") + std::to_string(i);
        } else {
            Image& panel = control.add<Image>();
            panel.color = Color::hsv(i / 500.f, 0.3f, 0.5f);
            panel.radius = 6;
        }
    }
    RenderTarget target(1920, 1080);
    for (auto _ : state) {
        // Applying 1 - x twice gives x again, so the control moves in every frame but never drifts
        // away.
        if (changing) canvas.child(0)->position.x = 1 - canvas.child(0)->position.x;
        game.frames();
        target.draw(drawCanvases(), kScreenSize);
    }
}
BENCHMARK_CAPTURE(CanvasFrame, redrawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CanvasFrame, unchanged, false)->Unit(benchmark::kMillisecond);

}  // namespace
