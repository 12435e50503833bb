// The capture-service listings against a local server: what each listing
// asks, how answers fill the tables, and every way a request can fail.

#include "support/LocalHttpServer.h"

#include "platform/services/MessageService.h"
#include "platform/text/Win1252.h"
#include "reports/SagresAnswerLoader.h"
#include "reports/SagresListingCatalogue.h"
#include "reports/TDM_SAGRES_Listagem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString kToken = QStringLiteral("TOKEN-DE-TESTE-7F3A");
using Resultado = TDM_SAGRES_Listagem::Resultado;

SagresServiceSettings settingsFor(const QString& base)
{
    SagresServiceSettings s;
    s.baseUrl = base;
    s.authToken = kToken;
    s.timeoutMs = 5000;
    return s;
}

class SagresService : public ::testing::Test {
protected:
    std::unique_ptr<TDM_SAGRES_Listagem> dataModule(int listing, SagresServiceSettings s)
    {
        return std::make_unique<TDM_SAGRES_Listagem>(*sagresListing(listing), std::move(s));
    }
    std::unique_ptr<TDM_SAGRES_Listagem> dataModule(int listing)
    {
        return dataModule(listing, settingsFor(server.baseUrl()));
    }
    void answer(int status, const QByteArray& body)
    {
        server.onRequest([status, body](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
            r.json(status, body);
        });
    }
    static Resultado search(TDM_SAGRES_Listagem& dm)
    {
        return dm._Procurar(QStringLiteral("201001"), QStringLiteral("2019-01-01"), QStringLiteral("2019-01-31"),
                            QStringLiteral("mensal"));
    }

    LocalHttpServer server;
    ScopedScriptedMessages messages;
};

// ---------------------------------------------------------------- requests

