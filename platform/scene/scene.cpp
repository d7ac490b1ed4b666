/*
 * Runs the lifecycle of the current scene: loading, starting, the frame passes and destruction.
 * open() closes the old tree and plants the new one; enlist() puts a behaviour on the lists, and
 * step() starts newcomers before it calls one callback on those that are running. The lists hold
 * plain pointers, so destroyDoomed() takes a behaviour off them before its object is freed.
 * Requested loads and destructions wait for endFrame(), which destroys first.
 */
#include "platform/scene/scene.h"

#include "platform/scene/object_data.h"

namespace platform {

Scene::Scene() { plant(nullptr); }
Scene::~Scene() { close(); }

void Scene::open(int index) {
    close();
    index_ = index;
    plant(buildFromResource("scenes/" + std::to_string(index)));
    startNewcomers();
}

// The whole scene stands before the first creation step runs.
void Scene::plant(std::unique_ptr<Object> root) {
    // Without a loaded tree an empty root is made, so root_ is not null afterwards. The old root
    // is freed here, since destroyDoomed() only detaches objects that have a parent.
    root_ = root ? std::move(root) : std::make_unique<Object>("");
    root_->name.clear();
    // isRoot_ must be set before the refresh, as a parentless object is active only with it.
    root_->activeSelf_ = root_->isRoot_ = true;
    root_->refreshActivity();
}

void Scene::close() {
    doomed_ = {root_.get(), &standIns_};
    destroyDoomed();
    // standIns_ is a member and stays, so only its children are freed.
    standIns_.children_.clear();
}

void Scene::endFrame() {
    destroyDoomed();
    // A count of 0 opens at this frame's end, and a count of 3 at the fourth endFrame(). pending_
    // is emptied before open() runs, so a load requested by a start step is kept.
    if (pending_ && pending_->framesLeft-- == 0) open(std::exchange(pending_, std::nullopt)->index);
}

void Scene::enlist(Behaviour& behaviour) {
    behaviours_.push_back(&behaviour);
    unstarted_.push_back(&behaviour);
    newcomers_ = true;
    const auto known = idleTypes_.find(typeid(behaviour));
    const unsigned char idle = known == idleTypes_.end() ? 0 : known->second;
    for (int pass = 0; pass < Behaviour::kPasses; ++pass) {
        // One bit per pass: an idle value of 5 (binary 101) keeps the behaviour out of passes 0
        // and 2.
        if (!(idle & 1 << pass)) passes_[pass].push_back(&behaviour);
    }
}

Object& Scene::standIn(const std::string& name) {
    for (Object* existing : standIns_.children()) {
        if (existing->name == name) return *existing;
    }
    return standIns_.createChild(name);
}

// Those parked on inactive objects wait here for long, so the list is only looked at when one may be due.
void Scene::startNewcomers() {
    if (!std::exchange(newcomers_, false)) return;
    // The size is read each time round, so behaviours enlisted by an onStart() are started in the
    // same loop.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour& behaviour = *unstarted_[i];
        if (!behaviour.running_) continue;
        behaviour.started_ = true;
        behaviour.onStart();
    }
    std::erase_if(unstarted_, [](Behaviour* behaviour) { return behaviour->started_; });
}

void Scene::step(Behaviour::Pass pass) {
    static constexpr void (Behaviour::*kCallbacks[])() = {&Behaviour::onFixedUpdate, &Behaviour::onUpdate,
                                                          &Behaviour::onLateUpdate};
    startNewcomers();
    // By index: a step may add behaviours.
    const std::vector<Behaviour*>& list = passes_[pass];
    bool anyIdle = false;
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour& behaviour = *list[i];
        // A behaviour enlisted during this pass has not started yet, so its first callback waits
        // for a later step().
        if (!behaviour.running_ || !behaviour.started_) continue;
        (behaviour.*kCallbacks[pass])();
        anyIdle |= (behaviour.idlePasses_ >> pass) & 1;
    }
    if (anyIdle) dropIdle(pass);
}

