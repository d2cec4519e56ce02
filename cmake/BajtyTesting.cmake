# One helper adds a GoogleTest executable and registers its cases with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

# bajty_add_test(NAME SOURCES a.cpp b.cpp LIBS core rtl [WINDOW])
# Every test links the shared test support (tests/support) with GoogleTest's main. WINDOW adds
# the window tests' support, which starts Qt, and runs the cases on Qt's offscreen platform.
function(bajty_add_test name)
  cmake_parse_arguments(T "WINDOW" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support)
  # A test's own code gains nothing from a whole-program build; the libraries it links keep theirs.
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    set_target_properties(${name} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_${config} OFF)
  endforeach()
  if(T_WINDOW)
    target_link_libraries(${name} PRIVATE window_test_support)
  endif()
  bajty_warnings(${name})
  # WORKING_DIRECTORY is a keyword of gtest_discover_tests itself: inside PROPERTIES it
  # would end the property list and drop what follows.
  set(props)
  if(T_WINDOW)
    list(APPEND props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES ${props} DISCOVERY_TIMEOUT 60)
endfunction()
