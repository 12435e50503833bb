#!/usr/bin/env bash
# The include rules the build cannot see by itself (run by CTest as "Layers"):
#  - the generation frame (src/generation outside files/ and gui/) never
#    includes a writer family: families are registered in src/app/Writers.cpp;
#  - the shell never includes a module's screens: they are registered in
#    src/app/gui/Screens.cpp;
#  - nothing outside a gui/ folder, src/controls and src/app includes a
#    window header (the core library is built without Qt Widgets, so such an
#    include fails its build too; this names the file at once);
#  - no include runs up the layers, which read, from the bottom:
#      platform -> controls -> shell -> generation, pcasp, telemetry
#               -> relationships, reports -> app
#    A lower layer reaches a higher one only through a seam of its own that
#    the higher one fills: the error sink (platform/services/ErrorSink.h),
#    the form base's page-view hook (TForm::setPageViewHook, installed by
#    src/app/gui/ProgramSeams.cpp), the rules object's builders
#    (construtoresDoPlano, defined in src/app/PcaspBuilders.cpp).
# Prints each breach and fails when there is one.
set -u
cd "$(dirname "$0")/../src" || exit 2
status=0
if grep -nE '#include "generation/files/' generation/*.h generation/*.cpp generation/layouts/*; then
  echo "the generation frame includes a writer family (register it in src/app/Writers.cpp)"
  status=1
fi
if grep -rnE '#include "(generation|relationships|reports)/gui/' shell; then
  echo "the shell includes a module's screen (register it in src/app/gui/Screens.cpp)"
  status=1
fi
if grep -rnE --include='*.h' --include='*.cpp' --exclude-dir=gui --exclude-dir=controls --exclude-dir=app \
    '#include ("[a-z/]*gui/|"controls/|<QtWidgets|<QWidget>|<QApplication>|<QDialog>)' .; then
  echo "core code includes a window header"
  status=1
fi
upward=0
if grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' . | awk '
  BEGIN {
    rank["platform"] = 0; rank["controls"] = 1; rank["shell"] = 2
    rank["generation"] = 3; rank["pcasp"] = 3; rank["telemetry"] = 3
    rank["relationships"] = 4; rank["reports"] = 4; rank["app"] = 5
  }
  {
    file = $0; sub(/^\.\//, "", file); split(file, parts, "/"); from = parts[1]
    target = $0; sub(/^[^"]*"/, "", target); split(target, tparts, "/"); to = tparts[1]
    if ((from in rank) && (to in rank) && rank[to] > rank[from]) { print; found = 1 }
  }
  END { exit found ? 0 : 1 }'; then
  upward=1
fi
if [ $upward -ne 0 ]; then
  echo "an include runs up the layers (platform, controls, shell, generation/pcasp/telemetry, relationships/reports, app): give the lower layer a seam that the higher one fills"
  status=1
fi
exit $status
