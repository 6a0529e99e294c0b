/*
 * Plays through the collection screens against small item and shop tables: buying with coins or
 * ads, switching tabs, recycling cells and unlocking at random. The tables are set before the
 * start, which each test triggers itself so that it can still replace one. Taps go to the cell
 * views, and results are read back from the inventory, the coins and the cell's own objects.
 */
#include "../scripted_ads_test.h"
#include "template/collection/collection_screen.h"
#include "template/collection/simple_collection_screen.h"

namespace veyra {
namespace {

// Makes the random unlock handler callable from a test and uses the selection hook to change an
// item's status in the middle of a selection.
struct CollectionScreen : VeyraNewCollectionScreenPresenter {
    using VeyraNewCollectionScreenPresenter::OnClickUnlockRandomButton;
    using VeyraNewCollectionScreenPresenter::VeyraNewCollectionScreenPresenter;

    void OnSelectedItem(const VeyraItemData& item) override {
        if (isSelectionAGift) inventory_.UpdateStatusItemData(item.Id, Status::Owned);
    }

    bool isSelectionAGift = false;

    DESCRIBE(CollectionScreen, (VeyraNewCollectionScreenPresenter))
};

class Collections : public test::ScriptedAdsTest {
protected:
    // Positions in the grid, not rows of the table. Hidden has unlock type None and NotForSale has
    // no shop row, so neither gets a cell and ForCoins comes second.
    enum Index { kFirst, kForCoins, kForAds };

    Collections() {
        SetTable("VeyraCategoryItem", "Id,Icon,Title\nCar,icon_car,Cars\nItem,icon_crown,Hats\n");
        SetTable("VeyraItem", R"(Id,Name,Description,ImageAddress,Category,IsDefaultItem
First,,,ChubbyCarIcon,Car,true
Hidden,,,icon_car,Car,false
NotForSale,,,icon_car,Car,false
ForCoins,,,BusCarIcon,Car,false
ForAds,,,SantaCarIcon,Car,false
Gift,,,icon_gift,Car,false
Crown,,,icon_crown,Item,false
)");
        SetTable("VeyraShop", R"(Id,UnlockType,CurrencyID,Price
First,SoftCurrency,Coin,0
Hidden,None,,0
ForCoins,SoftCurrency,Coin,501
ForAds,Ads,,2
Gift,Gift,,0
Crown,SoftCurrency,Coin,5
)");
    }

    void OpenCollection() {
        Start();
        screen = Open<CollectionScreen>();
    }
    ItemCollectionGridAdapter& Grid() { return *screen->View().itemCollectionGridAdapter; }
    ItemCollectionItemView& Cell(int index) { return Grid().GetPresenterAtIndex(index)->View(); }
    std::string Chosen() { return Inventory().GetCurrentItemSelected("Car").value_or(""); }

    std::shared_ptr<CollectionScreen> screen;
};

TEST_F(Collections, BuysWithCoinsEarnedFromAnAd) {
    OpenCollection();
    EXPECT_EQ(Grid().ItemCount(), 4);
    Tap("btnAddMoreCoin");
    WatchRewardedAd();
    TapOn(*Cell(kForCoins).btnSelect);
    TapOn(*Cell(kForCoins).btnBuyCoin);
    // The price is 501, so 500 coins are one short and the tap neither spends nor selects. The
    // single coin added later makes the same tap succeed and leaves 0.
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Chosen(), "First");
    EXPECT_TRUE(Cell(kForCoins).objChoose->IsActive());
    EXPECT_TRUE(Cell(kForCoins).imgLockBuyCoin->Object().IsActive());
    RunFor(4);
    Shot();

    Inventory().AddCurrency(1, "Coin", "test");
    TapOn(*Cell(kForCoins).btnBuyCoin);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Chosen(), "ForCoins");
    EXPECT_TRUE(Cell(kForCoins).objUsed->IsActive());

    TapOn(*Cell(kFirst).btnUse);
    EXPECT_EQ(Chosen(), "First");
}

