#include "platform/data/save_store.h"

#include <utility>

namespace platform {

void SaveStore::remove(const std::string& key) {
    SaveFile file(kDefaultFile);
    if (!file.has(key)) return;
    file.remove(key);
    file.flush();
}

std::optional<std::filesystem::path> SaveStore::takeUnreadable(const std::string& name) {
    return wasSetAside(name) ? std::exchange(unreadable_[name], std::nullopt) : std::nullopt;
}

}  // namespace platform
