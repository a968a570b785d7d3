set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# GCC 12 reports overlapping copies and unset optionals inside the standard library where there are
# none. Designated initialisers leave members to their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# SDL asks for this one, and a precompiled header serves only files with the same definitions.
add_compile_definitions(_REENTRANT)

# Exported symbols give the traces of logged exceptions their function names.
add_link_options(-fuse-ld=mold -rdynamic)

# Where the writable segment began on a page of its own, this mold put thread-local storage on the
# page before, which no segment maps, and the loader refused the program ("cannot apply additional
# memory protection after relocation"). Segments that each start a page keep it inside.
add_link_options(-Wl,-z,separate-loadable-segments)

# With these settings every checkout on a machine shares one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(TARNWICK_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(TARNWICK_SANITIZE)
    add_compile_options(-fsanitize=${TARNWICK_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TARNWICK_SANITIZE})
    add_compile_definitions(TARNWICK_SANITIZED _GLIBCXX_ASSERTIONS)
endif()
