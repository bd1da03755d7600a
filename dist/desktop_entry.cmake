# Run by cmake --install: writes the desktop entry with the launcher's full path
# under the prefix being installed to (DESTDIR left out, as the player sees it).
set(LAUNCHER "${CMAKE_INSTALL_PREFIX}/${CONTRABAND_LAUNCHER_IN_PREFIX}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/contraband.desktop")
message(STATUS "Installing: ${entry}")
configure_file(${CONTRABAND_DESKTOP_IN} ${entry} @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${entry})
