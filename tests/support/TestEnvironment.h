#pragma once

#include <QByteArray>
#include <optional>

// What every test program sets before its application object exists: Qt on
// the offscreen platform unless another was asked for (an explicit xcb
// under Xvfb still wins), the engine's lock folder before any Firebird
// call, a private runtime folder, and a settings file that does not exist,
// so a developer's own settings never leak into a test.
void prepareTestEnvironment();

// The exit code of a test program: RUN_ALL_TESTS()'s result, or 77 when
// every case that ran was skipped (none passed, none failed), which ctest
// reports as skipped. One process runs a suite's cases: a case skipped
// beside others that ran is named in the output, and the run passes or
// fails by the others.
int testExitCode(int result);

// An environment variable set (or, given no value, unset) for the life of
// the object, then as it was.
class EnvSet {
public:
    EnvSet(const char* name, const std::optional<QByteArray>& value);
    ~EnvSet();
    EnvSet(const EnvSet&) = delete;
    EnvSet& operator=(const EnvSet&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had = false;
};
