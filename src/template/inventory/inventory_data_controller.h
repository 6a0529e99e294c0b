#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/injection/lifecycle.h"
#include "template/inventory/inventory_data.h"
#include "template/inventory/inventory_signals.h"

namespace kivo {
class SignalBus;
}

namespace veyra {

struct VeyraCurrencyBlueprint;
struct VeyraItemBlueprint;
struct VeyraShopBlueprint;

/// The player's currencies, items and chosen items. It never saves: its changes go with the next save of all
/// records. An id that its table lacks throws a NotFoundError.
class VeyraInventoryDataController final : public IVeyraControllerData,
                                           public kivo::IInitializable,
                                           public engine::Owner {
public:
    using Item = std::shared_ptr<VeyraItemData>;
    using Items = std::vector<Item>;
    /// Whether the first item comes before the second.
    using ItemOrder = std::function<bool(const Item&, const Item&)>;
    /// By currency or item id.
    using Amounts = engine::OrderedMap<std::string, int>;
    using Category = std::optional<std::string>;

    static constexpr const char* DefaultSoftCurrencyID = "Coin";
    static constexpr const char* DefaultChestRoomKeyCurrencyID = "ChestRoomKey";
    static constexpr const char* DefaultLuckySpinFreeTurnCurrencyID = "LuckySpinFreeTurn";

    VeyraInventoryDataController(VeyraInventoryData& inventoryData,
                                 const VeyraCurrencyBlueprint& currencyBlueprint,
                                 const VeyraShopBlueprint& shopBlueprint, kivo::SignalBus& signalBus,
                                 const VeyraItemBlueprint& itemBlueprint);

    /// Has the stored items brought in line with the tables once both have loaded.
    void Initialize() override;

    int GetCurrencyValue(const std::string& id = DefaultSoftCurrencyID) { return GetCurrencyData(id)->Value; }
    std::shared_ptr<VeyraCurrencyData> GetCurrencyData(const std::string& id = DefaultSoftCurrencyID);
    /// Adds, up to the cap, or spends. False, with nothing spent, when the player has too little.
    bool AddCurrency(int addingValue, const std::string& currencyId, const std::string& placement,
                     const CurrencyAnimation& animation = {});
    bool PayCurrency(int value, const std::string& id, const std::string& where);
    /// Pays each entry `time` times over, on its own: one that is too dear does not stop the others.
    void PayCurrency(const Amounts& currency, const std::string& where, int time = 1);
    bool IsAffordCurrency(const std::string& currencyName, int amount);
    bool IsAffordCurrency(const Amounts& currency, int time = 1);
    /// By the table's cap, not the record's.
    bool IsCurrencyFull(const std::string& id);
    /// Sets the balance, up to the cap and with no floor. The counters do not hear of it.
    void UpdateCurrency(int finalValue, const std::string& id = DefaultSoftCurrencyID,
                        std::optional<CurrencyMetadata> metadata = {});

    /// The id of the currency's working copy, which needs a table row of its own.
    static std::string GetTempCurrencyKey(const std::string& currency) { return "Temp_" + currency; }
    /// The currency takes its working copy's value.
    void ApplyTempCurrency(const std::string& currency);
    /// The working copy takes the currency's value.
    void ResetTempCurrency(const std::string& currency);

    bool HasItem(const std::string& id) const { return data_.IDToItemData.contains(id); }
    /// Null when the item is not stored.
    Item TryGetItemData(const std::string& id) const;
    /// Needs the item's rows in both the item table and the shop table.
    Item GetItemData(const std::string& id, Status defaultStatusWhenCreateNew = Status::Locked);
    Item UpdateStatusItemData(const std::string& id, Status status);
    /// Replaces any item of the same id.
    void AddItemData(const Item& itemData);
    void SetOwnedItemData(const Item& itemData, bool isSelected = false);

    std::optional<std::string> GetCurrentItemSelected(const std::string& category) const;
    void UpdateCurrentSelectedItem(const std::string& category, const std::string& id);

    /// The stored items that pass every filter given. One that lacks the row a filter needs does not pass.
    Items GetAllItems(const Category& category = {}, UnlockType unlockType = UnlockType::All,
                      const ItemOrder& orderBy = {}, const std::vector<Status>& statuses = {}) const;
    Items GetAllItemWithOrder(const Category& category = {}, UnlockType unlockType = UnlockType::All,
                              const ItemOrder& comparer = {}) const;
    /// Null when there is none.
    Item GetFirstItem(const Category& category = {}, UnlockType unlockType = UnlockType::All,
                      const ItemOrder& orderBy = {}, const std::vector<Status>& statuses = {}) const;
    Items GetDefaultItemByCategory(const std::string& category) const;
    /// Every category, also those without a default item.
    engine::OrderedMap<std::string, Items> GetDefaultItemWithCategory() const;
    /// The items that are unlocked but not yet owned.
    engine::OrderedMap<std::string, Item> GetAllItemAvailable() const;
    /// Whether the player owns any item of the reward.
    bool IsAlreadyContainedItem(const Amounts& reward) const;

    /// Whether AddGenericReward would know what to do with the key.
    bool IsKnownReward(const std::string& rewardKey) const;
    /// Adds a currency or, ignoring `rewardValue`, hands out an item.
    void AddGenericReward(const std::string& rewardKey, int rewardValue, const std::string& from,
                          engine::Handle<engine::RectTransform> startPosCurrency = nullptr,
                          const std::string& claimSoundKey = "");
    void AddGenericReward(const Amounts& reward, const std::string& where,
                          engine::Handle<engine::RectTransform> startPosCurrency = nullptr);

private:
    bool ChangeCurrency(std::int64_t change, const std::string& id, const std::string& placement,
                        const CurrencyAnimation& animation = {});
    void SyncItemsOnceLoaded();
    void AttachRows();
    void AddMissingItems();
    void ChooseDefaultItems(bool mayReplaceChoice);

    VeyraInventoryData& data_;
    const VeyraCurrencyBlueprint& currencyBlueprint_;
    const VeyraShopBlueprint& shopBlueprint_;
    kivo::SignalBus& signalBus_;
    const VeyraItemBlueprint& itemBlueprint_;
    bool areRecordsLoaded_ = false;
    bool areTablesLoaded_ = false;

    DESCRIBE(VeyraInventoryDataController, (IVeyraControllerData, kivo::IInitializable))
};

}  // namespace veyra
