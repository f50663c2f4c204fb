# cabin_display_area(AREA SOURCES... [RED_LIGHT] [LINK libs...])
# Builds the handlers of one display area as the shared library
# display_AREA_handlers on top of display_core. With RED_LIGHT the sources are
# compiled a second time as display_AREA_handlers_red with CABIN_RED_LIGHT=1
# defined (moc sees it too), for the two red-light configurations; the
# registry and start-up (display/app) link the matching variant.
function(cabin_display_area area)
  cmake_parse_arguments(PARSE_ARGV 1 _area "RED_LIGHT" "" "LINK")
  set(_variants "")
  if(_area_RED_LIGHT)
    list(APPEND _variants _red)
  endif()
  foreach(_variant "" ${_variants})
    set(_target display_${area}_handlers${_variant})
    add_library(${_target} SHARED ${_area_UNPARSED_ARGUMENTS})
    set_target_properties(${_target} PROPERTIES AUTOMOC ON)
    target_include_directories(${_target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${_target} PUBLIC display_core ${_area_LINK})
    if(_variant)
      target_compile_definitions(${_target} PUBLIC CABIN_RED_LIGHT=1)
    endif()
  endforeach()
endfunction()

# cabin_handler_table_test(AREA SOURCE): the table-driven handler test of an
# area (see display/core/tests/handlertabletest.h), built against
# display_AREA_handlers and, where it exists, once more against the red-light
# variant, and registered with ctest.
function(cabin_handler_table_test area source)
  set(_variants "")
  if(TARGET display_${area}_handlers_red)
    list(APPEND _variants _red)
  endif()
  foreach(_variant "" ${_variants})
    set(_target ${area}_handler_table${_variant})
    add_executable(${_target} ${source})
    if(TARGET display_${area}_handlers${_variant})
      target_link_libraries(${_target} PRIVATE display_${area}_handlers${_variant})
    endif()
    target_link_libraries(${_target} PRIVATE handler_table_test)
    add_test(NAME ${_target} COMMAND ${_target})
    set_tests_properties(${_target} PROPERTIES ENVIRONMENT "${CABIN_TEST_ENV}" LABELS display)
  endforeach()
endfunction()
