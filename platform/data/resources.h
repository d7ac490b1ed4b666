#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "platform/base/service.h"
#include "platform/data/archive.h"

namespace platform {

// The files under the data folder, by resource path: "UI/button" is data/UI/button.json. Case does not
// matter, since the game says both "UI/" and "ui/". Whatever is missing is reported once.
class Resources : public Service<Resources> {
public:
    explicit Resources(std::filesystem::path root);

    std::optional<std::filesystem::path> locate(const std::string& path,
                                                std::initializer_list<const char*> extensions) const;
    std::optional<std::string> text(const std::string& path, const char* extension) const;
    // Parsed once and kept; null when missing or malformed.
    Json* json(const std::string& path);

    // Why the data folder cannot be read at all, if it cannot.
    const std::optional<std::string>& fault() const { return fault_; }

    // Fills a record from a JSON resource; false, with a report, when that fails.
    template <class T>
    bool read(const std::string& path, T& record) {
        return readWith(path, [&](Archive archive) { transfer(archive, record); });
    }

private:
    bool readWith(const std::string& path, const std::function<void(Archive)>& reader);

    std::filesystem::path root_;
    std::optional<std::string> fault_;
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::string, std::shared_ptr<Json>> documents_;
};

}  // namespace platform
