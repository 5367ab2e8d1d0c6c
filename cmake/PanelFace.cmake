# The panel's comic face, fetched once into the build tree's data folder, where the built program finds it
# as the installed one finds its copy, and where the Windows program's tests take it for their wine prefix.
# Without it the build still works and the panel uses DejaVu Sans Bold.
#   KRAVI_PANEL_FACE  the face's file in the build tree (absent when the fetch failed or was turned off)
option(KRAVI_FETCH_PANEL_FACE "Fetch the panel's comic face from the npm registry at configure time" ON)
set(KRAVI_PANEL_FACE ${KRAVI_BUILD_DATA_DIR}/fonts/ComicRelief-Bold.ttf)
if(KRAVI_FETCH_PANEL_FACE AND NOT EXISTS ${KRAVI_PANEL_FACE})
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tools/fetch-panel-font.sh ${KRAVI_BUILD_DATA_DIR}/fonts
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(WARNING "The panel's comic face could not be fetched; the panel falls back to DejaVu Sans Bold.")
  endif()
endif()
