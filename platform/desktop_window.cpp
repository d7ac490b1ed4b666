#include "platform/desktop_window.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/device/input.h"
#include "platform/device/window.h"
#include "platform/display_size.h"
#include "platform/draw/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
// How long a window manager may take to answer a request for full screen.
constexpr auto kFullScreenAnswer = std::chrono::milliseconds(500);

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
        // Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
        if (SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_getenv("SDL_VIDEODRIVER"))
            fail("no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    [[noreturn]] static void fail(const std::string& reason) {
        throw std::runtime_error("cannot open a window (" + reason + "); --headless runs without one");
    }
};

SdlRenderer createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) Video::fail(SDL_GetError());
    return SdlRenderer(renderer);
}

class DesktopWindow : public Window {
public:
    explicit DesktopWindow(const std::string& title)
        : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   WindowRect{}.width(), WindowRect{}.height(),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
          painter_(createRenderer(window_.get())) {
        SDL_SetWindowMinimumSize(window_.get(), 480, 270);
        SDL_StopTextInput();
    }

    WindowRect rect() const override {
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window_.get(), &x, &y);
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {x, y, x + width, y + height};
    }

    void move(int x, int y, int width, int height) override {
        // The desktop decides these sizes, and a tiling window manager may refuse ours: ask once, not every
        // frame.
        const WindowRect now = rect(), wanted{x, y, x + width, y + height};
        if (hasFlag(SDL_WINDOW_MAXIMIZED) || fullScreen() ||
            (wanted == asked_ && Stopwatch::now() < askAgainAt_))
            return;
        asked_ = wanted;
        askAgainAt_ = Stopwatch::now() + std::chrono::seconds(1);
        if (x != now.left || y != now.top) SDL_SetWindowPosition(window_.get(), x, y);
        SDL_SetWindowSize(window_.get(), width, height);
    }

    bool fullScreen() const override { return hasFlag(SDL_WINDOW_FULLSCREEN) || covering_; }
    void setFullScreen(bool on) override {
        if (on == fullScreen()) return;
        if (covering_) return uncover();
        if (on) {
            windowed_ = rect();
            answerDue_ = Stopwatch::now() + kFullScreenAnswer;
        }
        SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    // Full screen always has the desktop's resolution; the size chosen there is the one the window returns
    // to.
    void setResolution(int width, int height, bool full) override {
        setFullScreen(false);
        SDL_RestoreWindow(window_.get());
        SDL_SetWindowSize(window_.get(), width, height);
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        setFullScreen(full);
    }

    void setVsync(bool on) override { SDL_RenderSetVSync(painter_.renderer(), on); }

    std::string clipboard() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void beginTextInput(const Box& field) override {
        const Vec2 corner = view().toPixels({field.min.x, field.max.y}), size = field.size() * view().scale;
        const SDL_Rect area{int(corner.x), int(corner.y), int(size.x), int(size.y)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }
    void endTextInput() override {
        SDL_StopTextInput();
        Input::get().composition.clear();
    }

    float beginFrame() override {
        if (targetFrameRate > 0)
            std::this_thread::sleep_until(frameBegan_ +
                                          std::chrono::microseconds(1'000'000 / targetFrameRate));
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (answerDue_) awaitFullScreen();
        const auto previous = std::exchange(frameBegan_, Stopwatch::now());
        return std::min(std::chrono::duration<float>(frameBegan_ - previous).count(), kLongestFrame);
    }

    void present() override {
        DrawList list = drawCanvases();
        if (shown_ == list) return;
        painter_.paint(list, kScreenSize);
        SDL_RenderPresent(painter_.renderer());
        shown_ = std::move(list);
    }

private:
    bool hasFlag(Uint32 flags) const { return SDL_GetWindowFlags(window_.get()) & flags; }

    // SDL counts the window at the display's size as soon as it asks for full screen. Without a window
    // manager nobody answers, the window keeps its size, and the picture and the pointer would go by the
    // wrong one: the window is then made to cover the display by hand, which needs no window manager.
    void awaitFullScreen() {
        const std::optional<SDL_Point> real = sizeOnDisplay(window_.get());
        const bool answered = !real || (real->x == rect().width() && real->y == rect().height());
        if (!hasFlag(SDL_WINDOW_FULLSCREEN) || answered) return answerDue_.reset();
        if (Stopwatch::now() < *answerDue_) return;
        answerDue_.reset();
        SDL_Rect display{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) != 0) return;
        SDL_SetWindowFullscreen(window_.get(), 0);
        SDL_SetWindowBordered(window_.get(), SDL_FALSE);
        SDL_SetWindowPosition(window_.get(), display.x, display.y);
        SDL_SetWindowSize(window_.get(), display.w, display.h);
        covering_ = true;
    }
    void uncover() {
        covering_ = false;
        SDL_SetWindowBordered(window_.get(), SDL_TRUE);
        SDL_SetWindowSize(window_.get(), windowed_.width(), windowed_.height());
        SDL_SetWindowPosition(window_.get(), windowed_.left, windowed_.top);
    }

    void pointAt(int x, int y) const { Pointer::get().moveTo(view().fromPixels({float(x), float(y)})); }

    // SDL reports touches as the mouse too.
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return requestClose();
            case SDL_WINDOWEVENT:
                return shown_.reset();
            case SDL_MOUSEMOTION:
                return pointAt(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                pointAt(event.button.x, event.button.y);
                return event.button.state == SDL_PRESSED ? Pointer::get().press() : Pointer::get().release();
            case SDL_MOUSEWHEEL:
                return Pointer::get().scroll({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_TEXTEDITING:
                Input::get().composition = event.edit.text;
                return;
            case SDL_TEXTINPUT:
                Input::get().composition.clear();
                return Input::get().type(event.text.text);
            case SDL_KEYDOWN:
                return handleKey(event.key);
            case SDL_KEYUP:
                return Input::get().letGo(SDL_GetKeyName(event.key.keysym.sym));
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        const bool alt = event.keysym.mod & KMOD_ALT;
        if (key == SDLK_F11 || (key == SDLK_RETURN && alt)) {
            if (!event.repeat) setFullScreen(!fullScreen());
        } else if (key == SDLK_F4 && alt) {
            // Without a window manager nobody else turns it into a close.
            if (!event.repeat) requestClose();
        } else if (Input::get().composition.empty()) {
            Input::get().press(SDL_GetKeyName(key), event.repeat);
        }
    }

    Video video_;
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    Painter painter_;
    std::optional<DrawList> shown_;
    WindowRect asked_, windowed_;
    Stopwatch::time_point frameBegan_ = Stopwatch::now(), askAgainAt_;
    std::optional<Stopwatch::time_point> answerDue_;
    bool covering_ = false;  // Full screen made by hand.
};

}  // namespace

std::unique_ptr<Window> openDesktopWindow(const std::string& title) {
    return std::make_unique<DesktopWindow>(title);
}

}  // namespace platform
