# The sanitizers' and the fuzzer's compiler: Debian's clang, at the one version the project pins in
# tools/clang-version (set-up installs it, tools/lint.sh runs its clang-tidy).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../tools/clang-version KRAVI_CLANG_VERSION LIMIT_COUNT 1)
set(CMAKE_C_COMPILER clang-${KRAVI_CLANG_VERSION})
set(CMAKE_CXX_COMPILER clang++-${KRAVI_CLANG_VERSION})
