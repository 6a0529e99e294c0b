/*
 * Prepares a level's root for play, with index i standing for the same car, start and end pair,
 * spot and colour throughout. OnCreate collects pairs and items that were not listed by hand,
 * LinkParkingSpots checks the pairs and finds their spots, and Init colours pairs and cars once
 * the cars exist.
 */
#include "game/car_park/map/challenge_map.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "game/car_park/car/car_park.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/elements/finish_point.h"

namespace drivlo {
namespace {

template <class Read>
auto OfEach(const std::vector<engine::Handle<StartAndEndPosition>>& pairs, Read read) {
    // Decayed, because reading through a member pointer yields a reference, which a vector cannot
    // hold. std::invoke accepts both the lambdas and the member pointers passed below.
    std::vector<std::decay_t<std::invoke_result_t<Read, StartAndEndPosition&>>> values;
    for (const auto& pair : pairs) values.push_back(std::invoke(read, *pair));
    return values;
}

}  // namespace

bool ChallengeMap::LinkParkingSpots() {
    // The upper limit is the number of colours, because Init takes one colour per pair.
    if (listPosition.empty() || listPosition.size() > ExtensionColor::ListColors.size()) {
        engine::LogError(fmt::format("{} has {} cars; a map takes 1 to {}", Object().name,
                                     listPosition.size(), ExtensionColor::ListColors.size()));
        return false;
    }
    listPointEnd.clear();
    for (const auto& pair : listPosition) {
        // A missing end point and one without a FinishPoint both give null, and so the same error.
        // The list's size serves as the index: with two spots linked, a bad third pair is logged
        // as 2.
        auto* spot = pair->endPoint ? pair->endPoint->GetComponent<car_park::FinishPoint>() : nullptr;
        if (!spot) {
            engine::LogError(
                fmt::format("Zelb Debug: End point with index {} is wrong!!!", listPointEnd.size()));
            return false;
        }
        spot->challengeMap = this;
        listPointEnd.emplace_back(spot);
    }
    return true;
}

void ChallengeMap::Init() {
    for (std::size_t i = 0; i < listPosition.size(); ++i) {
        const EColor color = ExtensionColor::ListColors.at(i);
        listPosition[i]->SetEColor(color);
        // There must be a car for each pair by now, as at() throws for an index with none.
        carParkController_->ListCurrentsCar().at(i)->ChangeColor(color);
    }
}

std::vector<engine::Vec3> ChallengeMap::ListPositionStart() const {
    return OfEach(listPosition, [](const StartAndEndPosition& pair) { return pair.startPoint->Position(); });
}

std::vector<engine::Handle<engine::ParticleSystem>> ChallengeMap::ListVfxStart() const {
    return OfEach(listPosition, &StartAndEndPosition::vfxStart);
}

std::vector<engine::Handle<engine::ParticleSystem>> ChallengeMap::ListVfxEnd() const {
    return OfEach(listPosition, &StartAndEndPosition::vfxEnd);
}

void ChallengeMap::OnCreate() {
    if (listPosition.empty()) {
        const auto pairs = Object().GetComponentsInChildren<StartAndEndPosition>();
        listPosition.assign(pairs.begin(), pairs.end());
    }
    if (listItems.empty()) {
        for (engine::Transform* part : Object().GetComponentsInChildren<engine::Transform>()) {
            if (part->Object().tag == "Item") listItems.emplace_back(part);
        }
    }
}

}  // namespace drivlo
