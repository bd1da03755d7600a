# Shows that both layer checks refuse what they must: the include check run on a
# small tree with one fault in each file, and a configuration whose declarations
# close a circle.
#   cmake -DCHECK=<include_order.cmake> -DMODULE=<cmake/layers.cmake>
#         -DFIXTURES=<tests/layers/fixtures> -DWORK=<scratch folder> -P refusals.cmake

cmake_minimum_required(VERSION 3.25)

set(faults "")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURES}/includes
                        "-DLAYERS=platform:|game:platform|trading:game,platform|flow:trading,game,platform"
                        -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE includeReport ERROR_VARIABLE includeReport)
if(status EQUAL 0)
  list(APPEND faults "the include check passed a tree where every file but one is at fault")
endif()
foreach(case
    "trading/climbs.cpp includes ../flow/screens.h: .*never climbs"
    "trading/climbs_inside.cpp includes trading/../flow/screens.h: .*never climbs"
    "trading/upward.cpp includes flow/screens.h: trading may include only"
    "trading/sees_sdl.cpp includes <SDL.h>: only src/sdl")
  if(NOT includeReport MATCHES "${case}")
    list(APPEND faults "the include check's includeReport lacks \"${case}\"")
  endif()
endforeach()
if(includeReport MATCHES "fine.cpp")
  list(APPEND faults "the include check refused trading/fine.cpp, which is in order")
endif()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURES}/circle -B ${WORK}
                        -DLAYERS_MODULE=${MODULE}
                RESULT_VARIABLE status OUTPUT_VARIABLE circleReport ERROR_VARIABLE circleReport)
if(status EQUAL 0)
  list(APPEND faults "layers whose uses close a circle were configured")
elseif(NOT circleReport MATCHES "trading uses flow, which is not declared before it")
  list(APPEND faults "the circle was refused for another reason:\n${circleReport}")
endif()

if(faults)
  string(JOIN "\n  " text ${faults})
  message(FATAL_ERROR "${text}\nThe include check said:\n${includeReport}")
endif()
message(STATUS "a climbing include, an include upward, SDL in the core and a circle are refused")
