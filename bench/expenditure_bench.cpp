// Expenditure-file benchmark: builds a synthetic exercise of a chosen size
// in a temporary embedded database and writes the eight expenditure files of
// one month through the same writers as the program. For each file it prints
// the rows, the writer's time, the time the database alone takes to deliver
// the record source (the query drained with nothing done per row) and their
// ratio; at the end the run's peak memory.
//
//   expenditure_bench --year YYYY --size small|large

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/WriterRegistry.h"
#include "generation/files/expenditure/ExpenditureRules.h"
#include "generation/files/expenditure/ExpenditureTables.h"
#include "generation/files/expenditure/ExpenditureWriters.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

// One workload of the benchmark. The other table counts follow from the number of commitments or
// are fixed in build().
struct Size {
    const char* name;
    int commitments;
};

// Both counts are multiples of ten, so the reversals of every tenth commitment come out whole: 200
// for small, 6000 for large. They also stay far below 1000000, where the reversals' own keys
// begin, so the two ranges cannot meet.
const Size kSmall = {"small", 2000};
const Size kLarge = {"large", 60000};

// Runs the given statement count times inside one server-side block, so no row costs a round trip
// from here. The body can use :I, which goes from 1 to count, and :D0, the first of March of the
// year. A count of zero inserts nothing.
void fill(Connection& c, int count, int year, const QString& body)
{
    // The body goes in last on purpose: each arg() replaces the lowest marker left in the text, so
    // a body put in earlier could have its own markers taken for the year or the count. A caller
    // whose body has markers fills them before the call.
    c.executeRaw(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE D0 DATE = DATE '%1-03-01'; "
                                "BEGIN WHILE (I <= %2) DO BEGIN %3; I = I + 1; END END")
                     .arg(year)
                     .arg(count)
                     .arg(body));
}

