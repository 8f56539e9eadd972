# Writes the build's version and id into OUT, touching it only when they change so that a build
# with nothing new recompiles nothing. Run at every build: the id follows the checked-out commit.
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=10
                OUTPUT_VARIABLE build_id OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE git_status ERROR_QUIET)
if(NOT git_status EQUAL 0 OR build_id STREQUAL "")
  set(build_id "unknown")
endif()
set(text "#include \"engine/core/files/BuildInfo.h\"

namespace velbrook::engine {

const char* BuildInfo::Name() { return \"${NAME}\"; }
const char* BuildInfo::Version() { return \"${VERSION}\"; }
const char* BuildInfo::Id() { return \"${build_id}\"; }

}  // namespace velbrook::engine
")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
