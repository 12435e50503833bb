// The financial journal and the accounting entries of the 2020 and 2021
// layouts, written from tests/fixtures/seed/journal for March: the numbering
// of the entries, the records byte for byte, and the numbering's failures.

#include "generation/files/FileWriterRun.h"
#include "platform/dataset/DesignMode.h"
#include "platform/db/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/services/Errors.h"
#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Records in the test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kDiario = QStringLiteral("GerarDiarioFinanceiro");
const QString kLancamento = QStringLiteral("GerarLancamentoContabil");

class JournalRun : public FileWriterRun {
public:
    explicit JournalRun(int year, const std::vector<int>& entities = {1})
        : FileWriterRun(year, QStringLiteral("seed/journal"), entities)
    {
        // The court's own plan rules, as the program builds them.
        dm().setPlanRules(std::make_shared<TPCASP>(QStringLiteral("PB"), QString::number(year),
                                                   std::make_shared<TPCASPDataZOBE>(&fx().host(), &fx().pcasp()), -1));
        exec(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 100"));
    }

    // Rows of one entry: `entry` gives their UG, IE, DATAE, EVENTO, CHAVE
    // and ESTORNO, each row its SEQUENCIA and the values of `columns`.
    void addEntry(const QString& entry, const QString& columns, const std::vector<std::pair<int, QString>>& rows)
    {
        for (const auto& [sequencia, values] : rows)
            exec(QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, %1) "
                                "VALUES (%2, %3, %4)")
                     .arg(columns)
                     .arg(sequencia)
                     .arg(entry, values));
    }

    // SEQUENCIA -> SEQ_SAGRES (null as -1) of every entry row.
    QMap<int, int> numbers()
    {
        QMap<int, int> m;
        Query q(fx().host(), QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE"));
        for (q.open(); !q.eof(); q.next())
            m[static_cast<int>(q.value("SEQUENCIA").asInt())] =
                q.value("SEQ_SAGRES").isNull() ? -1 : static_cast<int>(q.value("SEQ_SAGRES").asInt());
        return m;
    }
};

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// The lines of a file that hold a text.
QStringList linesWith(const QStringList& lines, const QString& text)
{
    return lines.filter(text);
}

QString number8(int n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

class JournalYears : public ::testing::TestWithParam<int> {};

TEST_P(JournalYears, NumbersTheEntriesAndWritesBothFilesByteForByte)
{
    const int year = GetParam();
    const QString y = QString::number(year);
    JournalRun run(year);

    const QStringList diario = run.run(kDiario);
    // The budget opening, the commitment (two rows, one number) and its
    // reversal; the closing row stays out before December and, like the
    // row without a ledger account, gets no number.
    const QStringList expectedDiario = {
        "201001" "00000101" "0203" + y + "1" "1" + pad("PREVISAO INICIAL DO ORCAMENTO", 150) + "000000",
        "201001" "00000102" "1003" + y + "1" "2" + pad("EMPENHO N  12  MATERIAL DE EXPEDIENTE", 150) + "000000",
        "201001" "00000103" "1003" + y + "2" "2"
            "ESTORNO PARCIAL DO EMPENHO 12 POR ERRO DE DIGITACAO NO VALOR, CONFORME PROCESSO ADMINISTRATIVO NUMERO "
            "4321 DE MARCO, COM DEVOLUCAO AO SALDO DA DOTACAO"
            "000000",
    };
    EXPECT_EQ(diario, expectedDiario);
    for (const QString& l : diario)
        EXPECT_EQ(l.size(), 180);
    EXPECT_TRUE(run.bytes(kDiario).endsWith("\r\n"));

    const QMap<int, int> n = run.numbers();
    EXPECT_EQ(n.value(3), 101);
    EXPECT_EQ(n.value(1), 102);
    EXPECT_EQ(n.value(2), 102);
    EXPECT_EQ(n.value(7), 103);
    EXPECT_EQ(n.value(4), -1);
    EXPECT_EQ(n.value(5), -1);
    EXPECT_EQ(n.value(6), -1) << "the chamber is not in this run";
    EXPECT_EQ(n.value(8), 777) << "April keeps its number";

    const QStringList lancamento = run.run(kLancamento);
    // The budget opening's key had no budget unit: the entity's takes its
    // place; its document has no unit either.
    const QStringList expectedLancamento = {
        "201001" "00000101" "622130100" "2" "0000000000500,00" + pad("020010000027", 30) + "02" "2" + y
            + "     " "0000027" "000000",
        "201001" "00000102" "218810100" "2" "0000000001234,50" + pad("F", 30) + "01" "1" + y
            + "02001" "0000012" "000000",
        "201001" "00000102" "821110000" "1" "0000000001234,50" + pad("Sem conta corrente", 30) + "00" "1" + y
            + "02001" "0000012" "000000",
        "201001" "00000103" "218810100" "1" "0000000000100,00" + pad("F", 30) + "01" "1" + y
            + "02001" "0000012" "000000",
    };
    EXPECT_EQ(sorted(lancamento), sorted(expectedLancamento));
    for (const QString& l : lancamento)
        EXPECT_EQ(l.size(), 95);
    EXPECT_TRUE(run.errors().empty());
    ASSERT_TRUE(run.statusRow(kLancamento));
    EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stGeradoComSucesso);
}

INSTANTIATE_TEST_SUITE_P(Layouts, JournalYears, ::testing::Values(2020, 2021));

TEST(JournalNumbering, TwoEntitiesOfOnePeriodThenOneAlone)
{
    JournalRun run(2021, {1, 2});
    run.run(kDiario);
    QMap<int, int> n = run.numbers();
    // The chamber's commitment agrees with the city hall's in all but the
    // entity, but is not next to it in the order: a number of its own.
    EXPECT_EQ(n.value(3), 101);
    EXPECT_EQ(n.value(1), 102);
    EXPECT_EQ(n.value(2), 102);
    EXPECT_EQ(n.value(7), 103);
    EXPECT_EQ(n.value(4), -1);
    EXPECT_EQ(n.value(6), 104);
    EXPECT_EQ(n.value(5), -1);

    // Numbering the chamber alone leaves the city hall's numbers.
    run.setCourtUnit(QStringLiteral("201001"), {2});
    const QStringList lines = run.run(kDiario);
    n = run.numbers();
    EXPECT_EQ(n.value(6), 105);
    EXPECT_EQ(n.value(1), 102);
    EXPECT_EQ(n.value(3), 101);
    EXPECT_EQ(n.value(8), 777);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("201002" "00000105"));
}

