#pragma once

#include "platform/time/tweens.h"
#include "platform/ui/text.h"

// Shows a panel with this text in its "des", growing from `from`. Runs while play is paused.
inline void popUp(platform::Object& panel, const std::string& text, platform::Vec3 from, float seconds) {
    panel.setActive(true);
    panel.at<platform::Text>("des").text = text;
    platform::tween::scale(panel, from, platform::Vec3::all(1), seconds).clock(platform::Clock::Real);
}

// A notice hides three real seconds after the latest one, even if its canvas is hidden meanwhile.
inline void showNotice(platform::Object& panel, const std::string& text) {
    platform::Tweens::get().kill(panel);
    popUp(panel, text, {0.1f, 0.6f, 1}, 0.2f);
    platform::tween::after(panel, 3, [&panel] { panel.setActive(false); }).clock(platform::Clock::Real);
}
