#include "platform/data/save_store.h"

#include "platform/data/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Beside a file that was set aside, until the player has been told: he may quit before that.
constexpr const char* kUntold = ".untold";
// The second line of an untold note, when the backup took the file's place.
constexpr const char* kRestored = "\nrestored";

}  // namespace

SaveStore::SaveStore(const fs::path& folder) : folder_(fs::absolute(folder)) {
    std::error_code noFolderYet;
    for (const fs::path& file : fs::directory_iterator(folder_, noFolderYet)) {
        if (file.extension() != kUntold) continue;
        std::string note = readFile(file).value_or("");
        const bool restored = note.ends_with(kRestored);
        if (restored) note.resize(note.size() - std::string_view(kRestored).size());
        unreadable_[file.stem()] = SetAside{note, restored};
    }
}

void SaveStore::remove(const std::string& key) {
    SaveFile file(kDefaultFile);
    if (!file.has(key)) return;
    file.remove(key);
    file.flush();
}

void SaveStore::noteUnreadable(const std::string& name, const fs::path& kept, bool restored) {
    unreadable_[name] = SetAside{kept, restored};
    replaceFile(folder_ / (name + kUntold), kept.string() + (restored ? kRestored : ""));
}

std::optional<SaveStore::SetAside> SaveStore::takeUnreadable(const std::string& name) {
    if (!wasSetAside(name) || !unreadable_[name]) return std::nullopt;
    std::error_code thenHeIsToldTwice;
    fs::remove(folder_ / (name + kUntold), thenHeIsToldTwice);
    return std::exchange(unreadable_[name], std::nullopt);
}

}  // namespace platform
