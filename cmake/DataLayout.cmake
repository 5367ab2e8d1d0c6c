# Where the program finds its data: share/kraviology beside the folder of its executable, by one relative
# path from the executable's folder that holds in the build tree and in an installed tree alike.
#   KRAVI_DATA_FROM_BINARY  the data folder relative to the executable's folder (../share/kraviology)
#   KRAVI_BUILD_DATA_DIR    the data folder of the build tree (build/<preset>/share/kraviology)
include(GNUInstallDirs)
set(KRAVI_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kraviology)
file(RELATIVE_PATH KRAVI_DATA_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kraviology)
# The program is built into build/<preset>/app (see app/qt), so its data goes where the same path leads.
cmake_path(ABSOLUTE_PATH KRAVI_DATA_FROM_BINARY BASE_DIRECTORY ${PROJECT_BINARY_DIR}/app NORMALIZE
           OUTPUT_VARIABLE KRAVI_BUILD_DATA_DIR)
