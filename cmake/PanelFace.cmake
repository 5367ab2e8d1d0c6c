# The panel's comic face, fetched into the build tree's data folder, where the built program finds it as the
# installed one finds its copy, and where the Windows program's tests take it for their wine prefix. It is
# fetched again when the scripts that make it change. Without it the build still works and the panel uses
# DejaVu Sans Bold.
#   KRAVI_PANEL_FACE  the face's file in the build tree (absent when the fetch failed or was turned off)
option(KRAVI_FETCH_PANEL_FACE "Fetch the panel's comic face from the npm registry at configure time" ON)
set(KRAVI_PANEL_FACE ${KRAVI_BUILD_DATA_DIR}/fonts/ComicRelief-Bold.ttf)
set(_kravi_face_scripts ${PROJECT_SOURCE_DIR}/tools/fetch-panel-font.sh ${PROJECT_SOURCE_DIR}/tools/merge_font_subsets.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_kravi_face_scripts})
set(_kravi_face_recipe "")
foreach(script IN LISTS _kravi_face_scripts)
  file(SHA256 ${script} digest)
  string(APPEND _kravi_face_recipe "${digest}\n")
endforeach()
set(_kravi_face_stamp ${PROJECT_BINARY_DIR}/panel-face.recipe)
set(_kravi_face_made "")
if(EXISTS ${_kravi_face_stamp})
  file(READ ${_kravi_face_stamp} _kravi_face_made)
endif()
if(KRAVI_FETCH_PANEL_FACE AND (NOT EXISTS ${KRAVI_PANEL_FACE} OR NOT _kravi_face_made STREQUAL _kravi_face_recipe))
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tools/fetch-panel-font.sh ${KRAVI_BUILD_DATA_DIR}/fonts
                  RESULT_VARIABLE fetched TIMEOUT 180)
  if(fetched EQUAL 0)
    file(WRITE ${_kravi_face_stamp} "${_kravi_face_recipe}")
  else()
    message(WARNING "The panel's comic face could not be fetched; the panel falls back to DejaVu Sans Bold.")
  endif()
endif()