TEST_F(Collections, CellsShowWhatTheSelectionHookChanged) {
    OpenCollection();
    screen->isSelectionAGift = true;
    TapOn(*Cell(kForAds).btnSelect);
    EXPECT_TRUE(Cell(kForAds).btnUse->Object().IsActive());
    EXPECT_FALSE(Cell(kForAds).btnBuyAds->Object().IsActive());
}

TEST_F(Collections, UnlocksAfterAsManyAdsAsThePrice) {
    OpenCollection();
    // The price is two ads: after the first the choice is still First, and the second both unlocks
    // and selects ForAds.
    for (const char* chosen : {"First", "ForAds"}) {
        TapOn(*Cell(kForAds).btnBuyAds);
        WatchRewardedAd();
        EXPECT_EQ(Chosen(), chosen);
    }
    EXPECT_FALSE(IsUsable("btnBuyAds"));
}

TEST_F(Collections, SwitchesTabsAndReopensOnTheFirst) {
    OpenCollection();
    Tap("btnNormal");
    // The second category holds only Crown, priced at 5.
    ASSERT_EQ(Grid().ItemCount(), 1);
    EXPECT_EQ(Cell(0).txtPrice->text, "5");

    Tap("btnHome");
    RunFor(1);
    EXPECT_EQ(CurrentScreen(), "VeyraHomeTapToPlayScreenPresenter");
    Open<CollectionScreen>();
    EXPECT_EQ(Grid().ItemCount(), 4);
}

TEST_F(Collections, ALatePictureStaysOffARecycledCell) {
    OpenCollection();
    const auto tabs = screen->View().topButtonBarAdapter->Models();
    const auto picture = Cell(0).imgIcon->sprite.Get();
    // Releasing the picture makes the second tab load it anew. Both switches happen before a frame
    // runs, so that load can finish when the cell already shows a car again.
    Get<kivo::IGameAssets>().ReleaseAsset("icon_crown");
    tabs[1]->OnSelected(tabs[1]);
    tabs[0]->OnSelected(tabs[0]);
    RunFrames(5);
    EXPECT_EQ(Cell(0).imgIcon->sprite.Get(), picture);
}

TEST_F(Collections, OpensWithoutCategories) {
    SetTable("VeyraCategoryItem", "Id,Icon,Title\n");
    OpenCollection();
    EXPECT_EQ(Grid().ItemCount(), 0);
    EXPECT_TRUE(IsUsable("btnHome"));
}

TEST_F(Collections, TheRandomUnlockAlwaysGivesInputBack) {
    OpenCollection();
    const auto roll = [this](const char* forgotten) {
        // The draw picks among items without an inventory record, so erasing one leaves it as the
        // sole candidate. Erasing "nothing" leaves no candidate, and input stays on.
        Get<VeyraInventoryData>().IDToItemData.erase(forgotten);
        screen->OnClickUnlockRandomButton();
        Fire<kivo::RewardedAdClosedSignal>();
        network->reward();
    };
    roll("nothing");
    EXPECT_TRUE(IsInputOn());

    roll("ForCoins");
    EXPECT_FALSE(IsInputOn());
    RunFor(1);
    EXPECT_TRUE(IsInputOn());
    EXPECT_EQ(Chosen(), "ForCoins");

    roll("Gift");
    // Disposing in the middle of the draw must return input at once and stop the draw, so Gift is
    // never selected.
    screen->Dispose();
    EXPECT_TRUE(IsInputOn());
    RunFor(1);
    EXPECT_EQ(Chosen(), "ForCoins");
}

TEST_F(Collections, TheSimpleScreenHandsItsItemsOver) {
    Start();
    Open<VeyraCollectionScreenPresenter>();
    EXPECT_FALSE(IsUsable("BuyItemButton"));
    Tap("ItemsButton");
    RunFrames(3);
    Shot();
    Tap("BuyItemButton");
    EXPECT_EQ(Inventory().GetItemData("Crown")->CurrentStatus, Status::Owned);
}

}  // namespace
}  // namespace veyra
