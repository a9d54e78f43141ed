# SPDX-License-Identifier: GPL-3.0-or-later
# trelvane_add_qtest(<name> SOURCES <files...> [LIBRARIES <targets...>] [ENVIRONMENT <VAR=value...>])
#
# Builds one QtTest executable and registers it with CTest. Tests run on the
# offscreen platform unless the caller passes QT_QPA_PLATFORM itself, so that
# `ctest` alone works on a machine without a display.
function(trelvane_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    trelvane_project_options(${name} TEST)
    add_test(NAME ${name} COMMAND ${name})
    set(env ${ARG_ENVIRONMENT})
    if(NOT env MATCHES "QT_QPA_PLATFORM=")
        list(APPEND env QT_QPA_PLATFORM=offscreen)
    endif()
    if(TRELVANE_WINE_PREFIX)
        # Run under Wine (CMAKE_CROSSCOMPILING_EMULATOR), in the prefix
        # that the wine_prefix fixture makes once for the whole run.
        list(APPEND env "TRELVANE_WINE_PREFIX=${TRELVANE_WINE_PREFIX}")
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()
