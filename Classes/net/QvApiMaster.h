#pragma once

#include "data/store/WqVersion.h"
#include "net/ResultCode.h"

/// The master tables and the parameters.
class QvApiMaster {
public:
    /// Marks the tables of `QvDMaster::getVersion` that differ on the server.
    static void getVersion(const ResultCallback& callback);
    /// Stores one table in its local file, and then its new version.
    static void get(const WqVersion& version, const ResultCallback& callback);
    static void getParam(const ResultCallback& callback);
    static void getOption(const ResultCallback& callback);
};
