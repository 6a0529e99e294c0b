/*
 * Declares a collection screen as a pair: a view that holds handles to its widgets, and a
 * presenter that fills and drives them. The presenter reads the item and shop tables, writes
 * purchases to the inventory, and keeps the list's models between tab changes.
 */
#pragma once

#include <string_view>

#include "template/collection/simple_collection_item.h"
#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/on_off_button.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {

struct VeyraItemBlueprint;
struct VeyraShopBlueprint;

class VeyraCollectionScreenView final : public kivo::BaseView {
public:
    engine::Handle<engine::Text> CoinText;
    engine::Handle<engine::Button> HomeButton;
    engine::Handle<VeyraOnOffButton> CharactersButton;
    engine::Handle<VeyraOnOffButton> ItemsButton;
    engine::Handle<engine::Button> WatchAdsButton;
    engine::Handle<Collection::Elements::ItemCollectionAdapter> ItemCollectionAdapter;

    DESCRIBE(VeyraCollectionScreenView, (kivo::BaseView), CoinText, HomeButton, CharactersButton, ItemsButton,
             WatchAdsButton, ItemCollectionAdapter)
};

/// The older, simpler collection. Of its two fixed tabs only the items' has content, and they cost nothing.
class VeyraCollectionScreenPresenter final : public VeyraBaseScreenPresenter<VeyraCollectionScreenView> {
public:
    // SelectTab tells the tabs apart by these strings. CatItem is also compared with the Category
    // of the item table, so changing it here alone would leave the list empty.
    static constexpr const char* CatCharacter = "Character";
    static constexpr const char* CatItem = "Item";

    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraCollectionScreenView"}; }

    VeyraCollectionScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                   kivo::IScreenManager& screenManager, const VeyraItemBlueprint& items,
                                   const VeyraShopBlueprint& shop, VeyraInventoryDataController& inventory);

    // May be called again: it drops the old models before building new ones, and returns to the
    // character tab.
    engine::Task<> BindData() override;

private:
    using ItemModel = Collection::Elements::ItemCollectionItemModel;

    void OnViewReady() override;
    // The text is compared during the call and not kept, so a temporary will do.
    void SelectTab(std::string_view category);
    void OnBuy(const ItemModel& model);

    // The presenter stores references and owns none of these four, so they must outlive it.
    kivo::IScreenManager& screenManager_;
    const VeyraItemBlueprint& items_;
    const VeyraShopBlueprint& shop_;
    VeyraInventoryDataController& inventory_;
    // Rebuilt by BindData and passed to the adapter each time the items tab is selected.
    std::vector<std::shared_ptr<ItemModel>> models_;

    DESCRIBE(VeyraCollectionScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
