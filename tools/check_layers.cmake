# Refuses an include that points up the layers or out of a layer's reach.
#   cmake -DSOURCE_DIR=... -DLAYERS=platform,voice,... -DSTAMP=... -P check_layers.cmake
# LAYERS runs from the bottom up; a layer may include its own headers and
# those of the layers below it. instrument/ (the simulated D-10) may include
# platform/ and voice/, whose byte map and message constants it shares; host/
# may include every layer. Above platform/, every layer
# but host/ includes only the C++ standard library, and none of its headers
# that reach the file system, threads or signals: SDL, MIDI APIs, POSIX and
# libpng are for platform/ and host/ alone.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "," ";" layers "${LAYERS}")
set(hostOnlyStandardHeaders filesystem fstream thread csignal)

set(below "")
foreach(layer ${layers})
  set(allowed_${layer} ${below} ${layer})
  list(APPEND below ${layer})
endforeach()
set(allowed_instrument platform voice instrument)
set(allowed_host ${layers} instrument host)

set(faults "")
foreach(layer ${layers} instrument host)
  file(GLOB files ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    foreach(line ${includes})
      if(line MATCHES "\"([^\"]*)\"")
        set(target ${CMAKE_MATCH_1})
        if(NOT target MATCHES "^([a-z_]+)/[A-Za-z0-9_]+\\.h$")
          list(APPEND faults "${name}: \"${target}\" is not a header of a layer (write it as layer/file.h)")
        elseif(NOT CMAKE_MATCH_1 IN_LIST allowed_${layer})
          list(APPEND faults "${name}: ${layer}/ may not include ${CMAKE_MATCH_1}/ (\"${target}\")")
        endif()
      elseif(line MATCHES "<([^>]*)>" AND NOT layer STREQUAL "platform" AND NOT layer STREQUAL "host")
        set(target ${CMAKE_MATCH_1})
        if(NOT target MATCHES "^[a-z_]+$" OR target IN_LIST hostOnlyStandardHeaders)
          list(APPEND faults "${name}: <${target}> is for platform/ and host/ only (reach it through a platform/ routine)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
file(TOUCH ${STAMP})
