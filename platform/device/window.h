#pragma once

#include <functional>
#include <string>

#include "platform/base/service.h"
#include "platform/draw/draw_list.h"

namespace platform {

// In desktop pixels.
struct WindowRect {
    int left = 0, top = 0, right = 1280, bottom = 720;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const WindowRect&) const = default;
};

// The game's window. This base is the headless one, which only remembers what it is told.
class Window : public Service<Window> {
public:
    int qualityLevel = 3;
    int targetFrameRate = 60;  // 0 for no limit.

    explicit Window(float frameTime = 0) : frameTime_(frameTime) {}
    virtual ~Window() = default;

    virtual WindowRect rect() const { return rect_; }
    virtual void move(int x, int y, int width, int height) { rect_ = {x, y, x + width, y + height}; }
    virtual bool fullScreen() const { return fullScreen_; }
    virtual void setFullScreen(bool on) { fullScreen_ = on; }
    virtual void setResolution(int width, int height, bool fullScreen);
    virtual void setVsync(bool) {}
    // Where the picture lands in the window as it stands; the pointer goes by it too.
    Letterbox view() const { return {kScreenSize, {float(rect().width()), float(rect().height())}}; }

    virtual std::string clipboard() const { return clipboard_; }
    virtual void setClipboard(const std::string& text) { clipboard_ = text; }
    // `field` tells an input method where to put its candidates.
    virtual void beginTextInput(const Box& /*field*/) {}
    virtual void endTextInput() {}

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    // The close button, Alt+F4 or the system's quit. `mayClose` is asked first, unless `closesAtOnce`: false
    // keeps the window open, and whoever said so quits later or not at all.
    void requestClose() {
        if (closesAtOnce || !mayClose || mayClose()) quit();
    }
    std::function<bool()> mayClose;
    bool closesAtOnce = false;

    // Takes in the player's input and returns how long the coming frame is, in real seconds.
    virtual float beginFrame() { return frameTime_; }
    virtual void present() {}

private:
    float frameTime_;
    WindowRect rect_;
    std::string clipboard_;
    bool fullScreen_ = false, quitting_ = false;
};

}  // namespace platform
