# Fails when a run without a window loads SDL: the program must not name SDL's
# library, and a headless run must load no SDL library at all (nor speech-dispatcher's,
# even when asked for speech), while a start that
# goes for a window does load it (through the window module), which shows that
# the check would see it.
#   cmake -DEXE=<contraband> -DDATA_DIR=<data> -DWORK=<scratch folder> -P headless_loads_no_sdl.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA_DIR}/ DESTINATION ${WORK})
file(WRITE ${WORK}/dealers.dat "")

# LD_DEBUG=libs makes the dynamic loader name every library it loads, on stderr.
function(libraries_loaded out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=SDL_VIDEODRIVER LD_DEBUG=libs ${EXE} ${ARGN}
                  WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_VARIABLE loaded)
  string(REGEX MATCHALL "calling init: [^\n]*" loaded "${loaded}")
  set(${out} "${loaded}" PARENT_SCOPE)
endfunction()

libraries_loaded(headless --headless --speech --keys xx)
if(headless MATCHES "libSDL2|libspeechd")
  string(REPLACE ";" "\n  " report "${headless}")
  message(FATAL_ERROR "A headless run loads SDL or speech-dispatcher's library:\n  ${report}")
endif()
libraries_loaded(window)
if(NOT window MATCHES "libSDL2")
  message(FATAL_ERROR "A start for a window did not load SDL: the check sees nothing")
endif()
list(LENGTH headless count)
message(STATUS "A headless run loads ${count} libraries, none of them SDL's")
