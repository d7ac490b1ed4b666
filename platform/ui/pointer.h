#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Turns what the mouse, a finger or a script does into the pointer events of behaviours.
class Pointer : public Service<Pointer> {
public:
    // How long, in real seconds, a mouse stays on a control before it counts as resting there.
    static constexpr float kRestSeconds = 0.5f;

    Vec2 position() const { return position_; }

    void moveTo(Vec2 screen);
    void press();
    void release();
    void scroll(Vec2 notches);

private:
    void updateHover();

    Vec2 position_, pressedAt_;
    Ref<Object> pressed_, holder_, dragged_;  // What was hit, who took the press, who took the drag.
    bool dragOffered_ = false;
    std::vector<Ref<Object>> hovered_;
};

}  // namespace platform
