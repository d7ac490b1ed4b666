#pragma once

#include <array>
#include <optional>
#include <typeindex>
#include <unordered_map>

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
    std::vector<T*> all() {
        std::vector<T*> matches;
        for (Behaviour* behaviour : gather(typeid(T), [](Behaviour& b) { return dynamic_cast<T*>(&b) != nullptr; }))
            if (behaviour->running()) matches.push_back(static_cast<T*>(behaviour));
        return matches;
    }
    // Every behaviour, running or not, for which `isOne` holds, in creation order. The list is kept up to
    // date for each `key`, so asking again costs only what is new; `isOne` must give the same answer each time.
    const std::vector<Behaviour*>& gather(const std::type_info& key, bool (*isOne)(Behaviour&));

    // The frame loop's steps. Never call them from a callback.
    void open(int index);
    void fixedUpdate() { step(Behaviour::kFixedPass); }
    void update() { step(Behaviour::kUpdatePass); }
    void lateUpdate() { step(Behaviour::kLatePass); }
    void endFrame();

private:
    friend class Behaviour;
    friend class Object;
    struct PendingLoad {
        int index, framesLeft;
    };
    // Every behaviour of one type and those derived from it, kept up with the scene as it grows.
    struct Gathered {
        bool (*isOne)(Behaviour&);
        size_t scanned = 0;  // How much of behaviours_ it has looked at.
        std::vector<Behaviour*> members;
    };

    void plant(std::unique_ptr<Object> root);
    void close();
    void enlist(Behaviour& behaviour);
    void destroyLater(Object& object) { doomed_.push_back(&object); }
    Object& standIn(const std::string& name);
    bool isStandIn(const Object& object) const { return object.isWithin(standIns_); }
    void startNewcomers();
    void step(Behaviour::Pass pass);
    void dropIdle(Behaviour::Pass pass);
    void catchUp(Gathered& list) const;
    void destroyDoomed();
    static bool runDestroySteps(Object& object);

    std::unique_ptr<Object> root_;
    Object standIns_{""};
    std::vector<Behaviour*> behaviours_, unstarted_;
    // Those that may override each frame pass; a type whose empty default has run once is left out.
    std::array<std::vector<Behaviour*>, Behaviour::kPasses> passes_;
    std::unordered_map<std::type_index, unsigned char> idleTypes_;
    std::unordered_map<std::type_index, Gathered> byType_;
    std::vector<Ref<Object>> doomed_;
    std::optional<PendingLoad> pending_;
    int index_ = -1;
    bool newcomers_ = false;  // Whether a behaviour may be waiting for its start step.
};

// A copy of a template; null, with a report, when the resource is missing or broken. Its creation steps
// have run when this returns.
Object* instantiate(const std::string& path, Object& parent);
Object* instantiate(const std::string& path, Object& parent, Vec3 worldPosition);

}  // namespace platform
