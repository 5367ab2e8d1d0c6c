# Where the program finds its data: share/kraviology beside the folder of its executable, by one relative
# path from the executable's folder that holds in the build tree and in an installed tree alike.
#   KRAVI_DATA_FROM_BINARY  the data folder relative to the executable's folder (../share/kraviology)
#   KRAVI_BUILD_BIN_DIR     the folder of the built program (build/<preset>/bin)
#   KRAVI_BUILD_DATA_DIR    the data folder of the build tree (build/<preset>/share/kraviology)
include(GNUInstallDirs)
set(KRAVI_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kraviology)
file(RELATIVE_PATH KRAVI_DATA_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kraviology)
set(KRAVI_BUILD_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
cmake_path(ABSOLUTE_PATH KRAVI_DATA_FROM_BINARY BASE_DIRECTORY ${KRAVI_BUILD_BIN_DIR} NORMALIZE
           OUTPUT_VARIABLE KRAVI_BUILD_DATA_DIR)
