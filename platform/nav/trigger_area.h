#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Lets trigger areas notice its object, while it is running.
class TriggerBody : public Behaviour {
public:
    ~TriggerBody() override;

    // The running ones, so that an area need not look through the whole scene every step.
    static const std::vector<TriggerBody*>& registered() { return registered_; }

private:
    void onEnable() override;
    void onDisable() override;

    static inline std::vector<TriggerBody*> registered_;
};

// A patch of floor around its object. When a body enters or leaves it, both objects hear of the other.
class TriggerArea : public Behaviour {
public:
    Vec2 size{1, 1};  // In x and z.

    void fields(Fields& f) override { f("size", size); }

private:
    void onFixedUpdate() override;

    // Two lists that swap every step, so that a steady step allocates nothing.
    std::vector<Ref<Object>> inside_, before_;
};

}  // namespace platform
