#pragma once

#include <string>

/// Marks the moments worth counting. Nothing is forwarded.
class QvTracking {
public:
    static void eventPurchase(int /*productValue*/) {}
    static void eventFirebase(const std::string& /*event*/, int /*value*/) {}
    static void eventQuestClear(int /*questId*/) {}
};
