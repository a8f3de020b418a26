#pragma once

#include "frame/QvCommon.h"
#include "frame/TSingleton.h"

class QvMPurchase;

/// Takes one purchase of koban through the store and the server. What the store has charged stays on the device until
/// the server has credited it. Main thread only.
class QvPurchase : public TSingleton<QvPurchase> {
public:
    /// The activity may report further codes.
    enum class FinishCode {
        Success = 200,
        BillingDisabled = 400,
        Cancelled = 401,
        Failed = 402,
        AlreadyCredited = 410,
        NotStarted = 500,
        Refused = 501,  ///< The server did not credit it, or could not be reached; the receipt is kept.
    };

    /// Forgets the purchase under way and both functions, but no kept receipt.
    void init() { _finish(); }
    void start(QvMPurchase* newProduct);
    /// The store's result. A success that arrives while another is being credited waits its turn.
    void finish(FinishCode code, const std::string& receipt, const std::string& signature);
    /// Has the server credit the receipt. Any others that are kept follow, each through both functions.
    void startCallApi();
    /// Takes up the oldest kept receipt, as if the store had just reported it.
    void restore();

    /// These concern the oldest kept receipt.
    static bool checkRestore() { return !getReceipt().empty(); }
    static std::string getReceipt();
    static std::string getSignature();
    static void removeReceipt();

    /// The store has charged; the owner goes on with `startCallApi`.
    std::function<void(FinishCode)> startCallback;
    /// The outcome, with the product on a success when it is known. Both functions are forgotten afterwards.
    std::function<void(FinishCode, QvMPurchase*)> finishCallback;

private:
    void _finish();
    void _callFinish(int code);
    void fail(FinishCode code);
    void forgetPurchase();
    void onServerAnswer(const std::string& receipt, int code);

    RefPtr<QvMPurchase> product;
    std::string heldReceipt;  ///< The one being credited.
    std::string heldSignature;
};
