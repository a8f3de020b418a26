#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace server {

using Json = nlohmann::json;

/// A member of a table row; null when the row is no object or lacks it.
const Json& member(const Json& row, const char* key);

/// An integer member of a table row; 0 when absent.
int number(const Json& row, const char* key);

/// A text member of a table row; empty when absent.
std::string text(const Json& row, const char* key);

/// Parses a document from outside. Anything but a JSON object of sane depth gives null.
Json parseObject(const std::string& source);

/// Both throw std::runtime_error with the file's name.
std::string readFile(const std::filesystem::path& path);
Json readJsonFile(const std::filesystem::path& path);

}  // namespace server
