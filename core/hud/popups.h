#pragma once

#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

// Shows a panel with this text in its "des", growing from `from`. Runs while play is paused.
inline void popUp(platform::Object& panel, const std::string& text, platform::Vec3 from, float seconds) {
    panel.setActive(true);
    panel.at<platform::Text>("des").text = text;
    platform::tween::scale(panel, from, platform::Vec3::all(1), seconds).clock(platform::Clock::Real);
}

// A tween rather than a sequence, so that it runs on if the canvas is hidden meanwhile.
inline void zidongclose(platform::Object& go) {
    platform::tween::after(go, 3, [&go] { go.setActive(false); }).clock(platform::Clock::Real);
}

// Replaces the notice before it, and that one's timer.
inline void showNotice(platform::Object& panel, const std::string& text) {
    platform::Tweens::get().kill(panel);
    popUp(panel, text, {0.1f, 0.6f, 1}, 0.2f);
    zidongclose(panel);
}
