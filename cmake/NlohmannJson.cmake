# kravi_json: Debian's header-only nlohmann/json (nlohmann-json3-dev) for the targets that write JSON.
# Natively it is the package's own target. A cross build must not see the build machine's /usr/include, whose
# C library headers would stand in for MinGW's, so there it gets a folder of its own holding only nlohmann/.
include_guard(GLOBAL)
add_library(kravi_json INTERFACE)
if(CMAKE_CROSSCOMPILING)
  find_path(KRAVI_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(kravi_json_include ${CMAKE_BINARY_DIR}/nlohmann-json/include)
  file(MAKE_DIRECTORY ${kravi_json_include})
  file(CREATE_LINK ${KRAVI_NLOHMANN_JSON_INCLUDE}/nlohmann ${kravi_json_include}/nlohmann SYMBOLIC)
  target_include_directories(kravi_json SYSTEM INTERFACE ${kravi_json_include})
else()
  find_package(nlohmann_json 3.11 REQUIRED)
  target_link_libraries(kravi_json INTERFACE nlohmann_json::nlohmann_json)
endif()
