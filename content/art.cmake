# Every folder of content/art/ is one sprite atlas: its SVG files (and optional sprites.json)
# become <folder>_<page>.rgba pages (raw pixels) and <folder>.json in
# ${HOISTLING_GENERATED_DIR}/atlases/.
#
# Rule: folders named bundle_<bundle name> are not atlases of the game; they hold the sprites of
# asset bundles and are packed by the bundle packer, so they are skipped here.
set(HOISTLING_ATLAS_DIR ${HOISTLING_GENERATED_DIR}/atlases)
file(MAKE_DIRECTORY ${HOISTLING_ATLAS_DIR})

file(GLOB ART_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*)
set(ATLAS_OUTPUTS)
foreach(folder ${ART_FOLDERS})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(atlas ${folder} NAME)
  if(atlas MATCHES "^bundle_")
    continue()
  endif()
  # Globbed with CONFIGURE_DEPENDS so that a new sprite or a new sprites.json re-runs CMake.
  file(GLOB svgs CONFIGURE_DEPENDS ${folder}/*.svg)
  file(GLOB settings CONFIGURE_DEPENDS ${folder}/sprites.json)
  if(NOT svgs)
    message(WARNING "content/art/${atlas} holds no SVG files; no atlas is built for it")
    continue()
  endif()
  # The page count is known only after packing; the first page and the table stand for them all.
  set(outputs ${HOISTLING_ATLAS_DIR}/${atlas}.json ${HOISTLING_ATLAS_DIR}/${atlas}_0.rgba)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND atlas_builder --input ${folder} --output ${HOISTLING_ATLAS_DIR} --name ${atlas}
    DEPENDS ${svgs} ${settings} atlas_builder
    COMMENT "Packing sprite atlas ${atlas}"
    VERBATIM)
  list(APPEND ATLAS_OUTPUTS ${outputs})
endforeach()

if(ATLAS_OUTPUTS)
  add_custom_target(content_atlases DEPENDS ${ATLAS_OUTPUTS})
  add_dependencies(content content_atlases)
endif()
