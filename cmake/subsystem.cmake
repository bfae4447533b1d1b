# One library per engine folder, with the folders it may use declared beside it.
#
#   qe_subsystem(NAME DEPENDS folder... [ENGINE file.cpp...] [LIBRARIES target...])
#
# The folder's pure code (state structs, free functions over bytes) becomes the library
# qe_NAME, linked only against the libraries of the folders it DEPENDS on. The files listed as
# ENGINE define member functions of the engine object TForm1 (they include shell/main.h);
# they are built into the engine object's library qe_engine instead, which may use every
# folder. LIBRARIES are outside libraries the folder's code uses (codecs). cmake/check_layers.cmake
# (run by every build) holds the includes to the same rules.
function(qe_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ENGINE;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(engine_sources)
  foreach(file IN LISTS ARG_ENGINE)
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${name}: engine source ${file} does not exist")
    endif()
    list(REMOVE_ITEM sources ${path})
    list(APPEND engine_sources ${path})
  endforeach()
  set(libraries ${ARG_LIBRARIES})
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND libraries qe_${dep})
  endforeach()
  if(sources)
    add_library(qe_${name} STATIC ${sources})
    target_link_libraries(qe_${name} PUBLIC qe_base ${libraries})
  else()
    add_library(qe_${name} INTERFACE)
    target_link_libraries(qe_${name} INTERFACE qe_base ${libraries})
  endif()
  set_property(GLOBAL APPEND PROPERTY QE_ENGINE_OBJECT_SOURCES ${engine_sources})
  set_property(GLOBAL APPEND PROPERTY QE_SUBSYSTEMS ${name})
  # The declared graph, for the layer check.
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(engine_relative)
  foreach(path IN LISTS engine_sources)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    list(APPEND engine_relative ${rel})
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY QE_LAYER_GRAPH
    "set(QE_FOLDER_${name} \"${folder}\")\nset(QE_DEPENDS_${name} \"${ARG_DEPENDS}\")\nlist(APPEND QE_ENGINE_FILES ${engine_relative})\nlist(APPEND QE_LAYERS ${name})\n")
endfunction()
