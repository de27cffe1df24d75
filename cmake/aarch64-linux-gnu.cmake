# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for arm64 with Debian's g++-aarch64-linux-gnu and its
# multiarch libraries; what is built runs under qemu-aarch64, tests included
# (CMAKE_CROSSCOMPILING_EMULATOR). The arm64 preset names this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Once per configure (CMake reads this file again for each compiler check).
get_property(_quorvel_checked GLOBAL PROPERTY QUORVEL_ARM64_DEPS_CHECKED)
if(NOT _quorvel_checked AND NOT CMAKE_SOURCE_DIR MATCHES "CMakeTmp")
  set_property(GLOBAL PROPERTY QUORVEL_ARM64_DEPS_CHECKED TRUE)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64-deps.sh
                  RESULT_VARIABLE _quorvel_deps)
  if(NOT _quorvel_deps EQUAL 0)
    message(FATAL_ERROR "the arm64 build's packages are missing (scripts/arm64-deps.sh)")
  endif()
endif()

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/aarch64-linux-gnu)

# Programs from the build machine, libraries and headers for the target only.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
