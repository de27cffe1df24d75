# SPDX-License-Identifier: GPL-3.0-or-later
# Building the Qt-free libraries and the page's module to WebAssembly with
# Debian's emscripten. What is built runs under Node (CMAKE_CROSSCOMPILING_EMULATOR),
# which is how the build runs its own helpers, as the arm64 build runs them
# under qemu. The web preset names this file.

# Once per configure (CMake reads this file again for each compiler check).
get_property(_quorvel_checked GLOBAL PROPERTY QUORVEL_WEB_DEPS_CHECKED)
if(NOT _quorvel_checked AND NOT CMAKE_SOURCE_DIR MATCHES "CMakeTmp")
  set_property(GLOBAL PROPERTY QUORVEL_WEB_DEPS_CHECKED TRUE)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/web-deps.sh
                  RESULT_VARIABLE _quorvel_deps)
  if(NOT _quorvel_deps EQUAL 0)
    message(FATAL_ERROR "the web build's packages are missing (scripts/web-deps.sh)")
  endif()
endif()

# Debian's Node has a fetch() that emscripten 3.1.6's loader takes for a
# browser's: without it, a module run under Node reads its wasm from the file.
find_program(QUORVEL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUORVEL_NODE};--no-experimental-fetch"
    CACHE STRING "Runs what the web build builds" FORCE)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The catalogue throws on a broken row and the command line on a usage error:
# both are caught, so exceptions must work. WebAssembly's own exceptions, which
# browsers have had since 2021 (Chromium 95, Firefox 100, Safari 15.2), as has Node: emscripten's others take each
# call that may throw out to JavaScript and back, which made the module an
# eighth larger and its first answer and every keystroke slower. A build
# directory configured before keeps its flags (cmake --preset web --fresh).
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