// Three entities, twenty appropriations; per commitment (all in March): a
// liquidation with an invoice, a payment, a retention; every tenth one also
// reversed at each stage.
void build(Connection& c, const Size& s, int year)
{
    const QString y = QString::number(year);
    for (const QString& sql : {
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC) VALUES (1, 'PREFEITURA', 201001, '08.765.432/0001-10')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC) VALUES (2, 'CAMARA', 201002, '08.765.433/0001-54')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC) VALUES (3, 'FUNDO', 201001, '08.765.434/0001-99')"),
             QStringLiteral("INSERT INTO TABUNIDADE (CODLO) VALUES ('02001')"),
             QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO) VALUES ('1')"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('500')"),
             QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', '500', '1500')"),
             QStringLiteral("INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339030', '3.3.90.30.01')"),
             QStringLiteral("INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339039', '3.3.90.39.05')"),
             QStringLiteral("INSERT INTO DESCON (CONTA, AGENCIA, BANCO, VINGRUPO, VINCODIGO) VALUES ('77', '1234-5', '001', '1', '500')"),
             QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '1', '111111900', '1.500')"),
             QStringLiteral("INSERT INTO RECTAB (CODRE) VALUES ('1113.03.11')"),
             QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE) VALUES (20, 1, '1113.03.11', '218810104')"),
         })
        c.executeRaw(sql);
    fill(c, 3, year,
         QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, DTPRESTACAO, DTPRESTACAO_FIM) "
                        "VALUES (:I, :I, '111.222.333-44', DATE '%1-01-01', DATE '%1-12-31')").arg(y));
    // The appropriations rotate over the entities: number 1 goes to entity 2, number 2 to entity
    // 3, number 3 to entity 1, and so on. A commitment gets its entity through its appropriation.
    fill(c, 20, year,
         QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONTE_STN, "
                        "FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, EXTRA, COMPFR_STN, FONCODIGO) VALUES (:I, "
                        "MOD(:I, 3) + 1, '02001', '04', '122', '0002', '2001', '1.500', '1', '500', '1', '500', 'N', "
                        "'1001', '1001')"));
    fill(c, 200, year, QStringLiteral("INSERT INTO DESFOR (CODIF, INSMF) VALUES (:I, LPAD(:I, 11, '0'))"));
    // The remainders pick the appropriation, supplier, category and day. Commitment 30 gets
    // appropriation 11, supplier 31, category 339030, 3 March and the value 1030. MOD 28 keeps the
    // dates between 1 and 28 March, inside the period that main() exports.
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
                        "DESDOBRO, PROCLIC, TPEM, DATAE, VADEM, PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO) VALUES "
                        "(:I, :I, MOD(:I, 20) + 1, MOD(:I, 200) + 1, IIF(MOD(:I, 2) = 0, '339030', '339039'), '3', '3', "
                        "'90', IIF(MOD(:I, 2) = 0, '30', '39'), '01', '', 'OR', DATEADD(MOD(:I, 28) DAY TO :D0), "
                        "1000 + MOD(:I, 977), 'Aquisição de material de consumo para a secretaria número ' || :I, '1', "
                        "'1', '500')"));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, TPEM, DATAE, VADEM, PRODU, "
                        "VINGRUPO, VINCODIGO) VALUES (1000000 + :I, :I * 10, 1000000 + :I, MOD(:I * 10, 20) + 1, "
                        "MOD(:I * 10, 200) + 1, '339030', 'OR', DATEADD(MOD(:I, 28) DAY TO :D0), -10, 'Anulação', "
                        "'1', '500')"));
    // Each commitment is liquidated for 500, below the smallest one even after its reversal (1000
    // - 10 = 990).
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (:I, 1, "
                        "DATEADD(MOD(:I, 28) DAY TO :D0), 500, 'Liquidação')"));
    // The reversal is sub-item 2 of the same commitment and names sub-item 1 as the one it
    // reverses. The payment and retention reversals below hang on this sub-item 2.
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (:I * 10, 2, 1, "
                        "DATEADD(MOD(:I, 28) DAY TO :D0), -50, 'Estorno')"));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB) VALUES "
                        "(:I, :I, 1, 'NF-' || :I, 'A1', DATEADD(MOD(:I, 28) DAY TO :D0), 500, '01')"));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, VALOR, COMP, EMPRESA, PRODU) VALUES (:I, 500, 'N', 1, 'Pagamento')"));
    // The order's key and the reversed order's number follow the same scheme as the commitments:
    // order 1000003 reverses order 30.
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPG_ANULA, VALOR, COMP, EMPRESA, PRODU) VALUES "
                        "(1000000 + :I, :I * 10, -50, 'N', 1, 'Estorno de pagamento')"));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, "
                        "DESCO, ORDPG, ORDPGSEQ) VALUES (:I, :I, :I, 1, DATEADD(MOD(:I, 28) DAY TO :D0), '77', '1', "
                        ":I, 500, 0, :I, 1)"));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, "
                        "DESCO, ORDPG, ORDPGSEQ) VALUES (1000000 + :I, :I * 10, :I * 10, 2, "
                        "DATEADD(MOD(:I, 28) DAY TO :D0), '77', '1', :I, -50, 0, 1000000 + :I, 1)"));
    // FICHA 20 here is the revenue line inserted in RECDIS above, not appropriation 20 of DESDIS.
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (:I, :I, 1, 20, 25, "
                        "DATEADD(MOD(:I, 28) DAY TO :D0))"));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (1000000 + :I, :I * 10, "
                        "2, 20, -5, DATEADD(MOD(:I, 28) DAY TO :D0))"));
}

