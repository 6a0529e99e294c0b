/*
 * Stores drawn points and mirrors them into LineRenderers. The single stroke uses fingerPoint_ and
 * the renderer on this object. The lines for several cars live in listDataLines_, one entry per
 * car, and draw on pooled renderers listed in listLineRenderers_. InitMultiLine must come first
 * for these, then AddALine before Drivlo can extend a line. Removing a line keeps its renderer for
 * reuse; only InitMultiLine gives renderers back to the pool.
 */
#include "game/classic/drawing/line_manager.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "framework/pool/object_pool_manager.h"
#include "game/app/extension_color.h"

namespace drivlo {
namespace {

using engine::LineRenderer;
using engine::Vec3;

constexpr std::string_view kLineKey = "TheLine";

// Checks the index and throws for one that is negative or past the end, where plain indexing would
// be undefined behaviour.
auto& OfCar(auto& perCar, int indexCar) {
    if (indexCar < 0 || indexCar >= std::ssize(perCar)) {
        throw engine::OutOfRangeError("There are no lines for car {}", indexCar);
    }
    return perCar[indexCar];
}

auto& LastOf(auto& lines) {
    if (lines.empty()) throw engine::OutOfRangeError("The car has no line yet");
    return lines.back();
}

}  // namespace

void LineManager::CreateLine() {
    RequireComponent<LineRenderer>().points.clear();
}

void LineManager::UpdateLine(Vec3 point) {
    // Stored without z, while the renderer below gets the full point.
    fingerPoint_.emplace_back(point);
    RequireComponent<LineRenderer>().points.push_back(point);
}

void LineManager::CleanLine() {
    fingerPoint_.clear();
    CreateLine();
}

LineManager::Points LineManager::GetLinePosition() const {
    Points points;
    for (const engine::Vec2& point : fingerPoint_) points.emplace_back(point, 0);
    return points;
}

void LineManager::InitMultiLine(int countCar) {
    // Must run while the per-car lists are still filled: it empties each renderer in use, so none
    // goes back to the pool with old points.
    RemoveAllLine();
    for (const auto& line : std::exchange(listLineRenderers_, {})) objectPoolManager_->Recycle(*line);
    listDataLines_.clear();
    listColor_.clear();
    for (int car = 0; car < countCar; ++car) {
        // Throws when countCar exceeds the number of listed colours. The colour is pushed before
        // the data entry, so both lists stay the same length.
        listColor_.push_back(ExtensionColor::ConvertEColorToColor(OfCar(ExtensionColor::ListColors, car)));
        listDataLines_.emplace_back();
    }
}

void LineManager::AddALine(int indexCar) {
    // Looked up first, so that a bad index throws before a renderer is taken. It also covers
    // listColor_, which has as many entries.
    DataLines& lines = OfCar(listDataLines_, indexCar);
    LineRenderer& line = CreateNewLine();
    ChangeColor(line, listColor_[indexCar]);
    lines.ListLineRenders.emplace_back(line);
    lines.ListPositions.emplace_back();
}

// Does not mark the renderer as taken. The caller must add it to a car's ListLineRenders before
// the next call, or the same one is returned again.
LineRenderer& LineManager::CreateNewLine() {
    for (const auto& line : listLineRenderers_) {
        if (!IsTaken(line)) return *line;
    }
    // Loaded on the spot, as the line's first point comes in this same frame.
    const auto original = engine::Assets().Load<engine::ObjectTemplate>(kLineKey);
    return *listLineRenderers_.emplace_back(objectPoolManager_->Spawn<LineRenderer>(original));
}

void LineManager::Drivlo(Vec3 point, int indexCar) {
    DataLines& lines = OfCar(listDataLines_, indexCar);
    // Throws if AddALine has not been called for the car. The renderers' list is as long as this
    // one, so its back() needs no check of its own.
    LastOf(lines.ListPositions).push_back(point);
    lines.ListLineRenders.back()->points.push_back(point);
}

const LineManager::Points& LineManager::GetLastListPosition(int indexCar) const {
    return LastOf(GetLinePosition(indexCar));
}

const std::vector<LineManager::Points>& LineManager::GetLinePosition(int indexCar) const {
    return OfCar(listDataLines_, indexCar).ListPositions;
}

void LineManager::RemoveLineWithIndexCar(int indexCar) {
    // Swapping in an empty entry keeps the other cars' indices unchanged and frees the renderers
    // for CreateNewLine.
    const DataLines removed = std::exchange(OfCar(listDataLines_, indexCar), {});
    for (const auto& line : removed.ListLineRenders) line->points.clear();
}

void LineManager::RemoveAllLine() {
    for (int car = 0; car < std::ssize(listDataLines_); ++car) RemoveLineWithIndexCar(car);
}

void LineManager::ChangeColor(LineRenderer& line, engine::Color color) {
    line.startColor = color;
    line.endColor = color;
}

float LineManager::DistanceVector3WithoutYAxis(Vec3 a, Vec3 b) {
    // Converting to Vec2 drops z, not y: (0, 0, 5) and (3, 4, 0) are 5 apart.
    return glm::distance(engine::Vec2(a), engine::Vec2(b));
}

bool LineManager::IsTaken(const engine::Handle<LineRenderer>& line) const {
    return std::ranges::any_of(listDataLines_, [&](const DataLines& lines) {
        return std::ranges::count(lines.ListLineRenders, line) > 0;
    });
}

}  // namespace drivlo
