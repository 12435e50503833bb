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

    // Where the sockets are kept: the user's runtime folder (XDG_RUNTIME_DIR)
    // when it is a folder of the user's own that no one else may enter, else
    // "zobetcepb-<uid>" in the temporary folder, made so and checked. When
    // that name cannot be had (someone else made it first), there is no
    // such folder, and no socket at all: one in a folder anyone may write
    // to could be taken first by anyone, and the one-copy rule with it.
    struct Folder {
        enum class Problem {
            None,
            OtherOwner,   // the name is a folder of another user's
            NotAFolder,   // the name is a link, a file or anything else
            OpenToOthers, // a folder of the user's that others may enter, and it cannot be closed to them
            CannotMake,   // the folder could not be made (`error`)
        };
        QString path;    // the folder; empty when there is none
        QString refused; // the name in the temporary folder that could not be had
        Problem problem = Problem::None;
        QString owner;   // OtherOwner: who holds it (user name, or id)
        int error = 0;   // CannotMake: the errno value
    };
    static Folder socketFolder();
    static QString privateFolder() { return socketFolder().path; }
    // The socket file of a name: a name holding "/" is a path of its own;
    // any other goes into privateFolder() (empty when there is none).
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
        Unguarded, // there is no folder of the user's own for the socket
                   // (socketFolder()): a running copy cannot be found, nor
                   // can this one be
    };
    // Asks a running copy to show itself.
    Running activateRunning(int timeoutMs = 3000);
    // What the copy that answered (Shown) works on, as it said; empty when
    // it did not say.
    const QString& runningExercise() const { return m_runningExercise; }
    const QString& runningHome() const { return m_runningHome; }

    // Starts listening; a socket left by a copy that died is removed first
    // (never one a live copy listens on: call activateRunning() first).
    // False when it cannot (among others, Unguarded).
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
