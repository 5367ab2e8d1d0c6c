# One INTERFACE target carries the project's warnings; every target of ours links it.
add_library(kravi_warnings INTERFACE)
if(MSVC)
  # /utf-8: the sources hold Cyrillic literals.
  target_compile_options(kravi_warnings INTERFACE /W4 /permissive- /utf-8 $<$<BOOL:${KRAVI_WERROR}>:/WX>)
else()
  target_compile_options(kravi_warnings INTERFACE
    -Wall -Wextra -Wpedantic   # the usual set
    -Wconversion -Wsign-conversion  # the data model is 16-bit: no silent narrowing
    -Wshadow                   # members and locals share short names (index, text)
    -Wnon-virtual-dtor -Woverloaded-virtual  # the widgets and ports are class hierarchies
    -Wold-style-cast           # a cast says which kind it is
    -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough -Wformat=2
    $<$<BOOL:${KRAVI_WERROR}>:-Werror>)
endif()
