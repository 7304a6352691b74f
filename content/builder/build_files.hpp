#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvana::content {

std::string readText(const std::filesystem::path& path);

// Writes the whole file under a temporary name and renames it, so no reader sees half a file.
void writeText(const std::filesystem::path& path, const std::string& text);

// Leaves an unchanged file untouched so that the web build does not redo work for nothing.
void writeIfChanged(const std::filesystem::path& path, const std::string& text);

// Lower-case hexadecimal SHA-256.
std::string sha256Hex(std::string_view data);

}  // namespace orvana::content
