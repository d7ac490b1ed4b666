#include "platform/ui/canvas.h"

#include "platform/scene/scene.h"

namespace platform {

REGISTER_BEHAVIOUR(Canvas);
REGISTER_BEHAVIOUR(CanvasGroup);

namespace {

bool isTopLevel(const Object& object) { return !object.parent() || !object.parent()->parent(); }

template <class Visit>
void forEachWidget(Object& object, Visit visit) {
    forEachRunning(object, [&](Behaviour& behaviour) {
        if (auto* widget = dynamic_cast<Widget*>(&behaviour)) visit(*widget);
    });
}

std::vector<Object*> shownCanvases() {
    auto tops = Scene::get().root().children();
    std::erase_if(tops, [](Object* top) { return !top->activeSelf() || !top->get<Canvas>(); });
    return tops;
}

Frame frameWithin(Frame frame, Object& control) {
    if (!isTopLevel(control)) {
        const Rect& rect = control.rect;
        const Vec2 room = frame.local.size(), span = room * (rect.anchorMax - rect.anchorMin);
        const Vec2 size = span + rect.size;
        frame.origin = frame.toScreen(frame.local.min + room * rect.anchorMin + span * rect.pivot +
                                      rect.position + control.position.xy());
        frame.local = {size * rect.pivot * -1, size - size * rect.pivot};
        frame.scale = frame.scale * control.scale.xy();
        frame.angle += control.rotation.z;
    }
    forEachWidget(control, [&](Widget& widget) { widget.adjust(frame); });
    return frame;
}

// In drawing order; `after` meets each control again once its children are done.
template <class Visit, class After>
void walk(Object& control, const Frame& parent, Visit& visit, After& after) {
    if (!control.activeSelf()) return;
    const Frame frame = frameWithin(parent, control);
    forEachWidget(control, [&](Widget& widget) { visit(widget, frame); });
    for (int i = 0; i < control.childCount(); ++i) walk(*control.child(i), frame, visit, after);
    forEachWidget(control, [&](Widget& widget) { after(widget, frame); });
}

template <class Visit, class After = void (*)(Widget&, const Frame&)>
void walkCanvases(
    Visit visit, After after = [](Widget&, const Frame&) {}) {
    layOutCanvases();
    for (Object* canvas : shownCanvases()) walk(*canvas, {}, visit, after);
}

void collectWidgets(Object& control, std::vector<Widget*>& widgets) {
    if (!control.activeSelf()) return;
    forEachWidget(control, [&](Widget& widget) { widgets.push_back(&widget); });
    for (int i = 0; i < control.childCount(); ++i) collectWidgets(*control.child(i), widgets);
}

}  // namespace

void CanvasGroup::fields(Fields& f) {
    f("alpha", alpha);
    f("takesPointer", takesPointer);
}

void CanvasGroup::adjust(Frame& frame) const {
    frame.tint.a *= alpha;
    frame.takesPointer &= takesPointer;
}

Vec2 sizeOf(const Object& control) {
    if (isTopLevel(control)) return kScreenSize;
    return sizeOf(*control.parent()) * (control.rect.anchorMax - control.rect.anchorMin) + control.rect.size;
}

void resize(Object& control, Vec2 size) { control.rect.size = control.rect.size + (size - sizeOf(control)); }

Frame frameOf(Object& control) {
    return frameWithin(isTopLevel(control) ? Frame{} : frameOf(*control.parent()), control);
}

void layOutCanvases() {
    std::vector<Widget*> widgets;
    for (Object* canvas : shownCanvases()) collectWidgets(*canvas, widgets);
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) (*widget)->fit();
    for (Widget* widget : widgets) widget->arrange();
}

DrawList drawCanvases() {
    DrawList list;
    walkCanvases([&](Widget& widget, const Frame& frame) { widget.draw(list, frame); },
                 [&](Widget& widget, const Frame& frame) { widget.drawOver(list, frame); });
    return list;
}

Object* hitTest(Vec2 screen, const Object* except) {
    Object* topmost = nullptr;
    walkCanvases([&](Widget& widget, const Frame& frame) {
        if (!frame.takesPointer || !frame.contains(screen) || (except && widget.object().isWithin(*except)))
            return;
        if (Object* hit = widget.hit(frame, screen)) topmost = hit;
    });
    return topmost;
}

}  // namespace platform
