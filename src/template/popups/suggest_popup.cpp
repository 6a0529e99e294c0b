/*
 * Fills in the suggested item and ties the claim button to a rewarded ad, whose success arrives in
 * OnClaimSuccess.
 */
#include "template/popups/suggest_popup.h"

#include "framework/assets/game_assets.h"
#include "template/ads/ad_service_wrapper.h"

namespace veyra {

void VeyraSuggestPopupPresenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().buttonClaim->onClick.Add({this, &VeyraSuggestPopupPresenter::OnClaimButtonClicked});
    View().buttonClose->onClick.Add({this, &VeyraSuggestPopupPresenter::OnCloseButtonClicked});
}

engine::Task<> VeyraSuggestPopupPresenter::BindData(std::shared_ptr<VeyraSuggestPopupModel> model) {
    View().textItemName->text = model->ItemName;
    // The name is already set by now, so it can show while the sprite loads.
    auto icon = co_await gameAssets_.LoadAssetAsync<engine::Sprite>(model->ItemIcon);
    View().imageItemIcon->sprite = std::move(icon);
}

void VeyraSuggestPopupPresenter::OnClaimButtonClicked() {
    // Leaves the popup open; closing it after the ad is up to OnClaimSuccess.
    ads_.ShowRewardedAd("Suggest", {this, &VeyraSuggestPopupPresenter::OnClaimSuccess});
}

}  // namespace veyra
