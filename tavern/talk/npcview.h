#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/text.h"

// The portrait of whoever stands at the counter, with his name plate. The HUD's camera for it follows him.
class npcview : public UIBase {
public:
    static constexpr platform::Vec3 kSitter{0, 1.35f, -2};  // Where the camera stands, from his feet.

    platform::Ref<platform::Text> des;
    platform::Ref<platform::Object> sitter;

    void showtext(const Hero& hh);
    void showtext(const npc& nn);
    // Switches the portrait camera on and points it at this figure; none switches it off.
    void look(platform::Object* figure);

    void fields(platform::Fields& f) override { f("des", des); }

private:
    void onEnable() override { object().scale = platform::Vec3::all(1); }
    void onLateUpdate() override;
};
