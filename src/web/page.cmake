# The web page: the game built to WebAssembly over the browser backend, the data
# files packed beside it, and the page's own files, together in one static folder
# that any static web host can serve.

set(CONTRABAND_PAGE_DIR ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "Where the page is written")
set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)

add_executable(contraband_page web_main.cpp)
target_link_libraries(contraband_page PRIVATE contraband_flow contraband_web)
set_target_properties(contraband_page PROPERTIES
  OUTPUT_NAME contraband SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CONTRABAND_PAGE_DIR}
  LINK_DEPENDS "${web}/runtime.js;${CONTRABAND_DATA_DIR}/.stamp")
# Every wait of the game sleeps through ASYNCIFY, so the page stays alive while
# the game's loops run; the game ends its run by exception, as natively.
target_link_options(contraband_page PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sENVIRONMENT=web -lidbfs.js
  "SHELL:--pre-js ${web}/runtime.js"
  "SHELL:--preload-file ${CONTRABAND_DATA_DIR}@/game"
  "SHELL:--exclude-file .stamp")

set(page_files "")
foreach(file index.html page.js keys.js)
  add_custom_command(
    OUTPUT ${CONTRABAND_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/${file} ${CONTRABAND_PAGE_DIR}/${file}
    DEPENDS ${web}/${file})
  list(APPEND page_files ${CONTRABAND_PAGE_DIR}/${file})
endforeach()
add_custom_target(page_files ALL DEPENDS ${page_files})
