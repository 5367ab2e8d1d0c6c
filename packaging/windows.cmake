# The Windows program as its users get it: cpack -G ZIP, kraviology-1.0-windows-x64.zip holding kraviology.exe.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kraviology)
set(CPACK_PACKAGE_VENDOR "КРАВИЯ")
set(CPACK_PACKAGE_FILE_NAME kraviology-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
