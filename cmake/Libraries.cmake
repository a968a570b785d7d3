# Every outside library, as a target named lib::NAME.

find_package(PkgConfig REQUIRED)

function(tarnwick_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

# For packages whose pkg-config files are missing or ask for the wrong things.
function(tarnwick_plain_library name)
    add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(lib::${name} INTERFACE ${ARGN})
endfunction()

tarnwick_library(benchmark benchmark)
tarnwick_library(bullet bullet)
tarnwick_library(crypto libcrypto)
tarnwick_library(curl libcurl)
tarnwick_library(fmt fmt)
tarnwick_library(freetype freetype2)
tarnwick_library(gles glesv2)
tarnwick_library(httplib cpp-httplib)
tarnwick_library(icu icu-uc icu-i18n)
tarnwick_library(imgui imgui)
tarnwick_library(jpeg libjpeg)
tarnwick_library(luajit luajit)
tarnwick_library(openal openal)
tarnwick_library(png libpng)
tarnwick_library(protobuf protobuf)
tarnwick_library(sdl sdl2)
tarnwick_library(sndfile sndfile)
tarnwick_library(stb stb)
tarnwick_library(zip libzip)
tarnwick_library(zlib zlib)

# The client needs only the header: it finds a Java machine at run time, if its process has one.
set(TARNWICK_JDK /usr/lib/jvm/default-java CACHE PATH "The Java development kit")
tarnwick_plain_library(jni)
target_include_directories(lib::jni INTERFACE ${TARNWICK_JDK}/include ${TARNWICK_JDK}/include/linux)

tarnwick_plain_library(gtest gmock gtest)
tarnwick_plain_library(lua_modules lua5.1-cjson lua5.1-lpeg lua5.1-socket)
tarnwick_plain_library(recast Recast Detour)
tarnwick_plain_library(tinygltf tinygltf)
