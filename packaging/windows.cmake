# The Windows program as its users get it: a zip holding kraviology.exe (cpack -G ZIP), and a Windows Installer
# package, kraviology-1.0-x64.msi (the target msi, built with every build).
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kraviology)
set(CPACK_PACKAGE_VENDOR "КРАВИЯ")
set(CPACK_PACKAGE_FILE_NAME kraviology-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)

# The version as the program's version resource and Apps & features show it.
set(KRAVI_MSI_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}0)
set(KRAVI_MSI ${PROJECT_BINARY_DIR}/kraviology-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-x64.msi)
find_program(KRAVI_WIXL wixl REQUIRED)
find_program(KRAVI_MSIBUILD msibuild REQUIRED)
add_custom_command(OUTPUT ${KRAVI_MSI}
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/msi.sh $<TARGET_FILE:kraviology> ${KRAVI_ICON} ${KRAVI_MSI_VERSION} ${KRAVI_MSI}
  DEPENDS kraviology ${KRAVI_ICON} ${CMAKE_CURRENT_SOURCE_DIR}/kraviology.wxs ${CMAKE_CURRENT_SOURCE_DIR}/msi.sh
  COMMENT "Building the Windows Installer package")
add_custom_target(msi ALL DEPENDS ${KRAVI_MSI})
add_dependencies(msi kraviology kravi_icon_file)
# Where the package's tests find it.
set_target_properties(msi PROPERTIES KRAVI_PACKAGE ${KRAVI_MSI})