TEST_F(SagresService, EachListingAsksItsResourceWithTheTokenAndTheQuery)
{
    ASSERT_TRUE(server.listening());
    answer(200, "[]");
    struct Case {
        int listing;
        const char* resource;
    };
    const Case cases[] = {
        {0, "liquidacoes"},          {1, "restos-cancelamentos"},        {2, "pagamentos"},
        {3, "envios"},               {4, "restos-liquidacoes"},          {5, "estornos-liquidacoes"},
        {6, "restos-estornos-pagamentos"}, {7, "estornos"},              {8, "restos-retencoes"},
        {9, "empenhos"},             {10, "restos-pagamentos"},          {11, "restos-estornos-retencoes"},
        {12, "retencoes"},           {13, "estornos-retencoes"},         {14, "estornos-pagamentos"},
        {15, "restos-inscritos"},    {16, "restos-estornos-liquidacoes"},
    };
    ASSERT_EQ(sagresListings().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        auto dm = dataModule(c.listing);
        ASSERT_EQ(search(*dm), Resultado::Carregado);
        const LocalHttpServer::Request r = server.requests().last();
        QByteArray expected = "/api/v1/" + QByteArray(c.resource)
                              + "?codUnidadeGestora=201001&dataMinima=2019-01-01&dataMaxima=2019-01-31";
        if (c.listing == 3)
            expected += "&tipoEnvio=mensal";
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.target, expected);
        EXPECT_EQ(r.header("AuthToken"), kToken.toLatin1());
        EXPECT_EQ(r.header("Accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
        EXPECT_TRUE(dm->CDS.isActive());
        EXPECT_FALSE(dm->temLinhas());
    }
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(SagresService, NoListingIsAskedWithoutTheCourtUnit)
{
    answer(200, "[]");
    for (const SagresListing& l : sagresListings()) {
        auto dm = dataModule(l.index);
        EXPECT_EQ(dm->_Procurar(QStringLiteral(" "), QStringLiteral("2019-01-01"), QStringLiteral("2019-01-31")),
                  Resultado::Falhou);
    }
    EXPECT_EQ(messages->shown().size(), sagresListings().size());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SagresService, BaseAddressMayCarryAPathAndQueryValuesAreEncoded)
{
    answer(200, "[]");
    auto dm = dataModule(9, settingsFor(server.baseUrl() + QStringLiteral("/api/")));
    ASSERT_EQ(dm->_Procurar(QStringLiteral("20 1&x=1"), QStringLiteral("2019-01-01"), QStringLiteral("2019+01")),
              Resultado::Carregado);
    EXPECT_EQ(server.requests().last().target,
              "/api/api/v1/empenhos?codUnidadeGestora=20%201%26x%3D1&dataMinima=2019-01-01&dataMaxima=2019%2B01");
}

TEST_F(SagresService, TheDefaultsAreTheOriginalServiceAndTokenAndTheSettingsFileChangesThem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zobetcepb.ini"));
    const QByteArray previous = qgetenv("ZOBE_SETTINGS");
    qputenv("ZOBE_SETTINGS", file.toLocal8Bit());
    qunsetenv("ZOBE_SAGRES_URL");
    const SagresServiceSettings defaults = SagresServiceSettings::load();
    EXPECT_EQ(defaults.baseUrl, QStringLiteral("https://sagrescaptura.tce.pb.gov.br"));
    EXPECT_EQ(defaults.authToken, QStringLiteral("C07A5D21-6B1F-4F9C-8E2D-3A6C90F1B7D5"));
    EXPECT_EQ(defaults.timeoutMs, 60000);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Sagres]\nBaseUrl=https://outro.exemplo/api\nAuthToken=ABC\nTimeoutSeconds=5\nMaxAnswerMB=2\n");
    f.close();
    SagresServiceSettings s = SagresServiceSettings::load();
    EXPECT_EQ(s.baseUrl, QStringLiteral("https://outro.exemplo/api"));
    EXPECT_EQ(s.authToken, QStringLiteral("ABC"));
    EXPECT_EQ(s.timeoutMs, 5000);
    EXPECT_EQ(s.maxAnswerBytes, 2 * 1024 * 1024);

    qputenv("ZOBE_SAGRES_URL", "http://127.0.0.1:8029");
    EXPECT_EQ(SagresServiceSettings::load().baseUrl, QStringLiteral("http://127.0.0.1:8029"));
    qunsetenv("ZOBE_SAGRES_URL");
    qputenv("ZOBE_SETTINGS", previous);
}

TEST_F(SagresService, AnAddressThatIsNotHttpsOrLocalIsRefusedBeforeAnyRequest)
{
    struct Case {
        const char* base;
        const char* says;
    };
    const Case cases[] = {
        {"http://sagrescaptura.tce.pb.gov.br", "precisa usar https://"},
        {"http://10.0.0.1:8080", "precisa usar https://"},
        {"ftp://127.0.0.1", "não é válido"},
        {"https://usuario:senha@sagres.exemplo", "não pode ter usuário"},
        {"", "não é válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        messages->clear();
        auto dm = dataModule(9, settingsFor(QString::fromUtf8(c.base)));
        EXPECT_EQ(search(*dm), Resultado::Falhou);
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_TRUE(messages->last()->text.contains(QString::fromUtf8(c.says))) << messages->last()->text.toStdString();
        EXPECT_FALSE(messages->last()->text.contains(QStringLiteral("usuario:")));
        EXPECT_TRUE(dm->ultimoEndereco().isEmpty());
    }
    // The machine itself may be reached without TLS, by name or number.
    for (const char* local : {"http://127.0.0.1:1", "http://localhost:1", "http://[::1]:1"})
        EXPECT_NO_THROW(settingsFor(QString::fromUtf8(local)).checkedBase()) << local;
}

// ------------------------------------------------------------------ answers

TEST_F(SagresService, AFlatAnswerFillsTheTableMemberByMember)
{
    // The court answers numRestosInscrito; an answer with the older
    // spelling still fills the column. Numbers keep all 64 bits, money is exact.
    answer(200, R"([
        {"codUnidadeGestora": "201001", "anoEmissaoEmpenho": 2018, "codUnidadeOrcamentaria": "02.010",
         "numRestosInscrito": 9007199254740993, "numero": 1, "competencia": "01/2019",
         "valor": 1234.56, "motivo": "Prescrição", "membroNovo": "ignorado"},
        {"codunidadegestora": "201001", "numRestosInscritos": 13, "numero": "2", "valor": "0.10",
         "motivo": null},
        {"numero": 3, "valor": 99999999999.99}
    ])");
    auto dm = dataModule(1);
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    ClientDataSet& cds = dm->CDS;
    ASSERT_EQ(cds.recordCount(), 3);
    EXPECT_FALSE(cds.hasField(QStringLiteral("membroNovo")));
    cds.first();
    EXPECT_EQ(cds.value(QStringLiteral("codUnidadeGestora")).asString(), QStringLiteral("201001"));
    EXPECT_EQ(cds.value(QStringLiteral("anoEmissaoEmpenho")).asInt(), 2018);
    EXPECT_EQ(cds.value(QStringLiteral("numRestosInscritos")).asInt(), 9007199254740993LL);
    EXPECT_EQ(cds.value(QStringLiteral("valor")).asDecimal(), Decimal(123456, 2));
    EXPECT_EQ(cds.value(QStringLiteral("motivo")).asString(), QStringLiteral("Prescrição"));
    cds.next();
    EXPECT_EQ(cds.value(QStringLiteral("codUnidadeGestora")).asString(), QStringLiteral("201001"));
    EXPECT_EQ(cds.value(QStringLiteral("numRestosInscritos")).asInt(), 13);
    EXPECT_EQ(cds.value(QStringLiteral("numero")).asInt(), 2);
    EXPECT_EQ(cds.value(QStringLiteral("valor")).asDecimal(), Decimal(10, 2));
    EXPECT_TRUE(cds.value(QStringLiteral("motivo")).isNull());
    EXPECT_TRUE(cds.value(QStringLiteral("anoEmissaoEmpenho")).isNull());
    cds.next();
    EXPECT_EQ(cds.value(QStringLiteral("valor")).asDecimal(), Decimal(9999999999999LL, 2));
    EXPECT_TRUE(dm->temLinhas());
}

TEST_F(SagresService, ANestedAnswerTiesEachSubRecordToItsRow)
{
    // Commitments: the court's anoEmissao fills anoEmissaoEmpenho; the
    // appropriation comes as an object or as a list.
    answer(200, R"([
        {"codUnidadeGestora": "201001", "anoEmissao": 2019, "numero": 10, "valor": 500.5,
         "dotacao": {"codFuncao": "04", "codNaturezaDespesa": 3, "tipoFonteRecurso": 1500},
         "licitacao": {"numero": "0001/2019", "modalidade": 2}},
        [{"codUnidadeGestora": "201001", "anoEmissaoEmpenho": 2019, "numero": 11,
          "dotacao": [{"codFuncao": "10"}, {"codFuncao": "12"}], "licitacao": null}]
    ])");
    auto dm = dataModule(9);
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    ClientDataSet& cds = dm->CDS;
    ClientDataSet& dotac = dm->nested(0);
    ClientDataSet& licit = dm->nested(1);
    ASSERT_EQ(cds.recordCount(), 2);
    cds.first();
    EXPECT_EQ(cds.value(QStringLiteral("anoEmissaoEmpenho")).asInt(), 2019);
    ASSERT_EQ(dotac.recordCount(), 1);
    EXPECT_EQ(dotac.value(QStringLiteral("codFuncao")).asString(), QStringLiteral("04"));
    EXPECT_EQ(dotac.value(QStringLiteral("tipoFonteRecurso")).asInt(), 1500);
    ASSERT_EQ(licit.recordCount(), 1);
    EXPECT_EQ(licit.value(QStringLiteral("numero")).asString(), QStringLiteral("0001/2019"));

    cds.next();
    EXPECT_EQ(cds.value(QStringLiteral("numero")).asInt(), 11);
    ASSERT_EQ(dotac.recordCount(), 2);
    dotac.sortBy(QStringLiteral("codFuncao"), true);
    dotac.first();
    EXPECT_EQ(dotac.value(QStringLiteral("codFuncao")).asString(), QStringLiteral("12"));
    EXPECT_EQ(licit.recordCount(), 0);
    cds.first();
    EXPECT_EQ(dotac.recordCount(), 1);
}

