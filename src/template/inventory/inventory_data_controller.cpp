/*
 * Keeps the player's balances and items in the stored inventory record and announces balance
 * changes by signals. A relative change goes through ChangeCurrency, which refuses to end below
 * zero, while UpdateCurrency sets a balance outright; both end in SetCapped, which applies the cap
 * and counts earnings. Each of the two load signals asks for a sync of items and tables, which
 * runs once both have come. The sync attaches the table rows that the filters by category and
 * unlock type depend on.
 */
#include "template/inventory/inventory_data_controller.h"

#include <algorithm>
#include <limits>
#include <list>

#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_signals.h"
#include "template/tables/currency_blueprint.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace veyra {
namespace {

using Inventory = VeyraInventoryDataController;

// Sums are worked out in 64 bits and brought back here, so one past the range of int stops at its
// end instead of wrapping.
int Saturated(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// Returns the change.
int SetCapped(VeyraCurrencyData& currency, std::int64_t wanted) {
    // With a Value of 90, a MaxValue of 100 and 120 wanted, the balance becomes 100, and both the
    // change and the rise of TotalEarned are 10, not 30. There is no floor here; ChangeCurrency
    // checks for one beforehand.
    const std::int64_t old = currency.Value;
    currency.Value = std::min(Saturated(wanted), currency.MaxValue);
    const std::int64_t change = currency.Value - old;
    if (change > 0) currency.TotalEarned = Saturated(currency.TotalEarned + change);
    return Saturated(change);
}

// Gives null for a missing id, where the tables' operator[] throws. The pointer leads into the
// map, so it holds only while the entry stays there.
const auto* FindRow(const auto& table, const std::string& id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

bool IsInCategory(const VeyraItemData& item, const Inventory::Category& category) {
    return !category || (item.ItemBlueprintRecord && item.ItemBlueprintRecord->Category == *category);
}

bool IsUnlockedBy(const VeyraItemData& item, UnlockType unlockType) {
    // Answered before the shop row is looked at, so items without one pass too.
    if (unlockType == UnlockType::All) return true;
    return item.ShopBlueprintRecord && SharesFlag(item.ShopBlueprintRecord->UnlockType, unlockType);
}

}  // namespace

VeyraInventoryDataController::VeyraInventoryDataController(VeyraInventoryData& inventoryData,
                                                           const VeyraCurrencyBlueprint& currencyBlueprint,
                                                           const VeyraShopBlueprint& shopBlueprint,
                                                           kivo::SignalBus& signalBus,
                                                           const VeyraItemBlueprint& itemBlueprint)
    : data_(inventoryData),
      currencyBlueprint_(currencyBlueprint),
      shopBlueprint_(shopBlueprint),
      signalBus_(signalBus),
      itemBlueprint_(itemBlueprint) {}

void Inventory::Initialize() {
    // The flag is a member taken by reference, so the handler can still set it after Initialize
    // has returned.
    const auto note = [this](bool& isLoaded) {
        return [this, &isLoaded] {
            isLoaded = true;
            SyncItemsOnceLoaded();
        };
    };
    signalBus_.Subscribe<kivo::UserDataLoadedSignal>({this, note(areRecordsLoaded_)});
    signalBus_.Subscribe<kivo::LoadBlueprintDataSucceedSignal>({this, note(areTablesLoaded_)});
}

std::shared_ptr<VeyraCurrencyData> Inventory::GetCurrencyData(const std::string& id) {
    // The table is read only for a new record, so a stored currency can be read even if its row is
    // gone.
    return kivo::GetOrAdd(data_.IDToCurrencyData, id, [&] {
        return std::make_shared<VeyraCurrencyData>(
            VeyraCurrencyData{.Id = id, .MaxValue = currencyBlueprint_[id].Max});
    });
}

bool Inventory::AddCurrency(int addingValue, const std::string& currencyId, const std::string& placement,
                            const CurrencyAnimation& animation) {
    return ChangeCurrency(addingValue, currencyId, placement, animation);
}

bool Inventory::PayCurrency(int value, const std::string& id, const std::string& where) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    return ChangeCurrency(-std::int64_t{value}, id, where);
}

void Inventory::PayCurrency(const Amounts& currency, const std::string& where, int time) {
    // Refusals are not reported to the caller. One that wants all or nothing asks IsAffordCurrency
    // with the same `time` first.
    for (const auto& [id, amount] : currency) ChangeCurrency(-std::int64_t{time} * amount, id, where);
}

bool Inventory::IsAffordCurrency(const std::string& currencyName, int amount) {
    // Not const, because asking about a currency for the first time stores a record with a Value
    // of 0.
    return GetCurrencyValue(currencyName) >= amount;
}

bool Inventory::IsAffordCurrency(const Amounts& currency, int time) {
    // Checking entries separately is enough, as the map holds each currency once. An empty price
    // is affordable.
    return std::ranges::all_of(currency, [&](const auto& price) {
        return GetCurrencyValue(price.first) >= std::int64_t{time} * price.second;
    });
}

bool Inventory::IsCurrencyFull(const std::string& id) {
    return GetCurrencyValue(id) >= currencyBlueprint_[id].Max;
}

void Inventory::UpdateCurrency(int finalValue, const std::string& id,
                               std::optional<CurrencyMetadata> metadata) {
    const auto currency = GetCurrencyData(id);
    // The amount is the real change after the cap: setting 50 over 80 reports -30. No animation
    // signal follows, unlike in ChangeCurrency.
    const int amount = SetCapped(*currency, finalValue);
    signalBus_.Fire(OnUpdateCurrencySignal{id, amount, currency->Value, std::nullopt, std::move(metadata)});
}

void Inventory::ApplyTempCurrency(const std::string& currency) {
    // The receiving currency's own cap applies, and a rise counts as earned: with a copy at 130
    // and a balance of 100, TotalEarned grows by 30 if the cap allows it.
    UpdateCurrency(GetCurrencyValue(GetTempCurrencyKey(currency)), currency);
}

void Inventory::ResetTempCurrency(const std::string& currency) {
    UpdateCurrency(GetCurrencyValue(currency), GetTempCurrencyKey(currency));
}

bool Inventory::ChangeCurrency(std::int64_t change, const std::string& id, const std::string& placement,
                               const CurrencyAnimation& animation) {
    const auto currency = GetCurrencyData(id);
    const std::int64_t sum = currency->Value + change;
    // A balance of 30 and a change of -50 give -20, so the record stays as it was. Spending down
    // to exactly 0 is allowed.
    if (sum < 0) {
        signalBus_.Fire(OnNotEnoughCurrencySignal{id});
        return false;
    }

    const int amount = SetCapped(*currency, sum);
    // Copied before the signals go out, so that both report the same balance even if a handler of
    // the first changes the currency again.
    const int value = currency->Value;
    signalBus_.Fire(
        OnUpdateCurrencySignal{.Id = id, .Amount = amount, .FinalValue = value, .Source = placement});
    // Without a starting rect there is nothing to play, so the finish is announced at once.
    if (animation.startAnimationRect) {
        signalBus_.Fire(PlayCurrencyAnimationSignal{animation, id, amount, value});
    } else {
        signalBus_.Fire(OnFinishCurrencyAnimationSignal{id, amount, value});
    }
    return true;
}

Inventory::Item Inventory::TryGetItemData(const std::string& id) const {
    return kivo::GetOrDefault(data_.IDToItemData, id);
}

Inventory::Item Inventory::GetItemData(const std::string& id, Status defaultStatusWhenCreateNew) {
    // Both rows are looked up first, so an id that either table lacks throws before anything is
    // stored.
    const VeyraItemRecord* itemRow = &itemBlueprint_[id];
    const VeyraShopRecord* shopRow = &shopBlueprint_[id];
    const Item item = kivo::GetOrAdd(data_.IDToItemData, id, [&] {
        return std::make_shared<VeyraItemData>(id, shopRow, itemRow, defaultStatusWhenCreateNew);
    });
    // An item that was already stored may have no rows yet, so they are set in either case.
    item->ItemBlueprintRecord = itemRow;
    item->ShopBlueprintRecord = shopRow;
    return item;
}

Inventory::Item Inventory::UpdateStatusItemData(const std::string& id, Status status) {
    // A stored item is taken directly, because GetItemData would throw for one that has no shop
    // row.
    const Item item = HasItem(id) ? TryGetItemData(id) : GetItemData(id);
    // No signal tells of this change, unlike the one in AddGenericReward.
    item->CurrentStatus = status;
    return item;
}

void Inventory::AddItemData(const Item& itemData) {
    if (!itemData) throw engine::ArgumentError("There is no item to add");
    data_.IDToItemData.insert_or_assign(itemData->Id, itemData);
}

void Inventory::SetOwnedItemData(const Item& itemData, bool isSelected) {
    AddItemData(itemData);
    itemData->CurrentStatus = Status::Owned;
    if (!isSelected) return;
    const VeyraItemRecord* row = itemData->ItemBlueprintRecord;
    // An item made without its row falls back on the table, which throws if it lacks the id; by
    // then the item is already stored and owned.
    UpdateCurrentSelectedItem((row ? *row : itemBlueprint_[itemData->Id]).Category, itemData->Id);
}

std::optional<std::string> Inventory::GetCurrentItemSelected(const std::string& category) const {
    const std::string* chosen = FindRow(data_.CategoryToChosenItem, category);
    return chosen ? std::optional(*chosen) : std::nullopt;
}

void Inventory::UpdateCurrentSelectedItem(const std::string& category, const std::string& id) {
    data_.CategoryToChosenItem.insert_or_assign(category, id);
}

Inventory::Items Inventory::GetAllItems(const Category& category, UnlockType unlockType,
                                        const ItemOrder& orderBy, const std::vector<Status>& statuses) const {
    // A list, for its stable sort.
    std::list<Item> items;
    // Items are dereferenced unchecked: OnDataLoaded drops the empty entries and AddItemData
    // refuses new ones.
    for (const auto& [id, item] : data_.IDToItemData) {
        // An empty list of statuses lets any status pass.
        const bool hasStatus = statuses.empty() || std::ranges::count(statuses, item->CurrentStatus) > 0;
        if (hasStatus && IsInCategory(*item, category) && IsUnlockedBy(*item, unlockType))
            items.push_back(item);
    }
    // Without an order the items stay in the map's own.
    if (orderBy) items.sort(orderBy);
    return {items.begin(), items.end()};
}

Inventory::Items Inventory::GetAllItemWithOrder(const Category& category, UnlockType unlockType,
                                                const ItemOrder& comparer) const {
    return GetAllItems(category, unlockType, comparer ? comparer : VeyraItemData::DefaultComparerInstance);
}

Inventory::Item Inventory::GetFirstItem(const Category& category, UnlockType unlockType,
                                        const ItemOrder& orderBy, const std::vector<Status>& statuses) const {
    const Items items = GetAllItems(category, unlockType, orderBy, statuses);
    return items.empty() ? nullptr : items.front();
}

Inventory::Items Inventory::GetDefaultItemByCategory(const std::string& category) const {
    return kivo::GetOrDefault(GetDefaultItemWithCategory(), category);
}

engine::OrderedMap<std::string, Inventory::Items> Inventory::GetDefaultItemWithCategory() const {
    engine::OrderedMap<std::string, Items> defaults;
    for (const auto& [id, item] : data_.IDToItemData) {
        const VeyraItemRecord* row = item->ItemBlueprintRecord;
        if (!row) continue;
        // Looking up the group also creates it, which gives a category without a default item its
        // empty list.
        Items& group = defaults[row->Category];
        if (row->IsDefaultItem) group.push_back(item);
    }
    return defaults;
}

engine::OrderedMap<std::string, Inventory::Item> Inventory::GetAllItemAvailable() const {
    engine::OrderedMap<std::string, Item> available;
    for (const auto& [id, item] : data_.IDToItemData) {
        if (item->CurrentStatus == Status::Unlocked) available.try_emplace(id, item);
    }
    return available;
}

bool Inventory::IsAlreadyContainedItem(const Amounts& reward) const {
    return std::ranges::any_of(reward, [this](const auto& entry) {
        const Item item = TryGetItemData(entry.first);
        // An owned item whose row has left the table does not count.
        return itemBlueprint_.contains(entry.first) && item && item->CurrentStatus == Status::Owned;
    });
}

bool Inventory::IsKnownReward(const std::string& rewardKey) const {
    return currencyBlueprint_.contains(rewardKey) || itemBlueprint_.contains(rewardKey);
}

void Inventory::AddGenericReward(const std::string& rewardKey, int rewardValue, const std::string& from,
                                 engine::Handle<engine::RectTransform> startPosCurrency,
                                 const std::string& claimSoundKey) {
    if (!IsKnownReward(rewardKey)) throw engine::NotFoundError("Need to implemented!!!");
    // The currency table is asked first, so a key found in both would be paid out as a currency.
    if (currencyBlueprint_.contains(rewardKey)) {
        AddCurrency(rewardValue, rewardKey, from,
                    {.startAnimationRect = startPosCurrency, .claimSoundKey = claimSoundKey});
    } else {
        // Throws if the item is in the table but not stored, so items can be handed out only after
        // AddMissingItems or another call has stored them.
        data_.IDToItemData.at(rewardKey)->CurrentStatus = Status::Owned;
        signalBus_.Fire(OnUpdateItemDataSignal{rewardKey, Status::Owned});
    }
}

void Inventory::AddGenericReward(const Amounts& reward, const std::string& where,
                                 engine::Handle<engine::RectTransform> startPosCurrency) {
    // Entries are handed out in turn, so an unknown key throws after the earlier ones have been
    // given.
    for (const auto& [key, value] : reward) AddGenericReward(key, value, where, startPosCurrency);
}

void Inventory::SyncItemsOnceLoaded() {
    // The flags stay set, so a further load signal runs the sync again.
    if (!areRecordsLoaded_ || !areTablesLoaded_) return;
    // Rows come first: the removal below judges an item by its missing row, and default items are
    // grouped by theirs.
    AttachRows();

    // The tables announce success even when one failed, and a broken table must not cost the player an item.
    const bool isTableTrusted = itemBlueprint_.IsComplete() && !itemBlueprint_.empty();
    if (isTableTrusted) {
        // GetAllItems returns its own list, so erasing from the map does not disturb the loop, and
        // without filters it includes the items that have no row.
        for (const Item& item : GetAllItems()) {
            if (!item->ItemBlueprintRecord) data_.IDToItemData.erase(item->Id);
        }
    }
    // Must come before the choice, which picks among stored items only; a new player's default
    // items are stored here.
    AddMissingItems();
    ChooseDefaultItems(isTableTrusted);
}

void Inventory::AttachRows() {
    for (const auto& [id, item] : data_.IDToItemData) {
        // A missing row is written as null, so no item keeps a pointer from an earlier sync.
        item->ItemBlueprintRecord = FindRow(itemBlueprint_, id);
        item->ShopBlueprintRecord = FindRow(shopBlueprint_, id);
    }
}

void Inventory::AddMissingItems() {
    for (const auto& [id, row] : itemBlueprint_) {
        // A stored item keeps its status and remaining ads, whatever the table says now.
        if (HasItem(id)) continue;
        const VeyraShopRecord* shopRow = FindRow(shopBlueprint_, id);
        // A default item is owned even if it has a shop row. Of the others, those with a shop row
        // start Unlocked and the rest Locked.
        const Status status = row.IsDefaultItem ? Status::Owned : shopRow ? Status::Unlocked : Status::Locked;
        AddItemData(std::make_shared<VeyraItemData>(id, shopRow, &row, status));
    }
}

void Inventory::ChooseDefaultItems(bool mayReplaceChoice) {
    for (const auto& [category, defaults] : GetDefaultItemWithCategory()) {
        const std::optional<std::string> chosen = GetCurrentItemSelected(category);
        // A choice missing from the table is replaced only when the table is complete, since after
        // a failed load a valid choice would look stale too. A category without default items
        // keeps what it has.
        const bool needsChoice = !chosen || (mayReplaceChoice && !itemBlueprint_.contains(*chosen));
        if (needsChoice && !defaults.empty()) UpdateCurrentSelectedItem(category, defaults.front()->Id);
    }
}

}  // namespace veyra
