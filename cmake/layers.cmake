# Headers of other people that nearly every source reads, compiled once.
set(common_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant>
    <vector> <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json
                                       Threads::Threads)

# add_layer(NAME [ABOVE layer] [USES library...]): a library of every source under the folder NAME.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ABOVE" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${layer_ABOVE} PRIVATE ${layer_USES})
    target_precompile_headers(${name} PRIVATE ${common_headers})
endfunction()
