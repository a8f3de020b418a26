/*
 * Keeps a stack as one master with a count, from which single items are taken and into which they
 * are counted back. A picture carries the count in a tagged label, so that it can be rewritten
 * later without building the picture again. Taking the last item leaves the box where it is, with
 * a count of 0.
 */
#include "data/owned/QvOItemBox.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "frame/QvBuilders.h"

namespace {

std::string counterText(const QvOItemBox& box) { return "x" + box.count.asString(); }

template <class T>
T* withCounter(T* picture, const QvOItemBox& box) {
    if (!picture) return nullptr;
    // The picture is shown at twice its size.
    Qv::addLabel(picture, counterText(box), 30, {.align = TextAlign::Right, .outline = {60, 45, 15}, .outlineWidth = 3},
                 At::center(-8, -18, 1), 3, QvOItemBox::kTagCounter)
        ->setScale(0.5f);
    return picture;
}

}  // namespace

QvOItemBox* QvOItemBox::create(int itemId, int count) {
    auto* box = make<QvOItemBox>();
    // Named through the base because this class's own `init` hides the overload that takes an id.
    if (!box->QvOItem::init(itemId)) return nullptr;
    box->count = count;
    return box;
}

bool QvOItemBox::init(const Json* item) {
    if (!item) return false;
    id = item->name;
    count = item->intValue;
    master = QvDMaster::findItem(id);
    return master != nullptr;
}

QvOItem* QvOItemBox::outputItem() {
    QvOItem* item = count > 0 ? QvOItem::create(id) : nullptr;
    // Counted down only once the item exists, so a failed creation costs the stack nothing.
    if (item) --count;
    return item;
}

QvOItemBox* QvOItemBox::inputItem(RecordList<QvOItemBox>& boxes, const QvOItem* item) {
    if (!item) return nullptr;
    if (QvOItemBox* box = records::findTally(boxes, item->id)) {
        ++box->count;
        return box;
    }
    // Starts at 1, as the item being put in is already counted.
    QvOItemBox* box = create(item->id, 1);
    if (box) boxes.emplace_back(box);
    return box;
}

Sprite* QvOItemBox::createSprite() const { return master ? withCounter(master->createSprite(), *this) : nullptr; }

QvMenuChild* QvOItemBox::createMenu() const { return master ? withCounter(master->createMenu(), *this) : nullptr; }

void QvOItemBox::updateCounter(const QvOItemBox* box, Node* node) {
    if (!box || !node) return;
    if (auto* counter = node->getChildByTag<Label>(kTagCounter)) counter->setText(counterText(*box));
}
