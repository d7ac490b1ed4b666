/*
 * Reads whole files, and replaces one by way of a temporary file beside it. Under a lock on the
 * folder, the new content reaches the disk, the old file gets its backup name, and a rename puts
 * the new one in place; the lock goes last, as the function returns.
 */
#include "platform/data/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<FILE, Closer>;

std::error_code writeToDisk(const fs::path& file, const std::string& content) {
    const OpenFile out(std::fopen(file.c_str(), "wb"));
    const bool written = out && std::fwrite(content.data(), 1, content.size(), out.get()) == content.size() &&
                         std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
    // The result is built before `out` closes the file, so fclose cannot change errno first.
    return {written ? 0 : errno, std::generic_category()};
}

// A second name rather than a move: the file itself must be there at every moment.
void keepBackup(const fs::path& file) {
    std::error_code error;
    // With no file the existing backup stays: SaveFile restores from it after moving the file
    // away.
    if (!fs::exists(file, error)) return;
    fs::remove(backupOf(file), error);
    fs::create_hard_link(file, backupOf(file), error);
    if (error) fs::copy_file(file, backupOf(file), error);
}

// Locked, because a second copy of the game would write the same temporary file.
class LockedFolder {
public:
    explicit LockedFolder(const fs::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    LockedFolder(const LockedFolder&) = delete;
    ~LockedFolder() {
        if (descriptor_ < 0) return;
        // Flushes the folder's entries, so that a rename made under the lock is written out before
        // the lock goes with the descriptor.
        fsync(descriptor_);
        close(descriptor_);
    }

private:
    int descriptor_;
};

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    if (!in) return std::nullopt;
    std::string content;
    char block[1 << 16];
    while (const size_t size = std::fread(block, 1, sizeof block, in.get())) content.append(block, size);
    // fread returns 0 on an error as well as at the end.
    if (std::ferror(in.get())) return std::nullopt;
    return content;
}

std::error_code replaceFile(const fs::path& file, const std::string& content) {
    const fs::path temporary = file.string() + ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const LockedFolder folder(file.parent_path());
    if (!error) error = writeToDisk(temporary, content);
    if (error) return error;
    keepBackup(file);
    // A backup made as a link still names the old content after this.
    fs::rename(temporary, file, error);
    return error;
}

fs::path backupOf(const fs::path& file) { return file.string() + ".bak"; }

}  // namespace platform
