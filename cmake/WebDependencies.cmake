# The libraries of the web build, all from Debian: SDL2, FreeType, Bullet and Recast/Detour
# built from their source packages by scripts/web-build into DEPOT_WEB_DEPS, and the
# header-only ones (glm, nlohmann-json, tweeny, stb) from their packages, seen through
# DEPOT_WEB_DEPS/include so that the host's C library headers stay out of the build.
set(DEPOT_WEB_DEPS "" CACHE PATH "Where scripts/web-build installed the web build's libraries")
if(NOT DEPOT_WEB_DEPS)
  message(FATAL_ERROR "the web build is made by scripts/web-build (DEPOT_WEB_DEPS is not set)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${DEPOT_WEB_DEPS})

find_package(SDL2 REQUIRED CONFIG)
# What Emscripten's own SDL2 port would add: the JavaScript helpers SDL's browser code calls (its
# audio starts through autoResumeAudioContext). Named in a file, where no shell sees the "$".
file(WRITE ${CMAKE_BINARY_DIR}/sdl2-js-functions.txt "$autoResumeAudioContext\n$dynCall\n")
set_property(TARGET SDL2::SDL2-static APPEND PROPERTY INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl2-js-functions.txt")
find_package(Freetype REQUIRED)

# glm, nlohmann-json and tweeny: their headers alone (Debian's CMake files name /usr/include,
# where the host's C library lives too).
foreach(target nlohmann_json::nlohmann_json glm::glm)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${DEPOT_WEB_DEPS}/include)
endforeach()
set(TWEENY_INCLUDE_DIR ${DEPOT_WEB_DEPS}/include)

# Debian's libstb is a shared library of the implementations; here they are compiled in.
file(WRITE ${CMAKE_BINARY_DIR}/stb/stb.c
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(depot_web_stb STATIC ${CMAKE_BINARY_DIR}/stb/stb.c)
target_include_directories(depot_web_stb SYSTEM PUBLIC ${DEPOT_WEB_DEPS}/include/stb)
add_library(PkgConfig::STB ALIAS depot_web_stb)

set(BULLET_INCLUDE_DIRS ${DEPOT_WEB_DEPS}/include/bullet)
set(BULLET_LIBRARIES)
foreach(library BulletDynamics BulletCollision LinearMath)
  find_library(BULLET_${library} ${library} REQUIRED NO_DEFAULT_PATH PATHS ${DEPOT_WEB_DEPS}/lib)
  list(APPEND BULLET_LIBRARIES ${BULLET_${library}})
endforeach()

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED
  NO_DEFAULT_PATH PATHS ${DEPOT_WEB_DEPS}/include)
find_library(RECAST_LIBRARY Recast REQUIRED NO_DEFAULT_PATH PATHS ${DEPOT_WEB_DEPS}/lib)
find_library(DETOUR_LIBRARY Detour REQUIRED NO_DEFAULT_PATH PATHS ${DEPOT_WEB_DEPS}/lib)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED NO_DEFAULT_PATH
  PATHS ${DEPOT_WEB_DEPS}/lib)

# Emscripten 3.1.6's libc++ has coroutines only as std::experimental; clang 14 takes those, and
# the game's code names them as C++20 does.
file(WRITE ${CMAKE_BINARY_DIR}/compat/coroutine
  "#pragma once\n#include <experimental/coroutine>\nnamespace std {\n"
  "using experimental::coroutine_traits;\nusing experimental::coroutine_handle;\n"
  "using experimental::suspend_always;\nusing experimental::suspend_never;\n"
  "using experimental::noop_coroutine;\nusing experimental::noop_coroutine_handle;\n}\n")
include_directories(SYSTEM BEFORE ${CMAKE_BINARY_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
