# SPDX-License-Identifier: GPL-3.0-or-later
# Writes THIRD-PARTY-NOTICES.txt: the licences of what Trelvane.exe links
# statically, taken from the very Qt source the Windows Qt was built from.
# Run at build time:
#
#   cmake -DQT_SOURCE=<qtbase folder or tarball> -DQT_VERSION=<x.y.z>
#         -DTRELVANE_VERSION=<x.y.z> -DREPOSITORY_URL=<url>
#         -DMINGW_COPYRIGHT=<file> -DMINGW_VERSION=<version>
#         -DGCC_COPYRIGHT=<file> -DGCC_VERSION=<version>
#         -DWORK_DIR=<scratch folder> -DOUTPUT=<file> -P ThirdPartyNotices.cmake
#
# Only the licence files are taken out of a tarball, not the 46 MB tree.
# Besides Qt, the link (its map and x86_64-w64-mingw32-objdump -p: only
# Windows' own DLLs are imported) takes in MinGW-w64's runtime (crt2.o,
# libmingw32, libmingwex with gdtoa's number conversions, libmsvcrt's
# static parts), its winpthreads (libpthread, the posix thread model) and
# GCC's runtime libraries (libgcc, libgcc_eh, libstdc++); their notices come
# from the copyright files of Debian's packages that the build used
# (mingw-w64-x86-64-dev and gcc-mingw-w64-base).

foreach(variable IN ITEMS QT_SOURCE QT_VERSION TRELVANE_VERSION REPOSITORY_URL MINGW_COPYRIGHT
                          MINGW_VERSION GCC_COPYRIGHT GCC_VERSION WORK_DIR OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ThirdPartyNotices.cmake: ${variable} is not set")
    endif()
endforeach()

# Each bundled library: its folder under src/3rdparty, then its licence files
# in the order they are printed. FreeType is offered under the FreeType
# License or the GPL-2.0; the FreeType License is the one taken, and the
# BDF, PCF and gzip modules that Qt compiles in bring their own notices.
# PCRE2's just-in-time compiler is built on x86-64, hence the SLJIT licence.
set(libraries zlib libpng freetype harfbuzz-ng pcre2 double-conversion md4c)
set(zlib_files LICENSE)
set(libpng_files LICENSE)
set(freetype_files docs/FTL.TXT ZLIB-LICENSE.txt BDF-LICENSE.txt PCF-LICENSE.txt)
set(harfbuzz-ng_files COPYING)
set(pcre2_files LICENCE LICENCE-SLJIT)
set(double-conversion_files LICENSE)
set(md4c_files LICENSE.md)
# Qt's own files in the modules linked (Core, Gui, Widgets, the Windows
# platform plugin and styles) are LGPL-3.0-only OR GPL-2.0-only OR
# GPL-3.0-only; Trelvane takes them under the LGPL-3.0, which adds its
# permissions to the GPL-3.0 and so needs that text beside it.
set(qt_files LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt)

set(wanted ${qt_files})
foreach(library IN LISTS libraries)
    list(APPEND wanted src/3rdparty/${library}/qt_attribution.json)
    foreach(file IN LISTS ${library}_files)
        list(APPEND wanted src/3rdparty/${library}/${file})
    endforeach()
endforeach()

foreach(file IN ITEMS "${MINGW_COPYRIGHT}" "${GCC_COPYRIGHT}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing: the notices of MinGW-w64's and GCC's runtime are "
                            "taken from it (packages mingw-w64-x86-64-dev and gcc-mingw-w64-base)")
    endif()
endforeach()

if(NOT EXISTS "${QT_SOURCE}")
    message(FATAL_ERROR "Qt's source is not at ${QT_SOURCE}: set TRELVANE_QT_SOURCE to the qtbase "
                        "folder or the tarball the Windows Qt was built from (scripts/windows-qt.sh "
                        "keeps Debian's tarball in its cache)")
endif()

# A folder is read in place; a tarball's top folder is qtbase's source
# folder of that version, so a tarball of another version finds nothing.
if(IS_DIRECTORY "${QT_SOURCE}")
    set(root "${QT_SOURCE}")
    file(STRINGS "${root}/.cmake.conf" version_line REGEX "^set\\(QT_REPO_MODULE_VERSION ")
    if(NOT version_line MATCHES "\"${QT_VERSION}\"")
        message(FATAL_ERROR "${QT_SOURCE} is not Qt ${QT_VERSION}'s qtbase source (${version_line})")
    endif()
else()
    set(top "qtbase-everywhere-src-${QT_VERSION}")
    set(patterns ${wanted})
    list(TRANSFORM patterns PREPEND "${top}/")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(ARCHIVE_EXTRACT INPUT "${QT_SOURCE}" DESTINATION "${WORK_DIR}" PATTERNS ${patterns})
    set(root "${WORK_DIR}/${top}")
endif()
foreach(file IN LISTS wanted)
    if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "${QT_SOURCE} has no ${file}: is it Qt ${QT_VERSION}'s qtbase source?")
    endif()
