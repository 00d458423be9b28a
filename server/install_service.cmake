# Installs brisknot-server.service with the paths of the prefix it is installed
# to, and the configuration it reads. The prefix is known only at install time
# (a package is installed to /usr when it is made), so this runs then.
# BRISKNOT_SERVER_STAGING is a folder of the build for the filled-in files.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(SYSCONFDIR /etc)
else()
  set(SYSCONFDIR ${CMAKE_INSTALL_PREFIX}/etc)
endif()
set(BINDIR ${CMAKE_INSTALL_PREFIX}/bin)

configure_file(${CMAKE_CURRENT_LIST_DIR}/brisknot-server.service.in ${BRISKNOT_SERVER_STAGING}/brisknot-server.service
               @ONLY)
file(INSTALL ${BRISKNOT_SERVER_STAGING}/brisknot-server.service DESTINATION ${CMAKE_INSTALL_PREFIX}/lib/systemd/system)

# The service keeps its data where systemd gives it a state folder. An
# operator's edited configuration is never replaced.
file(READ ${CMAKE_CURRENT_LIST_DIR}/brisknot-server.conf.example example)
set(data_dir_line "data_dir = /var/lib/brisknot-server")
string(REPLACE "# ${data_dir_line}" "${data_dir_line}" service_config "${example}")
if(service_config STREQUAL example)
  message(FATAL_ERROR "brisknot-server.conf.example no longer shows \"# ${data_dir_line}\"")
endif()
if(NOT EXISTS "$ENV{DESTDIR}${SYSCONFDIR}/brisknot-server.conf")
  file(WRITE ${BRISKNOT_SERVER_STAGING}/brisknot-server.conf "${service_config}")
  file(INSTALL ${BRISKNOT_SERVER_STAGING}/brisknot-server.conf DESTINATION ${SYSCONFDIR})
endif()
