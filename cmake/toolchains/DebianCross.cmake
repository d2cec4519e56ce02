# What the cross builds on Debian's cross compilers share. Each target's toolchain file sets
# CMAKE_SYSTEM_PROCESSOR and BAJTY_CROSS_TRIPLET and then includes this one.
# BAJTY_CROSS_LIBRARIES, if given, is a folder with the target's Debian packages of GMP and MPFR
# unpacked into it (scripts/deps.sh: bajty_fetch_cross_libraries).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${BAJTY_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${BAJTY_CROSS_TRIPLET}-g++)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BAJTY_CROSS_LIBRARIES)

# pkg-config reads the target's packages alone, never the host's: the unpacked ones, else
# any the target has installed.
set(ENV{PKG_CONFIG_PATH} "")
if(BAJTY_CROSS_LIBRARIES)
  set(ENV{PKG_CONFIG_LIBDIR} ${BAJTY_CROSS_LIBRARIES}/usr/lib/${BAJTY_CROSS_TRIPLET}/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BAJTY_CROSS_LIBRARIES})
  # The packages' gmp.h lies in the multiarch include folder, which pkg-config does not name.
  string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${BAJTY_CROSS_LIBRARIES}/usr/include/${BAJTY_CROSS_TRIPLET}"
         " -isystem ${BAJTY_CROSS_LIBRARIES}/usr/include")
else()
  set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${BAJTY_CROSS_TRIPLET}/pkgconfig)
endif()

# The tests run under qemu-user, and so does GoogleTest's listing of them at build time; the
# unpacked libraries are found through the executables' build RPATH. Where the target's C library
# is installed from Debian's multiarch packages, qemu takes the loader from its usual place; else
# -L gives it the cross compiler's own. The two are different builds of glibc, so -L must not be
# given when both are there: a program would load parts of both.
if(EXISTS /usr/lib/${BAJTY_CROSS_TRIPLET}/libc.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${BAJTY_CROSS_TRIPLET})
endif()
