#pragma once

#include <optional>

#include "platform/base/service.h"
#include "platform/scene/behaviour.h"

namespace platform {

// The tree of the current scene and the lifecycle of everything in it.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    Object& root() { return *root_; }
    Object* find(std::string_view path) { return root_->find(path); }
    int index() const { return index_; }

    // Scene n is the resource "scenes/n". It replaces the current one when this frame ends...
    void load(int index) { pending_ = {index, 0}; }
    // ...or a few frames later, while the current one goes on.
    void loadAsync(int index) { pending_ = {index, 3}; }

    // Every running behaviour of a type, in creation order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> matches;
        for (Behaviour* behaviour : behaviours_) {
            auto* match = behaviour->running() ? dynamic_cast<T*>(behaviour) : nullptr;
            if (match) matches.push_back(match);
        }
        return matches;
    }

    // The frame loop's steps. Never call them from a callback.
    void open(int index);
    void fixedUpdate() { step(&Behaviour::onFixedUpdate); }
    void update() { step(&Behaviour::onUpdate); }
    void lateUpdate() { step(&Behaviour::onLateUpdate); }
    void endFrame();

private:
    friend class Behaviour;
    friend class Object;
    struct PendingLoad {
        int index, framesLeft;
    };

    void plant(std::unique_ptr<Object> root);
    void close();
    void enlist(Behaviour& behaviour);
    void destroyLater(Object& object) { doomed_.push_back(&object); }
    Object& standIn(const std::string& name);
    bool isStandIn(const Object& object) const { return object.isWithin(standIns_); }
    void startNewcomers();
    void step(void (Behaviour::*callback)());
    void destroyDoomed();
    static bool runDestroySteps(Object& object);

    std::unique_ptr<Object> root_;
    Object standIns_{""};
    std::vector<Behaviour*> behaviours_, unstarted_;
    std::vector<Ref<Object>> doomed_;
    std::optional<PendingLoad> pending_;
    int index_ = -1;
};

// A copy of a template; null, with a report, when the resource is missing or broken. Its creation steps
// have run when this returns.
Object* instantiate(const std::string& path, Object& parent);
Object* instantiate(const std::string& path, Object& parent, Vec3 worldPosition);

}  // namespace platform
