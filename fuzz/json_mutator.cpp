#include "fuzz/json_mutator.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

void collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (value.is_structured())
        for (Json& child : value) collect(child, all);
}

// Counting brackets inside texts as well: a rough answer is enough.
bool deeperThan(const uint8_t* data, size_t size, int limit) {
    int depth = 0;
    for (const uint8_t* at = data; at != data + size; ++at) {
        depth += *at == '[' || *at == '{' ? 1 : *at == ']' || *at == '}' ? -1 : 0;
        if (depth > limit) return true;
    }
    return false;
}

// Down from the top, stopping at each level by chance: a long list would otherwise take nearly every edit
// from the few fields beside it.
Json& pick(Json& root, std::mt19937& random) {
    Json* value = &root;
    while (value->is_structured() && !value->empty() && (value == &root || random() % 3 != 0)) {
        auto child = value->begin();
        std::advance(child, random() % value->size());
        value = &*child;
    }
    return *value;
}

// Mostly of the value's own kind, since a loader that refuses the kind reads no further.
Json edgeOfKind(const Json& value, std::mt19937& random) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const Json integers[] = {0, -1, 1, kMax, kMin, kMax - 1, kMin + 1, kMax / 2, 65536, 1000000, -1000000};
    const Json reals[] = {0.0, -1.0, 0.5, 1e9, -1e9, 1e300, -1e300, std::numeric_limits<float>::max()};
    const Json wider[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                          std::numeric_limits<uint64_t>::max(), 1.5};
    if (random() % 8 == 0) return wider[random() % std::size(wider)];
    if (value.is_number_float()) return reals[random() % std::size(reals)];
    return integers[random() % std::size(integers)];
}

void edit(Json& root, std::mt19937& random) {
    Json& value = pick(root, random);
    if (random() % 10 == 0) {
        // Another kind of value, or another value of the same file in the wrong place.
        const Json others[] = {nullptr, true, "", "x", Json::array(), Json::object(), Json::array({1, 2})};
        std::vector<Json*> all;
        collect(root, all);
        value = random() % 2 ? others[random() % std::size(others)] : *all[random() % all.size()];
    } else if (value.is_number()) {
        // Near the edges wrapping, for the mutator must not overflow itself.
        value = random() % 4 || !value.is_number_integer()
                    ? edgeOfKind(value, random)
                    : Json(static_cast<int32_t>(value.get<int64_t>() + random() % 21 - 10));
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        const std::string text = value;
        const std::string others[] = {"", text + text, text.substr(0, text.size() / 2), "-1", "2147483647"};
        value = others[random() % std::size(others)];
    } else if (value.is_array() && !value.empty()) {
        if (random() % 2)
            value.erase(random() % value.size());
        else
            value.push_back(value[random() % value.size()]);
    } else if (value.is_object() && !value.empty()) {
        auto member = value.begin();
        std::advance(member, random() % value.size());
        value.erase(member);
    }
}

}  // namespace

size_t mutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned int seedOfThisEdit,
                  const std::string& seed) {
    std::mt19937 random(seedOfThisEdit);
    // Now and then the bytes themselves, for the parser.
    if (random() % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // Deep nesting, which no edit of a parsed document reaches: the parser of a reader must not recurse on
    // it.
    if (random() % 64 == 0 && maxSize >= 64) {
        const size_t depth = std::min<size_t>(size_t(1) << (4 + random() % 14), maxSize / 2 - 8);
        const std::string text = "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
        std::memcpy(data, text.data(), text.size());
        return text.size();
    }
    // The mutator's own walks recurse too.
    if (deeperThan(data, size, 500)) return LLVMFuzzerMutate(data, size, maxSize);
    Json root = Json::parse(data, data + size, nullptr, false);
    if (root.is_discarded()) root = Json::parse(seed, nullptr, false);
    for (unsigned edits = random() % 4 ? 1 : 2; edits > 0; --edits) edit(root, random);
    const std::string text = root.dump(1, '\t', false, Json::error_handler_t::replace);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
