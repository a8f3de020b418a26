#include "flow/purchase/KeptReceipts.h"

#include <algorithm>

#include "frame/QvCodec.h"

namespace KeptReceipts {
namespace {

// The first purchase lies in a pair of files, and any that follow while one is kept in a list. None is ever moved
// between them, so the end of the process between two writes loses nothing.
constexpr const char* kReceiptFile = "117f96351ac94fdf23607f0296064cbe";
constexpr const char* kSignatureFile = "1c09636a27bd3c5bc2e44660e625bb6d";
constexpr const char* kLaterFile = "later_receipts";

std::vector<Entry> loadLater() {
    std::vector<Entry> entries;
    const eng::JsonDocument document = eng::json::parse(Qv::loadFile(kLaterFile));
    for (const eng::Json& item : eng::json::items(document.get())) {
        // An entry without a receipt could never be credited nor removed, and would hold up those behind it.
        const eng::Json* receipt = eng::json::member(&item, "receipt");
        if (!receipt || receipt->type != eng::Json::Type::String || receipt->stringValue.empty()) continue;
        entries.push_back({receipt->stringValue, eng::json::getString(&item, "signature")});
    }
    return entries;
}

void saveLater(const std::vector<Entry>& entries) {
    if (entries.empty()) {
        Qv::removeFile(kLaterFile);
        return;
    }
    eng::ValueVector items;
    for (const Entry& entry : entries) {
        items.emplace_back(eng::ValueMap{{"receipt", entry.receipt}, {"signature", entry.signature}});
    }
    Qv::saveFile(kLaterFile, Qv::valueJSON(items));
}

}  // namespace

std::vector<Entry> all() {
    std::vector<Entry> entries = loadLater();
    if (std::string receipt = Qv::loadFile(kReceiptFile); !receipt.empty()) {
        entries.insert(entries.begin(), {std::move(receipt), Qv::loadFile(kSignatureFile)});
    }
    return entries;
}

Entry oldest() {
    const std::vector<Entry> entries = all();
    return entries.empty() ? Entry{} : entries.front();
}

void add(const Entry& entry) {
    const std::vector<Entry> kept = all();
    if (std::ranges::count(kept, entry.receipt, &Entry::receipt) > 0) return;

    if (kept.empty()) {
        // The receipt file marks the purchase as kept, so it comes last.
        Qv::saveFile(kSignatureFile, entry.signature);
        Qv::saveFile(kReceiptFile, entry.receipt);
    } else {
        std::vector<Entry> later = loadLater();
        later.push_back(entry);
        saveLater(later);
    }
}

void remove(const std::string& receipt) {
    if (receipt == Qv::loadFile(kReceiptFile)) {
        Qv::removeFile(kReceiptFile);
        Qv::removeFile(kSignatureFile);
        return;
    }
    std::vector<Entry> later = loadLater();
    if (std::erase_if(later, [&](const Entry& entry) { return entry.receipt == receipt; }) > 0) saveLater(later);
}

}  // namespace KeptReceipts
