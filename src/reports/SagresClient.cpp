#include "reports/SagresClient.h"

#include "platform/services/Errors.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace {

constexpr int kMaxRedirects = 5;

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 0);
}

QString shownHost(const QUrl& url)
{
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

bool underBase(const QUrl& url, const QUrl& base)
{
    if (originOf(url) != originOf(base))
        return false;
    QString basePath = base.path();
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    return url.path().startsWith(basePath + QLatin1Char('/'));
}

QString httpError(int status, const QByteArray& body)
{
    const QString detail = sagresServiceMessage(body);
    QString text;
    if (status == 401 || status == 403)
        text = QStringLiteral("O serviço do Tribunal recusou a chave de acesso (HTTP %1).").arg(status);
    else if (status == 404)
        text = QStringLiteral("O serviço do Tribunal não encontrou o endereço consultado (HTTP 404). "
                              "Confira o endereço do serviço (BaseUrl) nas configurações.");
    else if (status >= 400 && status < 500)
        text = QStringLiteral("O serviço do Tribunal recusou a consulta (HTTP %1).").arg(status);
    else if (status >= 500)
        text = QStringLiteral("O serviço do Tribunal está com problemas e não atendeu a consulta (HTTP %1).")
                   .arg(status);
    else
        text = QStringLiteral("O serviço do Tribunal deu uma resposta inesperada (HTTP %1).").arg(status);
    if (!detail.isEmpty())
        text += QStringLiteral(" Mensagem do serviço: %1").arg(detail);
    return text;
}

// The reason of a failed request in Portuguese, from the kind of failure
// alone: the network library's own texts are English and never shown.
QString networkError(QNetworkReply::NetworkError error, const QUrl& url)
{
    const QString host = shownHost(url);
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("O serviço do Tribunal (%1) recusou a conexão.").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("O endereço do serviço do Tribunal (%1) não foi encontrado. "
                              "Verifique a conexão com a internet.")
            .arg(host);
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("A conexão com o serviço do Tribunal foi encerrada antes do fim da resposta; "
                              "a consulta não foi carregada.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("O serviço do Tribunal (%1) não respondeu a tempo. Tente novamente mais tarde.")
            .arg(host);
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("A consulta ao serviço do Tribunal foi interrompida antes da resposta.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Não foi possível estabelecer uma conexão segura com o serviço do Tribunal (%1): "
                              "a negociação da criptografia falhou.")
            .arg(host);
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("Sem conexão com a rede. Verifique a conexão com a internet.");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("O serviço do Tribunal redirecionou a consulta vezes demais.");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("O serviço do Tribunal redirecionou a consulta para um endereço sem conexão segura; "
                              "a consulta foi interrompida.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("O servidor intermediário (proxy) da rede não deixou a consulta chegar ao serviço do "
                              "Tribunal. Verifique as configurações de proxy da rede.");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::UnknownContentError:
        return QStringLiteral("A resposta do serviço do Tribunal (%1) veio corrompida (não pôde ser lida ou "
                              "descompactada); a consulta não foi carregada. Tente novamente mais tarde.")
            .arg(host);
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("O endereço do serviço do Tribunal (%1) não usa um protocolo aceito. "
                              "Confira a chave BaseUrl da seção [Sagres] nas configurações.")
            .arg(host);
    default:
        return QStringLiteral("Falha na comunicação com o serviço do Tribunal (%1, erro %2 da rede).")
            .arg(host)
            .arg(static_cast<int>(error));
    }
}

QString certificateProblem(const QSslError& e)
{
    switch (e.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return QStringLiteral("certificado autoassinado");
    case QSslError::CertificateExpired:
        return QStringLiteral("certificado vencido");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("certificado ainda não válido");
    case QSslError::HostNameMismatch:
        return QStringLiteral("certificado emitido para outro endereço");
    case QSslError::CertificateRevoked:
        return QStringLiteral("certificado revogado");
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("emissor do certificado não reconhecido");
    default:
        // The library's own text is English: the kind's number instead.
        return QStringLiteral("certificado não aceito (erro %1)").arg(static_cast<int>(e.error()));
    }
}

} // namespace

QString sagresServiceMessage(const QByteArray& body)
{
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return {};
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed.left(64 * 1024), &err);
    QString text;
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        const QJsonObject o = doc.object();
        static const char* const keys[] = {"mensagem", "message", "erro", "error", "detalhe", "detail",
                                           "descricao", "title"};
        for (const char* key : keys) {
            for (auto it = o.begin(); it != o.end() && text.isEmpty(); ++it) {
                if (it.key().compare(QLatin1String(key), Qt::CaseInsensitive) != 0)
                    continue;
                if (it->isString())
                    text = it->toString();
                else if (it->isArray()) {
                    QStringList parts;
                    for (const QJsonValue& v : it->toArray())
                        if (v.isString())
                            parts << v.toString();
                    text = parts.join(QStringLiteral("; "));
                }
            }
            if (!text.isEmpty())
                break;
        }
    } else if (err.error != QJsonParseError::NoError && !trimmed.startsWith('<') && trimmed.size() <= 300) {
        // A short plain-text answer; a page of HTML says nothing useful.
        text = QString::fromUtf8(trimmed);
    }
    text = text.simplified();
    if (text.size() > 300)
        text = text.left(297) + QStringLiteral("...");
    return text;
}

