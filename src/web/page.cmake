# The web page: the game built to WebAssembly over the browser backend, the data
# files packed beside it, and the page's own files, together in one static folder
# that any static web host can serve.

# The browser test's page has hooks the test reads the game by (test_hooks.js);
# the player's page has none.
option(CONTRABAND_WEB_TEST_HOOKS "Build the browser test's page" OFF)
if(CONTRABAND_WEB_TEST_HOOKS)
  set(page_dir ${CMAKE_SOURCE_DIR}/build-web-test)
  set(runtime dealer_merge.js runtime.js test_hooks.js)
else()
  set(page_dir ${CMAKE_SOURCE_DIR}/build-web)
  set(runtime dealer_merge.js runtime.js)
endif()
set(CONTRABAND_PAGE_DIR ${page_dir} CACHE PATH "Where the page is written")
set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(game_dir ${CMAKE_CURRENT_BINARY_DIR}/game)

list(TRANSFORM runtime PREPEND ${web}/ OUTPUT_VARIABLE runtime_files)
list(TRANSFORM runtime_files PREPEND "SHELL:--pre-js " OUTPUT_VARIABLE pre_js)

add_executable(contraband_page web_main.cpp)
target_link_libraries(contraband_page PRIVATE contraband_flow contraband_web)
set_target_properties(contraband_page PROPERTIES
  OUTPUT_NAME contraband SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${game_dir}
  LINK_DEPENDS "${runtime_files};${CONTRABAND_DATA_DIR}/.stamp")
# Every wait of the game sleeps through ASYNCIFY, so the page stays alive while
# the game's loops run; the game ends its run by exception, as natively.
target_link_options(contraband_page PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sENVIRONMENT=web -lidbfs.js
  ${pre_js}
  "SHELL:--preload-file ${CONTRABAND_DATA_DIR}@/game"
  "SHELL:--exclude-file .stamp")

# The page's folder, made again whenever the game or one of its files changes.
set(page_sources index.html page.js keys.js loader.js dealer_file.js scaling.js speech.js
    manifest.webmanifest sw.js pack_page.cmake)
list(TRANSFORM page_sources PREPEND ${web}/)
add_custom_command(
  OUTPUT ${CONTRABAND_PAGE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -D PAGE_DIR=${CONTRABAND_PAGE_DIR} -D GAME_DIR=${game_dir}
          -D WEB_DIR=${web} -D ICON_DIR=${CONTRABAND_HOST_BUILD}/icons
          -P ${web}/pack_page.cmake
  DEPENDS contraband_page ${page_sources} ${CONTRABAND_DATA_DIR}/.stamp
  COMMENT "Putting the web page together")
add_custom_target(page_files ALL DEPENDS ${CONTRABAND_PAGE_DIR}/sw.js)
