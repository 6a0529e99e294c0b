/*
 * Keeps one live record per key and moves records between that cache and the store as JSON text. A
 * load turns the types into keys, fetches all the texts in one call and builds a record only where
 * the cache has none. A text that cannot be read gives way to a fresh record, and the text itself
 * goes back to the store under a key of its own. The subclass deals only in pairs of key and text.
 */
#include "framework/user_data/base_handle_user_data_services.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/json.h"

namespace kivo {
namespace {

/// Empty for a text that is not a record of that type.
engine::Instance TryRead(const engine::Type& type, const std::string& text) {
    try {
        const engine::Json json = engine::ParseJson(text);
        if (!json.is_object()) return {};
        engine::Instance record = type.Create();
        engine::ReadJson(record.GetRef(), json);
        // This runs inside the try, so an engine::Error from the record's own hook also counts as
        // a damaged text.
        record.As<ILocalData>()->OnDataLoaded();
        return record;
    } catch (const engine::Error&) {
        return {};
    }
}

engine::Instance MakeFresh(const engine::Type& type) {
    engine::Instance record = type.Create();
    record.As<ILocalData>()->Init();
    record.As<ILocalData>()->OnDataLoaded();
    return record;
}

}  // namespace

std::string BaseHandleUserDataServices::KeyOf(const engine::Type& type) {
    return fmt::format("{}{}", UserDataPrefix, type.Name());
}

engine::Task<> BaseHandleUserDataServices::Save(engine::Instance record, bool force) {
    const std::string key = KeyOf(*record.type);
    // try_emplace does nothing when the key is present, so the first record stays live. Rebind is
    // the way to replace it.
    userDataCache_.try_emplace(key, record);
    if (!force) co_return;
    co_await SaveJsons({{key, engine::ToJsonText(record.GetRef())}});
    Report("Saved " + key);
}

engine::Task<std::vector<engine::Instance>> BaseHandleUserDataServices::Load(
    std::vector<const engine::Type*> types) {
    std::vector<std::string> keys;
    for (const engine::Type* type : types) keys.push_back(KeyOf(*type));
    // The loop below pairs texts with types by index, so a store must return one text for each
    // key, in the same order.
    const std::vector<std::string> texts = co_await LoadJsons(keys);

    std::vector<engine::Instance> records;
    Jsons damaged;
    for (std::size_t i = 0; i < types.size(); ++i) {
        // The cache is checked after the wait, so a record that arrived in the meantime is kept. A
        // type listed twice is built once and returned twice.
        if (!userDataCache_.contains(keys[i])) {
            userDataCache_.try_emplace(keys[i], Build(*types[i], texts[i], damaged));
        }
        records.push_back(userDataCache_.at(keys[i]));
    }
    // A store that cannot be written is no reason to keep the player out.
    if (!damaged.empty()) co_await SaveJsons(std::move(damaged)).Ended();
    co_return records;
}

engine::Task<> BaseHandleUserDataServices::SaveAll() {
    // All the texts are made before the write is awaited, so the batch is one snapshot of the
    // cache.
    Jsons jsons;
    for (const auto& [key, record] : userDataCache_) {
        Report("Saved " + key);
        jsons.emplace_back(key, engine::ToJsonText(record.GetRef()));
    }
    co_await SaveJsons(std::move(jsons));
    Report("Saved all data");
}

void BaseHandleUserDataServices::Rebind(engine::Instance record) {
    userDataCache_.insert_or_assign(KeyOf(*record.type), record);
}

engine::Instance BaseHandleUserDataServices::Build(const engine::Type& type, const std::string& text,
                                                   Jsons& damaged) {
    const std::string key = KeyOf(type);
    // An empty text means that nothing was stored, which is not damage and goes straight to a
    // fresh record.
    const engine::Instance record = text.empty() ? MakeFresh(type) : TryRead(type, text);
    if (!record) {
        logService_.Error("Failed to load data " + key);
        // The text of "LD-UserLocalData", for example, is kept under "LD-UserLocalData.damaged".
        // Its own key is not written here.
        damaged.emplace_back(fmt::format("{}{}", key, kDamagedSuffix), text);
        return MakeFresh(type);
    }
    Report("Level Data Loaded: " + text);
    Report("Loaded " + key);
    return record;
}

void BaseHandleUserDataServices::Report(std::string_view text) {
    logService_.LogWithColor(text, engine::Color{0, 1, 0});
}

}  // namespace kivo
