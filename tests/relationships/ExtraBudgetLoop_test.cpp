// The loop the generator's warning sends the user round, on the demo
// exercise: an extra-budget allocation not related to the court's codes is
// counted by its file's writer, listed by the tab the warning names,
// related there, and the next run writes the file without the warning.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"
#include "generation/files/revenue/ExtraBudgetRelation.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_UM9.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using Aba = TDM_UM9::Aba;

ExerciseFixture& demo()
{
    static ExerciseFixture* fx = [] {
        auto* f = new ExerciseFixture(2026);
        ExerciseFixture::runScriptFolder(f->host(), QStringLiteral("seed/demo/host"));
        const QDir tables(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables"));
        for (const QString& t : tables.entryList(QDir::Files))
            QFile::copy(tables.filePath(t), f->tablesFolder() + t);
        return f;
    }();
    return *fx;
}

QStringList fichas(ClientDataSet& ds)
{
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.value(QStringLiteral("FICHA")).asString();
    return l;
}

// The allocations the writer's count would call not related, whatever the
// entity and the export mark.
QStringList naoRelacionadas(const QString& sql)
{
    QStringList l;
    Query q(demo().host(), sql);
    for (q.open(); !q.eof(); q.next())
        l << q.value(0).asString();
    return l;
}

struct Execucao {
    TStatusArquivo estado;
    QStringList mensagens;
};

// One run of a writer for a court unit and its entity in March.
Execucao gera(const char* writer, const char* unidade, int entidade)
{
    ScopedScriptedMessages msgs;
    registerAllWriters();
    auto dm = createGeneratorDataModule(2026, demo().host());
    dm->setCodeTablesFolder(demo().tablesFolder());
    QTemporaryDir out;
    gentest::RunSetup s;
    s.folder = out.path() + u'/';
    s.unit = QString::fromLatin1(unidade);
    s.entities = {entidade};
    gentest::prepareRun(*dm, gentest::month(s, 2026, 3));
    dm->resetErrorLog();
    const std::set<int> boxes{dm->layout().boxOfWriter(QString::fromLatin1(writer))};
    EXPECT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
    EXPECT_EQ(dm->statusList().count(), 1);
    return {dm->statusList().rows().empty() ? TStatusArquivo::stNaoGerado : dm->statusList().rows().front().state,
            msgs->texts()};
}

void relaciona(TDM_UM9& m, int ficha, const QString& codigo)
{
    ClientDataSet& ds = m.tabela();
    ASSERT_TRUE(ds.locate(QStringLiteral("FICHA"), {DbValue(ficha)})) << ficha;
    ds.edit();
    ds.setValue(QStringLiteral("COD_TCE"), DbValue(codigo));
    ds.post();
    EXPECT_EQ(m._Gravar(true), SaveOutcome::Saved);
}

} // namespace

// The chamber's allocation 9104 has no extra-budget register: its
// "ReceitaExtra.txt" is given up until the revenue tab, which lists it,
// relates it.
TEST(ExtraBudgetLoop, ChamberRevenueAllocationWithoutRegister)
{
    const Execucao antes = gera("GerarReceitaExtra", "201002", 2);
    EXPECT_EQ(antes.estado, TStatusArquivo::stNaoGerado);
    ASSERT_EQ(antes.mensagens.size(), 1);
    EXPECT_TRUE(antes.mensagens.front().startsWith(QStringLiteral("Existem Registros Sem Relacionamento de Receita Extra")));

    ScopedScriptedMessages msgs;
    QTemporaryDir pasta;
    TDM_UM9 m(demo().host(), QDir(pasta.path()).absolutePath() + u'/');
    m._Show(Aba::Receita);
    const QStringList naTela = fichas(m.QRRECDIS);
    const QStringList contadas = naoRelacionadas(
        QStringLiteral("SELECT B.FICHA FROM RECDIS B INNER JOIN RECTAB ON RECTAB.CODRE=B.CODRE WHERE ")
        + revenue::receitaExtraARelacionar(QStringLiteral("B")) + QStringLiteral(" AND B.COD_TCE IS NULL"));
    EXPECT_TRUE(contadas.contains(QStringLiteral("9104")));
    for (const QString& f : contadas)
        EXPECT_TRUE(naTela.contains(f)) << f.toStdString();
    // The chamber alone, after "Filtrar", lists it too.
    m._Aplicar(QStringLiteral("02 - CÂMARA"));
    EXPECT_TRUE(fichas(m.QRRECDIS).contains(QStringLiteral("9104")));

    relaciona(m, 9104, QStringLiteral("21881010"));
    const Execucao depois = gera("GerarReceitaExtra", "201002", 2);
    EXPECT_NE(depois.estado, TStatusArquivo::stNaoGerado);
    EXPECT_TRUE(depois.mensagens.isEmpty()) << depois.mensagens.join(u'|').toStdString();
}

