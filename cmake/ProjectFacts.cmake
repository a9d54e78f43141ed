# SPDX-License-Identifier: GPL-3.0-or-later
# Facts that both the build and the C++ code need, written once here. CMake
# uses the lists to embed and install the pictures; C++ reads the same values
# from the generated header ProjectFacts.h.

# One reverse-DNS id names the desktop entry and the metadata, and ties the
# running window to them.
set(TRELVANE_APP_ID "io.github.trelvane.trelvane")
# The icon keeps the plain program name in the icon theme.
set(TRELVANE_ICON_NAME "trelvane")
# Every size the renderer draws the icon in and the icon theme gets.
set(TRELVANE_ICON_SIZES 16 24 32 48 64 128 256)
# The sizes a title bar and a taskbar draw; only these are embedded, since
# menus and launchers take the icon from the icon theme.
set(TRELVANE_WINDOW_ICON_SIZES 16 24 32 48 64)
# The copyright line of the program's credit, its packages and its Windows
# version resource.
set(TRELVANE_COPYRIGHT "© Trelvane team, 2026")
# The same line as the manual page's source writes it: roff's own escapes for
# a backslash, a minus sign and the copyright sign.
string(REPLACE "\\" "\\e" TRELVANE_COPYRIGHT_ROFF "${TRELVANE_COPYRIGHT}")
string(REPLACE "-" "\\-" TRELVANE_COPYRIGHT_ROFF "${TRELVANE_COPYRIGHT_ROFF}")
string(REPLACE "©" "\\(co" TRELVANE_COPYRIGHT_ROFF "${TRELVANE_COPYRIGHT_ROFF}")
# The buttons that carry a glyph, each glyph a picture named after its button.
set(TRELVANE_GLYPH_BUTTONS BPlay BStop BPause BPlus BMinus)
# The names of the single rendered pictures inside the assets folder (and
# the program's embedded one), where "%1" stands for a glyph's button or an
# icon's size; AssetNames.h fills them in for C++.
set(TRELVANE_PATH_PICTURE "path-picture.png")
set(TRELVANE_GLYPH_PICTURE "glyphs/%1.png")
set(TRELVANE_ICON_PICTURE "icon/trelvane-%1.png")
# The frame sequences, packed into one file from the frames' pictures at build
# time, under this name in the build folder and in the program.
set(TRELVANE_FRAME_PACK "frames.pack")

# trelvane_asset_name(<out> <pattern> <value>): a picture's name from its
# pattern above.
function(trelvane_asset_name out pattern value)
    string(REPLACE "%1" "${value}" name "${pattern}")
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

function(trelvane_cxx_list out)
    list(JOIN ARGN ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()
trelvane_cxx_list(TRELVANE_ICON_SIZES_CXX ${TRELVANE_ICON_SIZES})
trelvane_cxx_list(TRELVANE_WINDOW_ICON_SIZES_CXX ${TRELVANE_WINDOW_ICON_SIZES})
list(TRANSFORM TRELVANE_GLYPH_BUTTONS REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted_buttons)
trelvane_cxx_list(TRELVANE_GLYPH_BUTTONS_CXX ${quoted_buttons})
list(LENGTH TRELVANE_ICON_SIZES TRELVANE_ICON_SIZE_COUNT)
list(LENGTH TRELVANE_WINDOW_ICON_SIZES TRELVANE_WINDOW_ICON_SIZE_COUNT)
list(LENGTH TRELVANE_GLYPH_BUTTONS TRELVANE_GLYPH_BUTTON_COUNT)

configure_file("${CMAKE_CURRENT_LIST_DIR}/ProjectFacts.h.in"
    "${PROJECT_BINARY_DIR}/ProjectFacts.h" @ONLY)