// Only the rows the journal writes are numbered: a row without journal
// indicator, and before December a closing row, get no number, so that the
// accounting entries hold the journal's entries and the numbers run without
// gaps, in any month.
TEST(JournalNumbering, OnlyTheRowsTheJournalWritesAreNumbered)
{
    for (int month : {3, 12}) {
        SCOPED_TRACE(month);
        JournalRun run(2021);
        run.addEntry(QStringLiteral("1, NULL, ZZ_JRN_DIA(%1, 11), 'SEM001', 'S1', 'N'").arg(month),
                     QStringLiteral("BALCO, CREDI, DEBIT, DISCRI"),
                     {{30, QStringLiteral("'218810100', 25.00, 0, 'Sem indicador'")}});
        run.addEntry(QStringLiteral("1, 10, ZZ_JRN_DIA(%1, 12), 'EMP002', 'E14', 'N'").arg(month),
                     QStringLiteral("BALCO, CREDI, DEBIT, DISCRI"),
                     {{31, QStringLiteral("'218810100', 40.00, 0, 'Empenho 14'")}});
        if (month == 12)
            run.exec(QStringLiteral("UPDATE CONDIA_TCE SET DATAE = ZZ_JRN_DIA(12, EXTRACT(DAY FROM DATAE)) "
                                    "WHERE SEQUENCIA < 8"));
        run.setMonth(month);
        QStringList journal;
        for (const QString& l : run.run(kDiario))
            journal << l.mid(6, 8);
        QStringList entries;
        for (const QString& l : run.run(kLancamento))
            if (!entries.contains(l.mid(6, 8)))
                entries << l.mid(6, 8);
        EXPECT_EQ(run.numbers().value(30), -1);
        journal.sort();
        entries.sort();
        EXPECT_EQ(entries, journal);
        for (int i = 0; i < journal.size(); ++i)
            EXPECT_EQ(journal[i], number8(101 + i));
    }
}

TEST(JournalNumbering, AFailedBatchKeepsTheOldNumbers)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = 50 + SEQUENCIA WHERE SEQUENCIA < 8"));
    run.exec(QStringLiteral("CREATE EXCEPTION ZZ_JRN_FALHA 'gravação recusada'"));
    run.exec(QStringLiteral("CREATE TRIGGER ZZ_JRN_RECUSA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                            "IF (NEW.SEQUENCIA = 7) THEN EXCEPTION ZZ_JRN_FALHA; END"));
    try {
        run.run(kDiario);
        FAIL() << "the numbering failure must reach the run";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("a numeração anterior foi mantida"))) << e.message().toStdString();
    }
    const QMap<int, int> n = run.numbers();
    for (int s = 1; s < 8; ++s)
        EXPECT_EQ(n.value(s), 50 + s) << s;
    EXPECT_FALSE(run.fileExists(kDiario));
}

// A sequence past what the number column holds stops the numbering before
// any row is changed for good.
TEST(JournalNumbering, ASequencePastTheColumnKeepsTheOldNumbers)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = 50 + SEQUENCIA WHERE SEQUENCIA < 8"));
    run.exec(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 2147483646"));
    try {
        run.run(kDiario);
        FAIL() << "the numbering must refuse a number the column cannot hold";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("GEN_CONPLA_SAGRES_ID"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("a numeração anterior foi mantida")));
    }
    const QMap<int, int> n = run.numbers();
    for (int s = 1; s < 8; ++s)
        EXPECT_EQ(n.value(s), 50 + s) << s;
}

TEST(JournalNumbering, ANumberOfMoreThanEightDigitsIsLogged)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 123456788"));
    const QStringList lines = run.run(kDiario);
    (void)lines;
    bool logged = false;
    for (const ErrorLogRow& e : run.errors())
        logged = logged || (e.id == QStringLiteral("SEQ. SAGRES: 123456789") && e.erro.contains("8 DÍGITOS"));
    EXPECT_TRUE(logged);
    ASSERT_TRUE(run.statusRow(kDiario));
    EXPECT_EQ(run.statusRow(kDiario)->state, TStatusArquivo::stDadosIncorretos);
}

TEST(JournalHistory, AnEntryWhoseRowsHaveNoTextIsToldAsNotInformed)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE CONDIA_TCE SET DISCRI = '   ' WHERE SEQUENCIA = 3"));
    const QStringList lines = run.run(kDiario);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "201001" "00000101" "02032021" "1" "1" + pad("HISTÓRICO NÃO INFORMADO", 150) + "000000");
}

// The history of an entry is the first text among its rows that says
// something: a blank first row does not hide the second's.
TEST(JournalHistory, TheFirstRowWithATextGivesTheHistory)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE CONDIA_TCE SET DISCRI = '  ' WHERE SEQUENCIA = 1"));
    run.exec(QStringLiteral("UPDATE CONDIA_TCE SET DISCRI = 'Texto da segunda linha' WHERE SEQUENCIA = 2"));
    const QStringList lines = run.run(kDiario);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "201001" "00000102" "10032021" "1" "2" + pad("TEXTO DA SEGUNDA LINHA", 150) + "000000");
}

