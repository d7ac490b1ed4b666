#include "fuzz/json_mutator.h"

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

Json edgeNumber(std::mt19937& random) {
    const Json edges[] = {0,
                          -1,
                          1,
                          std::numeric_limits<int>::max(),
                          std::numeric_limits<int>::min(),
                          std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min(),
                          std::numeric_limits<uint64_t>::max(),
                          1e300,
                          -1e300,
                          0.5,
                          std::numeric_limits<float>::max(),
                          65536,
                          1000000};
    return edges[random() % std::size(edges)];
}

void edit(Json& root, std::mt19937& random) {
    std::vector<Json*> all;
    collect(root, all);
    Json& value = pick(root, random);
    switch (random() % 8) {
        case 0:
        case 1:
            value = edgeNumber(random);
            break;
        case 2:
            // Wrapping, near the edges: the mutator must not overflow itself.
            if (value.is_number_integer())
                value = static_cast<int64_t>(value.get<uint64_t>() + random() % 21 - 10);
            else
                value = static_cast<int>(random() % 200) - 100;
            break;
        case 3: {
            const Json others[] = {
                nullptr, true, "", "x", Json::array(), Json::object(), Json::array({1, 2})};
            value = others[random() % std::size(others)];
            break;
        }
        case 4:
            if (value.is_object() && !value.empty()) {
                auto member = value.begin();
                std::advance(member, random() % value.size());
                value.erase(member);
            } else if (value.is_array() && !value.empty()) {
                value.erase(random() % value.size());
            }
            break;
        case 5:
            if (value.is_array() && !value.empty()) value.push_back(value[random() % value.size()]);
            break;
        case 6:
            if (value.is_string()) value = value.get<std::string>() + value.get<std::string>();
            break;
        case 7:
            // Another value of the same file, in the wrong place.
            value = *all[random() % all.size()];
            break;
    }
}

}  // namespace

size_t mutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned int seedOfThisEdit,
                  const std::string& seed) {
    std::mt19937 random(seedOfThisEdit);
    // Now and then the bytes themselves, for the parser.
    if (random() % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Json root = Json::parse(data, data + size, nullptr, false);
    if (root.is_discarded()) root = Json::parse(seed, nullptr, false);
    for (unsigned edits = 1 + random() % 3; edits > 0; --edits) edit(root, random);
    const std::string text = root.dump(1, '\t', false, Json::error_handler_t::replace);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