endforeach()

set(rule "================================================================================")
set(thin "--------------------------------------------------------------------------------")
function(append_file path)
    file(READ "${path}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(STRIP "${text}" text)
    string(APPEND notices "${text}\n\n")
    set(notices "${notices}" PARENT_SCOPE)
endfunction()

# The first "Name" and "Version" of a library's attribution file. Some of
# these files hold raw control characters that JSON parsers refuse, so they
# are read by pattern.
function(attribution library name_out version_out)
    file(READ "${root}/src/3rdparty/${library}/qt_attribution.json" json)
    string(REGEX MATCH "\"Name\": \"([^\"]*)\"" _ "${json}")
    set(${name_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    string(REGEX MATCH "\"Version\": \"([^\"]*)\"" _ "${json}")
    set(${version_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(notices "")
string(APPEND notices "Third-party software in Trelvane ${TRELVANE_VERSION} for Windows
${rule}

Trelvane.exe is one executable: it is linked statically with Qt ${QT_VERSION} (the
modules Qt Core, Qt Gui and Qt Widgets, the Windows platform plugin and the
Windows styles) and with the libraries that Qt bundles and builds into them,
each listed below with its licence. Linked in as well, each with its notices
at the end:
- MinGW-w64's runtime (the start-up code, libmingw32, libmingwex and the
  static parts of libmsvcrt) and its POSIX threads library, winpthreads;
- GCC's runtime libraries (libgcc, libgcc_eh and libstdc++), under the GNU
  General Public License version 3 with the GCC Runtime Library Exception,
  which allows that without further terms. The exception covers GCC's own
  runtime libraries only; MinGW-w64's come under their own licences, below.

Trelvane itself is free software under the GNU General Public License,
version 3 or (at your option) any later version; its text is LICENSE.txt.

Where the corresponding source is
${thin}

- Trelvane: the source tarball of release ${TRELVANE_VERSION} and the repository,
  ${REPOSITORY_URL}
  (scripts/build-windows.sh in it builds this very package).
- Qt and the libraries below: the upstream tarball of Debian's source package
  qt6-base ${QT_VERSION}+dfsg (qt6-base_${QT_VERSION}+dfsg.orig.tar.xz), unchanged and
  without Debian's patches. On Debian 12, `apt-get source qt6-base` fetches
  it; it is also at https://deb.debian.org/debian/pool/main/q/qt6-base/ and at
  https://snapshot.debian.org/package/qt6-base/. The configure line Qt was
  built with is in Trelvane's scripts/windows-qt.sh.

Qt is used under the GNU Lesser General Public License, version 3. Since
Trelvane's complete source is available, you may change Qt and build
Trelvane again against your version with that script and the CMake preset
\"windows\".

")

string(APPEND notices "Qt ${QT_VERSION}\n${rule}\n\n")
string(APPEND notices "Qt's own code: Copyright (C) The Qt Company Ltd. and other contributors.
Licensed under the GNU Lesser General Public License version 3 (below), which
adds permissions to the GNU General Public License version 3 (below too).

")
foreach(file IN LISTS qt_files)
    get_filename_component(name "${file}" NAME)
    string(APPEND notices "${name}\n${thin}\n\n")
    append_file("${root}/${file}")
endforeach()

foreach(library IN LISTS libraries)
    attribution(${library} name version)
    string(APPEND notices "${name} ${version} (bundled with Qt in src/3rdparty/${library})\n${rule}\n\n")
    if(library STREQUAL "freetype")
        file(READ "${root}/src/3rdparty/freetype/qt_attribution.json" json)
        if(NOT json MATCHES "1996-([0-9][0-9][0-9][0-9])")
            message(FATAL_ERROR "FreeType's attribution names no year")
        endif()
        # The credit that the FreeType License asks of a binary's documentation.
        string(APPEND notices "FreeType is used under the FreeType License (FTL), below.\n\n"
            "Portions of this software are copyright © ${CMAKE_MATCH_1} The FreeType\n"
            "Project (www.freetype.org).  All rights reserved.\n\n")
    endif()
    foreach(file IN LISTS ${library}_files)
        string(APPEND notices "${file}\n${thin}\n\n")
        append_file("${root}/src/3rdparty/${library}/${file}")
    endforeach()
endforeach()

# debian_licence(<out> <copyright file> <name>): the text of a stand-alone
# "License: <name>" paragraph of a Debian copyright file, unindented, its
# " ." lines empty.
function(debian_licence out file name)
    file(READ "${file}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(FIND "${text}" "\n\nLicense: ${name}\n" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "${file} has no paragraph 'License: ${name}'")
    endif()
    string(LENGTH "\n\nLicense: ${name}\n" skip)
    math(EXPR start "${start} + ${skip}")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n\n" end)
    string(SUBSTRING "${text}" 0 ${end} text)
    string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" text "${text}")
    string(REGEX REPLACE "(^|\n) " "\\1" text "${text}")
    string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(APPEND notices "winpthreads (MinGW-w64 ${MINGW_VERSION}, the POSIX threads library)\n${rule}\n\n")
string(APPEND notices "Copyright (c) 2011-2016 mingw-w64 project\n\n")
debian_licence(expat "${MINGW_COPYRIGHT}" expat)
string(APPEND notices "${expat}\n\n")
string(APPEND notices "Its header pthread.h, whose inline functions are compiled in: Copyright (c) 2010\n"
    "Lockless Inc., under the BSD-3-clause-Lockless licence in the MinGW-w64 notices\nbelow.\n\n")

string(APPEND notices "MinGW-w64 ${MINGW_VERSION} (the runtime and winpthreads)\n${rule}\n\n")
string(APPEND notices "The copyright file of Debian's package mingw-w64-x86-64-dev ${MINGW_VERSION}, whole: it\n"
    "names the licence of each part of MinGW-w64, the runtime's (the Zope Public\n"
    "License 2.1 for most files, public domain for the start-up code, the\n"
    "Lucent and David M. Gay notices for gdtoa's number conversions) among them.\n\n")
append_file("${MINGW_COPYRIGHT}")

string(APPEND notices "GCC's runtime libraries (libgcc, libgcc_eh, libstdc++; Debian's GCC ${GCC_VERSION})\n${rule}\n\n")
string(APPEND notices "Copyright (C) Free Software Foundation, Inc. Licensed under the GNU General\n"
    "Public License version 3 (its text is in Qt's section above) with the GCC\n"
    "Runtime Library Exception, version 3.1:\n\n")
file(READ "${GCC_COPYRIGHT}" gcc_copyright)
string(FIND "${gcc_copyright}" "GCC RUNTIME LIBRARY EXCEPTION" start)
set(last_line "requirements of the license of GCC.")
string(FIND "${gcc_copyright}" "${last_line}" end)
if(start EQUAL -1 OR end LESS start)
    message(FATAL_ERROR "${GCC_COPYRIGHT} has no GCC Runtime Library Exception")
endif()
string(LENGTH "${last_line}" length)
math(EXPR length "${end} + ${length} - ${start}")
string(SUBSTRING "${gcc_copyright}" ${start} ${length} exception)
string(APPEND notices "${exception}\n\n")

# Windows' own editors expect CRLF line ends in a .txt file, and read one
# without a byte-order mark in the ANSI code page, which garbles the
# copyright signs and authors' names.
string(REPLACE "\n" "\r\n" notices "${notices}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${OUTPUT}" "${byte_order_mark}${notices}")