// An account with a per-account detail whose key comes out empty (the
// court's type 1 without any surplus indicator): each record is kept out of
// the file, one error row per record (its entry, account and side) naming
// its amount as the file's other refusals do, a debit below zero (the
// refusal named none, and the records were written), the file refused at
// the end.
TEST(JournalEntries, AMissingDetailLogsOneRowPerEntryAndRefusesTheFile)
{
    for (int year : {2020, 2021}) {
        SCOPED_TRACE(year);
        JournalRun run(year);
        run.exec(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                                "VALUES ('218820000', '(1) OUTRAS CONSIGNAÇÕES', NULL) MATCHING (BALCO)"));
        run.exec(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                                "VALUES ('218830000', '(1) DEPÓSITOS', NULL) MATCHING (BALCO)"));
        run.addEntry(QStringLiteral("1, 10, ZZ_JRN_DIA(3, 12), 'CON001', 'C20', 'N'"),
                     QStringLiteral("BALCO, CREDI, DEBIT"),
                     {{20, QStringLiteral("'218820000', 1234.56, 0")}, {21, QStringLiteral("'218830000', 0, 1234.56")}});
        run.run(kDiario);
        const int entry = run.numbers().value(20);
        ASSERT_EQ(run.numbers().value(21), entry);

        run.run(kLancamento);
        std::vector<ErrorLogRow> missing;
        for (const ErrorLogRow& e : run.errors())
            if (e.erro.startsWith(QStringLiteral("DETALHAMENTO DA CONTA CONTABIL NÃO INFORMADO")))
                missing.push_back(e);
        ASSERT_EQ(missing.size(), 2u) << "one row per record";
        const struct {
            const char* conta;
            const char* erro;
        } want[] = {{"218820000 A CRÉDITO", "DETALHAMENTO DA CONTA CONTABIL NÃO INFORMADO; VALOR FORA DO ARQUIVO: R$ 1.234,56"},
                    {"218830000 A DÉBITO",
                     "DETALHAMENTO DA CONTA CONTABIL NÃO INFORMADO; VALOR FORA DO ARQUIVO: R$ -1.234,56"}};
        for (const auto& w : want) {
            const QString id = QStringLiteral("SEQ. SAGRES: %1 CONTA: %2").arg(entry).arg(QString::fromUtf8(w.conta));
            const auto e = std::find_if(missing.begin(), missing.end(), [&](const ErrorLogRow& r) { return r.id == id; });
            ASSERT_NE(e, missing.end()) << id.toStdString();
            EXPECT_EQ(e->seq, 1);
            EXPECT_EQ(e->tipo, QStringLiteral("LANÇAMENTO CONTABIL"));
            EXPECT_EQ(e->erro.toStdString(), w.erro);
            EXPECT_EQ(e->solucao, QStringLiteral(" VERIFIQUE O LANÇAMENTO CONTÁBIL"));
        }
        ASSERT_TRUE(run.statusRow(kLancamento));
        EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stDadosIncorretos);
        // The seed's records were written, the two refused ones kept out.
        EXPECT_EQ(run.statusRow(kLancamento)->linhas, QStringLiteral("4"));
        EXPECT_FALSE(run.fileExists(kLancamento));
    }
}

// An error row a case expects: the end of its id, its amount (nullptr: any)
// and words of its own text.
struct NamedRow {
    const char* id;
    const char* valor;
    const char* says = nullptr; // in the row's own words, which never name the amount kept out
};

// Rows added to the journal of 2021 and the error rows they must bring.
struct RowsCase {
    const char* name;
    std::vector<const char*> shape;
    std::vector<NamedRow> named; // empty: the file holds every row
};

// Each case on an exercise of its own: the journal numbers the entries, the
// accounting entries run, and every row the file cannot hold is named once
// with the amount its record would have had; the file is refused.
void checkRowsNamed(const std::vector<RowsCase>& cases)
{
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        JournalRun run(2021);
        for (const char* sql : c.shape)
            run.exec(QString::fromUtf8(sql));
        run.run(kDiario);
        run.run(kLancamento);
        ASSERT_TRUE(run.statusRow(kLancamento));
        QStringList logged;
        for (const ErrorLogRow& r : run.errors())
            logged << r.id + QStringLiteral(" | ") + r.erro;
        if (c.named.empty()) {
            EXPECT_TRUE(run.errors().empty()) << logged.join(u'\n').toStdString();
            EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stGeradoComSucesso);
            continue;
        }
        EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stDadosIncorretos);
        for (const NamedRow& n : c.named) {
            const ErrorLogRow* found = nullptr;
            for (const ErrorLogRow& r : run.errors()) {
                if (r.id.endsWith(QString::fromUtf8(n.id)))
                    found = &r;
            }
            ASSERT_NE(found, nullptr) << n.id << "\n" << logged.join(u'\n').toStdString();
            ASSERT_TRUE(found->valor.has_value()) << found->erro.toStdString();
            if (n.valor) {
                EXPECT_EQ(found->valor->rescaled(2).toString(2, u'.').toStdString(), n.valor);
            }
            if (n.says) {
                EXPECT_TRUE(found->texto.contains(QString::fromUtf8(n.says))) << found->erro.toStdString();
            }
            // The amount kept out is said once, by the log's form.
            const Decimal whole = found->valor->isNegative() ? -*found->valor : *found->valor;
            EXPECT_FALSE(found->texto.contains(funcoes_tce::ValorEmReais(whole))) << found->erro.toStdString();
            EXPECT_TRUE(found->erro.endsWith(QStringLiteral("; VALOR FORA DO ARQUIVO: ")
                                             + funcoes_tce::ValorEmReais(*found->valor)))
                << found->erro.toStdString();
        }
    }
}

