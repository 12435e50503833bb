#include "fixtures/ExerciseFixture.h"
#include "generation/ErrorLog.h"
#include "generation/GeneratorDataModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

ExerciseFixture& db()
{
    static ExerciseFixture f(2026);
    return f;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ErrorLogTable, OneRowPerTypeAndKeyRegardlessOfCase)
{
    ErrorLog log;
    EXPECT_TRUE(log.add(12, "PAGAMENTOS", "EMPENHO: 1", "VALOR ZERADO", "Corrija"));
    EXPECT_FALSE(log.add(12, "pagamentos", "empenho: 1", "OUTRO ERRO", "Outra"));   // same pair
    EXPECT_TRUE(log.add(8, "EMPENHOS", "EMPENHO: 1", "SUBELEMENTO", "Corrija"));    // other type
    EXPECT_TRUE(log.add(12, "PAGAMENTOS", "", "SEM CHAVE 1", ""));
    EXPECT_FALSE(log.add(12, "PAGAMENTOS", "", "SEM CHAVE 2", ""));                  // empty key repeats
    EXPECT_TRUE(log.add(10, "ATUALIZACAO", "DOTAÇÃO: 1", "SEM DECRETO", ""));
    EXPECT_FALSE(log.add(10, "atualizacao  ", "dotação: 1  ", "SEM DECRETO", ""));  // accents, blanks
    EXPECT_TRUE(log.add(10, "ATUALIZACAO", " DOTAÇÃO: 1", "", ""));   // a blank on the left counts
    EXPECT_TRUE(log.add(10, "ATUALIZACA", "ODOTAÇÃO: 1", "", ""));    // type and key stay apart
    ASSERT_EQ(log.count(), 6);
    EXPECT_EQ(log.rows()[0].erro, "VALOR ZERADO");
    EXPECT_EQ(log.rows()[0].status, "E");
    EXPECT_EQ(log.rows()[1].seq, 8);
}

// A row that keeps a movement out of its file names its amount at the end
// of its text, in one form: added up when the key repeats (one row names
// several movements, each amount and their total), saved with the row in
// LOG_ERROS.XML (a row saved before the second refusal is saved again) and
// read back from it. A row without an amount is saved as the writer wrote
// it.
TEST(ErrorLogTable, TheAmountARowKeepsOutIsNamedInItsTextAndSaved)
{
    QTemporaryDir dir;
    ErrorLog named;
    named.setFilePath(dir.filePath("named.xml"));
    EXPECT_TRUE(named.add(12, "PAGAMENTOS", "PAGAMENTO: 1/1", "SEM CONTA", "Informe", Decimal(15000, 2)));
    EXPECT_TRUE(named.add(8, "EMPENHOS", "EMPENHO: 2", "SEM CPF", "Corrija"));
    named.save();
    EXPECT_FALSE(named.add(12, "PAGAMENTOS", "pagamento: 1/1", "SEM CONTA", "Informe", Decimal(-2550, 2)));
    ASSERT_EQ(named.count(), 2);
    ASSERT_TRUE(named.rows()[0].valor.has_value());
    EXPECT_EQ(named.rows()[0].valor->rescaled(2).units(), 12450);
    EXPECT_EQ(named.rows()[0].erro, "SEM CONTA; VALOR FORA DO ARQUIVO: R$ 124,50 = R$ 150,00 + R$ -25,50");
    EXPECT_FALSE(named.rows()[1].valor.has_value());
    EXPECT_EQ(named.rows()[1].erro, "SEM CPF");
    named.save();

    ErrorLog back;
    back.setFilePath(named.filePath());
    back.load();
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.rows()[0].erro, named.rows()[0].erro);
    ASSERT_TRUE(back.rows()[0].valor.has_value());
    EXPECT_EQ(back.rows()[0].valor->rescaled(2).units(), 12450);
    EXPECT_FALSE(back.rows()[1].valor.has_value());
}

