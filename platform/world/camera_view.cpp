/*
 * Shows a camera's picture inside a canvas rect and finds which world object lies under the
 * pointer. Drawing and hit testing both project into the same screen box, so what can be clicked
 * matches what is seen.
 */
#include "platform/world/camera_view.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace platform {

REGISTER_BEHAVIOUR(Clickable);
REGISTER_BEHAVIOUR(CameraView);

void Clickable::fields(Fields& f) {
    f("centre", centre);
    f("size", size);
}

Box Clickable::boxAt(const Spot& spot) const {
    // Object scale times the view's scale: a size of 2 on an object scaled 1.5, at 40 per unit,
    // covers 120.
    const Vec2 unit = object().worldScale().xy() * spot.unit;
    return Box::around(spot.point + centre * unit, size * unit);
}

void CameraView::draw(DrawList& list, const Frame& frame) {
    if (!camera || !camera->running()) return;
    const size_t first = list.size();
    camera->draw(list, frame.toScreen(frame.local));
    for (size_t i = first; i < list.size(); ++i) {
        // The camera clips to its own view and knows nothing of the canvas, so limits and tint
        // inherited from parents are applied here, to the new commands only.
        list[i].clip = list[i].clip.clippedTo(frame.clip);
        list[i].color = list[i].color * frame.tint;
    }
}

std::optional<Box> CameraView::screenBox(const Clickable& clickable, const Frame& frame) const {
    if (!camera || !camera->running() || !camera->sees(clickable.object())) return std::nullopt;
    return clickable.boxAt(camera->project(clickable.object().worldPosition(), frame.toScreen(frame.local)));
}

Object* CameraView::hit(const Frame& frame, Vec2 screen) {
    Object* front = nullptr;
    float lowest = 0;
    for (const Clickable* clickable : Scene::get().all<Clickable>()) {
        const auto box = screenBox(*clickable, frame);
        // The box reaching lowest wins, as things lower in the view are drawn later: a bottom edge
        // at 80 beats one at 120. On a tie the later one found wins.
        if (!box || !box->contains(screen) || (front && box->min.y > lowest)) continue;
        front = &clickable->object();
        lowest = box->min.y;
    }
    return front;
}

std::optional<Vec2> CameraView::locate(const Clickable& clickable) {
    for (CameraView* view : Scene::get().all<CameraView>()) {
        // The first view whose running camera covers the object's branch answers, even if the
        // point falls outside its rect.
        if (const auto box = view->screenBox(clickable, frameOf(view->object()))) return box->centre();
    }
    return std::nullopt;
}

}  // namespace platform
