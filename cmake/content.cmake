# The target battlefx_content compiles the data modules into BATTLEFX_CONTENT_DIR.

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
  add_custom_target(battlefx_content ALL DEPENDS ${outputs})
endblock()
