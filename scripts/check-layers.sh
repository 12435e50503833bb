#!/usr/bin/env bash
# The include rules the build cannot see by itself (run by CTest as "Layers"):
#  - the generation frame (src/generation outside files/ and gui/) never
#    includes a writer family: families are registered in src/app/Writers.cpp;
#  - the shell never includes a module's screens: they are registered in
#    src/app/gui/Screens.cpp;
#  - nothing outside a gui/ folder, src/controls and src/app includes a
#    window header (the core library is built without Qt Widgets, so such an
#    include fails its build too; this names the file at once).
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
exit $status
