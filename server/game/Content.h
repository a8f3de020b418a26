#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/base/Json.h"

namespace server {

/// Groups of the parameter master, keyed by a rarity unless noted.
enum class Tariff {
    RepairFee = 21,
    EnhanceMaterial = 22,
    RecycleItem = 23,
    EnhanceFee = 24,
    HelperExp = 31,
    AppraisalFee = 32,
    SpareHelperItem = 33,
    SalePrice = 34,
    SpareCollectibleItem = 61,  ///< by the collectible's kind
};

/// Single values of the parameter master.
struct Constant {
    int group;
    int key;
};

namespace constant {
constexpr Constant kLargestBag{10, 1};
constexpr Constant kLargestStorage{10, 2};
constexpr Constant kLargestEquipmentStorage{20, 1};
constexpr Constant kGlueItem{20, 3};
constexpr Constant kLargestListing{30, 1};
constexpr Constant kRevivalPrice{40, 1};
constexpr Constant kMostRescueRequests{40, 2};
constexpr Constant kFirstRescuerPercent{40, 4};
constexpr Constant kLargestFriendBonus{40, 5};
constexpr Constant kBathFee{40, 6};
constexpr Constant kMinutesPerKoban{50, 1};
constexpr Constant kMostPlots{50, 2};
constexpr Constant kPlotArticle{60, 12};
}  // namespace constant

/// The packed content: tables in memory, files on disk. Read-only.
class Content {
public:
    /// Throws std::runtime_error naming what cannot be read.
    Content(std::filesystem::path folder, const std::string& fileSalt);

    /// The tables that the client keeps.
    static const std::vector<std::string>& masterTables();
    /// Counters that are 0 again each day.
    static bool isDailyCounter(int key);

    const Json& manifest() const { return manifestDocument; }
    const Json& table(const std::string& name) const;

    /// The first row whose member `key` is `id`; null without one.
    const Json* find(const std::string& name, int id, const char* key = "i") const;
    /// The same for an id that must exist: otherwise the request is refused.
    const Json& row(const std::string& name, int id, const char* key = "i") const;

    int value(Constant constant) const;
    int value(Tariff tariff, int key) const { return value({static_cast<int>(tariff), key}); }

    /// Files are asked for by the salted digest of their name, so only listed files can be reached.
    std::optional<std::string> resource(const std::string& digest) const;
    std::optional<std::string> package(const std::string& digest) const;
    std::optional<std::string> page(const std::string& id) const;

private:
    using FileIndex = std::map<std::string, std::filesystem::path>;

    static std::optional<std::string> read(const FileIndex& index, const std::string& key);
    void indexFiles(const std::string& fileSalt);

    std::filesystem::path folder;
    Json manifestDocument;
    std::map<std::string, Json> tables;
    FileIndex resources;
    FileIndex packages;
    FileIndex pages;
};

}  // namespace server
