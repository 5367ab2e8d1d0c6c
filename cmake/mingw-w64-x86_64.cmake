# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 in its Win32 thread model (g++-mingw-w64-x86-64-win32):
# the programs use no C++ threads, so no posix-thread runtime (winpthread) is linked in. They link statically,
# so they import nothing but Windows' own DLLs, and the tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KRAVI_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${KRAVI_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${KRAVI_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${KRAVI_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KRAVI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)  # python3, wrestool and the like are the build machine's
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++ and libgcc go into the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")  # no symbol table in what users get
# Windows 10's API: per-monitor density, AdjustWindowRectExForDpi, SystemParametersInfoForDpi. The executables
# say so to the loader (subsystem and OS version 10.0), so an older Windows refuses them plainly instead of
# failing on a missing entry point.
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DNTDDI_VERSION=0x0A000000")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
       " -Wl,--major-subsystem-version,10,--minor-subsystem-version,0,--major-os-version,10,--minor-os-version,0")

# Each test program runs under wine in a prefix of its own, made for the run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
