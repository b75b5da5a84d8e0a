# qvx_layer_check(NAME LAYERS <target>... [LIBRARY <target>]
#                 [CLIENT <name> CLIENT_TARGETS <target>... [NAMESPACES <ns>...]
#                  [HEADERS <header>...] [SOURCES <file>...]]
#                 [TEST [ALSO <name>...]])
# Describes a stack of layers for layer_check (platform/win32/tools/layer_check) in
# <build>/layers/NAME.txt: each layer with the layers it links (its declared layers) and its
# objects, the library made of them, and a client that may use only the Windows surface, the
# namespaces NAMESPACES and the platform headers HEADERS (its SOURCES are read for includes).
# A layer whose target sets QVX_LAYER_HEADERS (an include prefix, "engine/actions/") owns the
# headers under it, and its QVX_LAYER_SOURCES are read for includes of the headers of layers
# it may not reach.
# TEST adds the test NAME, which runs the check over the built objects, of this description
# and of the descriptions ALSO names (described elsewhere with qvx_layer_check).
set(QVX_LAYER_DESCRIPTIONS ${CMAKE_BINARY_DIR}/layers)
function(qvx_layer_check name)
  cmake_parse_arguments(ARG "TEST" "LIBRARY;CLIENT"
                        "LAYERS;CLIENT_TARGETS;NAMESPACES;HEADERS;SOURCES;ALSO" ${ARGN})
  set(text "")
  foreach(layer ${ARG_LAYERS})
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${layer} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${layer} LINK_LIBRARIES)
    endif()
    set(declared "")
    foreach(link ${links})
      if(link IN_LIST ARG_LAYERS)
        string(APPEND declared " ${link}")
      endif()
    endforeach()
    string(APPEND text "layer ${layer}${declared}\n")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      string(APPEND text "object $<JOIN:$<TARGET_OBJECTS:${layer}>,\nobject >\n")
      get_target_property(headers ${layer} QVX_LAYER_HEADERS)
      get_target_property(sources ${layer} QVX_LAYER_SOURCES)
      if(headers)
        string(APPEND text "headers ${headers}\n")
      endif()
      if(sources)
        foreach(source ${sources})
          string(APPEND text "source ${source}\n")
        endforeach()
      endif()
    endif()
  endforeach()
  if(ARG_LIBRARY)
    string(APPEND text "library ${ARG_LIBRARY}\n"
           "object $<JOIN:$<TARGET_OBJECTS:${ARG_LIBRARY}>,\nobject >\n")
  endif()
  if(ARG_CLIENT)
    list(JOIN ARG_NAMESPACES " " spaces)
    string(APPEND text "client ${ARG_CLIENT} ${spaces}\n")
    foreach(target ${ARG_CLIENT_TARGETS})
      string(APPEND text "object $<JOIN:$<TARGET_OBJECTS:${target}>,\nobject >\n")
    endforeach()
    foreach(header ${ARG_HEADERS})
      string(APPEND text "header ${header}\n")
    endforeach()
    foreach(source ${ARG_SOURCES})
      string(APPEND text "source ${source}\n")
    endforeach()
  endif()
  file(GENERATE OUTPUT ${QVX_LAYER_DESCRIPTIONS}/${name}.txt CONTENT "${text}")
  if(ARG_TEST)
    set(descriptions ${QVX_LAYER_DESCRIPTIONS}/${name}.txt)
    foreach(other ${ARG_ALSO})
      list(APPEND descriptions ${QVX_LAYER_DESCRIPTIONS}/${other}.txt)
    endforeach()
    add_test(NAME ${name} COMMAND layer_check --nm ${CMAKE_NM} ${descriptions})
  endif()
endfunction()
