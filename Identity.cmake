# Who the program is, in one place: the title it shows, the name of its
# binary and data folder, its desktop id, and the names its iCalendar files
# carry. The version is the project's. The program takes these from the
# header generated from TarvelIdentity.h.in, the launcher, the AppStream
# description and the manual page from the same variables.
#
# The product id and the events' domain are part of every file already
# exported: a calendar that imported one knows its events by them, and would
# take each event of a file with other ones as a new event. They never change.
set(TARVEL_TITLE [["Тарвель" календарь]])
set(TARVEL_NAME_EN "Tarvel Calendar")
set(TARVEL_VENDOR "Tarvel")
set(TARVEL_BINARY tarvel-calendar)
set(TARVEL_APP_ID org.example.TarvelCalendar)
set(TARVEL_ICS_PRODID "-//Tarvel//Tarvel Calendar//RU")
set(TARVEL_UID_DOMAIN tarvel-calendar)

# The same texts as C++ string literals.
foreach(name TITLE NAME_EN BINARY APP_ID ICS_PRODID UID_DOMAIN)
    string(REPLACE "\\" "\\\\" literal "${TARVEL_${name}}")
    string(REPLACE "\"" "\\\"" TARVEL_${name}_LITERAL "${literal}")
endforeach()
string(TOUPPER "${TARVEL_BINARY}" TARVEL_BINARY_UPPER)

configure_file(${CMAKE_CURRENT_LIST_DIR}/TarvelIdentity.h.in ${PROJECT_BINARY_DIR}/identity/TarvelIdentity.h @ONLY)
add_library(tarvel_identity INTERFACE)
target_include_directories(tarvel_identity INTERFACE ${PROJECT_BINARY_DIR}/identity)
