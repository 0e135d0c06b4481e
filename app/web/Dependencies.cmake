# What the browser build links and reads, under the names the desktop build
# gets from pkg-config, so that engine/ and game/ build unchanged.
#
# Every library is named by its full path: a bare `-lSDL2_mixer` is read by
# emscripten as one of its ports, which it would try to download.

set(ZV_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/prefix" CACHE PATH
    "Where scripts/web/build-libs.sh installed the C libraries")
set(ZV_HOST_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "A desktop build folder whose generated assets (pictures, sounds, tap areas) the web build packages")

if(NOT EXISTS "${ZV_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${ZV_WEB_PREFIX}: run scripts/web/build-libs.sh first")
endif()

# The generators (audio synthesiser, case art) are host programs: their
# output is taken from the desktop build, which must have built zv_assets.
set(ZV_ASSET_OUT "${ZV_HOST_BUILD}/assets" CACHE INTERNAL "generated asset folder")

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Header-only libraries from Debian (Tweeny, nlohmann/json): the folders
# alone, since the rest of /usr/include is the host's C library.
set(ZV_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ZV_WEB_HOST_HEADERS})
foreach(h tweeny nlohmann)
  file(CREATE_LINK /usr/include/${h} ${ZV_WEB_HOST_HEADERS}/${h} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${ZV_WEB_HOST_HEADERS})

# No pthreads in the page: the workers run inline (ZV_NO_THREADS).
add_library(Threads::Threads INTERFACE IMPORTED)

set(_p "${ZV_WEB_PREFIX}")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${_p}/include/SDL2" "${_p}/include")
# In link order: each library before those it uses.
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${_p}/lib/libSDL2_ttf.a" "${_p}/lib/libharfbuzz.a" "${_p}/lib/libfreetype.a"
  "${_p}/lib/libSDL2_image.a" "${_p}/lib/libSDL2_mixer.a" "${_p}/lib/libSDL2.a")

add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE3 INTERFACE "${_p}/include")
target_link_libraries(PkgConfig::SQLITE3 INTERFACE "${_p}/lib/libsqlite3.a")

# The browser has no fontconfig: the web backend names the font it ships.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)

# This libc++ (13) lacks a few C++20 pieces the code uses; the engine's own
# headers bridge them. -Wno-deprecated-experimental-coroutine: its
# coroutines live under std::experimental (engine/core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_definitions(ZV_NO_THREADS=1)
