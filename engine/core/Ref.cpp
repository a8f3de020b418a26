#include "engine/core/Ref.h"

#include <vector>

namespace eng {

Ref::~Ref() {
    if (lifeFlag) *lifeFlag = false;
}

void Ref::dropReference() const {
    if (--references > 0) return;
    // Handles go dead before the derived destructors run, and a pointer that one of those takes frees nothing twice.
    if (lifeFlag) *lifeFlag = false;
    references = 1;
    delete this;
}

std::shared_ptr<const bool> Ref::getLifeFlag() const {
    if (!lifeFlag) lifeFlag = std::make_shared<bool>(true);
    return lifeFlag;
}

namespace pool {
namespace {

// Never destroyed: objects may be pooled while the process exits.
std::vector<RefPtr<const Ref>>& objects() {
    static auto* list = new std::vector<RefPtr<const Ref>>;
    return *list;
}

}  // namespace

void add(const Ref* object) { objects().emplace_back(object); }

void drain() {
    while (!objects().empty()) {
        std::vector<RefPtr<const Ref>> released;
        released.swap(objects());
    }
}

}  // namespace pool
}  // namespace eng
