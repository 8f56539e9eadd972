# Builds the Debian package, unpacks it into a throwaway root and plays the installed program
# from another folder with its own XDG data folder: it must start up and store its preferences.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere" "${WORK}/xdg" "${WORK}/home")

execute_process(COMMAND cpack -G DEB -B "${WORK}/out" --config "${BUILD}/CPackConfig.cmake"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB deb "${WORK}/out/*.deb")
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK}/out, found ${count}")
endif()

execute_process(COMMAND dpkg-deb -f "${deb}" Depends OUTPUT_VARIABLE depends)
foreach(needed libsdl2 libbox2d fonts-dejavu-core)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg -x "${deb}" "${WORK}/root" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg -x failed")
endif()
set(program "${WORK}/root/usr/bin/hoistling")
foreach(file share/applications/hoistling.desktop share/icons/hicolor/48x48/apps/hoistling.png
             share/hoistling/content/project.json share/hoistling/screenshots/level.png)
  if(NOT EXISTS "${WORK}/root/usr/${file}")
    message(FATAL_ERROR "the package lacks /usr/${file}")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${WORK}/xdg" "HOME=${WORK}/home"
          "${program}" --headless --seconds 4 --report "${WORK}/report.json"
  WORKING_DIRECTORY "${WORK}/elsewhere"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program failed (exit ${status}):\n${out}")
endif()
file(READ "${WORK}/report.json" report)
if(NOT report MATCHES "\"GameIntro\"")
  message(FATAL_ERROR "the installed program did not reach its intro:\n${report}")
endif()
if(NOT EXISTS "${WORK}/xdg/hoistling/prefs/prefs.json")
  message(FATAL_ERROR "the installed program stored nothing under XDG_DATA_HOME:\n${out}")
endif()
if(out MATCHES "\\[error\\]")
  message(FATAL_ERROR "the installed program reported errors:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
