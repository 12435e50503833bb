#include "reports/SagresServiceSettings.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"
#include "platform/text/Cited.h"

#include <QHostAddress>
#include <cstdlib>

namespace {
const QString kSection = QStringLiteral("Sagres");
}

QString SagresServiceSettings::defaultBaseUrl()
{
    return QStringLiteral("https://sagrescaptura.tce.pb.gov.br");
}

QString SagresServiceSettings::defaultAuthToken()
{
    // The token the suite has always shipped with; the court issues each
    // supplier its own, which goes in the settings file.
    return QStringLiteral("C07A5D21-6B1F-4F9C-8E2D-3A6C90F1B7D5");
}

SagresServiceSettings SagresServiceSettings::load()
{
    SagresServiceSettings s;
    IniFile ini(DatabaseSettings::settingsFilePath());
    s.baseUrl = ini.readString(kSection, QStringLiteral("BaseUrl"), defaultBaseUrl()).trimmed();
    s.authToken = ini.readString(kSection, QStringLiteral("AuthToken"), defaultAuthToken()).trimmed();
    // Numbers are read wide and held to their range; a value out of it is
    // refused with a message when a listing is asked for (never wrapped
    // around into a negative or tiny time-out).
    auto bounded = [&](const QString& key, qint64 low, qint64 high, qint64 def, const QString& unit) {
        const QString text = ini.readString(kSection, key).trimmed();
        if (text.isEmpty())
            return def;
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (ok && v >= low && v <= high)
            return v;
        // Every key refused is named, so that one correction of the file
        // is enough.
        if (!s.refused.isEmpty())
            s.refused += u'\r';
        s.refused += QStringLiteral("O valor \"%1\" da chave %2 da seção [Sagres] nas configurações não é aceito: "
                                    "informe um número de %3 a %4 %5.")
                         .arg(cited(text, 30), key)
                         .arg(low)
                         .arg(high)
                         .arg(unit);
        return def;
    };
    s.timeoutMs = static_cast<int>(
        bounded(QStringLiteral("TimeoutSeconds"), 1, kMaxTimeoutSeconds, 60, QStringLiteral("segundos")) * 1000);
    s.maxAnswerBytes =
        bounded(QStringLiteral("MaxAnswerMB"), 1, kMaxAnswerMB, 32, QStringLiteral("megabytes")) * 1024 * 1024;
    if (const char* url = std::getenv("ZOBE_SAGRES_URL"); url && *url)
        s.baseUrl = QString::fromLocal8Bit(url).trimmed();
    return s;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString originOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == QStringLiteral("https") ? 443 : 80);
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

QUrl SagresServiceSettings::checkedBase() const
{
    const QUrl url(baseUrl, QUrl::StrictMode);
    const QString shown = cited(url.isValid() ? url.toDisplayString(QUrl::RemoveUserInfo) : baseUrl);
    const QString scheme = url.scheme().toLower();
    QString problem;
    if (baseUrl.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")))
        problem = QStringLiteral("O endereço do serviço do Tribunal (%1) não é válido. "
                                 "Confira a chave BaseUrl da seção [Sagres] nas configurações.")
                      .arg(shown);
    else if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        problem = QStringLiteral("O endereço do serviço do Tribunal (%1) não pode ter usuário, "
                                 "senha, parâmetros ou fragmento.")
                      .arg(shown);
    else if (scheme == QStringLiteral("http") && !isLoopbackHost(url.host()))
        problem = QStringLiteral("O endereço do serviço do Tribunal (%1) precisa usar https://; "
                                 "http:// só é aceito para um endereço desta máquina (127.0.0.1).")
                      .arg(shown);
    // The numbers refused and the address, all in one message.
    if (!refused.isEmpty())
        throw AppError(problem.isEmpty() ? refused : refused + u'\r' + problem);
    if (!problem.isEmpty())
        throw AppError(problem);
    return url;
}

QUrl SagresServiceSettings::resourceUrl(const QString& resource,
                                        const QList<std::pair<QString, QString>>& query) const
{
    QUrl url = checkedBase();
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/api/v1/") + resource);
    QByteArray encoded;
    for (const auto& [key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}
