# Fails when a layer's quoted include reaches a layer above it. Run by the build as
#   cmake -DSOURCE_DIR=<source folder> -P LayerIncludes.cmake
# The layers, bottom up: platform/, platform/widgets/, engine/, windows/. The engine sits on the widget-free
# platform only.

cmake_minimum_required(VERSION 3.25)

# Each layer: its folder, whether its subfolders belong to it, and the folders its files may not include from.
# The windows, on top, may include from every layer.
set(LAYERS platform platform/widgets engine)
set(platform_RECURSE OFF)
set(platform_FORBIDDEN engine windows platform/widgets)
set(platform/widgets_RECURSE ON)
set(platform/widgets_FORBIDDEN engine windows)
set(engine_RECURSE ON)
set(engine_FORBIDDEN windows platform/widgets)

set(failed OFF)
foreach(layer IN LISTS LAYERS)
  if(${layer}_RECURSE)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  else()
    file(GLOB files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  endif()
  list(JOIN ${layer}_FORBIDDEN "|" forbidden)
  set(pattern "(^|\n)[ \t]*#[ \t]*include[ \t]*\"(${forbidden})/[^\"\n]*\"")
  foreach(file IN LISTS files)
    file(READ "${file}" text)
    string(REGEX MATCHALL "${pattern}" includes "${text}")
    # Only a file that breaks the rule is looked at again, for the line of each include.
    foreach(include IN LISTS includes)
      # The include's line: one after the line breaks before it, the one that opens the match included.
      string(FIND "${text}" "${include}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}${include}")
      list(LENGTH breaks breaks)
      math(EXPR line "${breaks} + 1")
      string(STRIP "${include}" line_text)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      message(NOTICE "${shown}:${line}: error: ${layer}/ includes from a layer above it: ${line_text}")
      set(failed ON)
    endforeach()
  endforeach()
endforeach()

if(failed)
  message(FATAL_ERROR "A layer includes from a layer above it (see above).")
endif()