// Every entry row of the period the file cannot hold is an error row that
// names it with the amount its record would have had (its credits less its
// debits: below zero a debit), and the file is refused, also when no row is
// left to write: a row on an account the court's plan lacks, a row without
// its journal indicator in an entry whose other rows have one (the
// numbering leaves it out), the rows of an entity missing from the
// entities' register, a row without its entity, a row without its ledger
// account in an entry whose other rows have one (both left out by the
// numbering), and a row without its debit or its credit (its side netted to
// nothing). An entry none of whose rows has an indicator, or a ledger
// account, is no journal entry (the ledger's budget-control rows) and is
// not named.
TEST(JournalEntries, EveryRowTheFileCannotHoldIsNamedWithItsAmount)
{
    const char* const entry = "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI,"
                              " DEBIT) VALUES ";
    const std::string e = entry;
    const std::string debit40 = e + "(40, 1, 10, ZZ_JRN_DIA(3, 12), 'CON004', 'C40', 'N', '218810100', 0, 75.00)";
    const std::string credit41 = e + "(41, 1, NULL, ZZ_JRN_DIA(3, 12), 'CON004', 'C40', 'N', '218810199', 75.00, 0)";
    const std::string control50 = e + "(50, 1, NULL, ZZ_JRN_DIA(3, 12), NULL, NULL, NULL, '218810100', 0, 60.00)";
    const std::string control51 = e + "(51, 1, NULL, ZZ_JRN_DIA(3, 12), NULL, NULL, NULL, '218810199', 60.00, 0)";
    const std::string debit60 = e + "(60, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '218810100', 0, 90.00)";
    const std::string credit61 = e + "(61, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '218810199', 90.00, 0)";
    const std::string noAccount60 = e + "(60, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', NULL, 0, 90.00)";
    const std::string noAccount61 = e + "(61, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', NULL, 90.00, 0)";
    const std::string noEntity61 = e + "(61, NULL, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '218810199', 90.00, 0)";
    const std::string noDebit61 = e + "(61, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '821110000', 90.00, NULL)";
    const std::string noCredit60 = e + "(60, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '218810100', NULL, 90.00)";
    const std::vector<RowsCase> cases{
        {"linha sem conta contábil", {noAccount60.c_str(), credit61.c_str()}, {{"SEQUÊNCIA: 60", "-90.00", "(NÃO INFORMADA) (A DÉBITO) NÃO TEM A CONTA CONTÁBIL"}}},
        {"lançamento sem conta contábil em nenhuma linha",
         {noAccount60.c_str(), noAccount61.c_str()}, {}},
        {"linha sem entidade", {debit60.c_str(), noEntity61.c_str()},
         {{"SEQUÊNCIA: 61", "90.00", "218810199 (A CRÉDITO) NÃO TEM A ENTIDADE (UG)"}}},
        {"linha sem valor a débito", {debit60.c_str(), noDebit61.c_str()},
         {{"SEQUÊNCIA: 61", "90.00", "821110000 (A CRÉDITO, DÉBITO NÃO INFORMADO) NÃO TEM O VALOR"}}},
        {"linha sem valor a crédito", {noCredit60.c_str(), credit61.c_str()},
         {{"SEQUÊNCIA: 60", "-90.00", "218810100 (A DÉBITO, CRÉDITO NÃO INFORMADO) NÃO TEM O VALOR"}}},
        {"conta fora do plano",
         {"INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI, DEBIT) VALUES"
          " (30, 1, 10, ZZ_JRN_DIA(3, 12), 'CON002', 'C30', 'N', '999999901', 0, 14230.00)",
          "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI, DEBIT) VALUES"
          " (31, 1, 10, ZZ_JRN_DIA(3, 12), 'CON002', 'C30', 'N', '999999902', 14230.00, 0)"},
         {{"CONTA: 999999901", "-14230.00", "OS SEUS VALORES (A DÉBITO) NÃO FORAM GRAVADOS"},
          {"CONTA: 999999902", "14230.00", "OS SEUS VALORES (A CRÉDITO) NÃO FORAM GRAVADOS"}}},
        // Both sides on the account: each is a figure apart from the one
        // kept out (their difference), and the row says both.
        {"conta fora do plano com os dois lados",
         {"INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI, DEBIT) VALUES"
          " (32, 1, 10, ZZ_JRN_DIA(3, 12), 'CON003', 'C32', 'N', '999999903', 75.00, 10.00)",
          "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI, DEBIT) VALUES"
          " (33, 1, 10, ZZ_JRN_DIA(3, 12), 'CON003', 'C32', 'N', '218810100', 0, 65.00)"},
         {{"CONTA: 999999903", "65.00", "OS SEUS VALORES (LANÇADOS R$ 10,00 A DÉBITO E R$ 75,00 A CRÉDITO) NÃO"}}},
        {"linha sem indicador num lançamento do diário", {debit40.c_str(), credit41.c_str()},
         {{"SEQUÊNCIA: 41", "75.00", "218810199 (A CRÉDITO) NÃO TEM O INDICADOR"}}},
        {"lançamento sem indicador em nenhuma linha", {control50.c_str(), control51.c_str()}, {}},
        {"entidade fora do cadastro", {"DELETE FROM TABEMPRESA WHERE EMPRESA = 1"}, {{"SEQUÊNCIA: 1", nullptr}}},
    };
    checkRowsNamed(cases);
}

// A ledger account kept blank or as zeros is one not given, as a NULL one:
// the row is left out by the numbering and named as a row without its
// ledger account in an entry whose other rows have one (it was numbered and
// refused as an account outside the court's plan), and an entry none of
// whose rows has one is no journal entry.
TEST(JournalEntries, ALedgerAccountBlankOrOfZerosIsNotGiven)
{
    const std::string e = "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI, DEBIT)"
                          " VALUES ";
    const std::string debit60 = e + "(60, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '218810100', 0, 90.00)";
    const std::string credit61 = e + "(61, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '218810199', 90.00, 0)";
    // A ledger account blank or all zeros is not given, as a NULL one.
    const std::string blankAccount60 = e + "(60, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '   ', 0, 90.00)";
    const std::string blankAccount61 = e + "(61, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '', 90.00, 0)";
    const std::string zeroAccount61 = e + "(61, 1, 10, ZZ_JRN_DIA(3, 12), 'CON006', 'C60', 'N', '000000000', 90.00, 0)";
    const std::vector<RowsCase> cases{
        {"linha com conta contábil em branco", {blankAccount60.c_str(), credit61.c_str()},
         {{"SEQUÊNCIA: 60", "-90.00", "(NÃO INFORMADA) (A DÉBITO) NÃO TEM A CONTA CONTÁBIL"}}},
        {"linha com conta contábil de zeros", {debit60.c_str(), zeroAccount61.c_str()},
         {{"SEQUÊNCIA: 61", "90.00", "000000000 (A CRÉDITO) NÃO TEM A CONTA CONTÁBIL"}}},
        {"lançamento com a conta contábil em branco ou de zeros em todas as linhas",
         {blankAccount60.c_str(), zeroAccount61.c_str()}, {}},
        {"lançamento com a conta contábil em branco em todas as linhas",
         {blankAccount60.c_str(), blankAccount61.c_str()}, {}},
    };
    checkRowsNamed(cases);
}

// An error row a refusal case expects, in the log's order: its id ("#N"
// stands for the entry number the journal gave row N) and its amount
// (nullptr: the row names none).
struct Refused {
    const char* id;
    const char* valor;
};

struct RefusalCase {
    const char* name;
    int month;
    std::vector<std::string> shape;
    std::vector<std::string> afterNumbering; // a number left from an earlier run
    std::vector<Refused> refused;            // every error row of the run, in order
};

