# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with, on every program and library
# of the project: stack protector, position-independent executables, and
# relocations made read-only before the program starts. _FORTIFY_SOURCE only
# works with optimisation (without it glibc warns, and -Werror would fail a
# Debug build), so it comes with the optimised configurations alone, and only
# when the caller's flags do not set it already, as a distribution's do. The
# sanitizer build leaves fortification out: AddressSanitizer does not work
# reliably with glibc's checked functions.
if(MSVC OR APPLE OR WIN32)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The linker cannot make position-independent executables: ${pie_output}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro,-z,now)

if(NOT TRELVANE_SANITIZE AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    # -U first: some compilers define it already, and a second definition
    # with another value is a warning.
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
endif()
