#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_kind.h"
#include "engine/scene/scene.h"

namespace engine {

/// A sleeping tree of objects to copy from: a car, a view, a map, a scene. In JSON, an object is
///
///     { "name": "Gate", "active": true, "layer": 3, "tag": "",
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
///       "Gate": { "leaf": "Hinge/Leaf" }, "BoxCollider": {}, "BoxCollider#2": {},
///       "children": [ ... ] }
///
/// with every member optional. Any other key names a registered component, with a namespace where two share
/// a name ("car_park.FinishPoint"). A class derived from Transform takes the plain one's place. An object
/// without a layer takes its parent's, and the root's name is the file's.
///
/// A Handle member is given as a name or a path. It is looked for below the object, then below each
/// ancestor in turn; "." is the object itself. One that is not given binds to the descendant named like it.
///
/// `"include": "Key"` starts an object as a copy of that template. Its own members are merged over the copy,
/// and a null removes a component. A child that has no "include" and is named like a descendant of the copy
/// is merged into that descendant. The included file may declare `"parameters": {"label": "OK"}` and use them
/// as
/// "$label"; the includer sets them in `"with": {"label": "Next"}`. A "$name" may also come from the palette.
class ObjectTemplate {
public:
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<ObjectTemplate> Load(const AssetFile& file);
    /// Throws a FormatError that names the member at fault.
    static std::shared_ptr<ObjectTemplate> FromText(std::string_view json,
                                                    const std::string& name = "Object");

    const SceneObject& Root() const { return scene_.Roots().front()->Object(); }

private:
    Scene scene_{"", false};
};

inline SceneObject& Instantiate(const ObjectTemplate& original, const Placement& placement = {}) {
    return Instantiate(original.Root(), placement);
}

}  // namespace engine
