#pragma once

#include <utility>

#include "platform/base/service.h"
#include "platform/data/save_file.h"

namespace platform {

// The user folder and its default file, whose operations act on storage at once.
class SaveStore : public Service<SaveStore> {
public:
    static constexpr const char* kDefaultFile = "SaveFile.es3";

    explicit SaveStore(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return folder_; }

    static bool has(const std::string& key) { return SaveFile(kDefaultFile).has(key); }
    static void remove(const std::string& key);

    template <class T>
    static void save(const std::string& key, const T& value) {
        SaveFile file(kDefaultFile);
        file.save(key, value);
        file.flush();
    }
    template <class T>
    static bool load(const std::string& key, T& value) {
        return SaveFile(kDefaultFile).load(key, value);
    }
    template <class T>
    static bool loadIfPresent(const std::string& key, T& value) {
        return SaveFile(kDefaultFile).loadIfPresent(key, value);
    }
    template <class T>
    static bool loadIfPresent(const std::string& key, T& value, Bounds bounds) {
        return SaveFile(kDefaultFile).loadIfPresent(key, value, bounds);
    }

    struct SetAside {
        std::filesystem::path kept;
        bool restored = false;  // Its backup took its place.
        bool operator==(const SetAside&) const = default;
    };
    // Where an unreadable file of this name was kept. Answers once, so that the player is told once.
    std::optional<SetAside> takeUnreadable(const std::string& name);
    bool wasSetAside(const std::string& name) const { return unreadable_.contains(name); }
    void noteUnreadable(const std::string& name, const std::filesystem::path& kept, bool restored);
    // Whether a flush has failed since this was last asked.
    bool takeWriteFailure() { return std::exchange(writeFailed_, false); }
    void noteWriteFailure() { writeFailed_ = true; }

private:
    std::filesystem::path folder_;
    bool writeFailed_ = false;
    std::map<std::string, std::optional<SetAside>> unreadable_;
};

}  // namespace platform
