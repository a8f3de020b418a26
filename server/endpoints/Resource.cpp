#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

const Json& folders(const Call& call) { return member(call.content.manifest(), "folders"); }

void getVersion(Call& call) {
    Json& versions = call.answer["rv"] = Json::object();
    for (const auto& folder : folders(call).items()) {
        // Naming a packaged folder would make the client fetch its files a second time, one by one.
        if (member(folder.value(), "packaged") != true) versions[folder.key()] = number(folder.value(), "version");
    }
}

void getList(Call& call) {
    const Json& folder = member(folders(call), call.params.text("dir").c_str());
    const bool stale = !folder.is_null() && call.params.integer("ver") != number(folder, "version");
    call.answer["l"] = stale ? member(folder, "files") : Json::array();
}

void getPackageList(Call& call) {
    const Json& packages = member(call.content.manifest(), "packages");
    const int version = number(packages, "version");
    call.answer["l"] = call.params.integer("ver") != version ? member(packages, "files") : Json::array();
    call.answer["v"] = version;
}

/// The client never applies patches, so there are none.
void getPatch(Call& call) { call.answer["l"] = Json::array(); }

}  // namespace

Endpoints resourceEndpoints() {
    return {
        {"resouce/get_version", getVersion},
        {"resouce/get_list", getList},
        {"resouce/get_list_package", getPackageList},
        {"resouce/get_patch", getPatch},
    };
}

}  // namespace server
