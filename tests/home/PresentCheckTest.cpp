/*
 * Tests whether one more present fits into a batch that is being collected. The check is given the
 * reward and the batch so far, and takes the stored items, equipment and limits from singletons
 * that the test fills first; a refusal comes with a message.
 */
#include "data/store/QvDEquip.h"
#include "data/store/QvDItem.h"
#include "flow/HubDialogTest.h"
#include "home/presents/PresentCheck.h"

using testing::HasSubstr;

namespace {

using Kind = QvMMultiItem::MultiItemType;
using Verdict = PresentCheck::Verdict;
using PresentCheckTest = HubDialogTest;

QvMMultiItem herbs(int count) { return QvMMultiItem(Kind::Item, 101, count); }

RecordList<QvOPresent> batchOf(const std::vector<QvMMultiItem>& rewards) {
    RecordList<QvOPresent> batch;
    for (const QvMMultiItem& reward : rewards) {
        batch.emplace_back(readRecord<QvOPresent>(json::parse(R"({"i":1})").get()))->reward = reward;
    }
    return batch;
}

TEST_F(PresentCheckTest, WhatIsBatchedAlreadyCountsTowardsEachLimit) {
    QvDParam::getInstance()->setData(json::parse(R"([{"k":11,"v":100},{"k":20,"v":2}])").get());
    QvDItem::getInstance()->setBox(json::parse(R"({"101":95})").get());
    QvDEquip::getInstance()->setData(json::parse(R"([{"x":1,"i":1001}])").get());
    const QvMMultiItem sword(Kind::Equip, 1001, 9);
    const QvMMultiItem money(Kind::Money, 0, 500);
    // 95 herbs are stored: 3 and 2 more make 100 and are accepted, a further 1 makes 101 and is
    // refused. The sword's count of 9 still means one piece, as one stored and one batched make
    // 2/2.
    const struct {
        QvMMultiItem reward;
        std::vector<QvMMultiItem> batch;
        Verdict verdict;
        const char* message;
    } cases[] = {
        {herbs(2), {herbs(3), money, sword}, Verdict::Accept, ""},
        {herbs(1), {herbs(3), herbs(2)}, Verdict::Refuse, "(道具倉庫　101/100)"},
        {sword, {herbs(5)}, Verdict::Accept, ""},
        {sword, {sword}, Verdict::Refuse, "(裝備倉庫　2/2)"},
        {money, std::vector(9, money), Verdict::Accept, ""},
        {money, std::vector(10, money), Verdict::Refuse, "一次最多可以收取\n10個。"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const PresentCheck check = PresentCheck::of(each.reward, batchOf(each.batch));
        EXPECT_EQ(check.verdict, each.verdict);
        // Any text contains the empty string, so the accepted rows leave the message unchecked.
        EXPECT_THAT(check.message, HasSubstr(each.message));
    }
}

}  // namespace
