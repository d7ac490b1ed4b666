#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/time/time.h"

namespace platform {

struct AutomationError : std::runtime_error {
    using runtime_error::runtime_error;
};

// What keeps a player from pressing the object at this point of the screen, or nothing when nothing does:
// the rules of every press a script or a test makes.
std::optional<std::string> pressBlocked(Object& object, Vec2 point);

// Plays the game as a player would, for scripts and tests. Paths start at the top of the scene. Whatever
// a player could not do throws AutomationError, saying why.
class Player {
public:
    static constexpr float kPatience = 30;  // Real seconds.

    explicit Player(Engine& engine) : engine_(engine) {}

    void frames(int count = 1);
    void wait(float seconds, Clock clock);
    void waitUntil(const std::function<bool()>& condition, const std::string& what,
                   float timeout = kPatience);
    void waitUntilActive(const std::string& path, float timeout = kPatience);

    // Each of these is followed by one frame.
    void click(const std::string& path);
    void press(const std::string& path);
    // Moves the pointer onto the object, as a mouse that comes to rest there.
    void hover(const std::string& path);
    void release();
    void drag(const std::string& from, const std::string& to);
    void key(const std::string& name);
    void type(const std::string& text);

    Object& find(const std::string& path) const;
    bool shows(const std::string& path) const;
    // What the object's label, or else the first one below it, shows: without markup.
    std::string label(const std::string& path) const;
    std::string tree(const std::string& path = "") const;
    void screenshot(const std::filesystem::path& file);

private:
    Engine& engine_;
};

}  // namespace platform
