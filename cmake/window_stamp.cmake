# Writes the header that names the window module's entry (src/sdl/window_module.h)
# after a stamp of the build: a hash of the compiler, the game's version and every
# header whose types cross between the program and the module. A module of another
# build exports another name, which the program does not find: it refuses the
# module in one line instead of handing it types laid out another way.
#   cmake -DOUT=<header> -DROOT=<src> -DHEADERS="<header>;..." -DBUILD="<compiler> <version>"
#         -P window_stamp.cmake

cmake_minimum_required(VERSION 3.25)

set(text "${BUILD}")
foreach(header ${HEADERS})
  file(READ ${header} content)
  # Named from src/, so that the same sources built in another folder agree.
  file(RELATIVE_PATH name ${ROOT} ${header})
  string(APPEND text "\n${name}\n${content}")
endforeach()
string(SHA256 hash "${text}")
string(SUBSTRING ${hash} 0 16 stamp)
set(entry "contrabandOpenWindow_${stamp}")
file(WRITE ${OUT} "#pragma once
// Made by the build (cmake/window_stamp.cmake): the window module's entry, named
// after a stamp of the build and of the types that cross into the module.
#define CONTRABAND_WINDOW_ENTRY ${entry}
#define CONTRABAND_WINDOW_ENTRY_NAME \"${entry}\"
")