TEST_F(SagresService, InvoicesSendingsAndCarriedOverCommitmentsLoadTheirSubRecords)
{
    {
        answer(200, R"([{"numero": 7, "competencia": "2019-01-15", "valor": 10,
                         "notaFiscal": [{"numero": "NF-1", "dataEmissao": "2019-01-10T00:00:00", "valor": 4},
                                        {"numero": "NF-2", "dataEmissao": "11/01/2019", "valor": 6}]}])");
        auto dm = dataModule(0);
        ASSERT_EQ(search(*dm), Resultado::Carregado);
        EXPECT_EQ(dm->CDS.value(QStringLiteral("competencia")).asDate(), QDate(2019, 1, 15));
        ASSERT_EQ(dm->nested(0).recordCount(), 2);
        dm->nested(0).last();
        EXPECT_EQ(dm->nested(0).value(QStringLiteral("dataEmissao")).asDate(), QDate(2019, 1, 11));
    }
    {
        // The sendings answer in the servers' own code page: the accents survive.
        const QByteArray body = Win1252::encode(QStringLiteral(
            R"([{"codUnidadeGestora": "201001", "tipoEnvio": "mensal", "situacao": "Concluído", "ano": 2019,
                 "mes": 1, "dia": 31, "arquivosEnviados": [{"nome": "Empenhos.txt", "semMovimentacao": false,
                 "somaDosValores": 1500.25, "numeroLinhas": 12}]}])"));
        answer(200, body);
        auto dm = dataModule(3);
        ASSERT_EQ(search(*dm), Resultado::Carregado);
        EXPECT_EQ(dm->CDS.value(QStringLiteral("situacao")).asString(), QStringLiteral("Concluído"));
        ASSERT_EQ(dm->nested(0).recordCount(), 1);
        EXPECT_EQ(dm->nested(0).value(QStringLiteral("semMovimentacao")).asString(), QStringLiteral("Não"));
        EXPECT_EQ(dm->nested(0).value(QStringLiteral("somaDosValores")).asDecimal(), Decimal(150025, 2));
    }
    {
        answer(200, R"([{"numero": 1, "valorInscrito": 100, "restosInscritodotacao": {"codFuncao": "04",
                         "descFuncao": "Administração"}}])");
        auto dm = dataModule(15);
        ASSERT_EQ(search(*dm), Resultado::Carregado);
        ASSERT_EQ(dm->nested(0).recordCount(), 1);
        EXPECT_EQ(dm->nested(0).value(QStringLiteral("descFuncao")).asString(), QStringLiteral("Administração"));
    }
}

