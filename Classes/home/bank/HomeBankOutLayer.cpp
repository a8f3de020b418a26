/*
 * Supplies the withdrawal's wording and request, limited by both the bank balance and the room
 * left in the purse.
 */
#include "home/bank/HomeBankOutLayer.h"

#include <algorithm>

#include "data/store/QvDUser.h"
#include "net/QvApiHome.h"

namespace {

constexpr int kSuggestedAmount = 100;

}  // namespace

HomeBankOutLayer::HomeBankOutLayer()
    : BankDialog({.title = "取錢", .question = "要取出多少錢？", .button = "取款", .done = "從蛤蟆吉中\n取出了錢！"}) {}

void HomeBankOutLayer::startBankOut() { startMove(QvApiHome::bankOut); }

int HomeBankOutLayer::getAvailable() const { return QvDUser::getData()->bank; }

// A balance of 60 starts the dial at 60, one of 5000 at 100.
int HomeBankOutLayer::getFirstAmount() const { return std::min(getAvailable(), kSuggestedAmount); }

std::string HomeBankOutLayer::getRefusal(int amount) const {
    if (std::string refusal = BankDialog::getRefusal(amount); !refusal.empty()) return refusal;
    // The server would refuse this too, but with a code that leads to the title.
    const int room = std::max(QvOUser::kMaxMoney - QvDUser::getData()->money, 0);
    // Room is never below 0, so a purse already over its maximum is told 0 and not a negative sum.
    return amount <= room ? "" : Qv::format("身上帶不了這麼多錢。\n\n（還能取出 %s 錢）", Qv::toMoney(room));
}
