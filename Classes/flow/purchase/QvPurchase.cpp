/*
 * Takes a purchase from the store's answer to the server's credit, one at a time, with the receipt
 * on file until the server has settled it. `finish` files the receipt, holds it and calls
 * startCallback; startCallApi sends what is held, and onServerAnswer reports the result and takes
 * up the next kept receipt or ends. A filled heldReceipt means that a credit is under way. The end
 * drops both callbacks, so they must be set anew for each run.
 */
#include "flow/purchase/QvPurchase.h"

#include "data/master/QvMPurchase.h"
#include "flow/purchase/KeptReceipts.h"
#include "frame/Callback.h"
#include "frame/QvNative.h"
#include "frame/QvTracking.h"
#include "net/QvApiPurchase.h"

void QvPurchase::start(QvMPurchase* newProduct) {
    forgetPurchase();
    product = newProduct;
    if (product) {
        QvNative::startPurchase(product->productCode);
    } else {
        fail(FinishCode::NotStarted);
    }
}

void QvPurchase::finish(FinishCode code, const std::string& receipt, const std::string& signature) {
    const bool crediting = !heldReceipt.empty();
    // Filed before anything else, so the receipt outlasts a missing callback or the end of the
    // process. While another is being credited, a new one is only filed and waits its turn.
    if (code == FinishCode::Success) KeptReceipts::add({receipt, signature});
    if (crediting) return;

    if (code != FinishCode::Success) {
        fail(code);
    } else if (!startCallback) {
        fail(FinishCode::Failed);
    } else {
        heldReceipt = receipt;
        heldSignature = signature;
        callIfSet(startCallback, FinishCode::Success);
    }
}

void QvPurchase::startCallApi() {
    // The lambda keeps its own copy of the receipt, since the held one may have changed by the
    // time the answer comes.
    QvApiPurchase::finish(heldReceipt, heldSignature,
                          [sent = heldReceipt](int code) { getInstance()->onServerAnswer(sent, code); });
}

void QvPurchase::restore() {
    const KeptReceipts::Entry kept = KeptReceipts::oldest();
    if (!kept.receipt.empty()) finish(FinishCode::Success, kept.receipt, kept.signature);
}

std::string QvPurchase::getReceipt() { return KeptReceipts::oldest().receipt; }

std::string QvPurchase::getSignature() { return KeptReceipts::oldest().signature; }

void QvPurchase::removeReceipt() { KeptReceipts::remove(getReceipt()); }

void QvPurchase::onServerAnswer(const std::string& receipt, int code) {
    const bool settled = code == ResultCode::Success || code == ResultCode::AlreadyCredited;
    // Comes before the check of the held receipt, so a settled one leaves the files even when
    // nobody waits for it. Any other code keeps it for a later try.
    if (settled) KeptReceipts::remove(receipt);
    // The owner has left meanwhile.
    if (receipt != heldReceipt) return;

    _callFinish(code);
    // A receipt that could not be removed must not be sent round for ever.
    if (settled && checkRestore() && getReceipt() != receipt) {
        // With A and B on file, settling A brings up B. The held receipt must be cleared first, or
        // `finish` would take B for a purchase made during a credit and stop.
        forgetPurchase();
        restore();
    } else {
        _finish();
    }
}

void QvPurchase::_callFinish(int code) {
    if (code == ResultCode::Success) {
        // The callback may reset `product`, so this reference keeps it alive for the tracking. A
        // restored receipt has none, and is not tracked.
        const RefPtr<QvMPurchase> bought = product;
        callIfSet(finishCallback, FinishCode::Success, bought.get());
        if (bought) QvTracking::eventPurchase(bought->price);
    } else {
        const bool again = code == ResultCode::AlreadyCredited;
        callIfSet(finishCallback, again ? FinishCode::AlreadyCredited : FinishCode::Refused, nullptr);
    }
}

void QvPurchase::fail(FinishCode code) {
    callIfSet(finishCallback, code, nullptr);
    _finish();
}

void QvPurchase::forgetPurchase() {
    product.reset();
    heldReceipt.clear();
    heldSignature.clear();
}

void QvPurchase::_finish() {
    forgetPurchase();
    startCallback = nullptr;
    finishCallback = nullptr;
}
