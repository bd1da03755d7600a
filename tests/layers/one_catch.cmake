# Reads every source of the project and fails when anything but the game's front
# door (and the console's own tests, which show that it throws) catches the end
# of the program: a catch of ProgramEnd, a catch of anything at all, or a test
# that expects ProgramEnd thrown.
#   cmake -DROOT=<project> "-DALLOWED=<path pattern>;..." -P one_catch.cmake

cmake_minimum_required(VERSION 3.25)

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp
     ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
foreach(source ${sources})
  set(allowed OFF)
  foreach(pattern ${ALLOWED} "tests/layers/fixtures/.*")
    if(source MATCHES "^${pattern}$")
      set(allowed ON)
    endif()
  endforeach()
  if(allowed)
    continue()
  endif()
  file(READ ${ROOT}/${source} text)
  if(text MATCHES "catch[ \t\r\n]*\\([^)]*(ProgramEnd|\\.\\.\\.)")
    list(APPEND faults "${source} catches \"${CMAKE_MATCH_0}\"")
  endif()
  if(text MATCHES "_THROW[ \t\r\n]*\\([^;]*ProgramEnd[ \t\r\n]*\\)")
    list(APPEND faults "${source} expects ProgramEnd thrown")
  endif()
endforeach()

if(faults)
  string(JOIN "\n  " text ${faults})
  message(FATAL_ERROR "Only the game's front door, src/flow/game_session.cpp, learns how a game "
                      "ended (play a part of the game through GameSession::play):\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources read: only the front door catches the end of the program")
