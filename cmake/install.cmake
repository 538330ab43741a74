# The game looks for its assets in ../share/recollect/assets, so these folders are not settings.
install(TARGETS recollect DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/recollect PATTERN fingerprints.json EXCLUDE)
install(FILES assets/art/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME recollect.svg)

# The desktop entry names the program by its full path, which is only known when installing.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(program \"\${prefix}/bin/recollect\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/recollect.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/recollect.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/recollect.desktop DESTINATION share/applications)

# Registers recollect: links. A staged installation leaves that to the package manager.
install(CODE [[
  find_program(update_database update-desktop-database)
  if(update_database AND "$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND "${update_database}" "${prefix}/share/applications")
  endif()]])
