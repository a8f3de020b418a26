/*
 * Greets the player as the banker and offers two entries, each of which makes a new deposit or
 * withdrawal dialog per tap and lays it over this screen; the back button leads to HomeMenuLayer.
 */
#include "home/bank/HomeBankMenuLayer.h"

#include "home/HomeMenuLayer.h"
#include "home/bank/HomeBankInLayer.h"
#include "home/bank/HomeBankOutLayer.h"

namespace {

constexpr Keeper kBanker{"蛤蟆吉", 2};
constexpr HelpPage kHelp{2, "cd1b8d5411ed0eb159b1385a430b9e17"};

}  // namespace

void HomeBankMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    say(kBanker, Face::Laughing, "謝啦！您的資金俺會好好保管～\n各個店鋪都是直接花金庫裡的錢！");
    addEntry("存錢", 0, [this] { addModalLayer(make<HomeBankInLayer>()); });
    addEntry("取錢", 1, [this] { addModalLayer(make<HomeBankOutLayer>()); });
    showFirstVisitHelp(kHelp);
    MainLayers::onEnterAnimation(delay + 0.12f);
}
