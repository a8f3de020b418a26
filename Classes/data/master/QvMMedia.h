#pragma once

#include "data/Record.h"

/// A collectible.
class QvMMedia : public Ref {
public:
    enum class MediaKey { Model = 1, Miniature = 2, Stamp = 3 };

    static QvMMedia* create(MediaKey kind, int number);
    static RecordList<QvMMedia> makeVector(const Json* array);
    bool init(const Json* item);

    bool operator==(const QvMMedia& other) const;

    static std::string getName(MediaKey kind, int number);
    std::string getName() const { return getName(kind, number); }
    /// An image file; for a model, the base name of its mob's animated sprite (of mob 0 for an unknown one).
    static std::string getImagePath(MediaKey kind, int number);
    std::string getImagePath() const { return getImagePath(kind, number); }

    QvEnum<MediaKey> kind;  ///< "k"
    QvInt number;           ///< "v": of a model, its mob's id
};
