# The target battlefx_content compiles the data modules into BATTLEFX_CONTENT_DIR. Whatever links it
# is built after them, and finds the folder in "battlefx/content_folder.h".

find_program(BATTLEFX_LUAC luac5.4 REQUIRED)
set(BATTLEFX_CONTENT_DIR ${PROJECT_BINARY_DIR}/content CACHE INTERNAL "The compiled modules")

block()
  file(GLOB modules CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} cutscenes/*.lua character/*.lua)
  file(GLOB leftovers ${BATTLEFX_CONTENT_DIR}/cutscenes/*.lua)
  file(MAKE_DIRECTORY ${BATTLEFX_CONTENT_DIR}/cutscenes ${BATTLEFX_CONTENT_DIR}/character)
  set(outputs)
  foreach(module IN LISTS modules)
    set(output ${BATTLEFX_CONTENT_DIR}/${module})
    add_custom_command(OUTPUT ${output}
      COMMAND ${BATTLEFX_LUAC} -s -o ${output} ${PROJECT_SOURCE_DIR}/${module}
      DEPENDS ${PROJECT_SOURCE_DIR}/${module}
      VERBATIM)
    list(APPEND outputs ${output})
    list(REMOVE_ITEM leftovers ${output})
  endforeach()
  if(leftovers)
    file(REMOVE ${leftovers})
  endif()

  configure_file(cmake/content_folder.h.in include/content/battlefx/content_folder.h)
  add_library(battlefx_content INTERFACE ${outputs})
  target_include_directories(battlefx_content INTERFACE ${PROJECT_BINARY_DIR}/include/content)
endblock()
