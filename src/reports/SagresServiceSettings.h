#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// How the program reaches the court's capture service. Every value has a
// default and can be changed in the program's own settings file:
//
//   [Sagres]
//   BaseUrl=https://sagrescaptura.tce.pb.gov.br   may carry a path ("/api"):
//                                                  resources are <BaseUrl>/api/v1/...
//   AuthToken=...          the access token the court issued to the supplier
//   TimeoutSeconds=60      seconds without any answer before a listing gives up
//                          (1 to 86400)
//   MaxAnswerMB=32         largest answer a listing accepts (1 to 4096)
//
// ZOBE_SAGRES_URL, when set, replaces BaseUrl (a local sample server for a
// demonstration). The token is sent only to the base address, never logged
// and never shown.
struct SagresServiceSettings {
    QString baseUrl;
    QString authToken;
    int timeoutMs = 60000;
    qint64 maxAnswerBytes = 32LL * 1024 * 1024;
    static constexpr qint64 kMaxTimeoutSeconds = 86400;
    static constexpr qint64 kMaxAnswerMB = 4096;
    // Why values of the settings file were refused, one line each (empty:
    // none was); checkedBase() raises it, so no listing runs on a setting
    // not taken.
    QString refused;
    // Certificates trusted besides the system's (tests that run their own
    // https server); certificate checks are never switched off.
    QList<QSslCertificate> extraCaCertificates;

    static QString defaultBaseUrl();
    static QString defaultAuthToken();
    // The values of the settings file and the environment.
    static SagresServiceSettings load();

    // The settings refused (above), then the base address checked: https, or http on the machine itself
    // (127.0.0.0/8, ::1, localhost); no user name, query or fragment.
    // Throws AppError with the reason.
    QUrl checkedBase() const;
    // The address of a resource under "/api/v1/" of the base address, with
    // the query items percent-encoded. Throws as checkedBase().
    QUrl resourceUrl(const QString& resource, const QList<std::pair<QString, QString>>& query) const;
};

// True for an address on the machine itself.
bool isLoopbackHost(const QString& host);
// The scheme, host and port of an address, for comparing origins.
QString originOf(const QUrl& url);
