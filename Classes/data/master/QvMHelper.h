#pragma once

#include "data/master/QvMHelperOption.h"
#include "data/master/QvMHelperTalk.h"
#include "data/master/QvMaster.h"

class QvMHelper : public QvMaster {
public:
    bool init(const Json* item) override;

    /// At most `maxLevel`.
    int getLevel(int experience) const;
    /// The experience total at which the level starts.
    int getExp(int level) const;
    int getExpWithNextLevel(int level) const;

    /// The base name of the animated sprite's files.
    static std::string getPathImage(int helperId);
    std::string getPathImage() const { return getPathImage(id); }
    /// An idling `QvSprite`; falls back on helper 0.
    Sprite* createSprite() const override;

    /// Fills `talks` from the "helper_talk" table's file, unless it holds lines already.
    void setTalkWithFile();
    /// Stores an array of lines in a local file of its own. False when there are none or the write fails.
    static bool saveHelperTalk(const Json* lines);

    QvInt type;                            ///< "t"
    QvInt rarity;                          ///< "r"
    std::string description;               ///< "f"
    QvInt maxLevel;                        ///< "mv"
    std::vector<QvMHelperOption> options;  ///< "o"
    std::vector<QvMHelperTalk> talks;      ///< Highest threshold first.
};
