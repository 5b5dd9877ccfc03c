# The installed layout and the Debian package: the commands in bin/, the program they start in
# libexec/, what they read in share/vessmark/ (found there relative to the binary), and the
# desktop's files.
include(GNUInstallDirs)

set(VESSMARK_DESKTOP_ID org.vessmark.vessmark)
set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
set(generated ${CMAKE_BINARY_DIR}/desktop)
set(share ${CMAKE_INSTALL_DATADIR})

install(TARGETS vessmark vessmark-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program proper, which the vessmark command starts; it finds its data in ../share/vessmark.
install(TARGETS vessmark-gui RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
install(FILES ${VESSMARK_BIN_DIR}/campaigns/corerules.vw3 ${PROJECT_SOURCE_DIR}/data/campaigns/OGL.txt
              ${PROJECT_SOURCE_DIR}/data/campaigns/corerules-notice.txt
        DESTINATION ${share}/vessmark/campaigns)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/templates ${PROJECT_SOURCE_DIR}/data/help
                  ${PROJECT_SOURCE_DIR}/data/icons
        DESTINATION ${share}/vessmark)

install(FILES ${desktop}/${VESSMARK_DESKTOP_ID}.desktop DESTINATION ${share}/applications)
# The release date is the build's, or SOURCE_DATE_EPOCH's for a reproducible package.
string(TIMESTAMP VESSMARK_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${desktop}/${VESSMARK_DESKTOP_ID}.metainfo.xml.in ${generated}/${VESSMARK_DESKTOP_ID}.metainfo.xml
               @ONLY)
install(FILES ${generated}/${VESSMARK_DESKTOP_ID}.metainfo.xml DESTINATION ${share}/metainfo)
install(FILES ${desktop}/vessmark-mime.xml DESTINATION ${share}/mime/packages RENAME vessmark.xml)

# Icons: the SVGs, and PNGs rendered from them at the usual sizes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
foreach(icon ${VESSMARK_DESKTOP_ID}:apps application-x-vessmark-character:mimetypes
             application-x-vessmark-campaign:mimetypes)
  string(REPLACE ":" ";" parts ${icon})
  list(GET parts 0 name)
  list(GET parts 1 context)
  install(FILES ${desktop}/${name}.svg DESTINATION ${share}/icons/hicolor/scalable/${context})
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${generated}/icons/${size}/${name}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${desktop}/${name}.svg -o ${png}
                       DEPENDS ${desktop}/${name}.svg)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${share}/icons/hicolor/${size}x${size}/${context})
  endforeach()
endforeach()

# Manual pages, compressed without a time stamp: vessmark's by hand, vessmark-cli's from its help.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_pages ${generated}/vessmark.1.gz ${generated}/vessmark-cli.1.gz)
add_custom_command(OUTPUT ${generated}/vessmark.1.gz
                   COMMAND ${GZIP} -9n -c ${desktop}/vessmark.1 > ${generated}/vessmark.1.gz
                   DEPENDS ${desktop}/vessmark.1)
add_custom_command(OUTPUT ${generated}/vessmark-cli.1.gz
                   COMMAND ${HELP2MAN} --no-info --section=1 --include=${desktop}/vessmark-cli.h2m
                           --name "looks into Vessmark 3.5e campaign and character files"
                           --output=${generated}/vessmark-cli.1 $<TARGET_FILE:vessmark-cli>
                   COMMAND ${GZIP} -9nf ${generated}/vessmark-cli.1
                   DEPENDS vessmark-cli ${desktop}/vessmark-cli.h2m)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${desktop}/vessmark.lintian-overrides DESTINATION ${share}/lintian/overrides RENAME vessmark)

# Debian wants the copyright and a compressed changelog in the package's doc folder.
add_custom_command(OUTPUT ${generated}/changelog.gz
                   COMMAND ${GZIP} -9n -c ${desktop}/changelog > ${generated}/changelog.gz
                   DEPENDS ${desktop}/changelog)
install(FILES ${desktop}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(desktop_files ALL DEPENDS ${icons} ${man_pages} ${generated}/changelog.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vessmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Vessmark 3.5e project")
set(CPACK_PACKAGE_CONTACT "Vessmark maintainers <maintainers@users.noreply.c-seed-b8a9a16f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character creator for the 3.5 edition fantasy roleplaying game")
set(CPACK_PACKAGE_DESCRIPTION
    "Vessmark 3.5e builds a player character in a wizard of fourteen pages: race,
class levels and hit points, ability scores, class options, skills, feats,
languages, equipment, spells and description, every choice checked against the
game's rules. The rules live in an editable campaign file; characters are
printed as HTML character sheets. vessmark-cli reads campaigns and characters
without the windows.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries cannot tell: Qt loads its window system plugin at run time, and sheets and the
# manual open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
