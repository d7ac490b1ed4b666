#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace platform {

class Behaviour;

// Where a control sits in its parent, y up. Anchors and pivot are fractions; `size` is added to the room
// between the anchors, so with both anchors on one point it is simply the size.
struct Rect {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};

    void stretch() { *this = {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}; }
    bool operator==(const Rect&) const = default;
};

// A node of the scene tree. Its parent owns it; hold it through a Ref beyond the current frame.
class Object final : public Tracked {
public:
    explicit Object(std::string objectName);
    ~Object() override;

    std::string name, tag;
    Vec3 position, rotation;  // Local; Euler angles in degrees.
    Vec3 scale{1, 1, 1};
    Rect rect;

    Vec3 worldPosition() const { return toWorld({}); }
    void setWorldPosition(Vec3 world) { position = parent_ ? parent_->toLocal(world) : world; }
    Vec3 worldScale() const { return parent_ ? parent_->worldScale() * scale : scale; }
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Object* parent() const { return parent_; }
    // Keeps the local transform and goes last among the new siblings.
    void setParent(Object& parent);
    bool isWithin(const Object& ancestor) const;  // True for itself as well.
    std::string path() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    std::vector<Object*> children() const;  // A copy: safe to walk while the tree changes.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setFirstSibling() { setSiblingIndex(0); }
    void setLastSibling() { setSiblingIndex(parent_ ? parent_->childCount() : 0); }

    // By name or slash path; ".." goes up and a leading "/" starts at the top. Null when there is none.
    Object* find(std::string_view path);
    // Depth first, itself included.
    Object* findDeep(std::string_view wanted);
    // For what a screen cannot do without: a missing part is reported, and an unseen stand-in answers.
    Object& at(std::string_view path);
    template <class T>
    T& at(std::string_view path) {
        return at(path).require<T>();
    }

    Object& createChild(std::string childName);
    Object& adopt(std::unique_ptr<Object> child);
    // A copy with its children and its components' fields.
    Object& clone(Object& parent);
    // Both take effect at the end of the frame.
    void destroy();
    void destroyChildren();

    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // Depth first, itself included.
    template <class T>
    T* getInChildren() const {
        T* match = get<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->getInChildren<T>();
        return match;
    }
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }
    // For a component that must be there: a missing one is reported, and a blank one on an unseen
    // stand-in answers, as at() does for a child. Use get() where absence is expected.
    template <class T>
    T& require() {
        if (T* match = get<T>()) return *match;
        Object& standIn = standInFor(typeid(T));
        if (T* blank = standIn.get<T>()) return *blank;
        return standIn.add<T>();
    }
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& add(std::unique_ptr<Behaviour> component);
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

    // Takes it out of the tree at once, without any lifecycle step: for the engine's own use.
    std::unique_ptr<Object> detach();

private:
    friend class Scene;
    void refreshActivity();
    void markActivity(std::vector<Behaviour*>& affected);
    Object& standInFor(const std::type_info& type) const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool activeSelf_ = true, activeInHierarchy_ = false, isRoot_ = false;
};

}  // namespace platform
