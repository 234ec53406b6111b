# Flags are plain lists rather than CMake's per-configuration variables, because the precompiled header is made outside
# the build graph and must be compiled with exactly the same ones.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 miscompiles temporaries in co_await expressions. Use clang 19 or g++ 13.")
endif()

set(OSTREVAN_FLAGS -std=c++20 -pthread -ffp-contract=off -ffunction-sections -DGLM_FORCE_CTOR_INIT)
set(OSTREVAN_WARNINGS -Wall -Wextra -Wno-missing-field-initializers -Wno-unused-parameter -Wno-range-loop-construct
    -ftemplate-backtrace-limit=4)

if(OSTREVAN_SANITIZE AND OSTREVAN_SANITIZE_THREADS)
    message(FATAL_ERROR "The thread sanitizer cannot share a build with the address sanitizer: choose one.")
endif()

if(OSTREVAN_SANITIZE OR OSTREVAN_SANITIZE_THREADS)
    if(OSTREVAN_SANITIZE)
        set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    else()
        set(sanitizers -fsanitize=thread)
    endif()
    list(APPEND OSTREVAN_FLAGS ${sanitizers} -fno-omit-frame-pointer -g1 -D_GLIBCXX_ASSERTIONS)
    list(APPEND OSTREVAN_WARNINGS -Werror)
    add_link_options(${sanitizers})
    # Unoptimized code compiles several times faster; only libraries marked HOT pay for the optimizer.
    set(OSTREVAN_OPTIMIZE -O0)
    set(OSTREVAN_OPTIMIZE_HOT -O1)
else()
    list(APPEND OSTREVAN_FLAGS -DNDEBUG)
    set(OSTREVAN_OPTIMIZE -O2)
    set(OSTREVAN_OPTIMIZE_HOT -O2)
endif()

add_link_options(-pthread -Wl,--gc-sections -Wl,--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative to the checkout, so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Thin archives only point at their objects, which keeps a one-file change from rewriting a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
