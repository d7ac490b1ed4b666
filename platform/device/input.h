#pragma once

#include <string>
#include <vector>

#include "platform/base/service.h"

namespace platform {

// Either a key, by its SDL name ("Escape", "Return", "A"), or typed text.
struct Keystroke {
    std::string key, text;
    bool repeat = false;
    bool up = false;  // The key was let go.
};

// What was pressed and typed since the last frame.
class Input : public Service<Input> {
public:
    static constexpr const char* kLeftClick = "Left Click";

    std::string composition;  // What an input method is still putting together.

    bool keyDown(std::string_view key) const;
    bool keyUp(std::string_view key) const;
    // "Cancel" or "Fire1".
    bool buttonDown(std::string_view button) const;
    const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }

    // The name keyDown() knows this key by; empty when there is no such key.
    static std::string keyName(const std::string& name);
    void press(std::string key, bool repeat = false) { keystrokes_.push_back({std::move(key), "", repeat}); }
    void letGo(std::string key) { keystrokes_.push_back({std::move(key), "", false, true}); }
    void type(std::string text) { keystrokes_.push_back({"", std::move(text)}); }
    void endFrame() { keystrokes_.clear(); }

private:
    std::vector<Keystroke> keystrokes_;
};

}  // namespace platform
