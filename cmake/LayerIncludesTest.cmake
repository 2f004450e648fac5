# Plants includes in a scratch tree shaped like the game's and runs the layer check on each:
#   cmake -DCHECK=<LayerIncludes.cmake> -DSCRATCH=<empty folder> -DQT_HEADERS=<Qt's include folder> -P ...
# Every reach upward fails, in every spelling; what a layer may include passes.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
foreach(header IN ITEMS windows/mainwindow/FrmMain.h engine/ModGlobal.h engine/records/Catalogue.h platform/Clock.h
                        platform/widgets/Controls.h tools/gamefolder/GameFolder.h)
  file(WRITE "${SCRATCH}/${header}" "#pragma once\n")
endforeach()

# Each case: the planted file, its include, and whether the check must fail.
set(cases
  "engine/Planted.cpp|\"windows/mainwindow/FrmMain.h\"|fail"
  "engine/Planted.cpp|<windows/mainwindow/FrmMain.h>|fail"
  "engine/Planted.cpp|\"../windows/mainwindow/FrmMain.h\"|fail"
  "engine/records/Planted.cpp|\"../../windows/mainwindow/FrmMain.h\"|fail"
  "engine/Planted.cpp|\"./../windows//mainwindow/FrmMain.h\"|fail"
  "engine/Planted.cpp|<QtWidgets/QDialog>|fail"
  "engine/Planted.cpp|<QDialog>|fail"
  "engine/Planted.cpp|<qdialog.h>|fail"
  "engine/Planted.cpp|<QtWidgets>|fail"
  "engine/Planted.cpp|<QtMultimediaWidgets/QVideoWidget>|fail"
  "engine/Planted.cpp|\"platform/widgets/Controls.h\"|fail"
  "engine/Planted.cpp|\"tools/gamefolder/GameFolder.h\"|fail"
  "platform/Planted.cpp|\"engine/ModGlobal.h\"|fail"
  "platform/Planted.cpp|\"widgets/Controls.h\"|fail"
  "platform/Planted.cpp|<QLabel>|fail"
  "platform/widgets/Planted.cpp|\"../../engine/ModGlobal.h\"|fail"
  "platform/widgets/Planted.cpp|<windows/mainwindow/FrmMain.h>|fail"
  "engine/Planted.cpp|\"platform/Clock.h\"|pass"
  "engine/Planted.cpp|\"ModGlobal.h\"|pass"
  "engine/Planted.cpp|\"records/Catalogue.h\"|pass"
  "engine/records/Planted.cpp|\"../ModGlobal.h\"|pass"
  "engine/Planted.cpp|<QImage>|pass"
  "engine/Planted.cpp|<QAction>|pass"
  "engine/Planted.cpp|<vector>|pass"
  "platform/widgets/Planted.cpp|\"../Clock.h\"|pass"
  "platform/widgets/Planted.cpp|<QDialog>|pass"
  "windows/Planted.cpp|\"engine/ModGlobal.h\"|pass")

set(wrong 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 planted)
  list(GET case 1 include)
  list(GET case 2 expected)
  # The include on the third line, after an include the check passes and a commented-out one it must not read.
  file(WRITE "${SCRATCH}/${planted}" "#include <string>\n// #include \"windows/mainwindow/FrmMain.h\"\n#include ${include}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SCRATCH} -DFILE=${SCRATCH}/${planted} -DQT_HEADERS=${QT_HEADERS}
            -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(REMOVE "${SCRATCH}/${planted}")
  if(expected STREQUAL "fail" AND (result EQUAL 0 OR NOT output MATCHES "${planted}:3: error"))
    message(NOTICE "${planted} including ${include} passed the check, or was reported without its line:\n${output}")
    math(EXPR wrong "${wrong} + 1")
  elseif(expected STREQUAL "pass" AND NOT result EQUAL 0)
    message(NOTICE "${planted} including ${include} failed the check:\n${output}")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} planted includes judged wrongly (see above).")
endif()
