/*
 * Answers queries about the keystrokes gathered since the last endFrame(), by scanning the list
 * once for each query. These are events and not held states: a key kept down counts on the frame
 * of its first press alone, since repeats are skipped.
 */
#include "platform/device/input.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

bool Input::keyDown(std::string_view key) const {
    return std::ranges::any_of(keystrokes_, [key](const Keystroke& stroke) {
        return !stroke.repeat && !stroke.up && stroke.key == key;
    });
}

bool Input::keyUp(std::string_view key) const {
    return std::ranges::any_of(keystrokes_,
                               [key](const Keystroke& stroke) { return stroke.up && stroke.key == key; });
}

bool Input::buttonDown(std::string_view button) const {
    if (button == "Cancel") return keyDown("Escape") || keyDown("AC Back");
    return button == "Fire1" &&
           (keyDown("Return") || keyDown("Keypad Enter") || keyDown("Space") || keyDown(kLeftClick));
}

std::string Input::keyName(const std::string& name) {
    if (name == "Esc") return "Escape";
    // SDL yields an empty string for a name it does not know, which is the promised empty result.
    if (name == "Enter") return "Return";
    // Through the scancode tables, which work without a window.
    return SDL_GetScancodeName(SDL_GetScancodeFromName(name.c_str()));
}

}  // namespace platform