// What one behaviour showed holds for every other of its type, also those that have not run yet.
void Scene::dropIdle(Behaviour::Pass pass) {
    std::vector<Behaviour*>& list = passes_[pass];
    for (Behaviour* behaviour : list) {
        if ((behaviour->idlePasses_ >> pass) & 1) idleTypes_[typeid(*behaviour)] |= 1 << pass;
    }
    // A separate sweep, so that instances ahead of the one that showed the type idle go too.
    std::erase_if(list, [&](Behaviour* behaviour) {
        const auto known = idleTypes_.find(typeid(*behaviour));
        return known != idleTypes_.end() && (known->second >> pass) & 1;
    });
}

const std::vector<Behaviour*>& Scene::gather(const std::type_info& key, bool (*isOne)(Behaviour&)) {
    // An existing entry keeps its first isOne and its progress: with 100 behaviours scanned and 3
    // added, catchUp() looks at 3.
    Gathered& list = byType_.try_emplace(key, Gathered{isOne}).first->second;
    catchUp(list);
    return list.members;
}

void Scene::catchUp(Gathered& list) const {
    for (; list.scanned < behaviours_.size(); ++list.scanned) {
        if (list.isOne(*behaviours_[list.scanned])) list.members.push_back(behaviours_[list.scanned]);
    }
}

// Nothing is freed until every destruction step has run, so those steps can still reach one another.
void Scene::destroyDoomed() {
    if (doomed_.empty()) return;
    // A step may doom more objects, or move one into a branch that has had its turn.
    for (bool anyRan = true; std::exchange(anyRan, false);) {
        for (size_t i = 0; i < doomed_.size(); ++i) {
            Object* object = doomed_[i];
            if (!object) continue;
            // Switching off an active object may run callbacks, so it counts as work and calls for
            // another round. The loop ends after a round in which nothing ran.
            anyRan |= object->activeSelf();
            object->setActive(false);
            anyRan |= runDestroySteps(*object);
        }
    }
    const auto destroyed = [](Behaviour* behaviour) { return behaviour->destroyed_; };
    for (auto& [type, list] : byType_) {
        // `scanned` is a position in behaviours_, which shifts when entries are erased. Each list
        // is therefore brought to the end first and set to the new size afterwards: with 10
        // behaviours and 2 destroyed, every list ends at 8.
        catchUp(list);
        std::erase_if(list.members, destroyed);
    }
    std::erase_if(behaviours_, destroyed);
    std::erase_if(unstarted_, destroyed);
    for (auto& list : passes_) std::erase_if(list, destroyed);
    for (auto& [type, list] : byType_) list.scanned = behaviours_.size();
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
        // Dropping what detach() returns frees the object. A Ref is empty if the object went with
        // its parent.
        if (object && object->parent()) object->detach();
    }
}

bool Scene::runDestroySteps(Object& object) {
    bool anyRan = false;
    for (size_t i = 0; i < object.components().size(); ++i) {
        Behaviour& behaviour = *object.components()[i];
        // The mark is set before the callback, so repeated rounds run each destruction step once.
        if (!behaviour.created_ || std::exchange(behaviour.destroyed_, true)) continue;
        behaviour.onDestroy();
        anyRan = true;
    }
    for (Object* child : object.children()) anyRan |= runDestroySteps(*child);
    return anyRan;
}

Object* instantiate(const std::string& path, Object& parent) {
    auto object = buildFromResource(path);
    return object ? &parent.adopt(std::move(object)) : nullptr;
}

Object* instantiate(const std::string& path, Object& parent, Vec3 worldPosition) {
    auto object = buildFromResource(path);
    if (!object) return nullptr;
    // Set before adopt(), so that creation steps already see the final place.
    object->position = parent.toLocal(worldPosition);
    return &parent.adopt(std::move(object));
}

}  // namespace platform
