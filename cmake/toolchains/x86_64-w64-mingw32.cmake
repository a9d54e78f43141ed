# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# so that std::thread and the C++ runtime's locks work as on Linux).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Programs come from the build machine; libraries, headers and CMake
# packages only from the target's root, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config files describe Linux libraries (xcb among them).
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "No pkg-config when cross-compiling" FORCE)

# The build machine's folders stay out of what is built, Qt's library and
# the program alike: file names in assertion texts and debug information
# are made relative to the source and build folders. The flags reach the
# compiler through a shell, so each is quoted for it (a folder's name may
# hold spaces).
function(trelvane_shell_quoted out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "$" "\\$" text "${text}")
    string(REPLACE "`" "\\`" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
trelvane_shell_quoted(source_map "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
trelvane_shell_quoted(binary_map "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
set(CMAKE_C_FLAGS_INIT "${source_map} ${binary_map}")
set(CMAKE_CXX_FLAGS_INIT "${source_map} ${binary_map}")
