/*
 * Runs the race on top of its saved record: it makes racers up on demand, takes the player's score
 * from the inventory and moves the opponents by elapsed time. Names, icons, scores and the drawn
 * end date are written back to the record, so they stay the same between calls.
 * SimulatePlayerScore moves just the racers already in the record, so GetPlayerData has to be
 * called for each index first.
 */
#include "template/racing/event_racing_data_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "framework/collections/random_picks.h"
#include "framework/locale/region_helper.h"
#include "framework/signals/signal_bus.h"
#include "services/remote_config/remote_config.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/leaderboard/name_generator.h"

namespace veyra {
namespace {

using Race = VeyraEventRacingDataController;

/// A race is shorter than configured by up to this.
constexpr float kMostDaysCut = 1.5f;
constexpr float kSlowestPace = 0.3f;
constexpr float kFastestPace = 1.1f;

}  // namespace

void Race::Initialize() {
    // Until the fetch succeeds, or if the key is absent, the value is 0 and RacingScoreMax falls
    // back to the configuration.
    signalBus_.Subscribe<kivo::RemoteConfigFetchedSucceededSignal>(
        {this,
         [this] { remoteScoreMax_ = remoteConfig_.GetRemoteConfigIntValue(RacingEventMaxScoreKey, 0); }});
}

int Race::RacingScoreMax() const {
    return remoteScoreMax_ > 0 ? remoteScoreMax_ : std::max(config_.RacingScoreMax, 1);
}

engine::DateTime Race::EndDate() {
    // A default date means that no end has been drawn. With RacingDay at 7 the race lasts between
    // 5.5 and 7 days from its start.
    if (data_.endDate == engine::DateTime()) {
        const double cut = engine::GameRandom().Range(0.f, kMostDaysCut);
        data_.endDate = data_.startDate.AddDays(config_.RacingDay - cut);
    }
    return data_.endDate;
}

std::int64_t Race::RemainSecond() {
    return static_cast<std::int64_t>((EndDate() - engine::Time().Now()).TotalSeconds());
}

int Race::YourNewScore() const {
    return inventory_.GetCurrencyValue(config_.RacingCurrency);
}

const VeyraRacingPlayerData& Race::GetPlayerData(int index) {
    auto& racers = data_.playerIndexToData;
    if (!racers.contains(index)) racers.try_emplace(index, MakeRacer(IsPlayer(index)));
    VeyraRacingPlayerData& racer = racers.at(index);
    // Kept apart from MakeRacer, so that a racer already stored without an icon gets one as well.
    if (racer.IconAddressable.empty()) racer.IconAddressable = kivo::PickRandom(config_.IconAddressableSet);
    // The balance is the truth for the player, and the stored score is refreshed from it at each
    // request.
    if (IsPlayer(index)) racer.Score = YourNewScore();
    return racer;
}

engine::OrderedMap<int, Race::Advance> Race::SimulatePlayerScore() {
    const engine::DateTime now = engine::Time().Now();
    const double elapsed = (now - data_.lastRandomTime).TotalSeconds();
    const double remaining = (EndDate() - now).TotalSeconds();
    // The time passed is set against the time still left, not the whole race. The clamp covers a
    // gap longer than what is left, and after the end the share is 0, so the opponents stand
    // still.
    const double share = remaining > 0 ? std::clamp(elapsed / remaining, 0.0, 1.0) : 0;
    const float target = RacingMaxProgression() * static_cast<float>(RacingScoreMax());

    engine::OrderedMap<int, Advance> advances;
    for (auto& [index, racer] : data_.playerIndexToData) {
        if (IsPlayer(index)) continue;
        // With 1 day passed, 4 left, a target of 900 and a score of 100, the share is 0.25 and 200
        // points are due. The random pace turns them into roughly 60 to 220.
        const double due = std::trunc(share * (target - static_cast<float>(racer.Score)));
        const int added = static_cast<int>(engine::GameRandom().Range(kSlowestPace, kFastestPace) * due);
        advances[index] = {racer.Score, racer.Score + added};
        racer.Score += added;
    }
    data_.lastRandomTime = now;
    return advances;
}

bool Race::ChangeStatusClaimItem(int index, bool status) {
    return data_.playerIndexToData.at(index).IsClaimItem = status;
}

bool Race::GetStatusClaimItem(int index) const {
    if (data_.playerIndexToData.empty()) return false;
    return data_.playerIndexToData.at(index == -1 ? YourIndex() : index).IsClaimItem;
}

const CountryFlags& Race::CountryFlags() const {
    return flags_->Root().RequireComponent<veyra::CountryFlags>();
}

VeyraRacingPlayerData Race::MakeRacer(bool isPlayer) const {
    if (isPlayer) return {.Name = "You", .CountryCode = kivo::RegionHelper::GetCountryCodeByDeviceLang()};
    engine::Random& random = engine::GameRandom();
    return {.Name = GenerateName(random.Range(1, kNameStyleCount + 1), random),
            .CountryCode = CountryFlags().RandomCountryCode()};
}

}  // namespace veyra
