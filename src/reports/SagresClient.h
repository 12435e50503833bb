#pragma once

#include "reports/SagresServiceSettings.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkReply;

// One GET on the court's capture service, waited for in a local event
// loop (the window stays painted; its wait window takes the clicks).
//
// - The address must be https (http only on the machine itself); the
//   certificate is always checked.
// - The access token goes only to the base address: redirects within it
//   keep it, a redirect to another host is followed without it, and a
//   redirect that would leave https is refused.
// - No data for TimeoutSeconds gives a time-out; an answer larger than
//   MaxAnswerMB is refused as soon as that is known.
// - Any answer that is not 2xx is an error carrying the service's own
//   message when it sent one.
// Failures throw AppError with a Portuguese reason; cancel() makes the
// wait end with Abort.
class SagresClient : public QObject {
    Q_OBJECT
public:
    explicit SagresClient(SagresServiceSettings settings, QObject* parent = nullptr);
    ~SagresClient() override;

    const SagresServiceSettings& settings() const { return m_settings; }

    // Bytes received and expected (-1 when the service does not say).
    using Progress = std::function<void(qint64 received, qint64 total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The body of a 2xx answer to GET <base>/api/v1/<resource>?<query>.
    QByteArray get(const QString& resource, const QList<std::pair<QString, QString>>& query);
    // Ends a get() in progress (from a click while it waits).
    void cancel();
    bool running() const { return m_reply != nullptr; }

    // The address of the last request sent (after redirects).
    QUrl lastUrl() const { return m_lastUrl; }

private:
    QByteArray fetch(QUrl url, const QUrl& base);
    QNetworkAccessManager m_nam;
    SagresServiceSettings m_settings;
    Progress m_progress;
    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;
    QUrl m_lastUrl;
};

// The service's own explanation in an error answer ("mensagem", "message",
// "erro"... of a JSON object, or a short plain text), or empty.
QString sagresServiceMessage(const QByteArray& body);
