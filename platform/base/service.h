#pragma once

#include <cassert>

namespace platform {

// A part of the engine of which one exists at a time. The Engine owns it; anyone reaches it through get().
template <class T>
class Service {
public:
    static T& get() {
        assert(current_ && "no engine is running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() { current_ = this; }
    Service(const Service&) = delete;
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace platform
