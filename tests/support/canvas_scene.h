#pragma once

#include "tests/support/driver.h"

// A scene of one canvas, "ui", with these controls.
inline DriverOptions canvasOf(const std::string& controls) {
    return Driver::sceneOf(R"({"name": "ui", "components": {"Canvas": {}}, "children": [)" + controls + "]}");
}
