#pragma once

namespace veyra {

/// A class marker for what is to be left out of captured footage.
struct CreativeAttribute {
    bool HideOnCreative = true;
};

}  // namespace veyra
