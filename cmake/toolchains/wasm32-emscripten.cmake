# Build for WebAssembly (wasm32, where long and pointers are 32 bits) with Debian's emscripten, run
# under node. BAJTY_WASM_PREFIXES names the folders that hold the libraries built for wasm (GMP,
# GoogleTest); scripts/wasm-test.sh makes them.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BAJTY_WASM_PREFIXES)

# Debian's emscripten runs its JavaScript optimiser under node, which finds acorn only here.
set(bajty_node_environment NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch)
set(ENV{NODE_PATH} /usr/share/nodejs)
set(ENV{NODE_OPTIONS} --no-experimental-fetch)
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${bajty_node_environment})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${bajty_node_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${bajty_node_environment})

# The tests, and GoogleTest's listing of them at build time, run under node. Its own fetch would
# make the module fetch its .wasm file as from a web server instead of reading it from disk.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)

# The libraries are found in the wasm folders alone, never the host's; pkg-config likewise.
list(APPEND CMAKE_FIND_ROOT_PATH ${BAJTY_WASM_PREFIXES})
set(ENV{PKG_CONFIG_PATH} "")
set(bajty_pkg_config_libdir)
foreach(prefix IN LISTS BAJTY_WASM_PREFIXES)
  list(APPEND bajty_pkg_config_libdir ${prefix}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" bajty_pkg_config_libdir "${bajty_pkg_config_libdir}")
set(ENV{PKG_CONFIG_LIBDIR} "${bajty_pkg_config_libdir}")

# C++ exceptions, the JavaScript-based kind: Debian's prebuilt system libraries are built for it,
# and the engine reports every refusal as one. The memory grows as the low-address heap carves it;
# the programs read and write the host's files (the sweep table, the code-page tables) directly.
string(APPEND CMAKE_C_FLAGS_INIT " -fexceptions")
string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
       " -fexceptions -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB -sNODERAWFS=1 -sEXIT_RUNTIME=1")
