#pragma once

#include <memory>
#include <string>

#include "platform/device/window.h"

namespace platform {

// The SDL window. It sits above the controls because it hands them the pointer and draws their canvases.
// Throws std::runtime_error when there is no display.
std::unique_ptr<Window> openDesktopWindow(const std::string& title);

}  // namespace platform
