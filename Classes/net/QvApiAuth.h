#pragma once

#include <string>

#include "net/ResultCode.h"

/// The account: check, login, registration and transfer.
class QvApiAuth {
public:
    /// Checks the stored account and the server's status. Maintenance and a new app version are always reported; new
    /// data on the server only when `strict`.
    static void check(const ResultCallback& callback, bool strict = false);
    /// The login. Fills the player record, the collectibles and the login bonus.
    static void start(const ResultCallback& callback);
    /// Makes an account with the fairy chosen in the prologue. 400 when no account code came or it cannot be saved.
    static void regist(int choice, const ResultCallback& callback);
    /// Takes over the account with this transfer ID and password. 400 as for `regist`.
    static void replace(const std::string& key, const std::string& pass, const ResultCallback& callback);
};
