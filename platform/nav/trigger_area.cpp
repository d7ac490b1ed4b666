#include "platform/nav/trigger_area.h"

#include "platform/base/containers.h"
#include "platform/scene/scene.h"

namespace platform {

REGISTER_BEHAVIOUR(TriggerBody);
REGISTER_BEHAVIOUR(TriggerArea);

void TriggerArea::onFixedUpdate() {
    const Box area = Box::around(object().worldPosition().xz(), size);
    std::vector<Ref<Object>> now;
    for (const TriggerBody* body : Scene::get().all<TriggerBody>()) {
        if (area.contains(body->object().worldPosition().xz())) now.push_back(&body->object());
    }
    const auto tell = [this](Object& body, void (Behaviour::*event)(Object&)) {
        forEachRunning(object(), [&](Behaviour& behaviour) { (behaviour.*event)(body); });
        forEachRunning(body, [&](Behaviour& behaviour) { (behaviour.*event)(object()); });
    };
    const auto before = std::exchange(inside_, now);
    for (Object* body : before) {
        if (body && !contains(now, body)) tell(*body, &Behaviour::onTriggerExit);
    }
    for (Object* body : now) {
        if (!contains(before, body)) tell(*body, &Behaviour::onTriggerEnter);
    }
}

}  // namespace platform
