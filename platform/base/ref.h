#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

// Something a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A pointer that owns nothing and turns null once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->Tracked::alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        // Broken data can cost a scene one of its controllers. That ends the run with a message, not a crash.
        if (!get())
            throw std::runtime_error(std::string("cannot go on without a missing object: ") +
                                     typeid(T*).name());
        return *target_;
    }

    // Stays the same after the target is gone, so a Ref can key a map.
    friend bool operator<(const Ref& a, const Ref& b) { return a.alive_ < b.alive_; }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
