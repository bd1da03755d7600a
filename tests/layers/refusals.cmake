# Shows that the layer checks refuse what they must: the include check run on a
# small tree with one fault in each file, a configuration whose declarations
# close a circle, and the catch check run on a tree where three files catch the
# end of the program besides the front door.
#   cmake -DCHECK=<include_order.cmake> -DMODULE=<cmake/layers.cmake>
#         -DCATCH_CHECK=<one_catch.cmake> -DFIXTURES=<tests/layers/fixtures>
#         -DWORK=<scratch folder> -P refusals.cmake

cmake_minimum_required(VERSION 3.25)

set(faults "")

# Adds to `faults` each refusal (a pattern) that the report of a check lacks.
function(expect_refusals check report)
  foreach(case ${ARGN})
    if(NOT report MATCHES "${case}")
      list(APPEND faults "the ${check}'s report lacks \"${case}\"")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURES}/includes
                        "-DLAYERS=platform:|game:platform|trading:game,platform|flow:trading,game,platform"
                        -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE includeReport ERROR_VARIABLE includeReport)
if(status EQUAL 0)
  list(APPEND faults "the include check passed a tree where every file but one is at fault")
endif()
expect_refusals("include check" "${includeReport}"
    "trading/climbs.cpp includes ../flow/screens.h: .*never climbs"
    "trading/climbs_inside.cpp includes trading/../flow/screens.h: .*never climbs"
    "trading/upward.cpp includes flow/screens.h: trading may include only"
    "trading/sees_sdl.cpp includes <SDL.h>: only src/sdl")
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

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURES}/catches -DALLOWED=src/flow/door.cpp
                        -P ${CATCH_CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE catchReport ERROR_VARIABLE catchReport)
if(status EQUAL 0)
  list(APPEND faults "the catch check passed a tree where three files catch the end")
endif()
expect_refusals("catch check" "${catchReport}" "tests/swallows.cpp catches"
                "tests/named.cpp catches" "tests/expects.cpp expects ProgramEnd thrown")
if(catchReport MATCHES "door.cpp|fine.cpp")
  list(APPEND faults "the catch check refused the front door or a file that catches no end:\n"
                     "${catchReport}")
endif()

if(faults)
  string(JOIN "\n  " text ${faults})
  message(FATAL_ERROR "${text}\nThe include check said:\n${includeReport}\n"
                      "The catch check said:\n${catchReport}")
endif()
message(STATUS "a climbing include, an include upward, SDL in the core, a circle and a catch of "
               "the program's end outside the front door are refused")
