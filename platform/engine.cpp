/*
 * Builds the services, drives them through each frame in a fixed order, and draws the canvases
 * off-screen on request. A frame takes its time from the window, delivers login answers, runs the
 * fixed steps that are due and then the scene's updates, and presents last. The order within a
 * frame decides which service sees whose changes in the same frame.
 */
#include "platform/engine.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/data/resources.h"
#include "platform/data/save_store.h"
#include "platform/desktop_window.h"
#include "platform/device/input.h"
#include "platform/device/sound.h"
#include "platform/device/window.h"
#include "platform/draw/render_target.h"
#include "platform/login/login_sdk.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace platform {

// The scene comes last, so that it goes first while everything it uses still stands.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : resources(options.dataFolder),
          saves(options.userFolder),
          window(options.headless ? std::make_unique<Window>(options.frameTime)
                                  : openDesktopWindow(options.title)),
          sound(!options.headless) {}

    // Built in the order of these lines, whatever the order in the constructor's list.
    Resources resources;
    SaveStore saves;
    Font font{Font::systemFiles()};
    Input input;
    Pointer pointer;
    std::unique_ptr<Window> window;
    Sound sound;
    LoginSdk login;
    Time time;
    Tweens tweens;
    SequenceRunner sequences;
    Scene scene;
};

Engine::Engine(const EngineOptions& options) {
    Log::reset(options.printLog);
    if (!options.headless) {
        std::error_code reportedByTheLog;
        // With an error code to fill, this call reports failure there instead of throwing.
        std::filesystem::create_directories(options.userFolder, reportedByTheLog);
        Log::copyToFile(options.userFolder / "log.txt");
    }
    // Before the services, so that a number drawn while they are built depends on the seed too.
    Random::seed(options.seed);
    services_ = std::make_unique<Services>(options);
}

// Defined here because deleting Services needs its full type, which the header lacks.
Engine::~Engine() = default;

void Engine::frame() {
    Services& s = *services_;
    s.time.beginFrame(s.window->beginFrame());
    s.login.update();
    while (s.time.nextFixedStep()) s.scene.fixedUpdate();
    s.scene.update();
    s.sequences.update();
    s.tweens.update();
    // After sequences and tweens, so that late updates see where those have left things.
    s.scene.lateUpdate();
    s.input.endFrame();
    s.scene.endFrame();
    s.window->present();
}

Texture Engine::screenshot() {
    RenderTarget target(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
    target.draw(drawCanvases(), kScreenSize);
    return target.pixels();
}

}  // namespace platform
