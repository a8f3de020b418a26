#pragma once

/// Where the build has put things. They stand in one generated file, which keeps them out of every compile command.
namespace buildpaths {

extern const char* const kJar;
extern const char* const kServer;
extern const char* const kContent;
extern const char* const kSettings;

}  // namespace buildpaths
