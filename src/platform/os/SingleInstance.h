#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One copy of the program per user. The first copy listens on a local
// socket under the main window's class name; a second start connects, asks
// it to show itself restored and in front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The name the first copy listens under: "FrmPrincipalPB2019" and the
    // user id, or ZOBETCEPB_INSTANCE_NAME when set (side-by-side copies, tests).
    static QString defaultName();

    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    const QString& name() const { return m_name; }

    enum class Running {
        None,  // no copy listens: this one may start
        Shown, // a copy answered and comes to the front
        Busy,  // a copy holds the socket but did not answer in time (a long
               // task): it comes to the front once it is done
    };
    // Asks a running copy to show itself.
    Running activateRunning(int timeoutMs = 3000) const;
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
    QLocalServer* m_server = nullptr;
};
