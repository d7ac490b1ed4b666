#include "platform/data/save_file.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// What is wrong with the file, if anything.
std::optional<std::string> parseImage(const std::optional<std::string>& content, Json& image) {
    if (!content) return "cannot be opened";
    if (const auto wrong = parseJson(*content, image)) return "not a save file, or cut short: " + *wrong;
    if (!image.is_object()) return "not a save file";
    return std::nullopt;
}

}  // namespace

SaveFile::SaveFile(const std::string& name)
    : file_(SaveStore::get().folder() / name), image_(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    if (!fs::exists(file_, error)) return;
    if (const auto wrong = parseImage(readFile(file_), *image_)) setAside(*wrong);
    records_.reserveIdsIn(*image_);
}

SaveFile::~SaveFile() = default;

bool SaveFile::has(const std::string& key) const { return image_->contains(key); }
void SaveFile::remove(const std::string& key) { image_->erase(key); }

bool SaveFile::flush() {
    const std::error_code error =
        mayOverwrite_ ? replaceFile(file_, image_->dump(1, '\t', false, Json::error_handler_t::replace))
                      : std::make_error_code(std::errc::file_exists);
    if (!error) return true;
    Log::fault("cannot write " + file_.string() + ": " + error.message());
    SaveStore::get().noteWriteFailure();
    return false;
}

void SaveFile::setAside(const std::string& reason) {
    *image_ = Json::object();
    std::error_code error;
    if (!fs::exists(file_, error)) return;
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept, error); ++number) {
        kept = file_.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(file_, kept, error);
    // What we could not move out of the way we must not write over.
    mayOverwrite_ = !error;
    if (error) kept = file_;
    const bool restored = !error && restoreBackup();
    // The backup may be the last good copy, and the flushes to come would replace it.
    if (!error && !restored) fs::rename(backupOf(file_), backupOf(kept), error);
    Log::fault("cannot read " + file_.string() + " (" + reason + "); kept as " + kept.string() +
               (restored ? "; its backup takes its place" : ""));
    SaveStore::get().noteUnreadable(file_.filename(), kept, restored);
}

bool SaveFile::restoreBackup() {
    // Once only: a backup found wanting in its turn goes the way of the file.
    if (restores_ > 0) return false;
    Json backup;
    const auto content = readFile(backupOf(file_));
    if (parseImage(content, backup)) return false;
    // On disk as well, or a game closed before its next save would find no file at all.
    if (replaceFile(file_, *content)) return false;
    *image_ = std::move(backup);
    records_ = SharedRecords();
    records_.reserveIdsIn(*image_);
    ++restores_;
    return true;
}

void SaveFile::write(const std::string& key, const std::function<void(Archive)>& writer) {
    records_.forgetLoaded();
    ArchiveContext context{.records = &records_};
    writer({(*image_)[key], context});
}

bool SaveFile::read(const std::string& key, const std::function<void(Archive)>& reader) {
    if (!has(key)) {
        Log::fault(file_.string() + " has no key " + key);
        return false;
    }
    try {
        ArchiveContext context{.reading = true, .records = &records_};
        reader({(*image_)[key], context});
        return true;
    } catch (const DataError& error) {
        const int restores = restores_;
        setAside(key + ": " + error.what());
        // The backup may hold the key whole.
        return restores != restores_ && has(key) && read(key, reader);
    }
}

}  // namespace platform