SagresClient::SagresClient(SagresServiceSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
    // Redirects are followed here, so that the token never leaves the base
    // address; no cookies are kept between listings.
    m_nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

SagresClient::~SagresClient()
{
    if (m_reply)
        m_reply->abort();
}

void SagresClient::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

QByteArray SagresClient::get(const QString& resource, const QList<std::pair<QString, QString>>& query)
{
    const QUrl base = m_settings.checkedBase();
    const QUrl url = m_settings.resourceUrl(resource, query);
    m_cancelled = false;
    return fetch(url, base);
}

QByteArray SagresClient::fetch(QUrl url, const QUrl& base)
{
    for (int hop = 0;; ++hop) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setRawHeader("Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,");
        request.setRawHeader("Accept-Charset", "UTF-8, *;q=0.8");
        if (underBase(url, base) && !m_settings.authToken.isEmpty())
            request.setRawHeader("AuthToken", m_settings.authToken.toLatin1());
        if (url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0) {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
            if (!m_settings.extraCaCertificates.isEmpty())
                ssl.addCaCertificates(m_settings.extraCaCertificates);
            request.setSslConfiguration(ssl);
        }
        m_lastUrl = url;

        QByteArray body;
        bool timedOut = false;
        bool tooLarge = false;
        QStringList sslErrors;
        QEventLoop loop;
        QTimer idle;
        idle.setSingleShot(true);
        idle.setInterval(m_settings.timeoutMs);

        QNetworkReply* reply = m_nam.get(request);
        m_reply = reply;
        auto refuseIfTooLarge = [&](qint64 size) {
            if (size > m_settings.maxAnswerBytes && !tooLarge) {
                tooLarge = true;
                // Not from inside the reply's own signal: the network layer
                // may still be reporting the same read.
                QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
            }
        };
        connect(&idle, &QTimer::timeout, reply, [&] {
            timedOut = true;
            reply->abort();
        });
        connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
            idle.start();
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                refuseIfTooLarge(length.toLongLong());
        });
        connect(reply, &QNetworkReply::readyRead, reply, [&] {
            idle.start();
            if (tooLarge)
                return;
            body += reply->readAll();
            refuseIfTooLarge(body.size());
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
            idle.start();
            if (m_progress && !tooLarge)
                m_progress(received, total);
        });
        connect(reply, &QNetworkReply::sslErrors, reply, [&](const QList<QSslError>& errors) {
            for (const QSslError& e : errors)
                if (!sslErrors.contains(certificateProblem(e)))
                    sslErrors << certificateProblem(e);
        });
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        idle.start();
        if (!reply->isFinished())
            loop.exec();
        idle.stop();
        // The loop also ends when the program is closing: the search is
        // given up without a word.
        if (!reply->isFinished()) {
            m_cancelled = true;
            QObject::disconnect(reply, nullptr, nullptr, nullptr);
            reply->abort();
        }
        if (!tooLarge && reply->isOpen())
            body += reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        m_reply = nullptr;
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        idle.disconnect();
        reply->deleteLater();

        if (m_cancelled)
            throw Abort();
        if (tooLarge)
            throw AppError(QStringLiteral("A resposta do serviço do Tribunal passou de %1 MB e não foi carregada. "
                                          "Consulte um período menor.")
                               .arg(megabytes(m_settings.maxAnswerBytes)));
        if (timedOut) {
            const int seconds = (m_settings.timeoutMs + 999) / 1000;
            throw AppError(QStringLiteral("O serviço do Tribunal não respondeu em %1 %2. "
                                          "Tente novamente mais tarde.")
                               .arg(seconds)
                               .arg(seconds == 1 ? QStringLiteral("segundo") : QStringLiteral("segundos")));
        }
        if (!sslErrors.isEmpty())
            throw AppError(QStringLiteral("O certificado do serviço do Tribunal (%1) não é válido; "
                                          "a consulta não foi enviada: %2")
                               .arg(shownHost(url), sslErrors.join(QStringLiteral("; "))));

        if (status >= 300 && status < 400 && status != 304) {
            if (!location.isValid() || location.isEmpty())
                throw AppError(QStringLiteral("O serviço do Tribunal redirecionou a consulta sem dizer para onde "
                                              "(HTTP %1).")
                                   .arg(status));
            if (hop + 1 > kMaxRedirects)
                throw AppError(QStringLiteral("O serviço do Tribunal redirecionou a consulta vezes demais."));
            const QUrl next = url.resolved(location);
            const QString scheme = next.scheme().toLower();
            const bool secure = scheme == QStringLiteral("https");
            const bool local = scheme == QStringLiteral("http") && isLoopbackHost(next.host())
                               && url.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0;
            if (!secure && !local)
                throw AppError(QStringLiteral("O serviço do Tribunal redirecionou a consulta para um endereço "
                                              "sem conexão segura (%1); a consulta foi interrompida.")
                                   .arg(next.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
            url = next;
            continue;
        }
        if (status == 0 || (error != QNetworkReply::NoError && status >= 200 && status < 300))
            throw AppError(networkError(error, url));
        if (status < 200 || status >= 300)
            throw AppError(httpError(status, body));
        return body;
    }
}
