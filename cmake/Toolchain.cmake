# Language level, compiler flags and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Every program finds its assets at ../assets from where it stands.
set(VARNOK_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

if(NOT CMAKE_BUILD_TYPE)
    # Coroutines that resume one another need sibling calls, which -O1 leaves out.
    add_compile_options(-O1 -foptimize-sibling-calls)
endif()

# Qt asks for it; given to everything, it lets libraries and programs share a precompiled header.
add_compile_options(-fPIC)

# The game's formulas are sequences of single-precision steps, and must round after each one.
add_compile_options(-ffp-contract=off)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(VARNOK_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(VARNOK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -g1 -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()

find_program(VARNOK_CCACHE ccache)
if(VARNOK_CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it hold the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VARNOK_CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(VARNOK_MOLD mold)
if(VARNOK_MOLD)
    # Each segment on pages of its own: otherwise this mold may start the read-only-after-relocation range a few
    # bytes before its segment, on a page that is not mapped, and the loader refuses the program.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