TEST_F(SagresService, EachSearchReplacesTheRowsOfTheLastOne)
{
    answer(200, R"([{"numero": 1, "dotacao": {"codFuncao": "04"}}, {"numero": 2}])");
    auto dm = dataModule(9);
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    EXPECT_EQ(dm->CDS.recordCount(), 2);
    answer(200, R"([{"numero": 3}])");
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    ASSERT_EQ(dm->CDS.recordCount(), 1);
    EXPECT_EQ(dm->CDS.value(QStringLiteral("numero")).asInt(), 3);
    EXPECT_EQ(dm->nested(0).recordCount(), 0);
    answer(200, "[]");
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    EXPECT_FALSE(dm->temLinhas());
}

TEST_F(SagresService, ALongAnswerReportsItsProgress)
{
    // Three megabytes of blanks inside an empty list, sent without a length.
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.stream(3 * 1024 * 1024); });
    auto dm = dataModule(2);
    QStringList etapas;
    qint64 ultimo = 0;
    dm->setProgresso([&](const QString& etapa, qint64 feito, qint64) {
        etapas << etapa;
        ultimo = std::max(ultimo, feito);
    });
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    EXPECT_GT(etapas.size(), 2);
    EXPECT_EQ(etapas.first(), QStringLiteral("Consultando o serviço do Tribunal..."));
    EXPECT_TRUE(etapas.filter(QStringLiteral("Recebendo a resposta do Tribunal")).size() >= 1);
    EXPECT_GE(ultimo, 3 * 1024 * 1024);
}

TEST_F(SagresService, ALongLoadCanBeCancelledAndLeavesNothingHalfLoaded)
{
    QByteArray many = "[";
    for (int i = 0; i < 2000; ++i)
        many += (i ? "," : "") + QByteArray(R"({"numero": )") + QByteArray::number(i) + "}";
    many += "]";
    answer(200, many);
    auto dm = dataModule(7);
    int ticks = 0;
    dm->setProgresso([&](const QString& etapa, qint64, qint64) {
        if (etapa.startsWith(QStringLiteral("Carregando")) && ++ticks == 2)
            dm->cancelar();
    });
    EXPECT_EQ(search(*dm), Resultado::Cancelado);
    EXPECT_EQ(dm->CDS.recordCount(), 0);
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(SagresService, AWaitForASilentServiceCanBeCancelled)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.silence(); });
    auto dm = dataModule(7);
    QTimer::singleShot(50, dm.get(), [&] { dm->cancelar(); });
    EXPECT_EQ(search(*dm), Resultado::Cancelado);
    EXPECT_TRUE(messages->shown().empty());
    EXPECT_FALSE(dm->procurando());
}

// ------------------------------------------------------------------- errors

