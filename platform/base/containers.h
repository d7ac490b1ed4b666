#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

template <class List, class Item>
bool contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// Removes the first occurrence only; false when there is none.
template <class List, class Item>
bool removeFirst(List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class List>
int count(const List& list) {
    return static_cast<int>(std::size(list));
}

// A small map that keeps its entries in the order they were added. Records make poor keys for a sorted
// map: their order would follow their addresses, and no two runs would be alike.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries_, key, &Entry::first); }
    bool contains(const Key& key) const { return std::ranges::find(entries_, key, &Entry::first) != end(); }
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries_.emplace_back(key, Value{}).second;
    }
    void erase(const Key& key) {
        if (const auto found = find(key); found != end()) entries_.erase(found);
    }
    bool operator==(const OrderedMap&) const = default;

private:
    using Entry = std::pair<Key, Value>;
    std::vector<Entry> entries_;
};

}  // namespace platform
