# Checks the includes of the source tree against the folders' declared dependencies:
#   cmake -DSOURCE_DIR=<tree> -DGRAPH=<build>/layer_graph.cmake -P check_layers.cmake
# - A folder's library includes only its own headers and those of the folders it depends on
#   (directly or through them).
# - The engine object (shell/ and the engine files of each folder) includes engine folders
#   only, never a host, the tools or the tests.
# - The authoring library (tools/lib/) uses game data, the sound and picture codecs, the script
#   library (its readers, for the script checks) and the platform layer, not the engine object.
# - No file outside platform/ includes a system header for files or sockets; the tests'
#   process helpers (tests/support/) are the one exception.
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

set(problems "")

# Every folder a layer may include: itself and its dependencies, transitively.
function(reachable layer out)
  set(seen ${layer})
  set(queue ${layer})
  while(queue)
    list(POP_FRONT queue current)
    foreach(dep IN LISTS QE_DEPENDS_${current})
      if(NOT dep IN_LIST seen)
        list(APPEND seen ${dep})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  set(folders)
  foreach(l IN LISTS seen)
    list(APPEND folders ${QE_FOLDER_${l}})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The folders two levels deep: the hosts, the tools, the tests' helpers and every screen folder
# (modes/<screen>/ and the like).
set(two_level_folders platform/qt platform/headless tools/lib tools/qe tests/support)
foreach(layer IN LISTS QE_LAYERS)
  if(QE_FOLDER_${layer} MATCHES "/")
    list(APPEND two_level_folders ${QE_FOLDER_${layer}})
  endif()
endforeach()

# The folder an include names: "script/x.h" -> script, "platform/qt/x.h" -> platform/qt.
function(included_folder include out)
  string(REGEX MATCH "^[^/]+/[^/]+/" two "${include}")
  string(REGEX MATCH "^[^/]+/" one "${include}")
  string(REGEX REPLACE "/$" "" two "${two}")
  if(two AND two IN_LIST two_level_folders)
    set(folder "${two}")
  else()
    string(REGEX REPLACE "/$" "" folder "${one}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(check_file file allowed)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" include "${line}")
    if(NOT include MATCHES "/")
      continue()  # a header beside the file
    endif()
    included_folder("${include}" folder)
    if(NOT folder IN_LIST allowed)
      set(problems "${problems}\n  ${file}: includes \"${include}\" (${folder}/ is not among: ${allowed})" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(engine_folders shell)
foreach(layer IN LISTS QE_LAYERS)
  list(APPEND engine_folders ${QE_FOLDER_${layer}})
endforeach()

foreach(layer IN LISTS QE_LAYERS)
  reachable(${layer} allowed)
  set(folder ${QE_FOLDER_${layer}})
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(file IN LISTS files)
    if(file IN_LIST QE_ENGINE_FILES)
      check_file(${file} "${engine_folders}")
    else()
      check_file(${file} "${allowed}")
    endif()
  endforeach()
endforeach()

file(GLOB shell_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/shell/*.cpp ${SOURCE_DIR}/shell/*.h)
foreach(file IN LISTS shell_files)
  check_file(${file} "${engine_folders}")
endforeach()

reachable(sound tools_allowed)  # game data, the sound codecs and the platform layer
reachable(gfx picture_folders)  # and the picture codecs
reachable(script script_folders)  # and the script library's readers, for the checks
list(APPEND tools_allowed ${picture_folders} ${script_folders} tools/lib)
list(REMOVE_DUPLICATES tools_allowed)
file(GLOB tool_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tools/lib/*.cpp ${SOURCE_DIR}/tools/lib/*.h)
foreach(file IN LISTS tool_files)
  check_file(${file} "${tools_allowed}")
endforeach()

# System headers for files and sockets.
set(system_headers
    "fcntl\\.h|unistd\\.h|dirent\\.h|poll\\.h|netdb\\.h|signal\\.h"
    "|sys/(stat|types|vfs|statfs|file|mman|wait|socket|un|select|sendfile)\\.h"
    "|netinet/[^>]*|arpa/[^>]*")
string(JOIN "" system_headers ${system_headers})
file(GLOB_RECURSE all_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
foreach(file IN LISTS all_files)
  if(file MATCHES "^(build|platform|tests/support)/" OR file MATCHES "/CMakeFiles/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(${system_headers})>")
  foreach(line IN LISTS lines)
    set(problems "${problems}\n  ${file}: ${line} (files and sockets are reached through platform/)")
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that break the folders' dependencies:${problems}")
endif()
