#pragma once

#include "home/bank/BankDialog.h"

/// Moves money from the bank into the purse.
class HomeBankOutLayer : public BankDialog {
public:
    HomeBankOutLayer();
    void startBankOut();

private:
    int getAvailable() const override;
    int getFirstAmount() const override;
    std::string getRefusal(int amount) const override;
    void onConfirm() override { startBankOut(); }
};
