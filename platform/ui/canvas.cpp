#include "platform/ui/canvas.h"

#include "platform/scene/scene.h"
#include "platform/ui/control.h"

namespace platform {

REGISTER_BEHAVIOUR(Canvas);
REGISTER_BEHAVIOUR(CanvasGroup);

namespace {

bool isTopLevel(const Object& object) { return !object.parent() || !object.parent()->parent(); }

template <class Visit>
void forEachWidget(Object& object, Visit visit) {
    forEachRunning(object, [&](Behaviour& behaviour) {
        if (Widget* widget = behaviour.asWidget()) visit(*widget);
    });
}

template <class Visit>
void forEachShownCanvas(Visit visit) {
    Object& root = Scene::get().root();
    for (int i = 0; i < root.childCount(); ++i) {
        Object& top = *root.child(i);
        if (top.activeSelf() && top.get<Canvas>()) visit(top);
    }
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

template <class Visit, class After>
void walkCanvases(Visit visit, After after) {
    layOutCanvases();
    forEachShownCanvas([&](Object& canvas) { walk(canvas, {}, visit, after); });
}

// A frame's clip only shrinks and its leave to take the pointer is only taken away further down, so a
// branch that fails either test at its top holds nothing that could be hit.
void hitWithin(Object& control, const Frame& parent, Vec2 screen, const Object* except, Object*& topmost) {
    if (!control.activeSelf() || &control == except) return;
    const Frame frame = frameWithin(parent, control);
    if (!frame.takesPointer || !frame.clip.contains(screen)) return;
    if (frame.local.contains(frame.toLocal(screen))) {
        forEachWidget(control, [&](Widget& widget) {
            if (Object* hit = widget.hit(frame, screen)) topmost = hit;
        });
    }
    for (int i = 0; i < control.childCount(); ++i)
        hitWithin(*control.child(i), frame, screen, except, topmost);
}

struct LayoutTurn {
    Widget* widget;
    int depth;
    size_t order;
};

// The key under which the scene keeps the widgets that lay out.
struct LayingOut {};

bool laysOut(Behaviour& behaviour) {
    const Widget* widget = behaviour.asWidget();
    return widget && widget->laysOut();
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

// Only the few widgets that lay out are visited, not the whole tree. A branch depends only on those above
// it and below it, so depth, and creation order within a depth, sweep it as the tree order would.
void layOutCanvases() {
    static std::vector<LayoutTurn> turns;  // Kept, so that laying out needs no new room.
    turns.clear();
    Scene& scene = Scene::get();
    const std::vector<Behaviour*>& widgets = scene.gather(typeid(LayingOut), laysOut);
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i]->running()) continue;
        Object* top = &widgets[i]->object();
        int depth = 0;
        for (; top->parent() && top->parent() != &scene.root(); ++depth) top = top->parent();
        if (top->parent() && top->get<Canvas>()) turns.push_back({widgets[i]->asWidget(), depth, i});
    }
    std::ranges::sort(turns, [](const LayoutTurn& a, const LayoutTurn& b) {
        return std::pair(a.depth, a.order) > std::pair(b.depth, b.order);
    });
    for (const LayoutTurn& turn : turns) turn.widget->fit();
    for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) turn->widget->arrange();
}

DrawList drawCanvases() {
    DrawList list;
    walkCanvases([&](Widget& widget, const Frame& frame) { widget.draw(list, frame); },
                 [&](Widget& widget, const Frame& frame) { widget.drawOver(list, frame); });
    return list;
}

Object* hitTest(Vec2 screen, const Object* except) {
    layOutCanvases();
    Object* topmost = nullptr;
    forEachShownCanvas([&](Object& canvas) { hitWithin(canvas, {}, screen, except, topmost); });
    return topmost;
}

bool withinReach(Object& control) {
    if (!control.activeInHierarchy()) return false;
    if (const auto* operated = control.get<Control>(); operated && !operated->interactable) return false;
    layOutCanvases();
    const Frame frame = frameOf(control);
    const Object* hit = hitTest(frame.toScreen(frame.local.centre()));
    return hit && hit->isWithin(control);
}

}  // namespace platform
