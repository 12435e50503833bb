#pragma once

// What every test program sets before its application object exists: Qt on
// the offscreen platform unless another was asked for (an explicit xcb
// under Xvfb still wins), the engine's lock folder before any Firebird
// call, a private runtime folder, and a settings file that does not exist,
// so a developer's own settings never leak into a test.
void prepareTestEnvironment();
