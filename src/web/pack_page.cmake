# Puts the page together in PAGE_DIR (cmake -P): the game's large files from
# GAME_DIR compressed, the page's own files from WEB_DIR, the icons from
# ICON_DIR, and the service worker named after this build's files.

set(game_files contraband.js contraband.wasm contraband.data)
set(page_files index.html page.js keys.js loader.js dealer_file.js scaling.js speech.js
    manifest.webmanifest)
set(icon_sizes 32 128 256)

file(MAKE_DIRECTORY ${PAGE_DIR})
set(shipped "")
foreach(file ${game_files})
  file(REMOVE ${PAGE_DIR}/${file}) # an older build shipped them as they are
  execute_process(COMMAND gzip -9 -n -c ${GAME_DIR}/${file} OUTPUT_FILE ${PAGE_DIR}/${file}.gz
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${GAME_DIR}/${file}")
  endif()
  list(APPEND shipped ${file}.gz)
endforeach()
foreach(file ${page_files})
  configure_file(${WEB_DIR}/${file} ${PAGE_DIR}/${file} COPYONLY)
  list(APPEND shipped ${file})
endforeach()
foreach(size ${icon_sizes})
  configure_file(${ICON_DIR}/hicolor/${size}x${size}/apps/contraband.png
                 ${PAGE_DIR}/icon-${size}.png COPYONLY)
  list(APPEND shipped icon-${size}.png)
endforeach()

# The build's name: a digest of everything shipped.
set(digests "")
foreach(file ${shipped})
  file(SHA256 ${PAGE_DIR}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 BUILD)
list(TRANSFORM shipped PREPEND "'")
list(TRANSFORM shipped APPEND "'")
list(JOIN shipped ", " FILES)
set(FILES "'./', ${FILES}")
configure_file(${WEB_DIR}/sw.js ${PAGE_DIR}/sw.js @ONLY)
