set(OSTREVAN_LAYERS runtime corvantis interop engine generic infrastructure game)

# Gives a target the project's flags. HOT keeps it optimized in the test build; TEST precompiles GoogleTest too.
function(ostrevan_compile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;TEST" "" "")
    if(arg_HOT)
        set(flags ${OSTREVAN_FLAGS} ${OSTREVAN_OPTIMIZE_HOT})
    else()
        set(flags ${OSTREVAN_FLAGS} ${OSTREVAN_OPTIMIZE})
    endif()
    if(arg_TEST)
        list(APPEND flags -DOSTREVAN_PRECOMPILE_TESTS -DGTEST_HAS_PTHREAD=1)
    endif()
    ostrevan_precompiled_header(header ${flags})
    target_compile_options(${target} PRIVATE ${flags} ${OSTREVAN_WARNINGS} ${header})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Declares the library of the calling folder, named after its path: src/game/battle/stats is game_battle_stats.
#
#   LINKS        our libraries whose headers it includes
#   EXTERNAL     outside libraries, which stay private to it
#   TEST_LINKS   what its tests (the same path under tests/, CTest label = library name) need beyond that
#   BENCH_LINKS  what its benchmarks (the same path under bench/, one program per file) need beyond that
#   HOT          optimize it in the test build too: for loops that tests run millions of times
function(ostrevan_library)
    cmake_parse_arguments(PARSE_ARGV 0 arg "HOT" "" "LINKS;EXTERNAL;TEST_LINKS;BENCH_LINKS")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})

    _ostrevan_archive(${name} ${arg_HOT})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_EXTERNAL})
    set_target_properties(${name} PROPERTIES OSTREVAN_FOLDER ${folder} OSTREVAN_LINKS "${arg_LINKS}")
    set_property(GLOBAL APPEND PROPERTY OSTREVAN_LIBRARIES ${name})

    ostrevan_tests(${name} ${PROJECT_SOURCE_DIR}/tests/${folder} LINKS ${name} ${arg_TEST_LINKS})
    _ostrevan_benchmarks(${PROJECT_SOURCE_DIR}/bench/${folder} ${name} ${arg_BENCH_LINKS})
endfunction()

# Declares the fixtures of the calling folder: tests/support/engine is support_engine, included as "support/engine/…".
# Benchmarks link them too, so they are declared in every build, and built only when something needs them.
function(ostrevan_support_library)
    cmake_parse_arguments(PARSE_ARGV 0 arg "HOT" "" "LINKS")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})

    _ostrevan_archive(${name} ${arg_HOT})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# Declares the program `<label>_tests` from the sources in `folder`. Each test runs in a process of its own.
function(ostrevan_tests label folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS")
    if(NOT OSTREVAN_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()

    add_executable(${label}_tests ${sources})
    ostrevan_compile(${label}_tests TEST)
    set_target_properties(${label}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    target_link_libraries(${label}_tests PRIVATE ${arg_LINKS} support_main support_core GTest::gmock)
    # The time-out is for a test that hangs. Under the sanitizers, on a machine that is busy with other builds, the
    # longest tests, which fail or kill the game at each file operation of a play with a backend, take ten to fifteen
    # minutes and more.
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES LABELS ${label} TIMEOUT 2700)
endfunction()

# Refuses a cycle or a link to a higher layer now, and an include of an unlinked library whenever a file changes.
function(ostrevan_check_layers)
    get_property(libraries GLOBAL PROPERTY OSTREVAN_LIBRARIES)
    foreach(library IN LISTS libraries)
        _ostrevan_reachable(${library} reachable)
        _ostrevan_layer(${library} layer)
        get_target_property(folder ${library} OSTREVAN_FOLDER)
        set(allowed ${folder})
        foreach(link IN LISTS reachable)
            _ostrevan_layer(${link} link_layer)
            if(link_layer GREATER layer)
                message(FATAL_ERROR "${library} reaches ${link}, which lies in a higher layer.")
            endif()
            get_target_property(link_folder ${link} OSTREVAN_FOLDER)
            list(APPEND allowed ${link_folder})
        endforeach()

        set(path ${PROJECT_SOURCE_DIR}/src/${folder})
        set(stamp ${PROJECT_BINARY_DIR}/layers/${library})
        set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
        file(GLOB files CONFIGURE_DEPENDS ${path}/*.h ${path}/*.cpp)
        string(REPLACE ";" "," allowed "${allowed}")
        add_custom_command(OUTPUT ${stamp}
                           COMMAND ${CMAKE_COMMAND} -DFOLDER=${path} -DALLOWED=${allowed} -DSTAMP=${stamp} -P ${script}
                           DEPENDS ${files} ${script} COMMENT "Checking the includes of ${library}" VERBATIM)
        add_custom_target(${library}_includes DEPENDS ${stamp})
        add_dependencies(${library} ${library}_includes)
    endforeach()
endfunction()

function(_ostrevan_archive name hot)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/HeaderOnly.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    if(hot)
        ostrevan_compile(${name} HOT)
    else()
        ostrevan_compile(${name})
    endif()
endfunction()

function(_ostrevan_benchmarks folder)
    if(NOT OSTREVAN_BENCHMARKS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        add_executable(${name} ${source})
        ostrevan_compile(${name})
        # A measured loop and its baseline sit in one file; without this, an unrelated change that moves one of them
        # across a fetch boundary swings a row by half.
        target_compile_options(${name} PRIVATE -falign-loops=64)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
        target_link_libraries(${name} PRIVATE ${ARGN} bench_support)
    endforeach()
endfunction()

function(_ostrevan_reachable library result)
    get_target_property(pending ${library} OSTREVAN_LINKS)
    set(reached "")
    while(pending)
        list(POP_FRONT pending link)
        if(link STREQUAL library)
            message(FATAL_ERROR "${library} is part of a cycle of libraries.")
        elseif(NOT TARGET ${link})
            message(FATAL_ERROR "${library} needs ${link}, which is not a library of this project.")
        elseif(NOT link IN_LIST reached)
            list(APPEND reached ${link})
            get_target_property(links ${link} OSTREVAN_LINKS)
            list(APPEND pending ${links})
        endif()
    endwhile()
    set(${result} ${reached} PARENT_SCOPE)
endfunction()

function(_ostrevan_layer library result)
    string(REGEX MATCH "^[a-z]+" top ${library})
    list(FIND OSTREVAN_LAYERS ${top} layer)
    set(${result} ${layer} PARENT_SCOPE)
endfunction()
