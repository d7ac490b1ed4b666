#pragma once

#include "platform/data/archive.h"
#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace platform {

class Widget;

struct PointerEvent {
    Vec2 position;  // On the logical screen, y up.
    Vec2 delta;     // Since the last drag event, or the turn of the wheel.
    Object* dragged = nullptr;
};

// A component of a scene object.
class Behaviour : public Tracked {
public:
    ~Behaviour() override { stopSequences(); }

    Object& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool running() const { return running_; }  // Enabled, on an active object.

    // The sequence stops when the object is deactivated or destroyed, but not when this is only disabled.
    SequenceHandle run(Sequence sequence);
    void stopSequences();

    // What scene files set, clones copy and saves keep.
    virtual void fields(Fields&) {}
    // So that a walk over a canvas need not ask every component its type.
    virtual Widget* asWidget() { return nullptr; }

    // True takes the event; one that no behaviour of an object takes goes on to the object's parent.
    virtual bool onPointerDown(const PointerEvent&) { return false; }
    virtual bool onPointerClick(const PointerEvent&) { return false; }
    virtual bool onBeginDrag(const PointerEvent&) { return false; }
    virtual bool onDrop(const PointerEvent&) { return false; }
    virtual bool onScroll(const PointerEvent&) { return false; }
    // These go to the object that took the press or the drag.
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    // These go to the object under the pointer and to all its parents.
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}

protected:
    virtual void onCreate() {}  // When the object is first active, enabled or not.
    virtual void onEnable() {}
    virtual void onStart() {}  // After every creation step of its scene, before its first frame.
    // The frame passes. The scene leaves out of a pass every type that does not override it, so an
    // override must never call these.
    virtual void onFixedUpdate();
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}  // Only if it was created.

private:
    friend class Object;
    friend class Scene;
    enum Pass : unsigned char { kFixedPass, kUpdatePass, kLatePass, kPasses };
    void followObject();

    Object* object_ = nullptr;
    std::vector<SequenceHandle> sequences_;
    bool enabled_ = true, created_ = false, running_ = false, started_ = false, destroyed_ = false;
    unsigned char idlePasses_ = 0;  // The frame passes whose empty default has run: one bit each.
};

// Calls `visit` on each running behaviour of the object, which may gain components meanwhile.
template <class Visit>
void forEachRunning(Object& object, Visit visit) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        if (object.components()[i]->running()) visit(*object.components()[i]);
    }
}

// A reference to another object or its component is stored as the path to that object.
void transfer(Archive archive, Ref<Object>& reference);

template <std::derived_from<Behaviour> T>
void transfer(Archive archive, Ref<T>& reference) {
    Ref<Object> holder = reference ? &reference->object() : nullptr;
    transfer(archive, holder);
    if (!archive.reading()) return;
    reference = holder ? holder->template get<T>() : nullptr;
    if (holder && !reference) throw DataError(holder->path() + " lacks the component meant here");
}

bool registerBehaviour(const char* name, const std::type_info& type, std::unique_ptr<Behaviour> (*make)());

}  // namespace platform

// Makes a behaviour known to scene files under its class name. Goes in its source file.
#define REGISTER_BEHAVIOUR(Type)                                      \
    static const bool registered##Type = platform::registerBehaviour( \
        #Type, typeid(Type), [] { return std::unique_ptr<platform::Behaviour>(new Type); })
