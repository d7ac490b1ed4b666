/*
 * Implements a node of the scene tree: transforms chained through the parents, activity, moves,
 * lookup and components. Ownership runs down through children_, and parent_ is a plain pointer
 * back up. A move to another parent is detach() followed by adopt(), and adopt() works out the
 * activity anew, which reaches the components through followObject(). Destruction is only queued
 * with the Scene.
 */
#include "platform/scene/object.h"

#include "platform/base/log.h"
#include "platform/scene/behaviour_types.h"
#include "platform/scene/object_data.h"
#include "platform/scene/scene.h"

namespace platform {

Object::Object(std::string objectName) : name(std::move(objectName)) {}
Object::~Object() = default;

Vec3 Object::toWorld(Vec3 local) const {
    // Scale, then rotate, then shift; toLocal() undoes these in reverse. Without rotation, x = 2
    // at scale 3 and position 10 gives 16.
    const Vec3 inParent = position + rotate(local * scale, rotation);
    return parent_ ? parent_->toWorld(inParent) : inParent;
}

Vec3 Object::toLocal(Vec3 world) const {
    // A flattened axis cannot be undone, so it gives 0 instead of a division by zero.
    const auto inverse = [](float k) { return k == 0 ? 0 : 1 / k; };
    return unrotate((parent_ ? parent_->toLocal(world) : world) - position, rotation) *
           Vec3{inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

// Flags first, callbacks second: a creation step must find its children already active.
void Object::refreshActivity() {
    std::vector<Behaviour*> affected;
    markActivity(affected);
    for (Behaviour* behaviour : affected) behaviour->followObject();
}

void Object::markActivity(std::vector<Behaviour*>& affected) {
    // Without a parent only the scene's root counts as active, so a tree still being built stays
    // inactive until it is adopted under an active object.
    const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : isRoot_);
    // Descendants depend on this flag and their own, so if it has not changed, nothing below has
    // either.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->markActivity(affected);
}

void Object::setParent(Object& parent) {
    // Such a move would make a cycle that no longer hangs from the root.
    if (parent.isWithin(*this)) return Log::fault("cannot put " + path() + " inside itself");
    parent.adopt(detach());
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() ? name : above + "/" + name;
}

Object* Object::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

int Object::siblingIndex() const {
    int index = 0;
    while (parent_ && parent_->child(index) != this) ++index;
    return index;
}

void Object::setSiblingIndex(int index) {
    Object* parent = parent_;
    if (!parent) return;
    auto self = detach();
    parent_ = parent;
    // detach() has already run, so childCount() leaves this object out. Of A, B and C, moving A to
    // 5 clamps to 2 and puts it after C.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->childCount()),
                             std::move(self));
}

Object* Object::find(std::string_view path) {
    if (path.empty()) return this;
    if (path.starts_with('/')) return parent_ ? parent_->find(path) : find(path.substr(1));
    const std::string_view first = path.substr(0, path.find('/'));
    // The min() keeps substr() in range when there is no slash: "a/b" leaves "b", while "a" leaves
    // an empty rest, which find() answers with the object itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == ".") return find(rest);
    if (first == "..") return parent_ ? parent_->find(rest) : nullptr;
    for (const auto& child : children_) {
        // The first child of that name decides; a later namesake is not tried if the rest fails.
        if (child->name == first) return child->find(rest);
    }
    return nullptr;
}

Object* Object::findDeep(std::string_view wanted) {
    Object* match = name == wanted ? this : nullptr;
    for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->findDeep(wanted);
    return match;
}

Object& Object::at(std::string_view childPath) {
    if (Object* found = find(childPath)) return *found;
    Log::fault(path() + " has no child " + std::string(childPath));
    return Scene::get().standIn(path() + ":" + std::string(childPath));
}

Object& Object::createChild(std::string childName) {
    return adopt(std::make_unique<Object>(std::move(childName)));
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    // Must follow the parent_ assignment, because activity is read from the parent.
    adopted.refreshActivity();
    return adopted;
}

std::unique_ptr<Object> Object::detach() {
    // Needs a parent, and siblingIndex() needs parent_ still set, so it is cleared only once the
    // owning pointer has been moved out.
    const auto place = parent_->children_.begin() + siblingIndex();
    auto self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

Object& Object::clone(Object& parent) { return parent.adopt(copyObject(*this)); }

void Object::destroy() { Scene::get().destroyLater(*this); }

void Object::destroyChildren() {
    // Destruction is only queued here, so children_ does not change during the walk.
    for (const auto& child : children_) child->destroy();
}

Behaviour& Object::add(std::unique_ptr<Behaviour> component) {
    Behaviour& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.followObject();
    return added;
}

Object& Object::standInFor(const std::type_info& type) const {
    if (!Scene::get().isStandIn(*this)) Log::fault(path() + " has no component " + behaviourName(type));
    return Scene::get().standIn(path() + "#" + behaviourName(type));
}

}  // namespace platform
