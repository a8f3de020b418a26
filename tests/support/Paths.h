#pragma once

/// Where things are in this clone. None ends with a separator.
namespace paths {

extern const char* const kSource;
extern const char* const kBuild;
/// The packer's output, which holds "data" and "server".
extern const char* const kContent;
extern const char* const kSettings;

}  // namespace paths
