#pragma once

#include <functional>
#include <vector>

namespace platform {

// A list of listeners, called in the order they were added.
template <class... Args>
class Signal {
public:
    using Id = int;

    Id add(std::function<void(Args...)> listener) {
        if (listener) listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void remove(Id id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void clear() { listeners_.clear(); }

    void operator()(Args... args) const {
        // A copy, because listeners rewire the very button that calls them.
        for (const auto& entry : std::vector(listeners_)) entry.second(args...);
    }

private:
    std::vector<std::pair<Id, std::function<void(Args...)>>> listeners_;
    Id nextId_ = 1;
};

}  // namespace platform
