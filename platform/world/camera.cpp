/*
 * Projects world positions into a view and paints what is visible there as a list of draw
 * commands. Drawing gathers the active branch, projects each object, drops what is too near or
 * behind, sorts the rest from back to front and lets each one add its own commands. Rendering to a
 * target does the same with a view as large as the target.
 */
#include "platform/world/camera.h"

#include "platform/draw/render_target.h"
#include "platform/scene/scene.h"

namespace platform {

REGISTER_BEHAVIOUR(Camera);

namespace {

constexpr float kNearest = 0.1f;

void collectVisible(Object& object, std::vector<const Visible*>& found) {
    // An inactive object hides its whole branch, so its children are not visited.
    if (!object.activeInHierarchy()) return;
    forEachRunning(object, [&](Behaviour& behaviour) {
        if (const auto* visible = dynamic_cast<Visible*>(&behaviour)) found.push_back(visible);
    });
    for (int i = 0; i < object.childCount(); ++i) collectVisible(*object.child(i), found);
}

}  // namespace

void Camera::fields(Fields& f) {
    f("halfHeight", halfHeight);
    f("fieldOfView", fieldOfView);
    f("background", background);
    f("light", light);
    f("subject", subject);
}

Camera* Camera::main() {
    for (Camera* camera : Scene::get().all<Camera>()) {
        if (camera->object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Spot Camera::project(Vec3 world, const Box& view) const {
    const Vec3 seen = object().toLocal(world);
    // Half the height of the view in world units at that depth. In perspective with a 60 degree
    // field, a depth of 10 gives about 5.77, so a view 1000 high has about 87 per unit. The lower
    // limit on depth avoids dividing by zero and mirroring what lies behind.
    const float reach =
        halfHeight > 0 ? halfHeight : std::max(seen.z, kNearest) * std::tan(fieldOfView * kDegree / 2);
    const float unit = view.size().y / 2 / reach;
    // The position was measured in the camera's own units; dividing by its scale gives the length
    // of a world unit.
    return {view, view.centre() + seen.xy() * unit, seen.z, unit / object().worldScale().y, light};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Spot spot = project(world, kWholeScreen);
    return {spot.point.x, spot.point.y, spot.depth};
}

void Camera::draw(DrawList& list, const Box& view) const {
    std::vector<const Visible*> all;
    collectVisible(subject ? *subject : Scene::get().root(), all);
    std::vector<std::pair<const Visible*, Spot>> seen;
    for (const Visible* visible : all) {
        const Spot spot = project(visible->object().worldPosition(), view);
        if (spot.depth >= kNearest || visible->everywhere()) seen.emplace_back(visible, spot);
    }
    // Higher on the screen means drawn earlier within a layer. Rounding makes 200.3 and 199.8
    // equal, and the stable sort then keeps tree order, so tiny movements do not swap neighbours.
    std::ranges::stable_sort(seen, {}, [](const auto& entry) {
        return std::pair(entry.first->layer, -std::round(entry.second.point.y));
    });

    const size_t first = list.size();
    if (background.a > 0) list.push_back({.box = view, .color = background * light});
    for (const auto& [visible, spot] : seen) visible->draw(list, spot);
    // Starts at first, because the list may already hold commands of others whose clip must stay.
    for (size_t i = first; i < list.size(); ++i) list[i].clip = view;
}

void Camera::render(RenderTarget& target) const {
    DrawList list;
    draw(list, {{}, target.size()});
    target.draw(std::move(list), target.size());
}

}  // namespace platform