// Records of a file that writes its amounts without sign (a budget change's
// increase of 50.000,00 and a reduction of 2.500,00 written as 2.500,00),
// refused under one type and key: the row names each by its size and their
// total, never their net; reductions alone are named by their size too, as
// the file would have written them (they were named "R$ -40,00"); a file
// that writes the sign (or tells it by another field) nets them as its
// records would. The total is read back from LOG_ERROS.XML as written.
TEST(ErrorLogTable, AmountsOfRecordsWrittenWithoutSignAreNeverNetted)
{
    struct Case {
        const char* name;
        bool semSinal;
        std::vector<qint64> cents;
        qint64 total;
        const char* form;
    } const cases[] = {
        {"an increase and a reduction written without sign", true, {5000000, -250000}, 5250000,
         "; VALOR FORA DO ARQUIVO: R$ 52.500,00 = R$ 50.000,00 + R$ 2.500,00"},
        {"a reduction first", true, {-250000, 5000000, -100}, 5250100,
         "; VALOR FORA DO ARQUIVO: R$ 52.501,00 = R$ 2.500,00 + R$ 50.000,00 + R$ 1,00"},
        {"reductions alone, by their size", true, {-4000, -4000}, 8000,
         "; VALOR FORA DO ARQUIVO: R$ 80,00 = R$ 40,00 + R$ 40,00"},
        {"one reduction, by its size", true, {-4000}, 4000, "; VALOR FORA DO ARQUIVO: R$ 40,00"},
        {"a reversal written with sign", false, {-4000}, -4000, "; VALOR FORA DO ARQUIVO: R$ -40,00"},
        {"a payment and its reversal written with sign", false, {15000, -2550}, 12450,
         "; VALOR FORA DO ARQUIVO: R$ 124,50 = R$ 150,00 + R$ -25,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ErrorLog log;
        log.setFilePath(dir.filePath("log.xml"));
        for (qint64 cents : c.cents)
            log.add(5, "ATUALIZACAOORCAMENTARIA", "SUBFUNCAO: NÃO INFORMADO", "SEM SUBFUNÇÃO", "Informe",
                    Decimal(cents, 2), c.semSinal);
        ASSERT_EQ(log.count(), 1);
        ASSERT_TRUE(log.rows()[0].valor.has_value());
        EXPECT_EQ(log.rows()[0].valor->rescaled(2).units(), c.total);
        EXPECT_EQ(log.rows()[0].erro.toStdString(), std::string("SEM SUBFUNÇÃO") + c.form);
        log.save();
        ErrorLog back;
        back.setFilePath(log.filePath());
        back.load();
        ASSERT_EQ(back.count(), 1);
        ASSERT_TRUE(back.rows()[0].valor.has_value());
        EXPECT_EQ(back.rows()[0].valor->rescaled(2).units(), c.total);
    }
}

// The amount's form always fits the error's field: the writer's words are
// cut first, then the list of amounts gives way to their count; the total
// is read back from either form, and a text that only mentions an amount in
// its own words names none.
TEST(ErrorLogTable, TheAmountsFormFitsTheField)
{
    const QString longText(300, QLatin1Char('E'));
    const QString one = ErrorLog::withAmounts(longText, {Decimal(123456789, 2)});
    EXPECT_EQ(one.size(), ErrorLog::ErroSize);
    EXPECT_TRUE(one.endsWith("; VALOR FORA DO ARQUIVO: R$ 1.234.567,89"));
    std::vector<Decimal> many(40, Decimal(100, 2));
    const QString all = ErrorLog::withAmounts(longText, many);
    EXPECT_EQ(all.size(), ErrorLog::ErroSize);
    EXPECT_TRUE(all.endsWith("; VALOR FORA DO ARQUIVO: R$ 40,00 EM 40 REGISTROS"));
    EXPECT_EQ(ErrorLog::amountIn(one)->rescaled(2).units(), 123456789);
    EXPECT_EQ(ErrorLog::amountIn(all)->rescaled(2).units(), 4000);
    EXPECT_EQ(ErrorLog::amountIn(ErrorLog::withAmounts("X", {Decimal(-1500, 2)}))->rescaled(2).units(), -1500);
    EXPECT_FALSE(ErrorLog::amountIn("A RECEITA (R$ 65,00): O CREDOR NÃO FOI INFORMADO").has_value());
}

// A movement more than one file of the run refuses is named once: by the
// first file that refuses it; a later file's row points to that file and
// names no amount, a row that names amounts of its own and points for
// others says both, and the file that named it names it again (its own
// refusals add up). What a row names and where it points are read back from
// LOG_ERROS.XML; a new run forgets where the last one named its movements.
TEST(ErrorLogTable, AMovementSeveralFilesRefuseIsNamedOnceTheOthersPointToIt)
{
    QTemporaryDir dir;
    ErrorLog log;
    log.setFilePath(dir.filePath("shared.xml"));
    const QStringList line{"FICHA DA RECEITA 8102: ENTRADAS", "FICHA DA RECEITA 8102: ESTORNOS"};
    const QStringList incomes{"FICHA DA RECEITA 8102: ENTRADAS"};
    const QStringList reversals{"FICHA DA RECEITA 8102: ESTORNOS"};
    const QStringList other{"FICHA DA RECEITA 8103: ENTRADAS"};
    const QString budget = QStringLiteral("ReceitaOrcamentaria.txt");
    EXPECT_TRUE(log.addShared(16, "RECEITAORCAMENTARIA", "RECEITA: 2002", "SEM TIPO", "Informe", Decimal(8025, 2), line,
                              budget));
    EXPECT_TRUE(log.addShared(19, "RELRECEITAEXTRA", "RECEITA EXTRA: 2002", "SEM TIPO", "Informe", Decimal(8025, 2),
                              incomes, "ReceitaExtra.txt"));
    EXPECT_TRUE(log.addShared(21, "ESTORNORECEITAEXTRA", "ESTORNO: 2004", "SEM TIPO", "Informe", Decimal(1000, 2),
                              reversals, "EstornoReceitaExtra.txt"));
    // Another line's entry in the same row: named there, the row points for
    // the first and names the second.
    EXPECT_FALSE(log.addShared(19, "RELRECEITAEXTRA", "RECEITA EXTRA: 2002", "SEM TIPO", "Informe", Decimal(500, 2),
                               other, "ReceitaExtra.txt"));
    // The budget file refusing the line again names it again.
    EXPECT_FALSE(log.addShared(16, "RECEITAORCAMENTARIA", "RECEITA: 2002", "SEM TIPO", "Informe", Decimal(100, 2),
                               line, budget));
    ASSERT_EQ(log.count(), 3);
    EXPECT_EQ(log.rows()[0].erro, "SEM TIPO; VALOR FORA DO ARQUIVO: R$ 81,25 = R$ 80,25 + R$ 1,00");
    EXPECT_EQ(log.rows()[1].erro,
              "SEM TIPO; VALOR INFORMADO NO ERRO DE ReceitaOrcamentaria.txt; VALOR FORA DO ARQUIVO: R$ 5,00");
    EXPECT_EQ(log.rows()[2].erro, "SEM TIPO; VALOR INFORMADO NO ERRO DE ReceitaOrcamentaria.txt");
    EXPECT_FALSE(log.rows()[2].valor.has_value());
    EXPECT_EQ(log.rows()[2].apontamentos, QStringList{budget});
    log.save();

    ErrorLog back;
    back.setFilePath(log.filePath());
    back.load();
    ASSERT_EQ(back.count(), 3);
    EXPECT_EQ(back.rows()[1].valor->rescaled(2).units(), 500);
    EXPECT_EQ(back.rows()[1].apontamentos, QStringList{budget});
    EXPECT_FALSE(back.rows()[2].valor.has_value());
    EXPECT_EQ(ErrorLog::pointersIn(back.rows()[2].erro), QStringList{budget});
    EXPECT_TRUE(ErrorLog::pointersIn(back.rows()[0].erro).isEmpty());

    // A new run: the first file that refuses the movement names it.
    log.reset();
    EXPECT_TRUE(log.addShared(21, "ESTORNORECEITAEXTRA", "ESTORNO: 2004", "SEM TIPO", "Informe", Decimal(1000, 2),
                              reversals, "EstornoReceitaExtra.txt"));
    EXPECT_EQ(log.rows()[0].erro, "SEM TIPO; VALOR FORA DO ARQUIVO: R$ 10,00");
    // A net of the line's incomes and reversals cannot be split: named, and
    // pointing to the file that named the reversals; the incomes are then
    // the net's file's, and a later file's row points there for them.
    EXPECT_TRUE(log.addShared(19, "RECEITAORCAMENTARIA", "RECEITA: 21880103", "SEM TIPO", "Informe",
                              Decimal(7025, 2), line, budget));
    EXPECT_EQ(log.rows()[1].erro,
              "SEM TIPO; VALOR INFORMADO NO ERRO DE EstornoReceitaExtra.txt; VALOR FORA DO ARQUIVO: R$ 70,25");
    EXPECT_TRUE(log.addShared(20, "RELACIONAMENTO RECEITA EXTRA", "RECEITA EXTRA: 2002", "SEM TIPO", "Informe",
                              Decimal(8025, 2), incomes, "ReceitaExtra.txt"));
    EXPECT_EQ(log.rows()[2].erro, "SEM TIPO; VALOR INFORMADO NO ERRO DE ReceitaOrcamentaria.txt");
    // The pointer's form fits the field too.
    const QString longText(300, QLatin1Char('E'));
    const QString both = ErrorLog::withAmounts(longText, {Decimal(100, 2)}, {budget});
    EXPECT_EQ(both.size(), ErrorLog::ErroSize);
    EXPECT_TRUE(both.endsWith("; VALOR INFORMADO NO ERRO DE ReceitaOrcamentaria.txt; VALOR FORA DO ARQUIVO: R$ 1,00"));
    EXPECT_EQ(ErrorLog::amountIn(both)->rescaled(2).units(), 100);
}

// However long the writer's words and however many files a row points to,
// the amount's part of the stored text (what LOG_ERROS.XML holds) is whole:
// the words are cut, then the pointers that do not fit give way (they cut
// the amount to "R$ 2.934,5" or left it out). A row logged again under its
// key, also after the log is read back, names its form once.
TEST(ErrorLogTable, TheAmountIsNeverCutWhateverTheTextAndPointers)
{
    const QString longText(300, QLatin1Char('E'));
    QStringList files;
    for (int i = 0; i < 12; ++i)
        files << QStringLiteral("ArquivoDeNomeLongo%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    struct Case {
        const char* name;
        std::vector<Decimal> valores;
        QStringList apontamentos;
        const char* amount;
    } const cases[] = {
        {"one amount", {Decimal(293456, 2)}, {}, "; VALOR FORA DO ARQUIVO: R$ 2.934,56"},
        {"several amounts", {Decimal(293456, 2), Decimal(100, 2), Decimal(-55, 2)}, {},
         "; VALOR FORA DO ARQUIVO: R$ 2.935,01 = R$ 2.934,56 + R$ 1,00 + R$ -0,55"},
        {"one amount and many files", {Decimal(293456, 2)}, files, "; VALOR FORA DO ARQUIVO: R$ 2.934,56"},
        {"several amounts and many files", {Decimal(293456, 2), Decimal(100, 2)}, files,
         "; VALOR FORA DO ARQUIVO: R$ 2.935,56 = R$ 2.934,56 + R$ 1,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ErrorLog log;
        log.setFilePath(dir.filePath(ErrorLog::fileName()));
        for (std::size_t i = 0; i < c.valores.size(); ++i) {
            if (c.apontamentos.isEmpty()) {
                log.add(7, "RECEITAPREVISTA", "RECEITA: 1", longText, "Informe", c.valores[i]);
                continue;
            }
            // Each movement named first by another file: the row points to
            // it; then the row's own amount.
            for (const QString& f : c.apontamentos)
                log.addShared(3, "OUTRO", f, "X", "Informe", Decimal(1, 2), {f + QString::number(i)}, f);
            log.addShared(7, "RECEITAPREVISTA", "RECEITA: 1", longText, "Informe", Decimal(1, 2),
                          [&] {
                              QStringList m;
                              for (const QString& f : c.apontamentos)
                                  m << f + QString::number(i);
                              return m;
                          }(),
                          "ReceitaPrevista.txt");
            log.add(7, "RECEITAPREVISTA", "RECEITA: 1", longText, "Informe", c.valores[i]);
        }
        log.save();
        ErrorLog back;
        back.setFilePath(log.filePath());
        back.load();
        const auto row = std::find_if(back.rows().begin(), back.rows().end(),
                                      [](const ErrorLogRow& r) { return r.tipo == QLatin1String("RECEITAPREVISTA"); });
        ASSERT_NE(row, back.rows().end());
        EXPECT_EQ(row->erro.size(), ErrorLog::ErroSize);
        EXPECT_TRUE(row->erro.startsWith(QStringLiteral("EEEE")));
        EXPECT_TRUE(row->erro.endsWith(QString::fromUtf8(c.amount))) << row->erro.toStdString();
        EXPECT_EQ(row->erro.count(QStringLiteral("VALOR FORA DO ARQUIVO")), 1);
        for (const QString& f : ErrorLog::pointersIn(row->erro))
            EXPECT_TRUE(c.apontamentos.contains(f)) << f.toStdString();
        // Logged again under its key after the log was read back: one form,
        // naming both amounts.
        back.add(7, "RECEITAPREVISTA", "RECEITA: 1", longText, "Informe", Decimal(100, 2));
        EXPECT_EQ(row->erro.count(QStringLiteral("VALOR FORA DO ARQUIVO")), 1) << row->erro.toStdString();
        EXPECT_EQ(ErrorLog::amountIn(row->erro)->rescaled(2).units(), ErrorLog::amountIn(c.amount)->rescaled(2).units() + 100);
    }
}

TEST(ErrorLogTable, LongValuesAreCutToTheirFields)
{
    ErrorLog log;
    const QString longId = QString(70, QLatin1Char('I'));
    log.add(1, QString(61, QLatin1Char('T')), longId, QString(300, QLatin1Char('E')),
            QString(400, QLatin1Char('S')));
    const ErrorLogRow& r = log.rows()[0];
    EXPECT_EQ(r.tipo.size(), 60);
    EXPECT_EQ(r.id.size(), 60);
    EXPECT_EQ(r.erro.size(), 256);
    EXPECT_EQ(r.solucao.size(), 400);
    EXPECT_EQ(r.corrigir().size(), 250);
    // A key that differs only beyond the field's size is the same key.
    EXPECT_FALSE(log.add(1, QString(61, QLatin1Char('T')), longId + "X", "", ""));
    EXPECT_EQ(log.data(log.index(0, ErrorLog::ColCorrigir)).toString().size(), 250);
    EXPECT_EQ(log.headerData(ErrorLog::ColId, Qt::Horizontal).toString(), "CHAVE");
    EXPECT_EQ(log.headerData(ErrorLog::ColCorrigir, Qt::Horizontal).toString(), "SOLUÇÃO");
}

TEST(ErrorLogTable, SavedAsADataPacketAndResetAtTheStartOfARun)
{
    QTemporaryDir dir;
    ErrorLog log;
    log.setFilePath(dir.filePath(ErrorLog::fileName()));
    log.reset();
    EXPECT_TRUE(QFile::exists(log.filePath()));
    log.add(12, "PAGAMENTOS", "EMPENHO: 0001234", "FONTE DE RECURSOS+CO INVÁLIDOS",
            "Ajuste a fonte \"500\" & o CO <1001>\r\nno empenho");
    log.save();

    ErrorLog back;
    back.setFilePath(log.filePath());
    back.load();
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.rows()[0].seq, 12);
    EXPECT_EQ(back.rows()[0].erro, "FONTE DE RECURSOS+CO INVÁLIDOS");
    EXPECT_EQ(back.rows()[0].solucao, "Ajuste a fonte \"500\" & o CO <1001>\r\nno empenho");

    QFile f(log.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray packet = f.readAll();
    EXPECT_TRUE(packet.contains("<DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(packet.contains("attrname=\"TIPO\" fieldtype=\"string\""));
    f.close();

    // Rows logged after a load are saved after the loaded ones, each once
    // however often the log is saved; the table holds them all.
    back.add(8, "EMPENHOS", "EMPENHO: 0000001", "SUBELEMENTO", "Corrija");
    back.save();
    back.save();
    EXPECT_EQ(back.table().recordCount(), 2);
    ErrorLog again;
    again.setFilePath(log.filePath());
    again.load();
    ASSERT_EQ(again.count(), 2);
    EXPECT_EQ(again.rows()[0].id, "EMPENHO: 0001234");
    EXPECT_EQ(again.rows()[1].id, "EMPENHO: 0000001");
    EXPECT_EQ(again.rows()[1].seq, 8);
    EXPECT_FALSE(again.add(12, "PAGAMENTOS", "EMPENHO: 0001234", "", ""));

    log.reset();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(log.table().recordCount(), 0);
    back.load();
    EXPECT_EQ(back.count(), 0);

    writeFile(log.filePath(), "<not a packet");
    EXPECT_THROW(back.load(), std::exception);
    EXPECT_EQ(back.count(), 0);
}

// The start of a run saves the empty log over the last one, never deleting
// it first: the file keeps its permissions, group and the user's link, the
// same file the whole time (a run killed at the start leaves a log). A log
// made read-only is not replaced: the start raises, naming it, and the last
// run's rows stay in the file. What trySave() says is the cause alone.
TEST(ErrorLogTable, TheStartOfARunSavesTheEmptyLogOverTheLastOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("real"));
    const QString real = dir.filePath(QStringLiteral("real/LOG_ERROS.XML"));
    const QString linked = dir.filePath(ErrorLog::fileName());
    ErrorLog last;
    last.setFilePath(real);
    last.reset();
    last.add(12, "PAGAMENTOS", "PAGAMENTO: 1/1", "SEM CONTA", "Informe");
    last.save();
    ASSERT_TRUE(QFile::link(QStringLiteral("real/LOG_ERROS.XML"), linked));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const bool admin = ::geteuid() == 0;
    if (admin) {
        ASSERT_EQ(::chown(QFile::encodeName(real).constData(), 0, 4322), 0);
    }
    auto attributes = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(real).constData(), &st);
        return std::make_pair(st.st_mode & 07777, st.st_gid);
    };
    const auto before = attributes();

    ErrorLog log;
    log.setFilePath(linked);
    log.reset();
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(attributes(), before);
    ErrorLog back;
    back.setFilePath(real);
    back.load();
    EXPECT_EQ(back.count(), 0);

    log.add(12, "PAGAMENTOS", "PAGAMENTO: 1/1", "SEM CONTA", "Informe");
    log.save();
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0440), 0);
    const QByteArray kept = fileBytes(real);
    try {
        log.reset();
        ADD_FAILURE() << "a read-only log was replaced";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Não foi possível gravar o arquivo \"LOG_ERROS.XML\": o arquivo está marcado como somente "
                                 "leitura (retire essa marca para gravá-lo). O arquivo anterior foi mantido."));
    }
    EXPECT_EQ(fileBytes(real), kept);
    EXPECT_EQ(log.trySave(), QStringLiteral("o arquivo está marcado como somente leitura (retire essa marca para gravá-lo)"));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    EXPECT_EQ(log.trySave(), QString());
}

