#pragma once

namespace QvParamData {

/// The player's own values. Counters have no fixed key: the record that tests one names it.
enum class Keys {
    BagCapacity = 10,
    StorageCapacity = 11,
    FarmPlots = 12,
    EquipCapacity = 20,
    CarrySlots = 21,
    FriendLimit = 40,
    ItemListings = 41,
    EquipListings = 42,
    LevelUnlock = 50,
};

}  // namespace QvParamData

namespace QvParamMaster {

enum class Group {
    // Keyed by `Keys`.
    Item = 10,
    Equip = 20,
    Market = 30,
    Quest = 40,
    Farm = 50,

    // Keyed by the rarity of the equipment, item or helper.
    RepairFee = 21,
    EnhanceMaterial = 22,  ///< An item id.
    RecycleItem = 23,      ///< An item id.
    EnhanceFee = 24,
    HelperExperience = 31,  ///< What one offered item gives.
    AppraisalFee = 32,
    DuplicateHelperItem = 33,  ///< The item id that a helper who is already owned turns into.
    SellingPrice = 34,

    CapacityArticle = 60,     ///< Keyed by a `QvParamData::Keys`: the koban-shop article that raises that value.
    DuplicateMediaItem = 61,  ///< Keyed by collectible kind: the item id that one already owned turns into.
};

/// Each key belongs to one group, and numbers repeat between groups.
enum class Keys {
    // Group::Item
    MaxBagCapacity = 1,
    MaxStorageCapacity = 2,

    // Group::Equip
    MaxEquipCapacity = 1,
    GlueItem = 3,

    // Group::Market
    MaxListingCount = 1,

    // Group::Quest
    RevivalCost = 1,
    MaxRescueRequests = 2,
    MvpRewardPercent = 4,
    MaxRescueBonus = 5,
    BathFee = 6,

    // Group::Farm
    MinutesPerKoban = 1,
    MaxFarmPlots = 2,
};

}  // namespace QvParamMaster
