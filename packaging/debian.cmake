# The Linux program as a desktop installs it: the panel's face in the program's data folder, the menu entry, the
# software-centre entry, the theme icons, the manual page and the package's documents; and the .deb.
set(KRAVI_APP_ID org.kraviology.Kraviology)

# The panel's comic face (cmake/PanelFace.cmake) in the program's data folder.
install(FILES ${KRAVI_PANEL_FACE} ${KRAVI_BUILD_DATA_DIR}/fonts/LICENSE-ComicRelief.txt
        DESTINATION ${KRAVI_INSTALL_DATA_DIR}/fonts OPTIONAL)

# The theme icons, drawn by our own generator.
set(theme ${CMAKE_CURRENT_BINARY_DIR}/hicolor)
set(theme_files ${theme}/scalable/apps/${KRAVI_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND theme_files ${theme}/${size}x${size}/apps/${KRAVI_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${theme_files}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make_icon.py --theme ${theme} ${KRAVI_APP_ID}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_icon.py
  COMMENT "Drawing the theme icons")

# Debian wants the manual page and the change log compressed; -n keeps the archives reproducible.
function(kravi_gzip source archive)
  add_custom_command(OUTPUT ${archive}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${archive}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
endfunction()
set(manual ${CMAKE_CURRENT_BINARY_DIR}/kraviology.6.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
kravi_gzip(kraviology.6 ${manual})
kravi_gzip(changelog ${changelog})
add_custom_target(kravi_install_files ALL DEPENDS ${theme_files} ${manual} ${changelog})

install(DIRECTORY ${theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${KRAVI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KRAVI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB: kraviology_1.0.0_amd64.deb, its Depends found by dpkg-shlibdeps. Qt loads its window-system
# plugin and the fallback face at run time, so no library link names them: they are listed by hand.
set(CPACK_PACKAGE_NAME kraviology)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "The kraviology developers")
set(CPACK_PACKAGE_CONTACT "The kraviology developers <maintainers@users.noreply.c-seed-9da59e43.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader of the course of Kraviology, one saying at a time")
set(CPACK_PACKAGE_DESCRIPTION [[
A desktop reader for the course of Kraviology: 401 short Russian sayings
and definitions, numbered 0 to 400 and built into the program. One window
shows one whole entry at a time over four buttons: a random entry, one step
back, go to a number, one step forward. The program reads only its own
comic face and Qt's translations of the dialogs' buttons, writes nothing
and keeps no state between runs.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
