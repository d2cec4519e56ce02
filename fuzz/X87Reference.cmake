# The x87 reference of the real-number fuzz target, shared with its own test. It must see every
# operation happen, in order, under the control word it sets.
include_guard(GLOBAL)
add_library(x87_reference STATIC ${CMAKE_CURRENT_LIST_DIR}/X87Reference.cpp)
target_link_libraries(x87_reference PUBLIC core)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(x87_reference PRIVATE -ffp-model=strict)
else()
  target_compile_options(x87_reference PRIVATE -frounding-math)
endif()
bajty_warnings(x87_reference)
