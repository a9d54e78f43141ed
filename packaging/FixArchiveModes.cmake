# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the package (CPACK_POST_BUILD_SCRIPTS). cpack
# gives the members of the .deb's ar archive the modes of the files it wrote
# them from, which follow the umask (0664 under umask 002); every member is
# given 0644 here, so that the package's bytes do not depend on the umask.
# An ar member's header is 60 bytes: the mode is 8 bytes at 40, the size 10
# bytes at 48; the data follows, padded to an even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(mode_field "${package}.mode")
    file(WRITE "${mode_field}" "100644  ")
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is not an ar archive")
    endif()
    file(SIZE "${package}" package_size)
    set(offset 8)
    while(offset LESS package_size)
        math(EXPR size_offset "${offset} + 48")
        file(READ "${package}" member_size OFFSET ${size_offset} LIMIT 10)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_offset "${offset} + 40")
        execute_process(COMMAND dd "of=${package}" bs=1 "seek=${mode_offset}" conv=notrunc status=none
            INPUT_FILE "${mode_field}" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${package}: could not write the mode of the member at byte ${offset}")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
    file(REMOVE "${mode_field}")
endforeach()
