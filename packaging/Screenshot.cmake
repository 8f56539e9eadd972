# Takes the store listing's screenshot with the game itself: the first level, headless.
set(frame 300)
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${PROGRAM}" --headless --scene E01_001_MouseGoesHome --frames ${frame}
          --screenshot-every ${frame} --screenshot-dir "${WORK}" --data-dir "${WORK}/data"
          --size 1280x720
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game could not take its screenshot (exit ${status}):\n${out}")
endif()
get_filename_component(folder "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${WORK}/frame_000${frame}.png" "${OUT}")
file(REMOVE_RECURSE "${WORK}")
