# Effects and spoken lines are synthesised at build time into the generated folder:
#   sounds/<effect>.wav                   from sounds/effects.json
#   speech/<locale>/<Table>/<entry>.wav   from locales/<locale>/speech/<Table>.json
# The output names are read here so that every file is a known output; editing an input
# re-runs the configure step.

set(HOISTLING_EFFECTS_JSON ${CMAKE_CURRENT_SOURCE_DIR}/sounds/effects.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HOISTLING_EFFECTS_JSON})
file(READ ${HOISTLING_EFFECTS_JSON} effects_text)
string(JSON effect_count ERROR_VARIABLE effects_error LENGTH "${effects_text}" effects)
if(effects_error)
  message(FATAL_ERROR "${HOISTLING_EFFECTS_JSON}: ${effects_error}")
endif()
set(effect_outputs "")
math(EXPR last_effect "${effect_count} - 1")
foreach(i RANGE ${last_effect})
  string(JSON effect_name GET "${effects_text}" effects ${i} name)
  list(APPEND effect_outputs ${HOISTLING_GENERATED_DIR}/sounds/${effect_name}.wav)
endforeach()

add_custom_command(
  OUTPUT ${effect_outputs}
  COMMAND sound_generator --effects ${HOISTLING_EFFECTS_JSON}
          --output ${HOISTLING_GENERATED_DIR}/sounds
  DEPENDS ${HOISTLING_EFFECTS_JSON} sound_generator
  COMMENT "Synthesising ${effect_count} sound effects"
  VERBATIM)
add_custom_target(content_sounds DEPENDS ${effect_outputs})
add_dependencies(content content_sounds)

file(GLOB speech_tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/locales/*/speech/*.json)
set(speech_outputs "")
foreach(table_file ${speech_tables})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_file})
  get_filename_component(table ${table_file} NAME_WE)
  get_filename_component(speech_dir ${table_file} DIRECTORY)
  get_filename_component(locale_dir ${speech_dir} DIRECTORY)
  get_filename_component(locale ${locale_dir} NAME)
  file(READ ${table_file} table_text)
  string(JSON entry_count ERROR_VARIABLE table_error LENGTH "${table_text}")
  if(table_error)
    message(FATAL_ERROR "${table_file}: ${table_error}")
  endif()
  if(entry_count GREATER 0)
    math(EXPR last_entry "${entry_count} - 1")
    foreach(i RANGE ${last_entry})
      string(JSON entry MEMBER "${table_text}" ${i})
      list(APPEND speech_outputs ${HOISTLING_GENERATED_DIR}/speech/${locale}/${table}/${entry}.wav)
    endforeach()
  endif()
endforeach()

find_program(HOISTLING_ESPEAK_NG espeak-ng)
if(HOISTLING_ESPEAK_NG)
  message(STATUS "Spoken lines: espeak-ng (${HOISTLING_ESPEAK_NG})")
  set(speech_mode --espeak ${HOISTLING_ESPEAK_NG})
else()
  # The builder looks again at build time and says the same if it is still missing.
  message(STATUS "espeak-ng not found: spoken lines are replaced by tones of their length")
  set(speech_mode "")
endif()

if(speech_outputs)
  add_custom_command(
    OUTPUT ${speech_outputs}
    COMMAND speech_builder --locales ${CMAKE_CURRENT_SOURCE_DIR}/locales
            --output ${HOISTLING_GENERATED_DIR} ${speech_mode}
    DEPENDS ${speech_tables} speech_builder
    COMMENT "Synthesising spoken lines"
    VERBATIM)
  add_custom_target(content_speech DEPENDS ${speech_outputs})
  add_dependencies(content content_speech)
endif()
