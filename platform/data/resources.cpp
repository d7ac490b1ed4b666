/*
 * Indexes the data folder once, at construction, then answers lookups from that index, so files
 * added later are not found. A JSON request goes from the cache through the index, the file's text
 * and the parser; typed reads run on the cached document and turn a DataError into a logged false.
 */
#include "platform/data/resources.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/files.h"

namespace platform {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root_, error), end; entry != end; entry.increment(error)) {
        // The key is lowercase, relative to the root and has forward slashes: UI/Button.json under
        // the root is stored as "ui/button.json".
        files_[lowercase(entry->path().lexically_relative(root_).generic_string())] = entry->path();
    }
    if (error) {
        fault_ = error.message();
    } else if (!fs::is_directory(root_, error)) {
        fault_ = "it is not a folder";
    } else if (files_.empty()) {
        fault_ = "it is empty";
    }
    if (fault_) Log::fault("cannot read the data folder " + root_.string() + ": " + *fault_);
}

// Tries the extensions in order and takes the first that is indexed. The list must not be empty,
// as the report names its first entry.
std::optional<fs::path> Resources::locate(const std::string& path,
                                          std::initializer_list<const char*> extensions) const {
    for (const char* extension : extensions) {
        if (const auto found = files_.find(lowercase(path + extension)); found != files_.end())
            return found->second;
    }
    Log::fault("missing resource " + path + *extensions.begin() + " in " + root_.string());
    return std::nullopt;
}

std::optional<std::string> Resources::text(const std::string& path, const char* extension) const {
    const auto file = locate(path, {extension});
    if (!file) return std::nullopt;
    auto content = readFile(*file);
    if (!content) Log::fault("cannot read " + file->string());
    // Spreadsheet programs like to put a byte order mark in front.
    if (content && content->starts_with("\xEF\xBB\xBF")) content->erase(0, 3);
    return content;
}

Json* Resources::json(const std::string& path) {
    // The null entry goes in before the file is read, so a failed load is remembered: later calls
    // return null without another try or report.
    const auto [entry, added] = documents_.try_emplace(lowercase(path));
    if (!added) return entry->second.get();
    const auto content = text(path, ".json");
    if (!content) return nullptr;
    auto document = std::make_shared<Json>();
    if (const auto wrong = parseJson(*content, *document)) {
        Log::fault(path + ".json: " + *wrong);
    } else {
        entry->second = document;
    }
    return entry->second.get();
}

bool Resources::readWith(const std::string& path, const std::function<void(Archive)>& reader) {
    Json* document = json(path);
    if (!document) return false;
    try {
        // Without `records`, an $id shares nothing: each shared_ptr read becomes a record of its
        // own.
        ArchiveContext context{.reading = true, .rejectUnknownFields = true};
        reader({*document, context});
        return true;
    } catch (const DataError& error) {
        Log::fault(path + ".json: " + error.what());
        return false;
    }
}

}  // namespace platform
