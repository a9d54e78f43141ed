# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings every target of the project shares.

# Pictures must come out the same on every machine, so no fused multiply-add
# contraction and no fast-math. Warnings become errors only when
# TRELVANE_WERROR is on: the project's presets and CI turn it on, while a
# distribution's plain configure must not break on a newer compiler's
# warnings.
#
#   trelvane_project_options(<target> [TEST])
#
# TEST leaves out the ban on implicit QString conversions: test code is full
# of literal expectations, and spelling each one out would hide what it says.
function(trelvane_project_options target)
    cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /fp:precise /utf-8)
        if(TRELVANE_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast
            -ffp-contract=off -fno-fast-math)
        if(TRELVANE_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
    # Every string of the program that becomes a QString says how it is encoded.
    if(NOT ARG_TEST)
        target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    endif()
endfunction()

if(TRELVANE_SANITIZE)
    if(MSVC)
        add_compile_options(/fsanitize=address)
    else()
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
        # What the tests skip under the sanitizers asks this, not a compiler
        # macro: clang does not define __SANITIZE_ADDRESS__.
        add_compile_definitions(TRELVANE_SANITIZED)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()

# One self-contained executable on Windows: the C++ runtime, libgcc and
# winpthread are linked in, so no DLL has to stand beside it; a release
# is stripped, as a distribution's packages are. MinGW's ld would write
# the time of the link into the PE header and the export directory, so
# that no two links gave the same bytes; Windows reads neither.
if(MINGW)
    add_link_options(-static $<$<CONFIG:Release>:-s> LINKER:--no-insert-timestamp)
endif()
