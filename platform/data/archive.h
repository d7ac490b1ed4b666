#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

// One description of a value serves as both its to-JSON and its from-JSON, so the two cannot drift apart.
// A record lists what it stores:
//
//     void fields(Fields& f) { f("name", name); f("Weapon", Weapon); }
//
// Any other type provides `void transfer(Archive, T&)`.
namespace platform {

using Json = nlohmann::ordered_json;
class Object;

struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The values a number read back may take. Types alone let a file through whose numbers overflow the
// first sum the game makes of them.
struct Bounds {
    double low, high;
};

// Our readers and writers recurse through a document, so one nested too deeply would overflow the stack.
inline constexpr int kMaxJsonDepth = 200;

// What is wrong, with `into` left alone, when the text is not JSON or nests deeper than kMaxJsonDepth.
std::optional<std::string> parseJson(std::string_view text, Json& into);

// Gives records that are shared by reference one identity across a file.
class SharedRecords {
public:
    int idOf(const std::shared_ptr<void>& record);
    std::shared_ptr<void> loaded(int id, std::type_index type) const;
    void remember(int id, std::type_index type, const std::shared_ptr<void>& record);
    void forgetLoaded() { loaded_.clear(); }
    void reserveIdsIn(const Json& image);

private:
    std::map<std::weak_ptr<void>, int, std::owner_less<>> ids_;
    std::map<std::pair<int, std::type_index>, std::weak_ptr<void>> loaded_;
    int nextId_ = 1;
};

// What a clone takes along without going through text.
struct CloneLuggage {
    std::vector<Object*> objects;
    std::vector<std::shared_ptr<void>> assets;
};

struct ArchiveContext {
    bool reading = false;
    bool rejectUnknownFields = false;  // Hand-written files: a typo must not go unnoticed.
    SharedRecords* records = nullptr;
    Object* self = nullptr;  // Paths to other objects start here.
    Object* top = nullptr;   // The object being saved; references that leave it are not kept.
    CloneLuggage* luggage = nullptr;
};

// A place in a JSON document, being either read or written. Reading the wrong type throws DataError.
class Archive {
public:
    Archive(Json& node, ArchiveContext& context) : node_(&node), context_(&context) {}

    bool reading() const { return context_->reading; }
    ArchiveContext& context() const { return *context_; }
    Json& node() const { return *node_; }

    // Each of these writes what it is given, or ignores it and returns what it reads.
    bool null(bool isNull) const;
    size_t list(size_t size) const;

    Archive item(size_t index) const;
    void fixedList(size_t size) const;

private:
    Json* node_;
    ArchiveContext* context_;
};

void transfer(Archive archive, bool& value);
void transfer(Archive archive, int& value);
void transfer(Archive archive, float& value);
void transfer(Archive archive, std::string& value);
void transfer(Archive archive, Vec2& value);
void transfer(Archive archive, Vec3& value);
void transfer(Archive archive, Color& value);

void checkNumber(double value, Bounds bounds);

// Every number within a value: map keys and list items, but not the fields of records, which have bounds
// of their own.
template <class T>
void checkBounds(const T& value, Bounds bounds) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        checkNumber(value, bounds);
    } else if constexpr (requires { value.second; }) {
        checkBounds(value.first, bounds);
        checkBounds(value.second, bounds);
    } else if constexpr (std::ranges::range<const T> && !std::is_convertible_v<T, std::string_view>) {
        for (const auto& item : value) checkBounds(item, bounds);
    }
}

// Reads like the plain transfer, then refuses a number outside the bounds.
template <class T>
void transfer(Archive archive, T& value, Bounds bounds) {
    transfer(archive, value);
    if (archive.reading()) checkBounds(value, bounds);
}

// The named values of one record. A field the document lacks keeps its value.
class Fields {
public:
    explicit Fields(Archive archive);

    template <class T>
    void operator()(const char* name, T& value) {
        try {
            if (const auto place = member(name)) transfer(*place, value);
        } catch (const DataError& error) {
            throw DataError(std::string(name) + ": " + error.what());
        }
    }

    template <class T>
    void operator()(const char* name, T& value, Bounds bounds) {
        try {
            if (const auto place = member(name)) transfer(*place, value, bounds);
        } catch (const DataError& error) {
            throw DataError(std::string(name) + ": " + error.what());
        }
    }

    // An enumeration, stored as one of `names`.
    template <class Enum>
    void operator()(const char* name, Enum& value, std::initializer_list<const char*> names) {
        value = static_cast<Enum>(choice(name, static_cast<size_t>(value), names));
    }

    std::optional<Archive> member(const char* name);
    bool reading() const { return archive_.reading(); }
    void finish() const;

private:
    size_t choice(const char* name, size_t index, std::initializer_list<const char*> names);

    Archive archive_;
    std::vector<std::string_view> known_;
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.fields(fields);
};

template <Record T>
void transfer(Archive archive, T& record) {
    Fields fields(archive);
    record.fields(fields);
    fields.finish();
}

// Written in full wherever it occurs, so overwriting or deleting one key never breaks another. So save
// all the keys that share a record together, and let no saved field lead back to its own record.
template <Record T>
void transfer(Archive archive, std::shared_ptr<T>& record) {
    if (archive.null(!record)) return record.reset();
    SharedRecords* records = archive.context().records;
    Fields fields(archive);
    int id = records && !archive.reading() ? records->idOf(record) : 0;
    fields("$id", id);
    if (archive.reading()) {
        const bool shared = records && id != 0;
        record = shared ? std::static_pointer_cast<T>(records->loaded(id, typeid(T))) : nullptr;
        if (record) return;
        record = std::make_shared<T>();
        if (shared) records->remember(id, typeid(T), record);
    }
    record->fields(fields);
    fields.finish();
}

template <class T>
void transfer(Archive archive, std::vector<T>& list) {
    if (archive.reading()) list.clear();
    list.resize(archive.list(list.size()));
    for (size_t i = 0; i < list.size(); ++i) transfer(archive.item(i), list[i]);
}

template <class T, size_t N>
void transfer(Archive archive, std::array<T, N>& list) {
    archive.fixedList(N);
    for (size_t i = 0; i < N; ++i) transfer(archive.item(i), list[i]);
}

template <class A, class B>
void transfer(Archive archive, std::pair<A, B>& pair) {
    archive.fixedList(2);
    transfer(archive.item(0), pair.first);
    transfer(archive.item(1), pair.second);
}

// A list of [key, value], since a key may be a whole record.
template <class Map, class Value = typename Map::mapped_type>
void transfer(Archive archive, Map& map) {
    std::vector<std::pair<typename Map::key_type, Value>> entries(map.begin(), map.end());
    transfer(archive, entries);
    if (!archive.reading()) return;
    map.clear();
    for (auto& [key, value] : entries) map[key] = std::move(value);
}

}  // namespace platform
