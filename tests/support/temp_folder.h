/*
 * Gives a test a directory of its own under the system's temporary path and deletes it with
 * everything inside when the object goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

class TempFolder {
public:
    TempFolder() {
        /* mkdtemp overwrites the six X's in place, so it needs a writable string; path_ takes the
           finished name only once the call has succeeded. */
        std::string name = std::filesystem::temp_directory_path() / "emberfold-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    /* A copy would delete the directory in its destructor while the other object still pointed at
       it. */
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /* The parent folders are made first, so a name such as "a/b.txt" works in an empty folder. */
    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};
