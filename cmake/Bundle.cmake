include(GNUInstallDirs)

# Where `cmake --install` puts the bundles, under the prefix.
set(QB_INSTALL_BUNDLES lib/quillobanks)

# qb_bundle(TARGET BUNDLE_NAME): builds TARGET as BUNDLE_NAME.app/Contents/MacOS/<TARGET> in the build folder
# and keeps BUNDLE_NAME.app/Contents/Resources up to date with the pictures, the help pages and (in lang/) the
# language catalogues, where the program looks for them beside its executable. The installed bundle has the
# same layout, and a link in the prefix's bin folder starts its executable.
function(qb_bundle target bundle_name)
  set(contents ${CMAKE_BINARY_DIR}/${bundle_name}.app/Contents)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${contents}/MacOS)

  set(resources ${PROJECT_SOURCE_DIR}/resources)
  file(GLOB pictures CONFIGURE_DEPENDS ${resources}/pictures/*.png)
  file(GLOB catalogues CONFIGURE_DEPENDS ${resources}/lang/*.txt)
  # One help page per language, each named by its language's catalogue, and their style sheet.
  file(GLOB help CONFIGURE_DEPENDS ${resources}/*.html ${resources}/*.css)

  set(copies)
  foreach(source IN LISTS pictures catalogues help)
    cmake_path(GET source FILENAME name)
    if(source IN_LIST catalogues)
      set(copy ${contents}/Resources/lang/${name})
    else()
      set(copy ${contents}/Resources/${name})
    endif()
    add_custom_command(OUTPUT ${copy}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       DEPENDS ${source}
                       VERBATIM)
    list(APPEND copies ${copy})
  endforeach()

  add_custom_target(${target}_resources DEPENDS ${copies})
  add_dependencies(${target} ${target}_resources)

  set(installed ${QB_INSTALL_BUNDLES}/${bundle_name}.app/Contents)
  install(TARGETS ${target} RUNTIME DESTINATION ${installed}/MacOS)
  install(FILES ${pictures} ${help} DESTINATION ${installed}/Resources)
  install(FILES ${catalogues} DESTINATION ${installed}/Resources/lang)
  # A relative link, so that the installed tree can move (DESTDIR, packages). The program finds its
  # Resources from the link's target.
  file(RELATIVE_PATH executable /${CMAKE_INSTALL_BINDIR} /${installed}/MacOS/${target})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    message(STATUS \"Installing: \${bin}/${target}\")
    file(CREATE_LINK \"${executable}\" \"\${bin}/${target}\" SYMBOLIC)
  ")
endfunction()
