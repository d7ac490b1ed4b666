/*
 * Keeps a map from registered name to factory and one from runtime type to name, so that
 * behaviours can be built from data and named when written back.
 */
#include "platform/scene/behaviour_types.h"

namespace platform {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<Behaviour> (*)()> makers;
    std::map<std::type_index, std::string> names;
};

// Filled during static initialisation, in any order.
Registry& registry() {
    // Built on first use, so a registration from another file's static initialiser finds the maps
    // ready.
    static Registry instance;
    return instance;
}

}  // namespace

bool registerBehaviour(const char* name, const std::type_info& type, std::unique_ptr<Behaviour> (*make)()) {
    registry().names[type] = name;
    // A name already taken keeps its first factory and yields false.
    return registry().makers.emplace(name, make).second;
}

std::unique_ptr<Behaviour> makeBehaviour(const std::string& name) {
    const auto found = registry().makers.find(name);
    return found == registry().makers.end() ? nullptr : found->second();
}

std::string behaviourName(const std::type_info& type) {
    const auto found = registry().names.find(type);
    return found == registry().names.end() ? "" : found->second;
}

}  // namespace platform
