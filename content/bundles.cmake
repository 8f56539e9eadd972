# Every folder content/art/bundle_<bundle>/ is one asset bundle: each of its sub-folders becomes a
# sprite atlas named after the sub-folder, packed by tools/bundle_packer into the streaming-assets
# folder as Android/<bundle>/, where the game loads bundles from.
set(HOISTLING_BUNDLE_DIR ${HOISTLING_GENERATED_DIR}/streaming/Android)
file(MAKE_DIRECTORY ${HOISTLING_BUNDLE_DIR})

file(GLOB BUNDLE_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/art/bundle_*)
set(BUNDLE_OUTPUTS)
foreach(folder ${BUNDLE_FOLDERS})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(folder_name ${folder} NAME)
  string(REGEX REPLACE "^bundle_" "" bundle ${folder_name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*/sprites.json)
  set(manifest ${HOISTLING_BUNDLE_DIR}/${bundle}/bundle.json)
  add_custom_command(
    OUTPUT ${manifest}
    COMMAND bundle_packer --input ${folder} --output ${HOISTLING_BUNDLE_DIR}/${bundle}
    DEPENDS ${sources} bundle_packer
    COMMENT "Packing asset bundle ${bundle}"
    VERBATIM)
  list(APPEND BUNDLE_OUTPUTS ${manifest})
endforeach()

if(BUNDLE_OUTPUTS)
  add_custom_target(content_bundles DEPENDS ${BUNDLE_OUTPUTS})
  add_dependencies(content content_bundles)
endif()