// Each case on an exercise of its own: the journal numbers the period, the
// accounting entries run, and the run's error rows are exactly the expected
// ones, in the log's order (the bank accounts of two types in the order of
// the accounts, then those without detail, then the accounts outside the
// plan by entry and account, then the rows by their SEQUENCIA).
void checkRefusals(const std::vector<RefusalCase>& cases)
{
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        JournalRun run(2021);
        for (const std::string& sql : c.shape)
            run.exec(QString::fromStdString(sql));
        run.setMonth(c.month);
        run.run(kDiario);
        for (const std::string& sql : c.afterNumbering)
            run.exec(QString::fromStdString(sql));
        run.run(kLancamento);
        const QMap<int, int> numbers = run.numbers();
        QStringList expected;
        for (const Refused& r : c.refused) {
            QString id = QString::fromUtf8(r.id);
            const qsizetype hash = id.indexOf(u'#');
            if (hash >= 0) {
                qsizetype end = hash + 1;
                while (end < id.size() && id[end].isDigit())
                    ++end;
                id.replace(hash, end - hash, QString::number(numbers.value(id.mid(hash + 1, end - hash - 1).toInt())));
            }
            expected << id + QStringLiteral(" = ") + (r.valor ? QString::fromUtf8(r.valor) : QStringLiteral("-"));
        }
        QStringList logged;
        for (const ErrorLogRow& r : run.errors())
            logged << r.id.trimmed() + QStringLiteral(" = ")
                          + (r.valor ? r.valor->rescaled(2).toString(2, u'.') : QStringLiteral("-"));
        EXPECT_EQ(logged, expected);
        ASSERT_TRUE(run.statusRow(kLancamento));
        EXPECT_EQ(run.statusRow(kLancamento)->state, c.refused.empty() ? TStatusArquivo::stGeradoComSucesso
                                                                         : TStatusArquivo::stDadosIncorretos);
    }
}

// The refusals are found in one reading of the period's journal: the shapes
// where that reading could part from a statement per refusal. An entry is
// its rows of one day whatever their time of day, NULL event, key and
// reversal mark equal to NULL; a row may be refused for two reasons and is
// named by both (a bank row of an account of two types without its credit;
// a row left with the number of an earlier run whose ledger account is
// blank, which the union reads and the plan lacks); each kind comes out in
// its own order, whatever the order of the rows; the closing stays out of
// the journal, and of its refusals, before December.
TEST(JournalEntries, EachRefusalAsAStatementOfItsOwnWouldGiveIt)
{
    const std::string e = "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, CREDI, DEBIT,"
                          " CONTA) VALUES ";
    const std::string bankPlan = "UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                                 "VALUES ('111111900', '(5) BANCOS CONTA MOVIMENTO', 'F') MATCHING (BALCO)";
    const auto account = [](const char* conta, bool twoTypes) {
        std::vector<std::string> sql{std::string("INSERT INTO DESCON (CONTA, AGENCIA, BANCO, BALCO, EMPRESA) VALUES ('")
                                     + conta + "', '1234-5', '001', '1111101', 1)"};
        if (twoTypes) {
            sql.push_back(std::string("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('") + conta
                          + "', '1', '111111900')");
            sql.push_back(std::string("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('") + conta
                          + "', '2', '111115001')");
        }
        return sql;
    };
    const auto joined = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<RefusalCase> cases{
        {"um lançamento é o do dia, a qualquer hora", 3,
         {e + "(60, 1, 10, DATEADD(9 HOUR TO ZZ_JRN_DIA(3, 20)), 'CON060', 'C60', 'N', '218810100', 0, 100.00, NULL)",
          e + "(61, 1, 10, DATEADD(1065 MINUTE TO ZZ_JRN_DIA(3, 20)), 'CON060', 'C60', 'N', '  ', 100.00, 0, NULL)",
          e + "(62, 1, NULL, DATEADD(86399 SECOND TO ZZ_JRN_DIA(3, 20)), 'CON060', 'C60', 'N', '821110000', 5.00, 0,"
              " NULL)",
          e + "(63, 1, NULL, ZZ_JRN_DIA(3, 21), 'CON060', 'C60', 'N', '821110000', 7.00, 0, NULL)"},
         {},
         {{"SEQUÊNCIA: 61", "100.00"}, {"SEQUÊNCIA: 62", "5.00"}}},
        {"evento, chave e estorno nulos são iguais entre si", 3,
         {e + "(64, 1, 10, ZZ_JRN_DIA(3, 22), NULL, NULL, NULL, '218810100', 0, 20.00, NULL)",
          e + "(65, 1, NULL, DATEADD(18 HOUR TO ZZ_JRN_DIA(3, 22)), NULL, NULL, NULL, '821110000', 20.00, 0, NULL)",
          e + "(66, 1, NULL, ZZ_JRN_DIA(3, 22), NULL, 'C66', NULL, '821110000', 3.00, 0, NULL)"},
         {},
         {{"SEQUÊNCIA: 65", "20.00"}}},
        {"linha de banco recusada pela conta e pelo crédito", 3,
         joined({{bankPlan}, account("7001", true),
                 {e + "(67, 1, 10, ZZ_JRN_DIA(3, 23), 'BAN067', 'B67', 'N', '111111900', NULL, 60.00, '7001')",
                  e + "(68, 1, 10, ZZ_JRN_DIA(3, 23), 'BAN067', 'B67', 'N', '821110000', 60.00, 0, NULL)"}}),
         {},
         {{"CONTA: 7001", nullptr}, {"SEQUÊNCIA: 67", "-60.00"}}},
        {"número de outra geração numa linha com a conta em branco", 3,
         {e + "(69, 1, 10, ZZ_JRN_DIA(3, 24), 'CON069', 'C69', 'N', '218810100', 0, 30.00, NULL)",
          e + "(70, 1, 10, ZZ_JRN_DIA(3, 24), 'CON069', 'C69', 'N', '', 30.00, 0, NULL)"},
         {"UPDATE CONDIA_TCE SET SEQ_SAGRES = 4242 WHERE SEQUENCIA = 70"},
         {{"SEQ. SAGRES: 4242 CONTA:", "30.00"}, {"SEQUÊNCIA: 70", "30.00"}}},
        {"contas fora do plano por lançamento e conta, em ordem", 3,
         {e + "(75, 1, 10, ZZ_JRN_DIA(3, 26), 'CON075', 'C75', 'N', '999999902', 7.00, 0, NULL)",
          e + "(71, 1, 10, ZZ_JRN_DIA(3, 25), 'CON071', 'C71', 'N', '999999902', 0, 4.00, NULL)",
          e + "(72, 1, 10, ZZ_JRN_DIA(3, 25), 'CON071', 'C71', 'N', '999999901', 3.00, NULL, NULL)",
          e + "(73, 1, 10, ZZ_JRN_DIA(3, 25), 'CON071', 'C71', 'N', '999999901 ', 0, 10.25, NULL)"},
         {},
         {{"SEQ. SAGRES: #71 CONTA: 999999901", "-7.25"},
          {"SEQ. SAGRES: #71 CONTA: 999999902", "-4.00"},
          {"SEQ. SAGRES: #75 CONTA: 999999902", "7.00"}}},
        {"contas bancárias: as de dois tipos, depois as sem detalhamento, em ordem", 3,
         joined({{bankPlan}, account("7002", true), account("0700", false), account("7001", true),
                 account("0900", false),
                 {e + "(76, 1, 10, ZZ_JRN_DIA(3, 23), 'BAN076', 'B76', 'N', '111111900', 0, 1.00, '7002')",
                  e + "(77, 1, 10, ZZ_JRN_DIA(3, 23), 'BAN076', 'B76', 'N', '111111900', 0, 2.00, '0700')",
                  e + "(78, 1, 10, ZZ_JRN_DIA(3, 23), 'BAN076', 'B76', 'N', '111111900', 0, 3.00, '7001')",
                  e + "(79, 1, 10, ZZ_JRN_DIA(3, 23), 'BAN076', 'B76', 'N', '111111900', 0, 4.00, '0900')"}}),
         {},
         {{"CONTA: 7001", nullptr}, {"CONTA: 7002", nullptr}, {"CONTA: 0700", nullptr}, {"CONTA: 0900", nullptr}}},
        {"o encerramento fica fora antes de dezembro", 3,
         {e + "(80, 1, 35, ZZ_JRN_DIA(3, 27), 'ENC080', 'E80', 'N', '821110000', 0, 70.00, NULL)",
          e + "(81, 1, NULL, ZZ_JRN_DIA(3, 27), 'ENC080', 'E80', 'N', '218810100', 70.00, 0, NULL)",
          e + "(82, 1, 35, ZZ_JRN_DIA(3, 27), 'ENC080', 'E80', 'N', '   ', 70.00, 0, NULL)"},
         {},
         {}},
        {"em dezembro o encerramento é do diário", 12,
         {e + "(80, 1, 35, ZZ_JRN_DIA(12, 27), 'ENC080', 'E80', 'N', '821110000', 0, 70.00, NULL)",
          e + "(81, 1, NULL, ZZ_JRN_DIA(12, 27), 'ENC080', 'E80', 'N', '218810100', 70.00, 0, NULL)",
          e + "(82, 1, 35, ZZ_JRN_DIA(12, 27), 'ENC080', 'E80', 'N', '   ', 70.00, 0, NULL)"},
         {},
         {{"SEQUÊNCIA: 81", "70.00"}, {"SEQUÊNCIA: 82", "70.00"}}},
    };
    checkRefusals(cases);
}

