/*
 * Moves values between memory and JSON with one set of functions for both directions: when the
 * archive is reading, a node is checked and copied out, otherwise the value is written into it.
 * Lists and records are opened first, then their items or members are transferred one by one. A
 * separate table gives shared records their numbers, so that a record met again gets the number it
 * had. Data of the wrong shape throws DataError.
 */
#include "platform/data/archive.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/containers.h"

namespace platform {
namespace {

void expect(bool holds, const char* wanted, const Json& node) {
    if (!holds) throw DataError(std::string("expected ") + wanted + ", found " + node.type_name());
}

// The point stops the trimming of zeros: 1.500000 becomes 1.5, while 100.000000 becomes "100." and
// then 100.
std::string shown(double number) {
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

template <class T>
void transferPlain(Archive archive, T& value, bool rightType, const char* wanted) {
    if (!archive.reading()) {
        archive.node() = value;
        return;
    }
    expect(rightType, wanted, archive.node());
    value = archive.node().get<T>();
}

void transferFloats(Archive archive, std::initializer_list<float*> values) {
    archive.fixedList(values.size());
    size_t index = 0;
    for (float* value : values) transfer(archive.item(index++), *value);
}

// The half evens out the lopsided range of int: -2147483648 and 2147483647 both end up
// 2147483647.5 away from zero, which is just the limit. For float it is lost in rounding.
template <class T>
bool fits(const Json& node) {
    return node.is_number() && std::abs(node.get<double>() + 0.5) <= std::numeric_limits<T>::max() + 0.5;
}

}  // namespace

std::optional<std::string> parseJson(std::string_view text, Json& into) {
    struct TooDeep {};
    const auto depthCheck = [](int depth, Json::parse_event_t, Json&) {
        // Returning false would only drop the value, so an exception ends the parse. The limit
        // also bounds recursive walks over the result, such as reserveIdsIn().
        if (depth > kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        into = Json::parse(text, depthCheck);
        return std::nullopt;
    } catch (const Json::exception& error) {
        return error.what();
    } catch (const TooDeep&) {
        return "nested more than " + std::to_string(kMaxJsonDepth) + " deep";
    }
}

void checkNumber(double value, Bounds bounds) {
    if (value < bounds.low || value > bounds.high) {
        throw DataError(shown(value) + " is outside " + shown(bounds.low) + " to " + shown(bounds.high));
    }
}

int SharedRecords::idOf(const std::shared_ptr<void>& record) {
    const auto [entry, added] = ids_.try_emplace(record, nextId_);
    if (added) ++nextId_;
    return entry->second;
}

// Null for an unknown record and also for one that has since been freed, as the table does not
// keep records alive.
std::shared_ptr<void> SharedRecords::loaded(int id, std::type_index type) const {
    const auto found = loaded_.find({id, type});
    return found == loaded_.end() ? nullptr : found->second.lock();
}

void SharedRecords::remember(int id, std::type_index type, const std::shared_ptr<void>& record) {
    // An earlier copy of this record may still be around; from now on it is a different one.
    std::erase_if(ids_, [id](const auto& entry) { return entry.second == id; });
    loaded_[{id, type}] = record;
    ids_[record] = id;
}

void SharedRecords::reserveIdsIn(const Json& image) {
    if (!image.is_structured()) return;
    if (const auto id = image.find("$id"); id != image.end() && fits<int>(*id)) {
        // New numbers start above those in the image: 3 and 7 make the next one 8. The cap keeps
        // the + 1 from overflowing.
        nextId_ = std::max(nextId_, std::min(id->get<int>(), 1 << 30) + 1);
    }
    for (const Json& inner : image) reserveIdsIn(inner);
}

// When reading, the node decides and the argument is ignored.
bool Archive::null(bool isNull) const {
    if (reading()) return node_->is_null();
    if (isNull) *node_ = nullptr;
    return isNull;
}

// Writing makes a list of that many nulls for item() to fill; reading ignores the size and returns
// what is there.
size_t Archive::list(size_t size) const {
    if (!reading()) *node_ = Json::array_t(size);
    expect(node_->is_array(), "a list", *node_);
    return node_->size();
}

void Archive::fixedList(size_t size) const {
    if (list(size) != size) throw DataError("expected a list of " + std::to_string(size));
}

Archive Archive::item(size_t index) const { return {(*node_)[index], *context_}; }

void transfer(Archive archive, bool& value) {
    transferPlain(archive, value, archive.node().is_boolean(), "true or false");
}

// Reading refuses 2.0, which the JSON library stores as a float.
void transfer(Archive archive, int& value) {
    transferPlain(archive, value, archive.node().is_number_integer() && fits<int>(archive.node()),
                  "an integer");
}

void transfer(Archive archive, float& value) {
    // JSON has no such numbers, and one of them must not make a whole save unreadable.
    if (!archive.reading() && !std::isfinite(value)) {
        archive.node() = 0;
        return;
    }
    transferPlain(archive, value, fits<float>(archive.node()), "a number");
}

void transfer(Archive archive, std::string& value) {
    transferPlain(archive, value, archive.node().is_string(), "a text");
}

void transfer(Archive archive, Vec2& value) { transferFloats(archive, {&value.x, &value.y}); }
void transfer(Archive archive, Vec3& value) { transferFloats(archive, {&value.x, &value.y, &value.z}); }

void transfer(Archive archive, Color& value) {
    // Colours are written as four numbers; a name or hex text is only ever read.
    if (!archive.reading() || !archive.node().is_string()) {
        return transferFloats(archive, {&value.r, &value.g, &value.b, &value.a});
    }
    const auto& name = archive.node().get_ref<const std::string&>();
    const auto color = Color::parse(name);
    if (!color) throw DataError("unknown colour " + name);
    value = *color;
}

Fields::Fields(Archive archive) : archive_(archive) {
    if (!reading()) archive.node() = Json::object();
    expect(archive.node().is_object(), "a record", archive.node());
}

std::optional<Archive> Fields::member(const char* name) {
    if (archive_.context().rejectUnknownFields) known_.push_back(name);
    // Must come before the [] below, which would add the missing field to the data being read.
    if (reading() && !archive_.node().contains(name)) return std::nullopt;
    return Archive(archive_.node()[name], archive_.context());
}

size_t Fields::choice(const char* name, size_t index, std::initializer_list<const char*> names) {
    // Starts as the current name: that is what gets written, and an unchanged name leads back to
    // the same index.
    std::string chosen = names.begin()[index];
    (*this)(name, chosen);
    const auto found = std::find(names.begin(), names.end(), chosen);
    if (found == names.end()) throw DataError(std::string(name) + ": unknown value " + chosen);
    return found - names.begin();
}

// Belongs after the last field, since a name not asked for yet counts as unknown.
void Fields::finish() const {
    if (!archive_.context().rejectUnknownFields) return;
    for (const auto& entry : archive_.node().items()) {
        if (!contains(known_, entry.key())) throw DataError("unknown field " + entry.key());
    }
}

}  // namespace platform
