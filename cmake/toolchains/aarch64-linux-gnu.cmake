# Builds for 64-bit ARM Linux with clang. The libraries come from Debian's arm64 packages, installed beside the native
# ones (`dpkg --add-architecture arm64`), or from a folder that holds such a system, given as -DCMAKE_SYSROOT=FOLDER.
# The tests then run under user-mode emulation, when `qemu-aarch64` is there.

# A relative FOLDER is taken from where cmake runs, as the shell takes it: a path's cache entry given without a type
# becomes absolute from there once it has its type. Else the compiler would take it from the build folder.
if(CMAKE_SYSROOT AND NOT IS_ABSOLUTE "${CMAKE_SYSROOT}")
    set(CMAKE_SYSROOT "" CACHE PATH "The folder that holds the arm64 system")
    if(NOT IS_ABSOLUTE "${CMAKE_SYSROOT}")
        message(FATAL_ERROR "Give the folder as -DCMAKE_SYSROOT=FOLDER, without a type, or as an absolute path: "
                            "[ ${CMAKE_SYSROOT} ] would be taken from the build folder.")
    endif()
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The system's linker knows only its own machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

find_program(QEMU_AARCH64 qemu-aarch64)
if(QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -L "${CMAKE_SYSROOT}/")
endif()
