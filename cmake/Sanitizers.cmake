# AddressSanitizer and UndefinedBehaviorSanitizer for every target of ours when KRAVI_SANITIZE is on.
add_library(kravi_sanitizers INTERFACE)
if(KRAVI_SANITIZE)
  set(_kravi_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(kravi_sanitizers INTERFACE ${_kravi_san})
  target_link_options(kravi_sanitizers INTERFACE ${_kravi_san})
endif()

# Common settings for the project's own targets.
function(kravi_target_defaults target)
  target_link_libraries(${target} PRIVATE kravi_warnings kravi_sanitizers)
endfunction()
