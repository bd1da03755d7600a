# contraband_layer(): one library per folder of src/, declared in the order of layers.
#
# A folder may use only folders declared before it. The order of declarations in
# src/CMakeLists.txt is therefore the order of layers, and a use that would close
# a circle stops the configuration instead of building. What each folder reaches
# (its uses and theirs) is kept for the include check and the architecture page.

set(CONTRABAND_LAYERS "")
set(CONTRABAND_DECLARED_LAYERS "")
set(CONTRABAND_LAYER_USES "")
set(CONTRABAND_CORE_ARCHIVES "")

# contraband_layer(<folder> [SOURCES files...] [PUBLIC folders...] [PRIVATE folders...]
#                  [LIBRARIES targets...] [CORE])
function(contraband_layer folder)
  cmake_parse_arguments(LAYER "CORE" "" "SOURCES;PUBLIC;PRIVATE;LIBRARIES" ${ARGN})
  if(folder IN_LIST CONTRABAND_DECLARED_LAYERS)
    message(FATAL_ERROR "The layer ${folder} is declared twice")
  endif()
  set(target contraband_${folder})
  set(uses ${LAYER_PUBLIC} ${LAYER_PRIVATE})
  set(reach ${uses})
  foreach(used ${uses})
    if(NOT used IN_LIST CONTRABAND_DECLARED_LAYERS)
      message(FATAL_ERROR "The layer ${folder} uses ${used}, which is not declared before "
                          "it: a folder may use only the folders declared above it")
    endif()
    list(APPEND reach ${CONTRABAND_REACH_${used}})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(CONTRABAND_REACH_${folder} "${reach}" PARENT_SCOPE)
  set(CONTRABAND_USES_${folder} "${uses}" PARENT_SCOPE)
  set(CONTRABAND_DECLARED_LAYERS ${CONTRABAND_DECLARED_LAYERS} ${folder} PARENT_SCOPE)
  string(JOIN "," reachText ${reach})
  set(CONTRABAND_LAYERS ${CONTRABAND_LAYERS} "${folder}:${reachText}" PARENT_SCOPE)
  string(JOIN "," usesText ${uses})
  set(CONTRABAND_LAYER_USES ${CONTRABAND_LAYER_USES} "${folder}:${usesText}" PARENT_SCOPE)

  list(TRANSFORM LAYER_PUBLIC PREPEND contraband_)
  list(TRANSFORM LAYER_PRIVATE PREPEND contraband_)
  if(LAYER_SOURCES)
    add_library(${target} STATIC ${LAYER_SOURCES})
    target_link_libraries(${target} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE}
                          ${LAYER_LIBRARIES})
    if(LAYER_CORE)
      set(CONTRABAND_CORE_ARCHIVES ${CONTRABAND_CORE_ARCHIVES} $<TARGET_FILE:${target}>
          PARENT_SCOPE)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${LAYER_PUBLIC} ${LAYER_PRIVATE})
  endif()
endfunction()
