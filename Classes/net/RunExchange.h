#pragma once

// What the quest and rescue calls share. For Classes/net only.

#include "net/Endpoint.h"

class QvMQuest;

namespace api {

/// "qd": the running quest.
extern const Key kRun;
/// "qd", with the progress saved on the device laid over it.
extern const Key kResumedRun;

/// An accepted answer without "ak" empties the key.
void storeAccessKey(const Answer& answer);

/// Starts a run on the quest with the equipment and helper taken along. The keys are applied after the run's own.
void depart(const std::string& path, ValueMap params, const QvMQuest* quest, std::vector<Key> furtherKeys,
            const ResultCallback& callback);

}  // namespace api
