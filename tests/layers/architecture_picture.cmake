# The picture of the layers in docs/architecture.md, drawn from the layers the
# build declares (src/CMakeLists.txt), so that it cannot tell another story.
# Fails when the page's picture differs; with -DUPDATE=ON writes it instead.
#   cmake -DUSES="folder:used,used|..." -DPAGE=<docs/architecture.md> [-DUPDATE=ON]
#         -P architecture_picture.cmake

cmake_minimum_required(VERSION 3.25)

set(begin "<!-- The layers, drawn by tests/layers/architecture_picture.cmake: do not edit -->")
set(end "<!-- End of the layers -->")

# Each folder with an arrow to every folder it names, from the top layer down.
string(REPLACE "|" ";" layers "${USES}")
list(REVERSE layers)
set(picture "${begin}\n\n```mermaid\nflowchart TD\n")
foreach(layer ${layers})
  string(REGEX MATCH "^[^:]*" folder "${layer}")
  string(REGEX REPLACE "^[^:]*:" "" uses "${layer}")
  string(REPLACE "," ";" uses "${uses}")
  if(NOT uses)
    string(APPEND picture "    ${folder}\n")
  endif()
  foreach(used ${uses})
    string(APPEND picture "    ${folder} --> ${used}\n")
  endforeach()
endforeach()
string(APPEND picture "```\n\n${end}")

file(READ ${PAGE} page)
string(FIND "${page}" "${begin}" from)
string(FIND "${page}" "${end}" to)
if(from EQUAL -1 OR to EQUAL -1 OR to LESS from)
  message(FATAL_ERROR "${PAGE} lacks the markers of the layers' picture:\n${begin}\n${end}")
endif()
string(LENGTH "${end}" endLength)
math(EXPR length "${to} + ${endLength} - ${from}")
string(SUBSTRING "${page}" ${from} ${length} shown)
if(shown STREQUAL picture)
  message(STATUS "the picture of the layers is the build's")
  return()
endif()
if(UPDATE)
  string(REPLACE "${shown}" "${picture}" page "${page}")
  file(WRITE ${PAGE} "${page}")
  message(STATUS "drew the layers in ${PAGE}")
  return()
endif()
message(FATAL_ERROR "The picture of the layers in ${PAGE} is not the build's: run "
                    "cmake --build build --target architecture_picture\nThe build's:\n${picture}")
