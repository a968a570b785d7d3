# Targets take every .cpp file of their folder, so a new file needs no edit here.

# Compiles outside headers once, for the targets that reuse them from `name`. A precompiled header's
# bytes differ from checkout to checkout, so ccache is given a stand-in to hash: the headers' names
# and the dates of the folders that a package update would touch.
function(tarnwick_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})

    set(identity "${ARGN}")
    foreach(folder c++/12 fmt glm gtest)
        file(TIMESTAMP /usr/include/${folder} date)
        string(APPEND identity " ${date}")
    endforeach()
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${identity}")
endfunction()

set(TARNWICK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_compile_options(-fpch-preprocess)
tarnwick_precompile(common_headers ${TARNWICK_COMMON_HEADERS})

function(tarnwick_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the folder `name`, less its main.cpp. Its headers are reached as "name/..."
# through a link that only its users have on their include path, so including a floor that a target
# does not stand on fails to compile.
function(tarnwick_floor name)
    tarnwick_sources(sources ${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)

    set(include ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${include}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include})
endfunction()

# Components and importers register themselves and may be named by content alone, so the linker
# must keep files that no code refers to.
function(tarnwick_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,widgets,client")
endfunction()

# A library of the messages in the .proto files of `folder`, reached as "name/FILE.pb.h".
function(tarnwick_messages name folder)
    file(GLOB definitions CONFIGURE_DEPENDS ${folder}/*.proto)
    set(include ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include}/${name})
    add_library(${name} STATIC)
    foreach(definition ${definitions})
        cmake_path(GET definition STEM stem)
        set(generated ${include}/${name}/${stem}.pb.cc ${include}/${name}/${stem}.pb.h)
        add_custom_command(OUTPUT ${generated} DEPENDS ${definition}
            COMMAND protoc -I ${folder} --cpp_out ${include}/${name} ${definition})
        target_sources(${name} PRIVATE ${generated})
    endforeach()
    target_include_directories(${name} PUBLIC ${include})
    target_link_libraries(${name} PUBLIC lib::protobuf)
endfunction()
