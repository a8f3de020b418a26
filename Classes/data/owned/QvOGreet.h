#pragma once

#include "data/owned/QvOProfile.h"

/// A greeting received.
class QvOGreet : public QvOProfile {
public:
    static RecordList<QvOGreet> makeVector(const Json* array);
    bool init(const Json* item) override;

    QvInt stamp;  ///< "s"
    QvInt age;    ///< "st": in seconds
};
