#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Lets trigger areas notice its object, while it is enabled.
class TriggerBody : public Behaviour {};

// A patch of floor around its object. When a body enters or leaves it, both objects hear of the other.
class TriggerArea : public Behaviour {
public:
    Vec2 size{1, 1};  // In x and z.

    void fields(Fields& f) override { f("size", size); }

private:
    void onFixedUpdate() override;

    std::vector<Ref<Object>> inside_;
};

}  // namespace platform
