/*
 * Lets the quest table read and write cells that hold objects or tags. The blueprint's constructor
 * registers converters for rewards, conditions and redirect targets, each as a single object and
 * as a list, and one for the tag set. The object converter looks up the registered classes when it
 * is constructed, so those must be registered before a blueprint is made.
 */
#include "template/quests/quest_blueprint.h"

#include <fmt/ranges.h>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "framework/injection/reflection.h"
#include "framework/tables/cells/container_converters.h"

namespace veyra {
namespace {

using engine::Ref;
using kivo::TypeConverterCache;

constexpr char kDelimiter = ';';

/// A pointer to any registered class that implements T, as "ShortName:{json}".
template <class T>
class JsonConverter final : public kivo::ITypeConverter {
public:
    JsonConverter() {
        // Drops the leading "I" of the interface: "IReward" gives "Reward", and so CurrencyReward
        // is entered as "Currency". A class without that ending keeps its full name.
        const std::string suffix = engine::NameOf<T>().substr(1);
        for (const engine::Type* type : kivo::GetAllDerivedTypes<T>()) {
            std::string_view name = type->Name();
            if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
            if (!typeMap_.try_emplace(name, type).second) {
                throw engine::ArgumentError("Two kinds of {} are named {}", suffix, name);
            }
        }
    }

    void ConvertFromString(std::string_view text, Ref value,
                           const TypeConverterCache& converters) const override {
        // The first colon parts name and JSON, as the JSON has colons of its own:
        // `ReachLevel:{"Level":5}` splits into "ReachLevel" and `{"Level":5}`.
        const std::size_t colon = text.find(':');
        if (colon == text.npos) throw engine::FormatError("\"{}\" is not a name, a colon and JSON", text);
        const engine::Instance object = typeMap_.at(text.substr(0, colon))->Create();
        engine::ReadJsonText(object.GetRef(), text.substr(colon + 1), {.types = &converters.Types()});
        *value.As<std::shared_ptr<T>>() = object.As<T>();
    }

    std::string ConvertToString(Ref value, const TypeConverterCache&) const override {
        // The map holds concrete classes, so the object's real type is needed here and not the
        // interface. The pointer must not be null.
        const Ref object = engine::RefTo(**value.As<std::shared_ptr<T>>()).MostDerived();
        // The map leads from name to type, so the way back is a search through its entries.
        for (const auto& [name, type] : typeMap_) {
            if (type == object.type) return name + ':' + engine::ToJsonText(object);
        }
        throw engine::NotFoundError("{} has no short name", object.type->Name());
    }

private:
    engine::OrderedMap<std::string, const engine::Type*> typeMap_;
};

using Tags = decltype(QuestRecord::Tags);

class HashSetConverter final : public kivo::ITypeConverter {
public:
    void ConvertFromString(std::string_view text, Ref value, const TypeConverterCache&) const override {
        // The set drops duplicates and sorts, so "b;a;b" is written back as "a;b".
        const std::vector<std::string> tags = engine::Split(text, kDelimiter);
        *value.As<Tags>() = Tags(tags.begin(), tags.end());
    }

    std::string ConvertToString(Ref value, const TypeConverterCache&) const override {
        // The length is given because a lone character has no terminating zero.
        return fmt::to_string(fmt::join(*value.As<Tags>(), std::string_view(&kDelimiter, 1)));
    }
};

template <class T>
void AddObjectList(TypeConverterCache& converters) {
    // The list converter is told just the delimiter, so the converter for a single item is
    // registered as well.
    converters.AddConverter<std::shared_ptr<T>>(std::make_shared<JsonConverter<T>>());
    converters.AddConverter<std::vector<std::shared_ptr<T>>>(
        std::make_shared<kivo::ListGenericConverter>(kDelimiter));
}

}  // namespace

const IReward& QuestRecord::SingleReward() const {
    if (Rewards.size() != 1) throw engine::InvalidOperationError("Quest {} needs exactly one reward", Id);
    return *Rewards.front();
}

VeyraQuestBlueprint::VeyraQuestBlueprint() {
    AddObjectList<IReward>(csvSupport_.converters);
    AddObjectList<ICondition>(csvSupport_.converters);
    AddObjectList<IRedirectTarget>(csvSupport_.converters);
    csvSupport_.converters.AddConverter<Tags>(std::make_shared<HashSetConverter>());
}

}  // namespace veyra
