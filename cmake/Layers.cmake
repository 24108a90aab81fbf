# Compiled once and shared by every source file, which still includes what it uses.
set(LINDWOOD_PRECOMPILED
    <fmt/format.h> <algorithm> <array> <charconv> <cmath> <coroutine> <deque> <filesystem> <functional>
    <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>)

# The source files below some folders, but for the main() of a program.
function(lindwood_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/[a-z_]*main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the program. It is an object library, so that components which only templates name are linked in.
# With MAY_INCLUDE, a regular expression, the build fails if the layer includes any other header of ours.
function(lindwood_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "MAY_INCLUDE" "SOURCES;LIBRARIES")
  add_library(${name} OBJECT ${layer_SOURCES})
  target_link_libraries(${name} PUBLIC lindwood_headers ${layer_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM lindwood_precompiled)
  if(layer_MAY_INCLUDE)
    list(TRANSFORM layer_SOURCES REPLACE "/[^/]*$" "/*.h" OUTPUT_VARIABLE patterns)
    list(REMOVE_DUPLICATES patterns)
    file(GLOB headers CONFIGURE_DEPENDS ${patterns})
    add_custom_command(
      OUTPUT ${name}.checked
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes "${layer_MAY_INCLUDE}" ${layer_SOURCES} ${headers}
      COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
      DEPENDS ${layer_SOURCES} ${headers}
      COMMENT "Checking what ${name} includes"
      VERBATIM)
    target_sources(${name} PRIVATE ${name}.checked)
  endif()
endfunction()

# A program, made of layers.
function(lindwood_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LAYERS")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LAYERS})
  target_precompile_headers(${name} REUSE_FROM lindwood_precompiled)
endfunction()
