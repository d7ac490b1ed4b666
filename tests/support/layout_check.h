#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/object.h"

// The windows a screen must read in. The canvas is laid out at 1920 x 1080 and scaled to the window.
struct WindowSize {
    int width, height;
};
inline const std::vector<WindowSize> kWindowSizes{{1280, 720}, {1920, 1080}};

// What a player would find wrong with a panel as it stands, in a window of this size, one line a fault:
// a text that spills out of its box, is too small to read, is cut off or is drawn over; a control off the
// screen, out of its scroll view's reach, or covered where a player would press it. Scroll views move.
std::vector<std::string> layoutFaults(platform::Object& panel, WindowSize window);

// The whole screen as a window of this size shows it.
void writeScreenshot(const std::filesystem::path& file, WindowSize window);
