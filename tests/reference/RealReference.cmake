# The one real-number reference: the x87 unit's own arithmetic, and MPFR for the 6-byte real,
# shared by the differential sweeps, their oracle test and the real-number fuzz target. It must
# see every operation happen, in order, under the control word it sets. A build of the engine
# alone for another processor has it only where that processor's MPFR is at hand.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
if(BAJTY_CORE_ONLY)
  pkg_check_modules(MPFR IMPORTED_TARGET GLOBAL mpfr gmp)
  if(NOT MPFR_FOUND)
    return()
  endif()
else()
  pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET GLOBAL mpfr gmp)
endif()
add_library(real_reference STATIC ${CMAKE_CURRENT_LIST_DIR}/X87Reference.cpp ${CMAKE_CURRENT_LIST_DIR}/MpfrFloat48.cpp)
target_link_libraries(real_reference PUBLIC core PkgConfig::MPFR)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(real_reference PRIVATE -ffp-model=strict)
else()
  target_compile_options(real_reference PRIVATE -frounding-math)
endif()
bajty_warnings(real_reference)
