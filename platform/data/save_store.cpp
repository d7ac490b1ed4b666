#include "platform/data/save_store.h"

namespace platform {

void SaveStore::remove(const std::string& key) {
    SaveFile file(kDefaultFile);
    if (!file.has(key)) return;
    file.remove(key);
    file.flush();
}

std::optional<std::filesystem::path> SaveStore::takeUnreadable(const std::string& name) {
    auto entry = unreadable_.extract(name);
    if (!entry) return std::nullopt;
    return entry.mapped();
}

}  // namespace platform
