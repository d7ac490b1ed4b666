#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Null for a name that nobody registered.
std::unique_ptr<Behaviour> makeBehaviour(const std::string& name);
// Empty for a type that is not registered.
std::string behaviourName(const std::type_info& type);

}  // namespace platform
