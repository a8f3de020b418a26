#pragma once

#include "data/master/QvMHelper.h"

class QvOHelper : public Ref {
public:
    bool init(const Json* item);

    int getLevel() const;
    /// Of the way to the next level.
    float getExpPercent() const;
    /// The master's options that the level has reached, unmerged.
    std::vector<QvOOption> getOption() const;
    /// A line for the situation, or empty when the helper keeps quiet. It speaks `chance` times in 1001; with 0, the
    /// situation and the intimacy decide how often.
    std::string getTalk(QvMHelperTalk::HelperTalkType situation, int chance) const;

    RefPtr<QvMHelper> master;  ///< "i"
    QvInt experience;          ///< "e"
    QvInt intimacy;            ///< "f": in percent
    QvInt counter;             ///< "c"
};
