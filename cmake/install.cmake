# The library looks for its configuration in the directory where its file really lies. So it is
# installed with its data in a directory of their own, and linked to from where loaders look.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(home ${CMAKE_INSTALL_LIBDIR}/pres_build)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/pres_build)
set(staged ${PROJECT_BINARY_DIR}/install)

install(TARGETS pres_build EXPORT pres_build
        LIBRARY DESTINATION ${home}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/pres_build.h TYPE INCLUDE)
install(DIRECTORY ${PRES_BUILD_DIST}/ DESTINATION ${home}
        PATTERN "libpres_build.*" EXCLUDE
        PATTERN "*.log" EXCLUDE)

file(MAKE_DIRECTORY ${staged})
foreach(name libpres_build.so libpres_build.so.${PROJECT_VERSION_MAJOR})
  file(CREATE_LINK pres_build/${name} ${staged}/${name} SYMBOLIC)
  install(FILES ${staged}/${name} TYPE LIB)
endforeach()

install(EXPORT pres_build NAMESPACE pres_build:: FILE pres_build-config.cmake DESTINATION ${package})
write_basic_package_version_file(${staged}/pres_build-config-version.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${staged}/pres_build-config-version.cmake DESTINATION ${package})

# Relative to the file itself, so that the prefix may be chosen at installation or moved later.
file(RELATIVE_PATH include_from_pkgconfig
     ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/pres_build.pc.in ${staged}/pres_build.pc @ONLY)
install(FILES ${staged}/pres_build.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
