#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& file);

// Replaces the file so that a crash at any point leaves the old or the new one whole, and keeps the old
// one as its backup. Returns what went wrong, if anything did.
std::error_code replaceFile(const std::filesystem::path& file, const std::string& content);

std::filesystem::path backupOf(const std::filesystem::path& file);

}  // namespace platform
