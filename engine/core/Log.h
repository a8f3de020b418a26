#pragma once

#include <functional>
#include <string>
#include <string_view>

/// One line a call, on standard error. Safe from any thread.
namespace eng::logging {

enum class Level { Debug, Warning };

void debug(std::string_view line);
void warning(std::string_view line);
/// Reports a file or frame that was asked for and is absent or damaged. Code with a fallback asks `files::exists` or
/// `frames::has` first, so every such report is a fault of the content.
void unusable(std::string_view kind, std::string_view name, std::string_view why = "is missing");

/// Lines below this level are dropped. The default is `Warning`.
void setLevel(Level lowest);
/// Takes every line in place of standard error; empty to restore that.
void setSink(std::function<void(Level, const std::string&)> sink);
/// Is told the line of each `unusable` report as well.
void setUnusableHandler(std::function<void(const std::string&)> handler);

}  // namespace eng::logging
