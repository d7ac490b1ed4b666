#pragma once

#include <filesystem>
#include <functional>

#include "platform/data/archive.h"

namespace platform {

// Typed values under string keys in one file of the user folder. The file is read whole when opened;
// saving and deleting change only that image, until flush() writes it.
//
// A file that cannot be read, or holds a value of the wrong type or out of its bounds, is reported and set
// aside under a new name. The image goes on with the file's backup when that can be read, else empty.
class SaveFile {
public:
    explicit SaveFile(const std::string& name);
    ~SaveFile();

    bool has(const std::string& key) const;
    void remove(const std::string& key);
    bool flush();

    template <class T>
    void save(const std::string& key, const T& value) {
        write(key, [&](Archive archive) { transfer(archive, const_cast<T&>(value)); });
    }

    // Leaves `value` alone and returns false when it fails. A missing key is a fault: test with has().
    template <class T>
    bool load(const std::string& key, T& value) {
        T loaded{};
        if (!read(key, [&](Archive archive) { transfer(archive, loaded = T{}); })) return false;
        value = std::move(loaded);
        return true;
    }

    template <class T>
    bool load(const std::string& key, T& value, Bounds bounds) {
        T loaded{};
        if (!read(key, [&](Archive archive) { transfer(archive, loaded = T{}, bounds); })) return false;
        value = std::move(loaded);
        return true;
    }

    template <class T>
    bool loadIfPresent(const std::string& key, T& value) {
        return has(key) && load(key, value);
    }
    template <class T>
    bool loadIfPresent(const std::string& key, T& value, Bounds bounds) {
        return has(key) && load(key, value, bounds);
    }

    // For a file that parses but that its owner cannot use.
    void setAside(const std::string& reason);
    // How often the backup has taken the image's place; an owner who checked the file checks it again.
    int restores() const { return restores_; }

    // For values that are not one typed record (scene objects, say). read() returns false, with the
    // file set aside, when the reader throws DataError.
    void write(const std::string& key, const std::function<void(Archive)>& writer);
    bool read(const std::string& key, const std::function<void(Archive)>& reader);

private:
    bool restoreBackup();

    std::filesystem::path file_;
    std::unique_ptr<Json> image_;
    SharedRecords records_;
    bool mayOverwrite_ = true;
    int restores_ = 0;
};

}  // namespace platform
