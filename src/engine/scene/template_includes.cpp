/*
 * Turns the JSON of an object template into one tree with no includes left in it. Each file first
 * has its parameters filled in, then its objects are expanded from the root down; an object with
 * an include gives way to the expanded file, with the object's own members laid on top. Expanding,
 * including and merging call each other, and the depth they pass along grows by one for each file
 * entered, not for each child.
 */
#include "engine/scene/template_includes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/assets/parameters.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kDeepestInclude = 32;

/// Cached apart from the template, as a map includes the same few pieces many times.
struct TemplateSource {
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<TemplateSource> Load(const AssetFile& file) {
        return std::make_shared<TemplateSource>(ParseJson(file.ReadText()));
    }

    Json json;
};

Json Expand(Json object, int depth);

/// Removes a member and returns it, or null.
Json Take(Json& object, const char* name) {
    if (!object.is_object()) throw FormatError("{} is not an object", object.dump());
    Json member;
    if (const auto found = object.find(name); found != object.end()) {
        member = std::move(*found);
        object.erase(found);
    }
    return member;
}

Json TakeChildren(Json& object) {
    Json children = Take(object, "children");
    if (!children.is_null() && !children.is_array()) throw FormatError("children: not an array");
    return children;
}

// Searches breadth first, so the shallowest child of that name wins; the root itself is not
// compared. The pointer lasts only until the tree around it changes.
Json* FindDescendant(Json& root, const Json& name) {
    std::vector<Json*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children")) continue;
        for (Json& child : (*queue[next])["children"]) {
            if (child.contains("name") && child["name"] == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Lays an object that includes nothing over an expanded one.
void Merge(Json& base, Json overrides, int depth) {
    // The children come out first because a merge patch replaces arrays whole, which would drop
    // the base's children. Elsewhere a null in the overrides removes the base's member.
    Json children = TakeChildren(overrides);
    base.merge_patch(overrides);
    // New children join last, so that siblings of one name are not merged into each other.
    Json added;
    for (Json& child : children) {
        const bool mayMatch = child.contains("name") && !child.contains("include");
        if (Json* match = mayMatch ? FindDescendant(base, child["name"]) : nullptr) {
            Merge(*match, std::move(child), depth);
        } else {
            added.push_back(Expand(std::move(child), depth));
        }
    }
    for (Json& child : added) base["children"].push_back(std::move(child));
}

Json ExpandFile(Json file, const Json& arguments, int depth) {
    Json parameters = Take(file, "parameters");
    SubstituteParameters(parameters);
    for (const auto& [name, value] : arguments.items()) {
        if (!parameters.contains(name)) throw FormatError("there is no parameter \"{}\"", name);
        parameters[name] = value;
    }
    SubstituteParameters(file, parameters);
    return Expand(std::move(file), depth);
}

Json Include(const Json& key, const Json& arguments, int depth) {
    if (!key.is_string()) throw FormatError("include: {} is not a key", key.dump());
    // The top file includes at depth 0, so 33 nested files pass and the 34th throws; without a
    // limit a cycle would recurse without end.
    if (depth > kDeepestInclude) throw FormatError("{} includes itself", key.dump());
    const auto source = Assets().Load<TemplateSource>(key.get<std::string>());
    try {
        // ExpandFile takes the JSON by value, so its edits do not reach the cached source.
        Json included = ExpandFile(source->json, arguments, depth + 1);
        if (!included.contains("name")) included["name"] = key;
        return included;
    } catch (const FormatError& error) {
        // Each level puts its key in front, so an error in b, included by a, reads "a.json:
        // b.json: ...".
        throw FormatError("{}.json: {}", key.get<std::string>(), error.what());
    }
}

Json Expand(Json object, int depth) {
    const Json key = Take(object, "include");
    if (key.is_null()) {
        for (Json& child : TakeChildren(object))
            object["children"].push_back(Expand(std::move(child), depth));
        return object;
    }
    // Taking "with" out also keeps it from being merged as an ordinary member.
    Json expanded = Include(key, Take(object, "with"), depth);
    Merge(expanded, std::move(object), depth);
    return expanded;
}

}  // namespace

Json ExpandTemplate(Json file) {
    return ExpandFile(std::move(file), Json(), 0);
}

}  // namespace engine
