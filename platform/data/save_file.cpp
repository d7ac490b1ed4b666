#include "platform/data/save_file.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/save_store.h"

namespace platform {

namespace fs = std::filesystem;

SaveFile::SaveFile(const std::string& name)
    : file_(SaveStore::get().folder() / name), image_(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    if (!fs::exists(file_, error)) return;
    *image_ = Json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!image_->is_object()) setAside("not a save file, or cut short");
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
    // The backup may be the last good copy, and the flushes to come would replace it.
    if (!error) fs::rename(backupOf(file_), backupOf(kept), error);
    Log::fault("cannot read " + file_.string() + " (" + reason + "); kept as " + kept.string());
    SaveStore::get().noteUnreadable(file_.filename(), kept);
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
        setAside(key + ": " + error.what());
        return false;
    }
}

}  // namespace platform
