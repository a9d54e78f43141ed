# SPDX-License-Identifier: GPL-3.0-or-later
# The platforms that per-OS sources are written for, each decided here once.
# A class with per-OS bodies has one portable header and one source file per
# platform beside it, named after the suffix below; the folder's CMakeLists
# picks one with trelvane_per_os_sources().
#
#   suffix        predicate                                  what it is for
#   _win          TRELVANE_OS_WIN      Windows                the Win32 API
#   _xcb          TRELVANE_OS_XCB      X11 through libxcb     what Qt's X platform hides
#   _wayland      TRELVANE_OS_WAYLAND  Qt's Wayland platform  what its windows need of a close
#   _linux        TRELVANE_OS_LINUX    the Linux kernel       madvise and friends
#   _freedesktop  TRELVANE_OS_FREEDESKTOP  Unix desktops but macOS  D-Bus session conventions
#   _unix         TRELVANE_OS_UNIX     any POSIX system       signals, rlimits, pthreads
#   _fallback     none of those        what a port starts from

# A build that takes every fallback, as a port to a new system starts from,
# so that the fallbacks keep compiling where no supported system uses them.
option(TRELVANE_FALLBACKS_ONLY "Build every per-OS part from its fallback" OFF)

set(TRELVANE_OS_WIN ${WIN32})
set(TRELVANE_OS_UNIX ${UNIX})
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(TRELVANE_OS_LINUX ON)
else()
    set(TRELVANE_OS_LINUX OFF)
endif()
if(UNIX AND NOT APPLE)
    set(TRELVANE_OS_FREEDESKTOP ON)
else()
    set(TRELVANE_OS_FREEDESKTOP OFF)
endif()

# Where Qt can run on a Wayland compositor; the part is chosen at run time.
set(TRELVANE_OS_WAYLAND ${TRELVANE_OS_FREEDESKTOP})

if(TRELVANE_FALLBACKS_ONLY)
    foreach(predicate WIN UNIX LINUX FREEDESKTOP WAYLAND)
        set(TRELVANE_OS_${predicate} OFF)
    endforeach()
endif()

# The X11 parts need libxcb's headers. On a Unix desktop they are asked for
# unless turned off (a build for Wayland alone); elsewhere there is no X.
option(TRELVANE_WITH_XCB "Build the parts that talk to the X server through libxcb"
    ${TRELVANE_OS_FREEDESKTOP})
set(TRELVANE_OS_XCB OFF)
if(TRELVANE_WITH_XCB AND NOT TRELVANE_FALLBACKS_ONLY)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(TrelvaneXcb REQUIRED IMPORTED_TARGET GLOBAL xcb)
    add_library(Trelvane::Xcb ALIAS PkgConfig::TrelvaneXcb)
    set(TRELVANE_OS_XCB ON)
endif()

# trelvane_per_os_sources(<target> <Name> <suffix>...)
#
# Adds <Name>.h and the first <Name>_<suffix>.cpp whose predicate holds, in
# the order given (the most specific first), or else <Name>_fallback.cpp.
function(trelvane_per_os_sources target name)
    set(chosen "${name}_fallback.cpp")
    foreach(suffix IN LISTS ARGN)
        string(TOUPPER "${suffix}" predicate)
        if(TRELVANE_OS_${predicate})
            set(chosen "${name}_${suffix}.cpp")
            break()
        endif()
    endforeach()
    target_sources(${target} PRIVATE "${name}.h" "${chosen}")
endfunction()
