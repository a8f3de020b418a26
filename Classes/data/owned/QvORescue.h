#pragma once

#include "data/master/QvMMob.h"
#include "data/master/QvMQuest.h"
#include "data/owned/QvOProfile.h"

/// A player's request for rescue, or a player who answered one.
class QvORescue : public QvOProfile {
public:
    static RecordList<QvORescue> makeVector(const Json* array);
    bool init(const Json* item) override;

    /// The friendship souls that the rescue earns: the sum of the floor numbers down to the player.
    int getRewardPoint() const;
    int getRewardPointMVP() const;
    /// The quest's detail view, reworded for the rescue. Null without a quest.
    Sprite* createDetailView() const;

    std::string rescueCode;  ///< "rc"
    RefPtr<QvMQuest> quest;  ///< "qi": null for an unknown id
    QvInt floor;             ///< "v"
    RefPtr<QvMMob> mob;      ///< "mi": null for an unknown id
    std::string mobName;     ///< "mn"
    QvInt challengers;       ///< "jc"
    QvInt pointsEarned;      ///< "fp" of the answer to a successful rescue
    QvInt bonusEarned;       ///< "fb" of that answer
    QvInt age;               ///< "rt": in seconds
};
