#pragma once

#include "flow/hub/MainModalLayers.h"
#include "frame/QvLayout.h"

/// What the deposit and the withdrawal share: the balances, a dial for the amount, and the request.
class BankDialog : public MainModalLayers, public QvLayout::Delegate {
public:
    bool init() override;
    void onEnterAnimation(float delay) override;

    Node* createFreeNode(const QvLayout::Data& element) override;
    void updateLabel(const QvLayout::Data& element, Label* label) override;

protected:
    struct Wording {
        const char* title;
        const char* question;
        const char* button;
        const char* done;
    };
    using Call = void (*)(int money, const ResultCallback& callback);

    explicit BankDialog(const Wording& wording) : wording(wording) {}

    /// The money at the side that it leaves.
    virtual int getAvailable() const = 0;
    virtual int getFirstAmount() const = 0;
    /// Why that amount cannot be moved; empty when it can.
    virtual std::string getRefusal(int amount) const;
    virtual void onConfirm() = 0;
    /// Sends the dialled amount, or tells the player why not.
    void startMove(Call call);

private:
    Node* makeDial() const;
    Node* makeConfirmButton(const std::string& frameName);
    Node* makeCloseButton(const std::string& frameName);
    void onAnswer(int code);

    Wording wording;
    RefPtr<QvLayout::Manager> layout;
};