TEST(JournalEntries, AnAccountMissingFromThePlanIsLoggedWithItsAmountsAndRefusesTheFile)
{
    // The entry's two rows on ledger accounts the court's plan lacks: no
    // select of the file takes them, so their amounts must be named.
    JournalRun run(2021);
    run.addEntry(QStringLiteral("1, 10, ZZ_JRN_DIA(3, 12), 'CON002', 'C30', 'N'"), QStringLiteral("BALCO, CREDI, DEBIT"),
                 {{30, QStringLiteral("'999999901', 0, 14230.00")}, {31, QStringLiteral("'999999902', 14230.00, 0")}});
    run.run(kDiario);
    const int entry = run.numbers().value(30);
    ASSERT_GT(entry, 0);
    run.run(kLancamento);
    ASSERT_EQ(run.errors().size(), 2u);
    const ErrorLogRow& debit = run.errors()[0];
    EXPECT_EQ(debit.tipo, QStringLiteral("LANÇAMENTO CONTABIL"));
    EXPECT_EQ(debit.id, QStringLiteral("SEQ. SAGRES: %1 CONTA: 999999901").arg(entry));
    EXPECT_EQ(debit.erro, QStringLiteral("A CONTA CONTÁBIL 999999901 DO LANÇAMENTO NÃO ESTÁ NO PLANO DE CONTAS DO "
                                         "TRIBUNAL (CONPLA_TCE): OS SEUS VALORES (A DÉBITO) NÃO FORAM GRAVADOS; VALOR FORA "
                                         "DO ARQUIVO: R$ -14.230,00"));
    EXPECT_EQ(debit.solucao, QStringLiteral("CADASTRE A CONTA CONTÁBIL 999999901 NO PLANO DE CONTAS DO TRIBUNAL OU "
                                            "CORRIJA A CONTA DO LANÇAMENTO"));
    EXPECT_TRUE(run.errors()[1].erro.contains(QStringLiteral("999999902")));
    EXPECT_TRUE(run.errors()[1].erro.endsWith(QStringLiteral("OS SEUS VALORES (A CRÉDITO) NÃO FORAM GRAVADOS; VALOR "
                                                             "FORA DO ARQUIVO: R$ 14.230,00")));
    ASSERT_TRUE(run.statusRow(kLancamento));
    EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stDadosIncorretos);
}

