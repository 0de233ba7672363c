# The layer graph comes from cmake/layers.txt, its one source: each line names a
# layer of src/, lowest first, and the layers of ours it may include.
# MARVEX_LAYERS holds the layers in that order, MARVEX_LAYER_<name>_INCLUDES the
# layers each line names. scripts/check-layers.sh checks the includes against
# the same list.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt marvex_layer_lines)
set(MARVEX_LAYERS)
foreach(line IN LISTS marvex_layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(POP_FRONT fields layer)
  foreach(included IN LISTS fields)
    if(NOT included STREQUAL layer AND NOT included IN_LIST MARVEX_LAYERS)
      message(FATAL_ERROR "cmake/layers.txt: layer ${layer} names ${included}, "
                          "which is not a layer listed above it")
    endif()
  endforeach()
  list(APPEND MARVEX_LAYERS ${layer})
  set(MARVEX_LAYER_${layer}_INCLUDES ${fields})
endforeach()

# One static library per layer of src/, built from every .cpp of its folder and
# its sub-folders but those named by EXCLUDE (a program's main), so that adding
# a unit needs no edit here. It links the libraries of the layers of ours that
# cmake/layers.txt lists for it, and DEPS: libraries that are not ours.
function(marvex_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  if(NOT name IN_LIST MARVEX_LAYERS)
    message(FATAL_ERROR "marvex_layer(${name}): ${name} is no layer of cmake/layers.txt")
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^marvex_")
      message(FATAL_ERROR "marvex_layer(${name}): DEPS names ${dep}; the layers of ours a "
                          "layer links come from its line in cmake/layers.txt")
    endif()
  endforeach()
  set(deps ${ARG_DEPS})
  foreach(included IN LISTS MARVEX_LAYER_${name}_INCLUDES)
    if(NOT included STREQUAL name)
      list(APPEND deps marvex_${included})
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${name}/${excluded})
  endforeach()
  set(target marvex_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${deps})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
endfunction()

# Fails when a layer of cmake/layers.txt has no marvex_layer() line: its files
# would be left out of every build.
function(marvex_layers_complete)
  foreach(layer IN LISTS MARVEX_LAYERS)
    if(NOT TARGET marvex_${layer})
      message(FATAL_ERROR "cmake/layers.txt lists ${layer}; CMakeLists.txt has no "
                          "marvex_layer(${layer}), so src/${layer} would not be built")
    endif()
  endforeach()
endfunction()

# One test executable per layer from tests/<layer>/ and its sub-folders; helpers shared by
# several layers' tests live in tests/support, and those that need the network
# libraries (a fake middleware, cpp-httplib) in tests/support/net for the layers
# whose tests speak HTTP.
function(marvex_layer_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  set(net_layers fiscal middleware service)
  if(name IN_LIST net_layers)
    file(GLOB net CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/net/*.cpp)
    list(APPEND support ${net})
    set(net_libs PkgConfig::HTTPLIB)
  endif()
  set(target test_${name})
  add_executable(${target} ${sources} ${support})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  if(name STREQUAL "service")
    target_link_libraries(${target} PRIVATE marvex_service GTest::gmock_main)
    add_dependencies(${target} srKelvorServiceMonitor)
    target_compile_definitions(${target} PRIVATE
      MARVEX_SERVICE_EXE="$<TARGET_FILE:srKelvorServiceMonitor>")
  else()
    target_link_libraries(${target} PRIVATE marvex_${name} ${net_libs} GTest::gmock_main)
  endif()
  # tests/support shows its test windows through Xlib itself.
  target_link_libraries(${target} PRIVATE X11::X11)
  target_compile_definitions(${target} PRIVATE MARVEX_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
