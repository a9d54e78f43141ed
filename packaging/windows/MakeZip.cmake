# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows zip from the stage, the same bytes at every build of one
# source: run at build time as
#
#   cmake -DZIP=<zip program> -DSTAGE=<stage folder> -DWORK_DIR=<scratch folder>
#         -DOUTPUT=<zip file> -DDATE=<seconds since 1970> -DMEMBERS=<a|b|...>
#         -P MakeZip.cmake
#
# A copy of the stage gets fixed modes (0755 for folders and the exe, 0644
# for the rest) and DATE for every file; the members are named one by one
# in the order given (byte order), not in the order the folder happens to
# list them; the DOS times, which are local times, are taken in UTC; and -X
# leaves out the build machine's owners and finer times.

foreach(variable IN ITEMS ZIP STAGE WORK_DIR OUTPUT DATE MEMBERS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "MakeZip.cmake: ${variable} is not set")
    endif()
endforeach()
string(REPLACE "|" ";" members "${MEMBERS}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${STAGE}" DESTINATION "${WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "MakeZip.cmake: '${ARGN}' failed (${status})")
    endif()
endfunction()

foreach(member IN LISTS members)
    if(member MATCHES "/$" OR member MATCHES "\\.exe$")
        run(chmod 0755 "${member}")
    else()
        run(chmod 0644 "${member}")
    endif()
    run(touch -d "@${DATE}" "${member}")
endforeach()
file(REMOVE "${OUTPUT}")
run("${CMAKE_COMMAND}" -E env TZ=UTC "${ZIP}" -q -X -9 "${OUTPUT}" ${members})
file(REMOVE_RECURSE "${WORK_DIR}")
