/*
 * Sells a larger capacity for koban in three steps. start fetches the shop article, offer compares
 * its price with the koban held and asks the player, and buy sends the purchase and reports it.
 * The wording and the limits come from the CapacityPurchase, which is copied along the way.
 */
#include "flow/dialogs/CapacityPurchase.h"

#include "data/master/QvMShop.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "flow/hub/HubLayer.h"
#include "net/QvApiPoint.h"
#include "net/QvHttp.h"

namespace {

// The article number is looked up by capacity in the master parameters; isOffered reads 0 as no
// article.
int articleFor(QvParamData::Keys capacity) {
    return QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::CapacityArticle, static_cast<int>(capacity));
}

void buy(const CapacityPurchase& purchase, HubLayer* buyer, QvMShop* article, const std::function<void()>& onBought) {
    MainScene* hub = buyer->getMainScene();
    const auto onAnswer = [purchase, hub, onBought](int code, const QvMMultiItem&) {
        if (!QvHttp::checkStatusCode(code, hub)) return;
        // The caller's update runs before the alert, and only after a status code that passed the
        // check.
        onBought();
        QvAudio::playSound(Sound::Reward);
        QvAlertLayer::show(hub, purchase.title, purchase.boughtText);
    };
    QvApiPoint::buy(article, buyer->request(onAnswer, hub));
}

void offer(const CapacityPurchase& purchase, HubLayer* buyer, QvMShop* article, const std::function<void()>& onBought) {
    MainScene* hub = buyer->getMainScene();
    const int koban = QvDUser::getData()->getPoint();
    // Having exactly the price is enough: at a price of 100, 100 koban lead to the question and 99
    // to the refusal.
    if (koban < article->price) {
        QvAlertLayer::show(hub, purchase.title, Qv::format(purchase.tooDearFormat, article->price, koban));
        return;
    }
    // The question stays on the hub when the screen leaves under it, so it must not keep the screen.
    const auto accept = [purchase, shown = WeakRef(buyer), article = RefPtr(article), onBought] {
        // The weak reference is null once the screen is destroyed, and isRunning is false once it
        // is off stage; either way, accepting buys nothing.
        if (HubLayer* buyer = shown; buyer && buyer->isRunning()) buy(purchase, buyer, article, onBought);
    };
    const std::string question = purchase.question(article->article.value, article->price, koban);
    QvAlertLayer::show(hub, purchase.title, question, accept, [] {});
}

}  // namespace

// Strictly below the limit: with a limit of 50, 49 can grow and 50 cannot.
bool CapacityPurchase::canGrow() const { return QvDParam::getInstance()->getDataValue(capacity) < getLimit(); }

bool CapacityPurchase::isOffered() const { return canGrow() && articleFor(capacity) != 0; }

int CapacityPurchase::getLimit() const { return QvDParam::getInstance()->getMasterValue(limitGroup, limitKey); }

void CapacityPurchase::start(HubLayer* buyer, Node* failureParent, std::function<void()> onBought) const {
    if (!isOffered()) return;
    // Copies the whole description, since the answer may come after the caller's object is gone.
    const auto onAnswer = [purchase = *this, buyer, failureParent, onBought](int code, QvMShop* article) {
        if (article) {
            offer(purchase, buyer, article, onBought);
        } else {
            QvHttp::checkStatusCode(code, failureParent);
        }
    };
    QvApiPoint::getMasterShopOne(articleFor(capacity), buyer->request(onAnswer, buyer->getMainScene()));
}
