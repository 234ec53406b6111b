# A precompiled header holds its own absolute path, so one made inside the build folder would defeat ccache in every
# other checkout. Ours lives in the user's cache folder, under a hash of everything that goes into it.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(OSTREVAN_HEADER_CACHE $ENV{XDG_CACHE_HOME}/ostrevan)
else()
    set(OSTREVAN_HEADER_CACHE $ENV{HOME}/.cache/ostrevan)
endif()

# Sets `result` to the options that make a file compiled with the remaining arguments use the precompiled header.
function(ostrevan_precompiled_header result)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(${result} "" PARENT_SCOPE)
        return()
    endif()

    # What a toolchain file adds to every compile: the header must be made for the same target and system headers.
    set(arguments)
    if(CMAKE_CXX_COMPILER_TARGET)
        list(APPEND arguments --target=${CMAKE_CXX_COMPILER_TARGET})
    endif()
    if(CMAKE_SYSROOT)
        list(APPEND arguments --sysroot=${CMAKE_SYSROOT})
    endif()
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    list(APPEND arguments ${flags} ${ARGN})

    string(MD5 variant "${arguments}")
    get_property(compiled GLOBAL PROPERTY OSTREVAN_HEADER_${variant})
    if(NOT compiled)
        set(source ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${arguments} -x c++ -E - INPUT_FILE ${source}
                        WORKING_DIRECTORY / OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
        file(TIMESTAMP ${CMAKE_CXX_COMPILER} compiler)
        string(MD5 key "${compiler} ${arguments} ${text}")

        set(folder ${OSTREVAN_HEADER_CACHE}/${key})
        set(compiled ${folder}/Precompiled.pch)
        file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
        if(NOT EXISTS ${compiled})
            file(COPY_FILE ${source} ${folder}/Precompiled.h)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${arguments} -fpch-instantiate-templates -Xclang
                                    -fno-pch-timestamp -x c++-header ${folder}/Precompiled.h -o ${compiled}
                            WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
        endif()
        set_property(GLOBAL PROPERTY OSTREVAN_HEADER_${variant} ${compiled})

        # Upgrading a package may change the headers inside.
        file(GLOB packages /var/lib/dpkg/status)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source} ${compiled} ${packages})
    endif()
    set(${result} "SHELL:-Xclang -include-pch -Xclang \"${compiled}\"" PARENT_SCOPE)
endfunction()