TEST_F(SagresService, EveryFailureIsAnErrorWithItsReasonAndEmptiesTheListing)
{
    using Reply = LocalHttpServer::Reply;
    struct Case {
        const char* name;
        std::function<void(Reply&)> respond;
        QStringList says;
    };
    const Case cases[] = {
        {"401", [](Reply& r) { r.json(401, R"({"mensagem": "Token inválido"})"); },
         {QStringLiteral("recusou a chave de acesso (HTTP 401)"), QStringLiteral("Token inválido")}},
        {"400", [](Reply& r) { r.json(400, R"({"message": "dataMinima inválida"})"); },
         {QStringLiteral("recusou a consulta (HTTP 400)"), QStringLiteral("dataMinima inválida")}},
        {"500", [](Reply& r) { r.json(500, R"({"erro": "Falha interna"})"); },
         {QStringLiteral("HTTP 500"), QStringLiteral("Falha interna")}},
        {"500 html", [](Reply& r) { r.send(500, "<html><body>Erro</body></html>", "text/html"); },
         {QStringLiteral("HTTP 500")}},
        {"404", [](Reply& r) { r.json(404, "{}"); }, {QStringLiteral("HTTP 404"), QStringLiteral("BaseUrl")}},
        {"truncated", [](Reply& r) { r.truncated(R"([{"numero": 1}, {"num)", 1000); },
         {QStringLiteral("encerrada antes do fim")}},
        {"malformed", [](Reply& r) { r.json(200, R"([{"numero": 1}, {"num)"); },
         {QStringLiteral("não é um JSON válido"), QStringLiteral("incompleta")}},
        {"empty body", [](Reply& r) { r.json(200, ""); }, {QStringLiteral("sem conteúdo")}},
        {"object", [](Reply& r) { r.json(200, R"({"numero": 1})"); }, {QStringLiteral("não é uma lista")}},
        {"scalar element", [](Reply& r) { r.json(200, R"([{"numero": 1}, 5])"); },
         {QStringLiteral("não é um registro")}},
        {"text in a number", [](Reply& r) { r.json(200, R"([{"numero": 1}, {"numero": "abc"}])"); },
         {QStringLiteral("registro 2"), QStringLiteral("campo numero"), QStringLiteral("número inteiro")}},
        {"fraction in a number", [](Reply& r) { r.json(200, R"([{"numero": 1.5}])"); },
         {QStringLiteral("campo numero")}},
        {"bad money", [](Reply& r) { r.json(200, R"([{"valor": "dez reais"}])"); },
         {QStringLiteral("campo valor")}},
        {"50 MB announced", [](Reply& r) { r.truncated("[", 50LL * 1024 * 1024); },
         {QStringLiteral("passou de 32 MB")}},
        {"50 MB streamed", [](Reply& r) { r.stream(50LL * 1024 * 1024); }, {QStringLiteral("passou de 32 MB")}},
        // The network library's reason is English ("Decompression failed"):
        // the message says it in Portuguese.
        {"bad gzip", [](Reply& r) { r.send(200, "isto não é gzip", "application/json", {{"Content-Encoding", "gzip"}}); },
         {QStringLiteral("veio corrompida"), QStringLiteral("descompactada")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(200, R"([{"numero": 99}])");
        auto dm = dataModule(7);
        ASSERT_EQ(search(*dm), Resultado::Carregado);
        ASSERT_TRUE(dm->temLinhas());
        messages->clear();
        server.onRequest([&c](const LocalHttpServer::Request&, Reply& r) { c.respond(r); });
        EXPECT_EQ(search(*dm), Resultado::Falhou);
        ASSERT_EQ(messages->shown().size(), 1u);
        const MessageRequest& m = *messages->last();
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_TRUE(m.text.startsWith(QStringLiteral(" O seguinte erro ocorreu: "))) << m.text.toStdString();
        for (const QString& s : c.says)
            EXPECT_TRUE(m.text.contains(s)) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains(kToken));
        EXPECT_FALSE(m.text.contains(QStringLiteral("<html")));
        EXPECT_FALSE(m.text.contains(QStringLiteral("failed"), Qt::CaseInsensitive)) << m.text.toStdString();
        EXPECT_TRUE(dm->CDS.isActive());
        EXPECT_EQ(dm->CDS.recordCount(), 0);
    }
}

TEST_F(SagresService, ASilentServiceTimesOutWithAClearMessage)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.silence(); });
    SagresServiceSettings s = settingsFor(server.baseUrl());
    s.timeoutMs = 200;
    auto dm = dataModule(2, s);
    EXPECT_EQ(search(*dm), Resultado::Falhou);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->last()->text,
              QStringLiteral(" O seguinte erro ocorreu: O serviço do Tribunal não respondeu em 1 segundo. "
                             "Tente novamente mais tarde."));
}