TEST(JournalEntries, ABankEntryIsWrittenOnceWhateverTheAccountsDetails)
{
    struct Case {
        const char* secondDetail; // nullptr: the account has no detail
        bool refused;
        bool registered = true;   // the account has its DESCON row
    } const cases[] = {{"111111100", false}, {"111115001", true}, {nullptr, true}, {nullptr, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondDetail ? c.secondDetail : c.registered ? "no detail" : "no account");
        JournalRun run(2021);
        run.exec(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                                "VALUES ('111111900', '(5) BANCOS CONTA MOVIMENTO', 'F') MATCHING (BALCO)"));
        if (c.registered)
            run.exec(QStringLiteral("INSERT INTO DESCON (CONTA, AGENCIA, BANCO, BALCO, EMPRESA) "
                                    "VALUES ('7001', '1234-5', '001', '1111101', 1)"));
        if (c.secondDetail) {
            run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) "
                                    "VALUES ('7001', '1', '111111900')"));
            run.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('7001', '2', '%1')")
                         .arg(QLatin1String(c.secondDetail)));
        }
        run.addEntry(QStringLiteral("1, 10, ZZ_JRN_DIA(3, 12), 'BAN001', 'B1', 'N'"),
                     QStringLiteral("BALCO, CONTA, CREDI, DEBIT"),
                     {{50, QStringLiteral("'111111900', '7001', 0, 8500.00")},
                      {51, QStringLiteral("'821110000', NULL, 8500.00, 0")}});
        run.run(kDiario);
        const QString n = number8(run.numbers().value(50));
        const QStringList lines = run.run(kLancamento);
        ASSERT_TRUE(run.statusRow(kLancamento));
        // The seed's records and the entry's two rows, each once; an entry
        // without key is kept out.
        EXPECT_EQ(run.statusRow(kLancamento)->linhas, c.registered ? QStringLiteral("6") : QStringLiteral("5"));
        if (!c.refused) {
            EXPECT_TRUE(run.errors().empty());
            const QStringList bank = linesWith(lines, QStringLiteral("111111900"));
            ASSERT_EQ(bank.size(), 1);
            EXPECT_EQ(bank[0].left(40), QStringLiteral("201001") + n + QStringLiteral("111111900" "1" "0000000008500,00"));
            // Bank, branch, the account on 13 digits and its type (1).
            EXPECT_EQ(bank[0].mid(40, 23), QStringLiteral("001" "012345" "0000000007001" "1"));
            continue;
        }
        EXPECT_EQ(run.statusRow(kLancamento)->state, TStatusArquivo::stDadosIncorretos);
        ASSERT_EQ(run.errors().size(), 1u);
        EXPECT_EQ(run.errors()[0].tipo, QStringLiteral("LANÇAMENTO CONTABIL"));
        if (!c.registered) {
            // No key: logged as any entry without its detail.
            EXPECT_EQ(run.errors()[0].id,
                      QStringLiteral("SEQ. SAGRES: %1 CONTA: 111111900 A DÉBITO").arg(run.numbers().value(50)));
            EXPECT_EQ(run.errors()[0].erro, QStringLiteral("DETALHAMENTO DA CONTA CONTABIL NÃO INFORMADO; VALOR FORA DO "
                                                           "ARQUIVO: R$ -8.500,00"));
            continue;
        }
        EXPECT_EQ(run.errors()[0].id, QStringLiteral("CONTA: 7001"));
        if (!c.secondDetail) {
            EXPECT_EQ(run.errors()[0].erro, QStringLiteral("A CONTA BANCÁRIA 7001 NÃO TEM DETALHAMENTO: O TIPO DE "
                                                           "CONTA DOS SEUS LANÇAMENTOS NÃO PODE SER DADO"));
            continue;
        }
        EXPECT_EQ(run.errors()[0].erro, QStringLiteral("A CONTA BANCÁRIA 7001 TEM DETALHAMENTOS DE TIPOS DE CONTA "
                                                       "DIFERENTES: OS SEUS LANÇAMENTOS NÃO PODEM SER DADOS A UM SÓ "
                                                       "TIPO"));
    }
}

// A revenue detail (type 4) is the court's revenue code of the appropriation
// whose code, without full stops, is the key; without one, the key itself.
TEST(JournalEntries, ARevenueDetailIsTheCourtsRevenueCodeWhenThereIsOne)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                            "VALUES ('621200000', '(4) RECEITA REALIZADA', 'P') MATCHING (BALCO)"));
    run.exec(QStringLiteral("UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) "
                            "VALUES ('9', '901', '1001') MATCHING (VINGRUPO, VINCODIGO)"));
    run.exec(QStringLiteral("UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) "
                            "VALUES ('9', '902', '1002') MATCHING (VINGRUPO, VINCODIGO)"));
    run.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE) "
                            "VALUES (9741, 1, '1112.5001.1001.1001', '1112.50.01-7')"));
    run.addEntry(QStringLiteral("1, 20, ZZ_JRN_DIA(3, 20), 'REC001', 'R1', 'N'"),
                 QStringLiteral("BALCO, CODRE, VINGRUPO, VINCODIGO, CREDI, DEBIT"),
                 {{30, QStringLiteral("'621200000', '11125001', '9', '901', 300.00, 0")},
                  {31, QStringLiteral("'621200000', '11125002', '9', '902', 200.00, 0")}});
    run.run(kDiario);
    const QString n = number8(run.numbers().value(30));
    const QStringList revenue = linesWith(run.run(kLancamento), QStringLiteral("621200000"));
    const QStringList expected = {
        "201001" + n + "621200000" "2" "0000000000300,00" + pad("111250017", 30) + "04" "2" "0000" "00000"
            "0000000" "000000",
        "201001" + n + "621200000" "2" "0000000000200,00" + pad("1112500210021002", 30) + "04" "2" "0000" "00000"
            "0000000" "000000",
    };
    EXPECT_EQ(sorted(revenue), sorted(expected));
    EXPECT_TRUE(run.errors().empty());
    // The court's revenue codes are looked up once per distinct code and
    // joined to the entries, not looked up entry by entry (a lookup per row
    // read RECTAB whole each time), nor by an outer join to a grouped table,
    // which the engine computes again for every row.
    const auto writer = WriterRegistry::instance().make(run.dm(), kLancamento);
    ASSERT_TRUE(writer);
    const QString sql = writer->recordSource().sql;
    EXPECT_TRUE(sql.contains(QStringLiteral("RECEITA_CC.CODRE IS NOT DISTINCT FROM CONDIA_TCE.CODRE")));
    EXPECT_FALSE(sql.contains(QStringLiteral("where RECTAB.CODRENUMERO = CONDIA_TCE.CODRE")));
    EXPECT_FALSE(sql.contains(QStringLiteral("CODRENUMERO = CONDIA_TCE.CODRE")));
}

