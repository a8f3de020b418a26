#pragma once

#include <string>
#include <vector>

#include "frame/QvInt.h"

/// What survives a restart. The fields are named after their stored keys; `QvSystem::saveParam` stores them.
class QvSystemParam {
public:
    /// Each key that is present replaces its field.
    void load(const eng::Json* document);
    /// The stored JSON text.
    std::string convert() const;
    void clear() { *this = {}; }

    void setCode(const std::string& accountCode) { code.set(accountCode); }
    std::string getCode() const { return code.get(); }
    bool isCode() const { return !code.empty(); }
    /// The "token" of a request, from the one that the server issued last.
    std::string makeToken(const std::string& issued) const;

    QvInt reboot;                     ///< The server's data-reset counter.
    QvInt package;                    ///< Version of the unpacked resource packages.
    QvInt patch;                      ///< Version of the applied patch.
    QvInt tutorial;                   ///< 1 after registration, 5 when the tutorial is over.
    std::vector<int> tutorial_popup;  ///< Screens whose first-visit help was shown.
    std::vector<int> have_equip;      ///< Serials of the carried equipment.
    int have_helper = 0;              ///< Master id of the helper taken along, or 0.
    std::vector<int> set_equip;       ///< Serials of the worn equipment.
    int mode_speed = 0;               ///< 1 for double speed.
    int mode_controller = 0;          ///< 1 for the fixed pad.
    int mode_summon_effect = 0;       ///< 0 to 2.

private:
    QvMaskedText code;
};
