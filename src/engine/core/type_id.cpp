#include "engine/core/type_id.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string_view Unqualified(std::string_view typeName) {
    std::size_t start = 0;
    std::size_t end = typeName.size();
    int depth = 0;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        if (typeName[i] == '<' && depth++ == 0) end = i;
        if (typeName[i] == '>') --depth;
        if (typeName[i] == ':' && depth == 0) {
            start = i + 1;
            end = typeName.size();
        }
    }
    return typeName.substr(start, end - start);
}

std::string ShortName(const std::type_info& type) {
    return std::string(Unqualified(boost::core::demangle(type.name())));
}

}  // namespace engine