// Revenue entries are written once each, whatever their code: a code on
// two appropriations (the least court code stands), a code shared by two
// entries and a deduction's code are looked up once per code and joined
// back to the rows, so no value is dropped or counted twice.
TEST(JournalEntries, EveryRevenueRowIsWrittenOnceWhateverItsCode)
{
    JournalRun run(2021);
    run.exec(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                            "VALUES ('621200000', '(4) RECEITA REALIZADA', 'P') MATCHING (BALCO)"));
    run.exec(QStringLiteral("UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) "
                            "VALUES ('9', '901', '1001') MATCHING (VINGRUPO, VINCODIGO)"));
    run.exec(QStringLiteral("UPDATE OR INSERT INTO RECTAB (CODRE, NOME, CODRENUMERO) "
                            "VALUES ('1.1.1.2.50.0.1', 'IPTU', '11125001') MATCHING (CODRE)"));
    run.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE) "
                            "VALUES (9751, 1, '1.1.1.2.50.0.1', '11125019')"));
    run.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE) "
                            "VALUES (9752, 1, '1.1.1.2.50.0.1', '11125011')"));
    run.exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, CODRE, COD_TCE) "
                            "VALUES (9753, '9.5.1.1.1.2.5.0.0.1', '95171801')"));
    const QString columns = QStringLiteral("BALCO, CODRE, VINGRUPO, VINCODIGO, CREDI, DEBIT");
    run.addEntry(QStringLiteral("1, 20, ZZ_JRN_DIA(3, 21), 'REC002', 'R2', 'N'"), columns,
                 {{40, QStringLiteral("'621200000', '11125001', '9', '901', 300.00, 0")}});
    run.addEntry(QStringLiteral("1, 20, ZZ_JRN_DIA(3, 21), 'REC002', 'R3', 'N'"), columns,
                 {{41, QStringLiteral("'621200000', '11125001', '9', '901', 200.00, 0")}});
    run.addEntry(QStringLiteral("1, 20, ZZ_JRN_DIA(3, 21), 'REC002', 'R4', 'N'"), columns,
                 {{42, QStringLiteral("'621200000', '95171801', '9', '901', 0, 100.00")}});
    run.run(kDiario);
    const QMap<int, int> numbers = run.numbers();
    const QStringList revenue = linesWith(run.run(kLancamento), QStringLiteral("621200000"));
    const QString tail = QStringLiteral("04" "2" "0000" "00000" "0000000" "000000");
    const QStringList expected = {
        "201001" + number8(numbers.value(40)) + "621200000" "2" "0000000000300,00" + pad("1112501110011001", 30)
            + tail,
        "201001" + number8(numbers.value(41)) + "621200000" "2" "0000000000200,00" + pad("1112501110011001", 30)
            + tail,
        "201001" + number8(numbers.value(42)) + "621200000" "1" "0000000000100,00" + pad("9511125010011001", 30)
            + tail,
    };
    EXPECT_EQ(sorted(revenue), sorted(expected));
    EXPECT_TRUE(run.errors().empty());
}

// Started in design mode, the accounting-entries query goes, as one line,
// to the file the settings name; otherwise that file is not touched.
TEST(JournalEntries, DesignModeWritesTheQueryToTheSettingsFile)
{
    JournalRun run(2021);
    QTemporaryDir dir;
    const QByteArray oldSettings = qgetenv("ZOBE_SETTINGS");
    const bool oldDesign = DesignMode::design();
    const bool oldIgnore = DesignMode::ignorePk();
    const QString settings = dir.path() + QStringLiteral("/zobetcepb.ini");
    const QString dump = dir.path() + QStringLiteral("/consulta.sql");
    IniFile(settings).writeString(QStringLiteral("Shell"), QStringLiteral("DesignSqlFile"), dump);
    qputenv("ZOBE_SETTINGS", settings.toLocal8Bit());

    DesignMode::set(false, false);
    run.run(kDiario);
    run.run(kLancamento);
    EXPECT_FALSE(QFile::exists(dump));

    // A link put at the name beforehand is replaced, never followed.
    const QString victim = dir.path() + QStringLiteral("/alheio.txt");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("intacto");
    }
    ASSERT_TRUE(QFile::link(victim, dump));

    DesignMode::set(true, false);
    const QStringList lines = run.run(kLancamento);
    DesignMode::set(oldDesign, oldIgnore);
    qputenv("ZOBE_SETTINGS", oldSettings);

    EXPECT_FALSE(QFileInfo(dump).isSymLink());
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("intacto"));

    EXPECT_EQ(lines.size(), 4) << "the file is written as without design mode";
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(f.readAll());
    EXPECT_TRUE(text.endsWith(u'\n'));
    EXPECT_EQ(text.count(u'\n'), 1) << "one line";
    EXPECT_TRUE(text.startsWith(QStringLiteral("SELECT CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral(" UNION ")), 10) << "one select per detail type";
    EXPECT_TRUE(text.contains(QStringLiteral("= '(10)')")));
}

// The entity-type flag (the chosen entity is of type 1): its filter lets in
// the other entities' budget entries (indicator 2), and the court unit on
// the records is the chosen entity's in the journal when the export is not
// consolidated, in the accounting entries when it is.
TEST(JournalEntities, TheEntityTypeFlag)
{
    JournalRun run(2021, {2});
    RunVariables& v = run.dm().vars();
    v.wEmpresa = QStringLiteral("2");
    v.wEntidadeOutroTipo = true;

    const QStringList diario = run.run(kDiario);
    EXPECT_EQ(sorted(diario), sorted({
        "201002" "00000101" "02032021" "1" "1" + pad("PREVISAO INICIAL DO ORCAMENTO", 150) + "000000",
        "201002" "00000102" "10032021" "1" "2" + pad("EMPENHO DA CAMARA", 150) + "000000",
    }));
    EXPECT_EQ(run.numbers().value(1), -1) << "the city hall's commitment is not in this run";
    // Not consolidated: the entries carry their own units.
    QStringList units;
    for (const QString& l : run.run(kLancamento))
        units << l.left(14);
    EXPECT_EQ(sorted(units), sorted({"201001" "00000101", "201002" "00000102"}));

    run.setConsolidated(true);
    units.clear();
    for (const QString& l : run.run(kDiario))
        units << l.left(6);
    EXPECT_TRUE(units.contains(QStringLiteral("201001")) && units.contains(QStringLiteral("201002")))
        << units.join(u' ').toStdString();
    const QStringList lancamento = run.run(kLancamento);
    ASSERT_FALSE(lancamento.isEmpty());
    for (const QString& l : lancamento)
        EXPECT_TRUE(l.startsWith(QStringLiteral("201002"))) << l.toStdString();
}

} // namespace
