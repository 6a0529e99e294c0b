/*
 * Fills one lane from a racer's data and sets its chest shaking when the player's race is
 * complete. The race controller is looked up in the current container, since the row gets no
 * services passed in.
 */
#include "template/racing/racing_row_view.h"

#include "framework/injection/dependency_container.h"
#include "framework/screens/load_image_helper.h"
#include "template/racing/event_racing_data_controller.h"
#include "template/screens/cell_sprite.h"

namespace veyra {
namespace {

const VeyraEventRacingDataController& TheRace() {
    return kivo::GetCurrentContainer().Resolve<VeyraEventRacingDataController>();
}

}  // namespace

void VeyraRacingRowView::InitView(const VeyraRacingPlayerData& playerData, int index,
                                  const engine::Callback<>& onOpenChest) {
    IsPlayer = TheRace().IsPlayer(index);
    nameText->text = playerData.Name;
    ShowScore(playerData.Score);
    flagImage->sprite = TheRace().GetCountryFlagSprite(playerData.CountryCode);
    // Not awaited, so the rest of the lane is filled in without waiting for the icon.
    LoadCellSprite(this, kivo::GetCurrentContainer().Resolve<kivo::LoadImageHelper>(), racerIcon,
                   playerData.IconAddressable);
    yourIcon->SetActive(IsPlayer);
    buttonChest->interactable = IsPlayer;
    // Adds a listener and does not replace earlier ones, so call InitView once per lane.
    buttonChest->onClick.Add(onOpenChest);
}

void VeyraRacingRowView::CheckStatus() {
    animatorButtonChest->SetBool("IsShaking", IsPlayer && TheRace().RacingEventComplete());
}

}  // namespace veyra
