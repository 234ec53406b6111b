# Fails when a file in FOLDER includes a header from outside the ALLOWED folders, or an outside library that only
# runtime/ and engine/ may see. Touches STAMP otherwise.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed ${ALLOWED})
list(GET allowed 0 own)
set(platform "<(SDL|GLES|EGL|AL/|box2d|nlohmann|curl|openssl|ft2build|freetype|stb|CLI)")

file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include")
    foreach(line IN LISTS lines)
        if(line MATCHES "\"(.*)/[^/]*\"")
            if(NOT CMAKE_MATCH_1 IN_LIST allowed)
                message(SEND_ERROR "${file}: ${line}: ${own} does not link that library.")
                set(failed TRUE)
            endif()
        elseif(line MATCHES "${platform}" AND NOT own MATCHES "^(runtime|engine)")
            message(SEND_ERROR "${file}: ${line}: only runtime/ and engine/ include outside libraries.")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()

if(NOT failed)
    file(WRITE ${STAMP} "")
endif()
