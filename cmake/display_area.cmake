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
