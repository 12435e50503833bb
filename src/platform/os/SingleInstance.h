#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One copy of the program per user. The first copy listens on a local
// socket under the main window's class name, kept in a folder only its user
// can reach; a second start connects, asks it to show itself restored and
// in front, learns what it works on, and ends. Either side talks only to a
// process of its own user: a socket another user set up under the name is
// never obeyed.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The name the first copy listens under: "FrmPrincipalPB2019" and the
    // user id, or ZOBETCEPB_INSTANCE_NAME when set (side-by-side copies, tests).
    static QString defaultName();

    // The folder the sockets are kept in: the user's runtime folder
    // (XDG_RUNTIME_DIR) when it is a folder of the user's own that no one
    // else may enter, else "zobetcepb-<uid>" in the temporary folder, made
    // and checked so. Empty when neither can be had (another user holds
    // that name): the sockets then go to the temporary folder itself, and
    // only the check of who answers protects them.
    static QString privateFolder();
    // The socket file of a name: a name holding "/" is a path of its own;
    // any other goes into privateFolder().
    static QString serverPath(const QString& name);

    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    const QString& name() const { return m_name; }
    QString serverPath() const { return serverPath(m_name); }

    // What this copy tells a later start about itself when it comes to the
    // front: the exercise and the program folder it works on.
    void setIdentity(const QString& exercise, const QString& home);

    enum class Running {
        None,    // no copy listens: this one may start
        Shown,   // a copy answered and comes to the front
        Busy,    // a copy holds the socket but did not answer in time (a long
                 // task): it comes to the front once it is done
        Foreign, // a process of another user answers under the name: it is
                 // not this user's copy and was not asked anything
    };
    // Asks a running copy to show itself.
    Running activateRunning(int timeoutMs = 3000);
    // What the copy that answered (Shown) works on, as it said; empty when
    // it did not say.
    const QString& runningExercise() const { return m_runningExercise; }
    const QString& runningHome() const { return m_runningHome; }

    // Starts listening; a socket left by a copy that died is removed first
    // (never one a live copy listens on: call activateRunning() first).
    bool listen();
    bool isListening() const;

signals:
    // A later start asked this copy to come to the front.
    void showRequested();

private:
    void onNewConnection();
    QString m_name;
    QString m_exercise;
    QString m_home;
    QString m_runningExercise;
    QString m_runningHome;
    QLocalServer* m_server = nullptr;
};
