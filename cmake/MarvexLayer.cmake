# One static library per layer of src/, built from every .cpp of its folder
# and its sub-folders, so that adding a unit needs no edit here.
function(marvex_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  set(target marvex_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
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
