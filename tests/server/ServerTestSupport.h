#pragma once

// The Firebird server the server tests run against. scripts/with-test-server.sh
// (which ./test.sh runs ctest through) starts one for the run and describes
// it in the environment:
//
//   ZOBE_TEST_FB_SERVER    the server's name in database paths ("localhost")
//   ZOBE_TEST_FB_USER, ZOBE_TEST_FB_PASSWORD   an account of that server
//   ZOBE_TEST_FB_DIR       a folder whose files the server can read and write
//
// Without them every server test is skipped with the reason.

#include "fixtures/ExerciseFixture.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace servertest {

struct TestServer {
    QString server;
    QString user;
    QString password;
    QString folder;
};

// The server from the environment; nullopt with the reason when it is not
// fully described.
std::optional<TestServer> testServer(QString* whyNot = nullptr);

// A test that needs the server: skipped without one. Before the test the
// program's database account (DatabaseSettings) becomes the server's, so
// the shared data module and the fixtures connect as the server expects.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    const TestServer& server() const { return *m_server; }
    // A connection of its own to a database path, through the server.
    std::unique_ptr<Connection> connect(const QString& path) const;

private:
    std::optional<TestServer> m_server;
};

// A test on an exercise of its own, the demo municipality when asked for,
// built in a folder the server reaches and then held by the server: ZOBE.INI
// names it and the fixture's connections go through it.
class ServerExerciseTest : public ServerTest {
protected:
    explicit ServerExerciseTest(bool demo = false) : m_demo(demo) {}
    void SetUp() override;
    ExerciseFixture& fx() { return *m_fx; }

private:
    bool m_demo;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ExerciseFixture> m_fx;
};

// The server's own identifier of a connection's attachment.
qint64 attachmentId(Connection& c);

} // namespace servertest
