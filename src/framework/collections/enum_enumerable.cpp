#include "framework/collections/enum_enumerable.h"

namespace kivo {

std::string detail::EnumText(const engine::Type& type, std::int64_t value, bool isFlags) {
    std::vector<engine::Enumerator> members = type.enumerators;
    const auto named = std::ranges::find(members, value, &engine::Enumerator::value);
    if (named != members.end()) return std::string(named->name);

    // The largest members go first, so that one which names several flags is preferred to its parts.
    std::ranges::sort(members, std::greater{}, &engine::Enumerator::value);
    std::vector<std::string_view> names;
    std::int64_t rest = value;
    for (const auto& [name, flags] : members) {
        if (flags == 0 || (rest & flags) != flags) continue;
        names.insert(names.begin(), name);
        rest &= ~flags;
    }
    const bool isCombination = isFlags && rest == 0 && !names.empty();
    return isCombination ? fmt::to_string(fmt::join(names, ", ")) : std::to_string(value);
}

}  // namespace kivo
