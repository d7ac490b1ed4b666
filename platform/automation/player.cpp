/*
 * Plays the game from outside through pointer, keys and typed text, and reads back what the screen
 * shows. Objects are found by path; for a click, press or hover the centre is worked out and must
 * really belong to the object under the hit test. Input is set first and frames() then lets the
 * engine react, so the effect can be checked when the call returns. A missing object, a blocked
 * press or a vain wait throws AutomationError.
 */
#include "platform/automation/player.h"

#include "platform/base/strings.h"
#include "platform/device/input.h"
#include "platform/device/window.h"
#include "platform/draw/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/world/camera_view.h"

namespace platform {
namespace {

Object& active(Object& object) {
    if (!object.activeInHierarchy()) throw AutomationError(object.path() + " is inactive");
    return object;
}

Vec2 centreOf(Object& object) {
    // Changes made since the last frame may not be laid out yet, and the centre would be out of
    // date.
    layOutCanvases();
    if (const auto* clickable = active(object).get<Clickable>())
        return CameraView::locate(*clickable).value_or(Vec2{-1, -1});
    const Frame frame = frameOf(object);
    return frame.toScreen(frame.local.centre());
}

std::optional<std::string> outOfReach(Object& object, Vec2 point) {
    const Object* hit = hitTest(point);
    if (!hit) return object.path() + " is out of the pointer's reach";
    // A hit on a child counts as well, so a label lying on its button does not block it.
    if (!hit->isWithin(object)) return object.path() + " is covered by " + hit->path();
    return std::nullopt;
}

// Where the pointer reaches the object, as a player's would.
Vec2 reach(Object& object) {
    const Vec2 point = centreOf(object);
    if (auto blocked = outOfReach(object, point)) throw AutomationError(*blocked);
    return point;
}

void pressOn(Object& object) {
    const Vec2 point = centreOf(object);
    if (auto blocked = pressBlocked(object, point)) throw AutomationError(*blocked);
    Pointer::get().moveTo(point);
    Pointer::get().press();
}

// Writes one line per visible object, indented by depth. An inactive child is left out with all
// below it, and line breaks in labels are escaped to keep each object on one line.
void describe(const Object& object, const std::string& indent, std::string& out) {
    for (const Object* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        const auto* label = child->get<Text>();
        out +=
            indent + child->name + (label ? " \"" + replaced(label->shown(), "\n", "\\n") + "\"" : "") + "\n";
        describe(*child, indent + "  ", out);
    }
}

}  // namespace

// Gives the reason as text, or nothing if the press can go ahead. An object without a Control only
// has to be within reach.
std::optional<std::string> pressBlocked(Object& object, Vec2 point) {
    const auto* control = object.get<Control>();
    if (control && !control->interactable) return object.path() + " is not interactable";
    return outOfReach(object, point);
}

void Player::frames(int count) {
    for (; count > 0 && !Window::get().quitting(); --count) engine_.frame();
}

void Player::wait(float seconds, Clock clock) {
    const Time& time = Time::get();
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    const double end = time.now(clock) + seconds - Time::kTolerance;
    for (float stoodStill = 0; time.now(clock) < end && !Window::get().quitting();) {
        frames();
        // Counts real time for which the chosen clock has not moved, and starts again at zero as
        // soon as it does. Without it, waiting on a stopped clock would never end.
        stoodStill = time.delta(clock) > 0 ? 0 : stoodStill + time.delta(Clock::Real);
        if (stoodStill > kPatience) throw AutomationError("the clock stands still: the game is paused");
    }
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what, float timeout) {
    // Measured in real time, so the wait also runs out while the game is paused. The condition is
    // tested before the deadline, so success in the last frame still counts.
    const double end = Time::get().now(Clock::Real) + timeout;
    for (; !condition(); frames()) {
        if (Time::get().now(Clock::Real) > end || Window::get().quitting())
            throw AutomationError("waited in vain for " + what);
    }
}

void Player::waitUntilActive(const std::string& path, float timeout) {
    waitUntil([&] { return shows(path); }, path, timeout);
}

// Press and release fall before the same frames() call, whereas press() runs the engine with the
// button still held.
void Player::click(const std::string& path) {
    pressOn(find(path));
    release();
}

void Player::press(const std::string& path) {
    pressOn(find(path));
    frames();
}

void Player::hover(const std::string& path) {
    Pointer::get().moveTo(reach(find(path)));
    frames();
}

void Player::release() {
    Pointer::get().release();
    frames();
}

void Player::drag(const std::string& from, const std::string& to) {
    // Taken before the press, so a missing or inactive target throws while the button is still up.
    const Vec2 end = centreOf(find(to));
    press(from);
    const Vec2 start = Pointer::get().position();
    // The pointer stops halfway and then at the end, so the game sees movement: from 0 to 100 it
    // visits 50 and 100.
    for (float along : {0.5f, 1.f}) {
        Pointer::get().moveTo(lerp(start, end, along));
        frames();
    }
    release();
}

void Player::key(const std::string& name) {
    const std::string known = Input::keyName(name);
    if (known.empty()) throw AutomationError("there is no key " + name);
    Input::get().press(known);
    frames();
}

void Player::type(const std::string& text) {
    Input::get().type(text);
    frames();
}

Object& Player::find(const std::string& path) const {
    Object* object = Scene::get().find(path);
    if (!object) throw AutomationError("there is no object " + path);
    return *object;
}

// A missing object is simply not shown, unlike in find, which throws. That lets waitUntilActive
// wait for things not yet created.
bool Player::shows(const std::string& path) const {
    const Object* object = Scene::get().find(path);
    return object && object->activeInHierarchy();
}

std::string Player::label(const std::string& path) const {
    layOutCanvases();
    const auto* label = find(path).getInChildren<Text>();
    if (!label) throw AutomationError(path + " has no label");
    // The text may sit on a hidden child of a visible object, so the label's own object is
    // checked.
    active(label->object());
    return label->shown();
}

std::string Player::tree(const std::string& path) const {
    layOutCanvases();
    std::string out;
    describe(find(path), "", out);
    return out;
}

void Player::screenshot(const std::filesystem::path& file) {
    if (!engine_.screenshot().writePng(file)) throw AutomationError("cannot write " + file.string());
}

}  // namespace platform
