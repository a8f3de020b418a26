/*
 * Fills a store pack from its short JSON keys and answers simple questions about it. The nested
 * limit and bonus rewards go to their own readers.
 */
#include "data/master/QvMPurchase.h"

#include "data/RecordSupport.h"

RecordList<QvMPurchase> QvMPurchase::makeVector(const Json* array) { return readRecords<QvMPurchase>(array); }

bool QvMPurchase::init(const Json* item) {
    if (!item) return false;
    productCode = records::readText(item, "d");
    order = QvInt::JtoI(item, "o");
    points = QvInt::JtoI(item, "p");
    bonusPoints = QvInt::JtoI(item, "b");
    price = QvInt::JtoI(item, "m");
    image = QvInt::JtoI(item, "i");
    text = records::readText(item, "f");
    pageId = records::readText(item, "u");
    limit.init(json::member(item, "l"));
    bonusRewards = readValues<QvMMultiItem>(json::member(item, "s"));
    endText = records::readText(item, "et");
    return true;
}

// The advert is told apart by this one reserved product code alone, so the text has to match
// exactly.
bool QvMPurchase::isAdChage() const { return productCode == "__AD_CHAGE__"; }

// One of the three is enough: a text, an end text or a bonus reward.
bool QvMPurchase::isMenuSizeLarge() const { return !text.empty() || !endText.empty() || !bonusRewards.empty(); }