// The city hall's 3211 allocation 8501 has no processed mark: the
// extra-expense count calls it not related, the expense tab lists it at
// opening and after "Filtrar", and once related the warning is gone.
TEST(ExtraBudgetLoop, ReturnedDepositWithoutProcessedMark)
{
    const Execucao antes = gera("GerarDespesaExtra", "201001", 1);
    ASSERT_EQ(antes.mensagens.size(), 1);
    EXPECT_TRUE(antes.mensagens.front().startsWith(QStringLiteral("Existem Registros Sem Relacionamento de Despesa Extra")));

    ScopedScriptedMessages msgs;
    QTemporaryDir pasta;
    TDM_UM9 m(demo().host(), QDir(pasta.path()).absolutePath() + u'/');
    m._Show(Aba::Despesa);
    const QStringList contadas = naoRelacionadas(
        QStringLiteral("SELECT B.FICHA FROM DESDIS B INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=B.CODLO WHERE ")
        + revenue::despesaExtraARelacionar(QStringLiteral("B")) + QStringLiteral(" AND B.COD_TCE IS NULL"));
    EXPECT_TRUE(contadas.contains(QStringLiteral("8501")));
    const QStringList naAbertura = fichas(m.QRDESDIS);
    for (const QString& f : contadas)
        EXPECT_TRUE(naAbertura.contains(f)) << f.toStdString();
    // 9501, related, is listed as well: both 3211 allocations without a
    // processed mark.
    EXPECT_TRUE(naAbertura.contains(QStringLiteral("9501")));
    ASSERT_TRUE(m.QRDESDIS.locate(QStringLiteral("FICHA"), {DbValue(8501)}));
    EXPECT_EQ(m.QRDESDIS.value(QStringLiteral("BALCO_TCE")).asString(), QStringLiteral("2XXXXXXXX"));

    m._Aplicar(QStringLiteral("01 - PREFEITURA"));
    const QStringList filtradas = fichas(m.QRDESDIS);
    EXPECT_TRUE(filtradas.contains(QStringLiteral("8501")));
    EXPECT_TRUE(filtradas.contains(QStringLiteral("9501")));

    // Every allocation of the city hall the count calls not related (the
    // carried-over ones, 8601 and 9640, and 9710 too) is on the tab:
    // related there, the warning is gone.
    QList<int> semCodigo;
    for (m.QRDESDIS.first(); !m.QRDESDIS.eof(); m.QRDESDIS.next())
        if (m.QRDESDIS.value(QStringLiteral("COD_TCE")).asString().trimmed().isEmpty())
            semCodigo << m.QRDESDIS.value(QStringLiteral("FICHA")).asInt();
    EXPECT_TRUE(semCodigo.contains(8501));
    for (int ficha : semCodigo)
        relaciona(m, ficha, QStringLiteral("21881012"));
    const Execucao depois = gera("GerarDespesaExtra", "201001", 1);
    EXPECT_EQ(depois.estado, TStatusArquivo::stGeradoComSucesso);
    EXPECT_TRUE(depois.mensagens.isEmpty()) << depois.mensagens.join(u'|').toStdString();
}