TEST_F(SagresService, AServiceThatRefusesTheConnectionIsNamed)
{
    quint16 closedPort = 0;
    {
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    auto dm = dataModule(2, settingsFor(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)));
    EXPECT_EQ(search(*dm), Resultado::Falhou);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->last()->text.contains(QStringLiteral("recusou a conexão")));
}

// ---------------------------------------------------------------- redirects

TEST_F(SagresService, ARedirectWithinTheServiceKeepsTheTokenAndOneToAnotherHostDropsIt)
{
    LocalHttpServer other(QHostAddress(QStringLiteral("127.0.0.2")));
    if (!other.listening())
        GTEST_SKIP() << "127.0.0.2 is not available";
    other.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.json(200, R"([{"numero": 5}])"); });
    const QByteArray elsewhere = other.baseUrl().toLatin1() + "/copia";
    server.onRequest([elsewhere](const LocalHttpServer::Request& req, LocalHttpServer::Reply& r) {
        if (req.target.startsWith("/api/v1/estornos?"))
            r.redirect(302, "/api/v1/estornos-novo");
        else
            r.redirect(307, elsewhere);
    });
    auto dm = dataModule(7);
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    EXPECT_EQ(dm->CDS.recordCount(), 1);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].target, "/api/v1/estornos-novo");
    EXPECT_EQ(server.requests()[1].header("AuthToken"), kToken.toLatin1());
    ASSERT_EQ(other.requests().size(), 1);
    EXPECT_EQ(other.requests()[0].target, "/copia");
    EXPECT_FALSE(other.requests()[0].hasHeader("AuthToken"));
}

TEST_F(SagresService, ARedirectLoopEndsWithAnError)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.redirect(302, "/api/v1/estornos");
    });
    auto dm = dataModule(7);
    EXPECT_EQ(search(*dm), Resultado::Falhou);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->last()->text.contains(QStringLiteral("vezes demais")));
}

// -------------------------------------------------------------------- https

TEST_F(SagresService, HttpsWorksWithATrustedCertificateAndNeverWithAnUntrustedOne)
{
    const auto& id = LocalHttpServer::testIdentity();
    if (!id.valid())
        GTEST_SKIP() << "openssl is not installed";
    LocalHttpServer secure(QHostAddress::LocalHost, id.certificate, id.key);
    ASSERT_TRUE(secure.listening());
    secure.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(200, R"([{"numero": 1}])");
    });

    SagresServiceSettings trusted = settingsFor(secure.baseUrl());
    trusted.extraCaCertificates = {id.certificate};
    auto dm = dataModule(7, trusted);
    ASSERT_EQ(search(*dm), Resultado::Carregado);
    EXPECT_EQ(dm->CDS.recordCount(), 1);
    ASSERT_EQ(secure.requests().size(), 1);
    EXPECT_EQ(secure.requests()[0].header("AuthToken"), kToken.toLatin1());

    // The same server, its certificate not trusted: nothing is sent.
    auto refused = dataModule(7, settingsFor(secure.baseUrl()));
    EXPECT_EQ(search(*refused), Resultado::Falhou);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->last()->text.contains(QStringLiteral("certificado autoassinado")))
        << messages->last()->text.toStdString();
    EXPECT_EQ(secure.requests().size(), 1);

    // Leaving https through a redirect is refused.
    secure.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.redirect(302, "http://127.0.0.1:1/api/v1/estornos");
    });
    messages->clear();
    EXPECT_EQ(search(*dm), Resultado::Falhou);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->last()->text.contains(QStringLiteral("sem conexão segura")));
}

// ------------------------------------------------------------------- layout

TEST_F(SagresService, TheLayoutFilterHidesEveryRowAndComesOffAgain)
{
    for (const SagresListing& l : sagresListings()) {
        SCOPED_TRACE(l.resource.toStdString());
        auto dm = dataModule(l.index);
        dm->CDS.createDataSet();
        std::vector<DbValue> row(dm->CDS.fieldCount());
        dm->CDS.appendRecord(row);
        dm->filtroDeLayout(true);
        EXPECT_EQ(dm->CDS.recordCount(), 0);
        dm->filtroDeLayout(false);
        EXPECT_EQ(dm->CDS.recordCount(), 1);
    }
}

} // namespace
