# What the cross builds on Debian's cross compilers share. Each target's toolchain file sets
# CMAKE_SYSTEM_PROCESSOR and BAJTY_CROSS_TRIPLET and then includes this one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${BAJTY_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${BAJTY_CROSS_TRIPLET}-g++)

# pkg-config reads the target's own multiarch packages (libgmp-dev:arm64 and the like), never
# the host's. The compiler finds their headers and libraries in Debian's multiarch folders.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${BAJTY_CROSS_TRIPLET}/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The tests run under qemu-user, and so does GoogleTest's listing of them at build time. Where
# the target's multiarch C library is installed (it comes with the target's GMP), qemu takes its
# loader from the usual place; else -L gives it the cross compiler's own. The two are different
# builds of glibc, so -L must not be given when both are there: a program would load both.
if(EXISTS /usr/lib/${BAJTY_CROSS_TRIPLET}/libc.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${BAJTY_CROSS_TRIPLET})
endif()
