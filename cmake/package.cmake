# `cpack -G DEB` in the build folder makes the Debian package of what install.cmake installs.
set(CPACK_PACKAGE_NAME kwislaro)
set(CPACK_PACKAGE_VENDOR "Kwislaro")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quizspiel für die Klasse / quiz game for the classroom")
set(CPACK_PACKAGE_CONTACT ${KWISLARO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The settings file goes to /etc whatever the prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KWISLARO_HOMEPAGE})
# The dependencies come from the libraries the program links, not from a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The handbook and the handbook action of the menu entry open in the browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/../packaging/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Kwislaro is a quiz game for the classroom. One player at a time climbs
fifteen questions of rising value, from 100 EUR to one million EUR, with
three jokers; a wrong answer falls back to the secured amount. In best-list
mode a best list of 25 places in a network folder ranks the class. Teachers
write their own question files in the built-in question designer.

Kwislaro ist ein Quizspiel für die Klasse. Eine Person nach der anderen
beantwortet fünfzehn Fragen mit steigendem Gewinn, von 100 EUR bis zu einer
Million EUR, mit drei Jokern; eine falsche Antwort fällt auf den
gesicherten Betrag zurück. Im Bestenlisten-Modus ordnet eine Bestenliste
mit 25 Plätzen in einem Netzwerkordner die Klasse. Lehrkräfte schreiben
ihre Fragendateien im eingebauten Fragendesigner.]=])
include(CPack)
