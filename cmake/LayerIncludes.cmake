# Fails when one file of a layer includes from outside the layers it sits on. Run by the build once for each layer
# file, again only when that file changes:
#   cmake -DSOURCE_DIR=<source folder> -DFILE=<the file> -DQT_HEADERS=<Qt's include folder> -P LayerIncludes.cmake
# The layers, bottom up: platform/, platform/widgets/, engine/, windows/. The engine sits on the widget-free
# platform only; the windows, on top, may include from every layer and are not checked.
#
# Every spelling counts, quoted or angle: an include is judged by the file the compiler opens, found as the compiler
# finds it (a quoted include beside the including file first, then from the source folder, which is on every
# layer's include path), so "../windows/X.h" and <windows/X.h> are caught like "windows/X.h". The widget-free
# layers may not include a Qt widgets module either: <QtWidgets/QDialog>, <QtWidgets>, <QtMultimediaWidgets/...>,
# or a bare class header such as <QDialog> or <qdialog.h> that only a widgets module has.

cmake_minimum_required(VERSION 3.25)

# Each checked layer: its files, and the project files they may include, as patterns of paths within the source
# folder.
set(platform_FILES "^platform/[^/]+$")
set(platform_MAY_INCLUDE "^platform/[^/]+$")
set(platform_WIDGETS OFF)
set(platform/widgets_FILES "^platform/widgets/")
set(platform/widgets_MAY_INCLUDE "^platform/")
set(platform/widgets_WIDGETS ON)
set(engine_FILES "^engine/")
set(engine_MAY_INCLUDE "^(engine/|platform/[^/]+$)")
set(engine_WIDGETS OFF)

file(RELATIVE_PATH shown "${SOURCE_DIR}" "${FILE}")
unset(layer)
foreach(candidate IN ITEMS platform platform/widgets engine)
  if(shown MATCHES "${${candidate}_FILES}")
    set(layer ${candidate})
  endif()
endforeach()
if(NOT DEFINED layer)
  return()
endif()

# The Qt modules whose headers the widget-free layers see (a bare header found in one of them is theirs to use),
# and the widgets modules they may not use.
set(QT_WIDGET_FREE_MODULES QtCore QtGui QtMultimedia)
file(GLOB QT_WIDGETS_MODULES LIST_DIRECTORIES true RELATIVE "${QT_HEADERS}" "${QT_HEADERS}/Qt*Widgets")

# Whether the header an include names is one of a Qt widgets module's, in `result`.
function(is_widgets_header name result)
  set(${result} OFF PARENT_SCOPE)
  if(name MATCHES "^Qt[A-Za-z]*Widgets(/|$)")
    set(${result} ON PARENT_SCOPE)
    return()
  endif()
  if(name MATCHES "/")
    return()
  endif()
  foreach(module IN LISTS QT_WIDGET_FREE_MODULES)
    if(EXISTS "${QT_HEADERS}/${module}/${name}")
      return()
    endif()
  endforeach()
  foreach(module IN LISTS QT_WIDGETS_MODULES)
    if(EXISTS "${QT_HEADERS}/${module}/${name}")
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The project file an include opens, as a path within the source folder, in `result`; empty when the include
# opens no file of the project (a system or Qt header).
function(included_project_file name delimiter result)
  set(${result} "" PARENT_SCOPE)
  set(candidates)
  if(delimiter STREQUAL "\"")
    get_filename_component(folder "${FILE}" DIRECTORY)
    cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${folder}" NORMALIZE OUTPUT_VARIABLE beside)
    list(APPEND candidates "${beside}")
  endif()
  cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE from_root)
  list(APPEND candidates "${from_root}")
  foreach(candidate IN LISTS candidates)
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      cmake_path(IS_PREFIX SOURCE_DIR "${candidate}" NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${candidate}")
        set(${result} "${relative}" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

file(READ "${FILE}" text)
string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]*[>\"]" includes "${text}")
set(failed OFF)
foreach(include IN LISTS includes)
  string(REGEX MATCH "([<\"])([^>\"\n]*)[>\"]$" spelling "${include}")
  set(delimiter "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(reason "")
  included_project_file("${name}" "${delimiter}" opened)
  if(opened AND NOT opened MATCHES "${${layer}_MAY_INCLUDE}")
    set(reason "${layer}/ includes ${opened}, from outside the layers it sits on")
  elseif(NOT opened AND NOT ${layer}_WIDGETS)
    is_widgets_header("${name}" widgets)
    if(widgets)
      set(reason "${layer}/ includes a Qt widgets header")
    endif()
  endif()
  if(reason)
    # The include's line: one after the line breaks before it, the one that opens the match included.
    string(FIND "${text}" "${include}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}${include}")
    list(LENGTH breaks breaks)
    math(EXPR line "${breaks} + 1")
    string(STRIP "${include}" line_text)
    message(NOTICE "${shown}:${line}: error: ${reason}: ${line_text}")
    set(failed ON)
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "A layer includes from outside the layers it sits on (see above).")
endif()
