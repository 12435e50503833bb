// The handler on real engine errors of the fixture database, the presenter
// with a real host connection, and the installation of the handler.

#include "fixtures/ExerciseFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/services/ErrorSink.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/ErrorCatalogue.h"

#include <gtest/gtest.h>

namespace {

ExerciseFixture& fixture()
{
    static ExerciseFixture f;
    return f;
}

DbError engineErrorOf(const QString& sql)
{
    try {
        fixture().host().execute(sql);
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no engine error for " << sql.toStdString();
    return DbError(QString(), {}, 0, QString());
}

struct ProviderReset {
    ~ProviderReset() { setHostConnectionProvider(nullptr); }
};

} // namespace

TEST(EngineErrors, StructureAndKeyFailuresOfTheEngineGetTheirMessages)
{
    const struct {
        const char* sql;
        const char* title;
        const char* startsWith;
    } cases[] = {
        {"SELECT * FROM TABELA_QUE_NAO_EXISTE", "ERRO DE ESTRUTURA",
         "A Tabela \"TABELA_QUE_NAO_EXISTE\" não foi encontrada no banco de dados !! "},
        {"SELECT CAMPO_QUE_NAO_EXISTE FROM CADCLI", "ERRO DE ESTRUTURA",
         "O Campo \"CAMPO_QUE_NAO_EXISTE\" não foi encontrado na tabela !! "},
        {"INSERT INTO TABEMPRESA (EMPRESA, NOME) SELECT 1, 'X' FROM RDB$DATABASE UNION ALL "
         "SELECT 1, 'Y' FROM RDB$DATABASE",
         "Atenção", "Chave Primária já existente. Regitro não pode ser duplicado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const DbError e = engineErrorOf(QString::fromUtf8(c.sql));
        const ErrorReport r = ErrorCatalogue::classify(std::make_exception_ptr(e), SupportContact());
        ASSERT_EQ(r.notices.size(), 1u) << e.message().toStdString();
        EXPECT_EQ(r.notices[0].title, QString::fromUtf8(c.title));
        EXPECT_TRUE(r.notices[0].text.startsWith(QString::fromUtf8(c.startsWith))) << r.notices[0].text.toStdString();
        EXPECT_EQ(r.followUp, ErrorFollowUp::None);
    }
}

TEST(ErrorPresenter, LostConnectionShowsServerAndPathOnlyAndReopensTheHostConnection)
{
    ScopedScriptedMessages shown;
    ProviderReset reset;
    Connection& host = fixture().host();
    host.ensureOpen();
    const int before = host.generation();
    setHostConnectionProvider([&host] { return &host; });

    presentErrorReport(ErrorCatalogue::classify(
        std::make_exception_ptr(AppError(QStringLiteral("Unable to complete network request to host"))),
        SupportContact()));

    ASSERT_EQ(shown->shown().size(), 2u);
    EXPECT_EQ(shown->shown()[0].text,
              QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host"));
    const QString where = shown->shown()[1].text;
    EXPECT_EQ(where, QStringLiteral("Database=") + fixture().hostDatabasePath());
    EXPECT_FALSE(where.contains(host.params().user, Qt::CaseInsensitive));
    EXPECT_FALSE(where.contains(host.params().password));
    EXPECT_TRUE(host.isOpen());
    EXPECT_GT(host.generation(), before);
    EXPECT_EQ(host.scalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).asInt(), 1);
}

TEST(ErrorPresenter, EngineLostConnectionReopensWithoutShowingTheConnection)
{
    ScopedScriptedMessages shown;
    ProviderReset reset;
    Connection& host = fixture().host();
    host.ensureOpen();
    const int before = host.generation();
    setHostConnectionProvider([&host] { return &host; });

    presentErrorReport(ErrorCatalogue::classify(
        std::make_exception_ptr(DbError(QStringLiteral("connection lost to database"),
                                        {DbCode::ConnectionLost}, -902, QStringLiteral("08003"))),
        SupportContact()));
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_GT(host.generation(), before);
}

TEST(ErrorPresenter, AFailedReopeningIsReportedOnceAndNotRetried)
{
    ScopedScriptedMessages shown;
    ProviderReset reset;
    Connection broken(ConnectionParams{fixture().root() + QStringLiteral("NAO_EXISTE.FDB"), QStringLiteral("SYSDBA"),
                                       QString(), QString()});
    setHostConnectionProvider([&broken] { return &broken; });
    presentErrorReport(ErrorCatalogue::classify(
        std::make_exception_ptr(AppError(QStringLiteral("Unable to complete network request"))), SupportContact()));
    // The lost-connection message, where the connection points, and the
    // failure of reopening it.
    ASSERT_EQ(shown->shown().size(), 3u);
    EXPECT_FALSE(broken.isOpen());
}

TEST(ErrorPresenter, ConnectionTargetNamesServerAndPathOnly)
{
    const struct {
        const char* database;
        const char* expected;
    } cases[] = {
        {"srv:/dados/ZOBE_8/BASE/ARQ2026/ZOBE2026.FDB", "Server=srv\rDatabase=/dados/ZOBE_8/BASE/ARQ2026/ZOBE2026.FDB"},
        {"srv/3051:D:\\ZOBE_8\\ZOBE2026.FDB", "Server=srv/3051\rDatabase=D:\\ZOBE_8\\ZOBE2026.FDB"},
        {"C:\\ZOBE_8\\DADOS\\ARQ2026\\ZOBE2026.FDB", "Database=C:\\ZOBE_8\\DADOS\\ARQ2026\\ZOBE2026.FDB"},
        {"/srv/zobe/ZOBE2026.FDB", "Database=/srv/zobe/ZOBE2026.FDB"},
    };
    for (const auto& c : cases) {
        const ConnectionParams p{QString::fromUtf8(c.database), QStringLiteral("QCOYITW4"), QStringLiteral("segredo"),
                                 QStringLiteral("RoleName")};
        EXPECT_EQ(describeConnectionTarget(p), QString::fromUtf8(c.expected));
    }
}

TEST(ErrorHandler, InstalledHandlerShowsTheCatalogueMessageOnceEvenWhenInstalledTwice)
{
    ScopedScriptedMessages shown;
    InstalaTratadorExcecao();
    InstalaTratadorExcecao();
    EXPECT_TRUE(tratadorExcecaoInstalado());
    handleApplicationException(std::make_exception_ptr(AppError(QStringLiteral("Key violation"))));
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->icon, MsgIcon::Warning);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"));

    handleApplicationException(std::make_exception_ptr(Abort()));
    handleApplicationException(std::make_exception_ptr(DbError(QString(), {}, 0, QString())));
    EXPECT_EQ(shown->shown().size(), 1u);
}

// The controls and the platform never name the handler: they report to the
// platform's error sink, which the installation fills with the handler.
TEST(ErrorHandler, InstallationFillsThePlatformsErrorSink)
{
    ScopedScriptedMessages shown;
    InstalaTratadorExcecao();
    EXPECT_TRUE(errorSinkInstalled());
    reportUnhandled(std::make_exception_ptr(AppError(QStringLiteral("Key violation"))));
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"));
}

TEST(ErrorHandler, EngineCodeTableAloneShowsNothingForAnUnlistedCode)
{
    ScopedScriptedMessages shown;
    TrataErroInterbase(DbError(QStringLiteral("x"), {DbCode::DsqlError, 335544999}, -104, QString()));
    EXPECT_TRUE(shown->shown().empty());
    TrataErroInterbase(DbError(QStringLiteral("x"), {DbCode::DsqlError, 335544531}, -104, QString()));
    ASSERT_EQ(shown->shown().size(), 1u);
    EXPECT_EQ(shown->last()->text, QStringLiteral("Voce não pode entrar com um Registro NULO."));
}
