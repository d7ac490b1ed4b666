/*
 * Compares, at every fixed step, the bodies now inside an area with those of the step before, and
 * tells both objects about each change. Running bodies keep themselves in a static list that the
 * areas read.
 */
#include "platform/nav/trigger_area.h"

#include "platform/base/containers.h"

namespace platform {

REGISTER_BEHAVIOUR(TriggerBody);
REGISTER_BEHAVIOUR(TriggerArea);

TriggerBody::~TriggerBody() { std::erase(registered_, this); }
void TriggerBody::onEnable() { registered_.push_back(this); }
void TriggerBody::onDisable() { std::erase(registered_, this); }

void TriggerArea::onFixedUpdate() {
    const Box area = Box::around(object().worldPosition().xz(), size);
    // Last step's list becomes `before_`, and the older one is emptied for refilling.
    std::swap(inside_, before_);
    inside_.clear();
    for (const TriggerBody* body : TriggerBody::registered()) {
        if (area.contains(body->object().worldPosition().xz())) inside_.emplace_back(&body->object());
    }
    const auto tell = [this](Object& body, void (Behaviour::*event)(Object&)) {
        forEachRunning(object(), [&](Behaviour& behaviour) { (behaviour.*event)(body); });
        forEachRunning(body, [&](Behaviour& behaviour) { (behaviour.*event)(object()); });
    };
    for (Object* body : before_) {
        // Exits are told before entries. A reference that has become null is passed over without
        // an event.
        if (body && !contains(inside_, body)) tell(*body, &Behaviour::onTriggerExit);
    }
    for (Object* body : inside_) {
        if (body && !contains(before_, body)) tell(*body, &Behaviour::onTriggerEnter);
    }
}

}  // namespace platform
