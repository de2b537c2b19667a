# What `cmake --install` puts in place and how CPack makes the Debian package
# of it: the program, its man page, the desktop entry, the icon the program's
# own graphics draw, and the AppStream metadata. Nothing installed needs the
# source tree at run time.
include(GNUInstallDirs)

install(TARGETS tessaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window module, where the program looks for it: lib/tessaline/modules
# beside bin (a directory of its own, so the package leaves ldconfig alone:
# the module is no library for other programs).
install(TARGETS tessaline_window LIBRARY DESTINATION lib/tessaline/modules)

# A file compressed as Debian keeps man pages and changelogs (-n: no name or
# time in the header, so the same text gives the same bytes), by target.
function(add_gzipped_file target input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -n -9 -c \"$1\" > \"$2\"" sh ${input} ${output}
    DEPENDS ${input}
    COMMENT "Compressing ${input}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

set(MAN_PAGE_GZ ${CMAKE_BINARY_DIR}/tessaline.1.gz)
add_gzipped_file(tessaline_man_page ${CMAKE_SOURCE_DIR}/docs/tessaline.1 ${MAN_PAGE_GZ})
install(FILES ${MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon at the sizes of the desktops' menus and software centres, and
# the same strokes as a scalable picture.
add_executable(draw_icon tools/draw_icon.cpp)
target_link_libraries(draw_icon PRIVATE tessaline_platform PkgConfig::PNG)
set(ICON_SIZES 48 64 128 256)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES ${ICON_DIR}/scalable/tessaline.svg)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${size}/tessaline.png)
endforeach()
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND draw_icon ${ICON_DIR} ${ICON_SIZES}
  DEPENDS draw_icon
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(tessaline_icons ALL DEPENDS ${ICON_FILES})
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/${size}/tessaline.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ICON_DIR}/scalable/tessaline.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry and the metadata carry the AppStream identifier in their names.
set(APP_ID invalid.tessaline.tessaline)
configure_file(${CMAKE_SOURCE_DIR}/docs/${APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/docs/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
# The package's changelog, its newest entry of this version.
set(CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
configure_file(${CMAKE_SOURCE_DIR}/docs/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_gzipped_file(tessaline_changelog ${CMAKE_BINARY_DIR}/changelog ${CHANGELOG_GZ})
install(FILES ${CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: bash scripts/package.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and librarian of the whole Roland D-10, with backup and restore")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tessaline edits the Roland D-10 synthesizer on full-screen pages:
every parameter of a tone (the four partials with their envelopes, the common
parameters and the structure diagrams), the patch, the rhythm setup, and the
parts and system settings. Each change is sent to the instrument at once over
MIDI (ALSA, JACK or a raw MIDI device).
As a librarian it reads and writes the instrument's tone, patch and timbre
memories, keeps tones as voice files and banks, backs up the whole memory to
a file, restores a backup (sending only what differs, then reading it back to
check) and compares one with the instrument or with another file.
A built-in simulated D-10 lets every command be tried without one.")
set(CPACK_PACKAGE_CONTACT "Tessaline maintainers <maintainers@tessaline.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tessaline_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)   # Depends: from the binary's shared libraries
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