TEST(WriterServices, SourceAndComplementaryCode)
{
    const struct { const char* fonte; const char* co; bool ok; } cases[] = {
        {"501", "1001", false}, {"501", "", true}, {"501", "   ", true}, {"700", "3140", true},
        {"706", "3140", false}, {"706", "3110", true}, {"999", "4000", false}, {"500", "1002", true},
        {"542", "1001", true}, {"544", "1070", true}, {"546", "1072", true}, {"800", "1121", true},
        {"801", "2111", true}, {"710", "3220", true}, {"710", "3210", false}, {"123", "2305", true},
        {"123", "0000", true}, {" 500 ", " 1002 ", true},
        // Not whole numbers: invalid, never a crash.
        {"5X0", "1002", false}, {"500", "10A2", false}, {"abc", "0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneratorDataModule::ValidarFonteCO(c.fonte, c.co), c.ok) << c.fonte << "/" << c.co;
}

TEST(WriterServices, CommitmentNumbers)
{
    const struct { const char* numero; const char* formato; const char* out; } cases[] = {
        {"123/026", "D", "0123026"}, {"2026/123", "D", "2026123"}, {"12/34", "D", "12/3"},
        {"123456", "M", "0123456"}, {"1234567", "M", "1234567"}, {"12/34", "P", "12/34"},
        {"0001", "X", "0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneratorDataModule::FormatarNumeroEmpenho(c.numero, c.formato), c.out)
            << c.numero << " " << c.formato;
}

TEST(WriterServices, SizeTextAndLineCount)
{
    EXPECT_EQ(GeneratorDataModule::textoTamanho(2048), "2 Kb");
    EXPECT_EQ(GeneratorDataModule::textoTamanho(1536), "1,5 Kb");
    EXPECT_EQ(GeneratorDataModule::textoTamanho(1234567), "1205,63 Kb");
    EXPECT_EQ(GeneratorDataModule::textoTamanho(0), "0 Kb");

    QTemporaryDir dir;
    const struct { QByteArray bytes; int lines; } files[] = {
        {"", 0}, {"A\r\n", 1}, {"A\r\nB\r\n", 2}, {"A\r\nB", 2}, {"A\nB\n", 2}, {"A\rB\r", 2},
        {"\r\n\r\n", 2},
    };
    int n = 0;
    for (const auto& f : files) {
        const QString path = dir.filePath(QString::number(n++));
        writeFile(path, f.bytes);
        EXPECT_EQ(GeneratorDataModule::QuantasLin(path), f.lines) << f.bytes.toStdString();
    }
    EXPECT_THROW(GeneratorDataModule::QuantasLin(dir.filePath("missing")), AppError);
}

TEST(WriterServices, ProgressBars)
{
    GeneratorDataModule dm(layout2026(), db().host());
    dm.AjustarBarra(GeneratorView::Bar::Todos, 0, false, 5);
    dm.AjustarBarra(GeneratorView::Bar::Todos, -99, true, -99);
    EXPECT_EQ(dm.gTodos().done, 1);
    EXPECT_EQ(dm.gTodos().total, 5);
    dm.AjustarBarra(GeneratorView::Bar::Todos, -1, false, -99);
    EXPECT_EQ(dm.gTodos().done, 5);
    dm.AjustarBarra(GeneratorView::Bar::Todos, 0, false, 0);
    EXPECT_EQ(dm.gTodos().done, 0);
    EXPECT_EQ(dm.gTodos().total, 0);
    dm.ProgressoArquivo("INICIAL", 3);
    dm.ProgressoArquivo("INCREMENTA");
    EXPECT_EQ(dm.gParte().done, 1);
    EXPECT_EQ(dm.gParte().total, 3);
}

// The status routine as the writers of every family call it.
TEST(WriterServices, StatusTransitions)
{
    QTemporaryDir dir;
    GeneratorDataModule dm(layout2026(), db().host());
    dm.vars().wCaminho = dir.path() + QLatin1Char('/');
    const QString name = "123456032026Retencao.txt";
    const QString path = dm.vars().wCaminho + name;

    struct Step { const char* content; const char* code; TStatusArquivo state; bool kept; const char* lines; };
    const Step steps[] = {
        {"R1\r\nR2\r\n", "1", TStatusArquivo::stGeradoComSucesso, true, "2"},
        {"", "1", TStatusArquivo::stNenhumaInformacao, true, ""},
        {"", "3", TStatusArquivo::stNenhumaInformacao, true, ""},
        {"R1\r\n", "0", TStatusArquivo::stDadosIncorretos, false, "1"},
        {"", "0", TStatusArquivo::stDadosIncorretos, false, ""},
    };
    for (const Step& s : steps) {
        writeFile(path, s.content);
        dm.AtualizarStatusArquivo(name, "2");
        const int row = dm.vars().wItemStatus;
        EXPECT_EQ(dm.statusList().at(row).state, TStatusArquivo::stSendoPreenchido);
        dm.AtualizarStatusArquivo(name, s.code);
        EXPECT_EQ(dm.statusList().at(row).state, s.state) << s.content << " " << s.code;
        EXPECT_EQ(QFile::exists(path), s.kept) << s.content << " " << s.code;
        EXPECT_EQ(dm.statusList().at(row).linhas, s.lines) << s.content << " " << s.code;
    }
    EXPECT_EQ(dm.statusList().count(), 5);
    EXPECT_EQ(statusCaption(TStatusArquivo::stNaoGerado), "Não Gerado");
}

TEST(WriterServices, CancelRequestEndsTheRunSilently)
{
    GeneratorDataModule dm(layout2026(), db().host());
    dm.vars().wCancelar = false;
    EXPECT_NO_THROW(dm.VerificarCancelamento());
    dm.vars().wCancelar = true;
    EXPECT_THROW(dm.VerificarCancelamento(), CancelledByUser);
    dm.vars().wCancelar = false;
}
