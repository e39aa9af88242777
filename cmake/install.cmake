# What `cmake --install` and the package put on a machine: the program, its menu entry and
# icons, the example quiz, the language file and its picture, the handbook, the man page and
# the system settings file.
set(KWISLARO_APP_ID org.kwislaro.Kwislaro)
set(KWISLARO_HOMEPAGE "https://kwislaro.example.org" CACHE STRING
    "Web address of the project, named in the AppStream metainfo and the package")
set(KWISLARO_MAINTAINER "Kwislaro-Team <team@kwislaro.example.org>" CACHE STRING
    "Maintainer named in the package and its changelog")
set(data_dir ${CMAKE_INSTALL_DATADIR}/kwislaro)
set(KWISLARO_EXAMPLE_DIR "${KWISLARO_DATA_DIR}/beispiele")
set(KWISLARO_HANDBOOK_FILE "${KWISLARO_DATA_DIR}/handbuch.html")
# The program reads its settings file from here (see windowsFolder()), whatever the prefix.
set(KWISLARO_SETTINGS_DIR /etc/kwislaro)

set(generated ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/${KWISLARO_APP_ID}.desktop.in ${generated}/${KWISLARO_APP_ID}.desktop @ONLY)
configure_file(packaging/${KWISLARO_APP_ID}.metainfo.xml.in
               ${generated}/${KWISLARO_APP_ID}.metainfo.xml @ONLY)
# The program reads a line up to CR, so the settings file keeps Windows line ends.
configure_file(packaging/QZSELECT.INI.in ${generated}/QZSELECT.INI @ONLY NEWLINE_STYLE CRLF)
configure_file(packaging/kwislaro.6.in ${generated}/kwislaro.6 @ONLY)
configure_file(packaging/kwislaro-tool.1.in ${generated}/kwislaro-tool.1 @ONLY)
configure_file(packaging/changelog.in ${generated}/changelog @ONLY)

# Debian wants the man page and the changelog compressed, reproducibly (no name, no time).
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(name kwislaro.6 kwislaro-tool.1 changelog)
    add_custom_command(OUTPUT ${generated}/${name}.gz
        COMMAND ${GZIP_PROGRAM} -9nkf ${generated}/${name}
        DEPENDS ${generated}/${name} VERBATIM)
    list(APPEND compressed ${generated}/${name}.gz)
endforeach()
add_custom_target(kwislaro-compressed-docs ALL DEPENDS ${compressed})
# Everything the installation takes from the build; the package build makes only this.
add_custom_target(kwislaro-installed-files DEPENDS kwislaro kwislaro-compressed-docs)

install(TARGETS kwislaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kwislaro-tool)
    install(TARGETS kwislaro-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${generated}/kwislaro-tool.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    add_dependencies(kwislaro-installed-files kwislaro-tool)
endif()

install(FILES ${generated}/${KWISLARO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${KWISLARO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES assets/icons/kwislaro-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KWISLARO_APP_ID}.png)
endforeach()
install(FILES assets/icons/kwislaro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KWISLARO_APP_ID}.svg)

install(FILES examples/qzr_lang.asc examples/EN.BMP DESTINATION ${data_dir})
install(FILES examples/beispiel-quiz.txt DESTINATION ${data_dir}/beispiele)
install(FILES docs/handbuch.html DESTINATION ${data_dir})
install(DIRECTORY docs/handbuch/ DESTINATION ${data_dir}/handbuch)
install(FILES ${generated}/kwislaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${generated}/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kwislaro)
# An administrator's settings file stays as it is when `cmake --install` runs again (the
# package leaves that to dpkg, which keeps a changed conffile).
install(CODE "
    if(EXISTS \"\$ENV{DESTDIR}${KWISLARO_SETTINGS_DIR}/QZSELECT.INI\")
        message(STATUS \"Kept: \$ENV{DESTDIR}${KWISLARO_SETTINGS_DIR}/QZSELECT.INI\")
    else()
        file(INSTALL DESTINATION \"${KWISLARO_SETTINGS_DIR}\" TYPE FILE
             FILES \"${generated}/QZSELECT.INI\")
    endif()")


# The install test preloads this probe into the installed program to read its windows.
add_library(kwislaro-window-probe MODULE tests/install/window_probe.cpp)
target_link_libraries(kwislaro-window-probe PRIVATE Qt6::Widgets)
kwislaro_warnings(kwislaro-window-probe)
add_test(NAME installed_program
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR}
            $<TARGET_FILE:kwislaro-window-probe> ${CMAKE_INSTALL_PREFIX})

include(cmake/package.cmake)
