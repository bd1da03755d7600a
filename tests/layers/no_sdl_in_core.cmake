# Fails when an object of the game's core archives refers to an SDL symbol: the
# core talks to the platform interface only, so that a backend is one folder.
#   cmake -DNM=<nm> -DARCHIVES="a.a|b.a" -P no_sdl_in_core.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" archives "${ARCHIVES}")
set(faults "")
foreach(archive ${archives})
  execute_process(COMMAND ${NM} -u -A ${archive} OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the symbols of ${archive}: ${error}")
  endif()
  string(REGEX MATCHALL "[^\n]*[ \t:]SDL_[A-Za-z0-9_]*" hits "${symbols}")
  foreach(hit ${hits})
    string(REGEX REPLACE "^.*/" "" hit "${hit}")
    list(APPEND faults "${hit}")
  endforeach()
endforeach()

if(faults)
  string(JOIN "\n  " report ${faults})
  message(FATAL_ERROR "The core refers to SDL; only src/sdl may:\n  ${report}")
endif()
list(LENGTH archives count)
message(STATUS "${count} core archives, none refers to SDL")