// The record source with nothing done per row: every value read.
qint64 drain(GeneratorDataModule& dm, ExpenditureFile file, int& rows)
{
    const ExpenditureLayout* l = expenditureLayout(file, dm.year());
    QString sql = QString::fromUtf8(l->sql);
    // The layout's text carries placeholders that must be replaced before it is valid SQL. The
    // entity condition is built for the alias this file's query uses, and the second placeholder
    // is dropped.
    sql.replace(QStringLiteral("%ENTIDADE%"), dm.filtroEmpresa(QString::fromLatin1(entityAlias(file))));
    sql.replace(QStringLiteral("%VALIDOS%"), QString());
    QElapsedTimer t;
    // Started before the query is built, so preparing and opening it count along with the
    // fetching.
    t.start();
    Query q(dm.host(), sql);
    // The dates come from the run variables, so the period must be set before drain() is called.
    q.setParam(QStringLiteral("DATAI"), dm.vars().dataInicial);
    q.setParam(QStringLiteral("DATAF"), dm.vars().dataFinal);
    rows = 0;
    for (q.open(); !q.eof(); q.next()) {
        // Reading each column makes the values' delivery part of the measured time, not just the
        // stepping from row to row.
        for (int i = 0; i < q.columnCount(); ++i)
            (void)q.value(i);
        ++rows;
    }
    return t.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int year = 2026;
    Size size = kSmall;
    // Options are read in pairs, so a last option without a value is skipped. Any size other than
    // "large" means small.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const QString v = QString::fromLocal8Bit(argv[i + 1]);
        if (a == QLatin1String("--year"))
            year = v.toInt();
        else if (a == QLatin1String("--size"))
            size = v == QLatin1String("large") ? kLarge : kSmall;
    }
    // Text that is not a number became 0 in toInt() and is stopped here too, before a database is
    // built.
    if (year < 2020 || year > 2026) {
        std::fprintf(stderr, "uso: expenditure_bench --year 2020..2026 --size small|large\n");
        return 2;
    }
    // Declared before the data module, which works on its connection, so it is destroyed after it.
    ExerciseFixture fx(year);
    build(fx.host(), size, year);
    registerAllWriters();
    auto dm = createGeneratorDataModule(year, fx.host());
    dm->setCodeTablesFolder(fx.tablesFolder());
    QTemporaryDir out;
    RunVariables& v = dm->vars();
    v.clearRunFlags();
    // The closing slash is needed because the file prefix is appended to this path as plain text
    // below.
    v.wCaminho = out.path() + u'/';
    v.wUnidadeGestora = QStringLiteral("201001");
    v.wExercicio = QString::number(year);
    v.wFormatoEmpenho = QStringLiteral("P");
    // The two entities that build() registered under 201001.
    v.setEmpresas({1, 3});
    // The last argument is the period's index, where the months start at 2 for January, so March
    // is 4.
    v.setPeriodo(QDate(year, 3, 1), QDate(year, 3, 31), 4);
    // Unit code, then month and year: 201001032026 for March 2026.
    v.wPrefixo = QStringLiteral("201001") + QDate(year, 3, 31).toString(QStringLiteral("MMyyyy"));
    v.wCaminhoPrefixo = v.wCaminho + v.wPrefixo;

    // The names are only labels for the printed table; the enumerator selects the query and the
    // writer.
    const struct {
        ExpenditureFile file;
        const char* name;
    } files[] = {{ExpenditureFile::Commitments, "Empenhos"},
                 {ExpenditureFile::CommitmentReversals, "Estorno"},
                 {ExpenditureFile::Liquidations, "Liquidacao"},
                 {ExpenditureFile::LiquidationReversals, "EstornoLiquidacao"},
                 {ExpenditureFile::Payments, "Pagamentos"},
                 {ExpenditureFile::PaymentReversals, "EstornoPagamento"},
                 {ExpenditureFile::Retentions, "Retencao"},
                 {ExpenditureFile::RetentionReversals, "EstornoRetencao"}};
    std::printf("%-20s %8s %10s %10s %6s\n", "arquivo", "linhas", "escritor", "consulta", "razao");
    for (const auto& f : files) {
        int rows = 0;
        // The row count printed comes from this drain, not from the writer.
        const qint64 drained = drain(*dm, f.file, rows);
        QElapsedTimer t;
        t.start();
        writeExpenditureFile(*dm, f.file);
        const qint64 written = t.elapsed();
        // The timer gives whole milliseconds, so a very short drain can measure 0; the ratio is
        // then printed as 0.00 instead of dividing by zero. A writer of 150 ms over a drain of 100
        // ms gives 1.50.
        std::printf("%-20s %8d %8lld ms %8lld ms %6.2f\n", f.name, rows, static_cast<long long>(written),
                    static_cast<long long>(drained), drained > 0 ? double(written) / double(drained) : 0.0);
    }
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    // Linux reports this peak in kB, hence the division. It covers the whole process since its
    // start, the building of the exercise included, and not the writers alone.
    std::printf("memória máxima: %ld MB\n", ru.ru_maxrss / 1024);
    return 0;
}
