/*
 * Supplies the deposit's wording and request, with the purse as both the limit and the first
 * amount dialled.
 */
#include "home/bank/HomeBankInLayer.h"

#include "data/store/QvDUser.h"
#include "net/QvApiHome.h"

HomeBankInLayer::HomeBankInLayer()
    : BankDialog(
          {.title = "存錢", .question = "替您保管多少呀？", .button = "存錢", .done = "將錢交給蛤蟆吉保管了！"}) {}

void HomeBankInLayer::startBankIn() { startMove(QvApiHome::bankIn); }

int HomeBankInLayer::getAvailable() const { return QvDUser::getData()->money; }
