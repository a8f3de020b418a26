#pragma once

#include <functional>
#include <string>

#include "data/Record.h"
#include "net/ResultCode.h"

class QvOGreet;
class QvOProfile;

/// Bank, login bonus, profile, greetings, transfer setup and the bath.
class QvApiHome {
public:
    using GreetCallback = std::function<void(int code, const RecordList<QvOGreet>& greetings)>;
    /// `seconds` is how long the transfer password stays valid; below 1 when none is set.
    using ReplaceCallback = std::function<void(int code, const std::string& transferId, int seconds)>;

    static void bankIn(int money, const ResultCallback& callback);
    static void bankOut(int money, const ResultCallback& callback);
    /// A bonus that is due is left in `QvDUser::loginBonus`.
    static void getLoginBonus(const ResultCallback& callback);
    /// The values are "figure", "vignette" or "message".
    static void setProfile(const ValueMap& values, const ResultCallback& callback);
    static void getGreet(const GreetCallback& callback);
    static void sendGreet(const QvOProfile* profile, int stamp, const ResultCallback& callback);
    /// The server is not told where the two met.
    static void sendGreet(const QvOProfile* profile, int stamp, bool inDungeon, const ResultCallback& callback);
    static void rename(const std::string& name, const ResultCallback& callback);
    static void renameMob(const std::string& name, const ResultCallback& callback);
    static void getReplace(const ReplaceCallback& callback);
    static void setReplace(const std::string& pass, const ResultCallback& callback);
    static void bathTime(const ResultCallback& callback);
};
