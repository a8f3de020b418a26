#pragma once

#include "flow/dialogs/CapacityPurchase.h"

/// The bag or the storage: how full it is, and how it is enlarged.
struct ItemPlace {
    static const ItemPlace kBag;
    static const ItemPlace kStorage;

    int getCapacity() const;

    const char* name;
    int (*getCount)();
    const char* arrivedText;    ///< After items were moved here.
    const char* largestFormat;  ///< When it cannot grow; takes the limit.
    CapacityPurchase enlargement;
};
