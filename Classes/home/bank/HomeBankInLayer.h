#pragma once

#include "home/bank/BankDialog.h"

/// Moves money from the purse into the bank.
class HomeBankInLayer : public BankDialog {
public:
    HomeBankInLayer();
    void startBankIn();

private:
    int getAvailable() const override;
    int getFirstAmount() const override { return getAvailable(); }
    void onConfirm() override { startBankIn(); }
};
