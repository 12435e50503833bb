// Annex benchmark: lays out every annex (I to VIII) and fleet control table
// (QUADRO I to III) of the synthetic exercise, as the report windows print
// them, for a month (March: the annexes that count to a month count January
// to March) and for the year (December with the period 01/01 to 31/12),
// and prints for each report its rows (of all its tables) and pages, the time the database
// alone takes to deliver the rows it prints (its statements drained with
// nothing done per row), the report's whole time (its statements run into
// its tables, then the pages laid out) and their ratio. Every time is the
// least of the rounds, the report's whole time also as the rounds' median.
// With two sizes it ends with how much each report's rows and time grew
// from the first to the second.
//
//   annex_bench --year YYYY --size small|large[,small|large] [--rodadas N] [--so anexo1,quadro2]
//   annex_bench --year YYYY --size small|large --manter DIR [--rodadas N] [--so ...]
//   annex_bench --home DIR [--rodadas N] [--so ...] [--consultas DIR] [--paginas DIR]
//
// --manter builds the synthetic exercise in DIR (a new folder) and keeps it
// there, to be measured again with --home or studied with isql-fb;
// --consultas DIR writes each report's statements as drained, with their
// bound values as comments first (DIR/<escolha>-<relatório>.sql);
// --paginas DIR writes each report's pages as laid out, every text, line
// and box with its place and font (DIR/<escolha>-<relatório>.txt), so that
// a change to the engine can be shown to print the same pages.
//
// The synthetic exercise is the generation benchmark's (built by running
// generation_bench --manter, which lies beside this program) with what the
// reports read and the court files do not: assets and their movements, the
// extra-budget ledger, the fleet's plates, odometers, tyres, parts and
// services, and fuel bought. With --home the exercise of DIR/ZOBE.INI is
// measured as it is (the demo, or a copy of a municipality's).

#include "BenchFill.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/LayoutYears.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/FbApi.h"
#include "platform/db/Query.h"
#include "platform/os/AppPaths.h"
#include "platform/report/Report.h"
#include "reports/AnnexPrinting.h"
#include "reports/EveryReport.h"
#include "reports/FleetDataModule.h"
#include "shell/ConfigPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Size {
    const char* name;
    int commitments;   // as the generation benchmark's size of that name
    int entities;
};

const Size kSizes[] = {{"small", 2000, 3}, {"large", 60000, 25}};

[[noreturn]] void fail(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::fprintf(stderr, "uso: annex_bench --year AAAA --size small|large[,small|large] [--manter PASTA] [--rodadas N]"
                         " [--so NOME,NOME]\n"
                         "     annex_bench --home PASTA [--rodadas N] [--so NOME,NOME] [--consultas PASTA]"
                         " [--paginas PASTA]\n");
    std::exit(2);
}

// What the reports read besides the court files' tables, in proportion to
// the exercise: an asset for every two commitments (one in twenty written
// off within days), incorporated through the year in the entities'
// departments; an extra-budget ledger of twenty accounts per entity with an
// entry for every two commitments; the fuel issues of the generation
// benchmark's fleet with their plate, odometer and entity, a tyre, part or
// service for every tenth issue, and fuel bought for every twentieth
// commitment.
void addReportData(Connection& c, const Size& s, int year)
{
    const int assets = s.commitments / 2;
    const QString day = QStringLiteral("DATEADD(MOD(:I * 7, 365) DAY TO :D0)");
    c.executeRaw(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DA CAPITAL'"));
    fill(c, s.entities, year,
         QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (:I, :I)"));
    fill(c, s.entities * 4, year,
         QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (:I, MOD(:I, %1) + 1)").arg(s.entities));
    fill(c, assets, year,
         QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT, CHAPA_PAT, CODIGO_SET_ATU_PAT, NOTA_PAT) "
                        "VALUES (:I, IIF(MOD(:I, 25) = 0, '331210101', '331110101'), 'BEM PATRIMONIAL NÚMERO ' || :I || "
                        "IIF(MOD(:I, 3) = 0, ', MESA DE ESCRITÓRIO EM MDF COM GAVETEIRO DE TRÊS GAVETAS E CHAVE', ''), "
                        "LPAD(:I, 6, '0'), MOD(:I, %1) + 1, :I)")
             .arg(s.entities * 4));
    fill(c, assets, year,
         QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES "
                        "(:I, :I, %1, 'A', 100 + MOD(:I * 37, 9000))")
             .arg(day));
    fill(c, assets / 20, year,
         QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV) VALUES "
                        "(%1 + :I, :I * 20, DATEADD(MOD(:I * 140, 365) + 3 DAY TO :D0), 'B', -(100 + MOD(:I * 740, 9000)))")
             .arg(assets));
    c.executeRaw(QStringLiteral("CREATE INDEX IX_BENCH_MOVBEM_PAT ON PT_MOVBEM (CODIGO_PAT_MOV)"));
    // The ledger: each account's opening balance on the first day, then
    // its entries.
    fill(c, s.entities * 20, year,
         QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, "
                        "SALDO) VALUES (MOD(:I, %1) + 1, :I, '21881' || LPAD(:I, 4, '0'), 'CONSIGNAÇÃO NÚMERO ' || :I, :D0, "
                        "'Saldo anterior', 1000 + MOD(:I * 13, 5000), 0, 0, 1000 + MOD(:I * 13, 5000))")
             .arg(s.entities));
    fill(c, s.commitments / 2, year,
         QStringLiteral("INSERT INTO STUB_RAZAO_EXTRA (EMPRESA, EXTRA, BALCO, TITCO, DTLAN, NOME, SALDO_INICIAL, CREDI, DEBIT, "
                        "SALDO) VALUES (MOD(:I, %1) + 1, MOD(:I, %2) + 1, '21881' || LPAD(MOD(:I, %2) + 1, 4, '0'), "
                        "'CONSIGNAÇÃO NÚMERO ' || (MOD(:I, %2) + 1), DATEADD(MOD(:I, 364) + 1 DAY TO :D0), "
                        "'Retenção na liquidação do empenho ' || :I, 0, IIF(MOD(:I, 3) = 0, 0, 10 + MOD(:I, 500)), "
                        "IIF(MOD(:I, 3) = 0, 10 + MOD(:I, 400), 0), 0)")
             .arg(s.entities)
             .arg(s.entities * 20));
    // The fleet: fuel issued to the vehicles' cost centres gets the plate,
    // an odometer that grows with the day and the cost centre's entity.
    for (const char* sql : {
             "UPDATE CADEST SET TIPOPRO = 'C', TIPOCOMB = IIF(CADPRO = 'COMB2', 'D', IIF(CADPRO = 'COMB3', 'A', 'G')) "
             "WHERE CADPRO LIKE 'COMB%'",
             "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOPRO) VALUES (11, 1, 'PNEU', 'N')",
             "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOPRO) VALUES (12, 1, 'PECA', 'E')",
             "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOPRO) VALUES (13, 1, 'SERV', 'S')",
             "UPDATE REQUI R SET RESPONSA = 'RESPONSÁVEL DA FROTA ' || MOD(R.FK_CENTROCUSTO, 5), "
             "DTLAN = R.DTPAG, DATAE = R.DTPAG WHERE R.FK_CENTROCUSTO < 1000000",
             "MERGE INTO ICADREQ I USING (SELECT J.PK_ICADREQ, C.PLACA, C.EMPRESA, "
             "1000 + EXTRACT(YEARDAY FROM R.DTPAG) * 40 + MOD(J.PK_ICADREQ, 37) AS KM, J.QUAN2 * 6 AS VATO2 "
             "FROM ICADREQ J INNER JOIN REQUI R ON R.PK_REQUI = J.FK_REQUI "
             "INNER JOIN CENTROCUSTO C ON C.PK_CENTROCUSTO = R.FK_CENTROCUSTO WHERE J.CADPRO LIKE 'COMB%') S "
             "ON I.PK_ICADREQ = S.PK_ICADREQ WHEN MATCHED THEN UPDATE SET PLACA = S.PLACA, EMPRESA = S.EMPRESA, "
             "KM = S.KM, VATO2 = S.VATO2",
         })
        c.executeRaw(QString::fromUtf8(sql));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO, QUAN1, QUAN2, VATO2, PLACA, EMPRESA, KM) "
                        "SELECT 10000000 + :I, I.FK_REQUI, 1, DECODE(MOD(:I, 3), 0, 'PNEU', 1, 'PECA', 'SERV'), 0, 1, "
                        "150 + MOD(:I * 17, 900), I.PLACA, I.EMPRESA, I.KM FROM ICADREQ I WHERE I.PK_ICADREQ = "
                        "(SELECT MIN(J.PK_ICADREQ) FROM ICADREQ J WHERE J.PLACA IS NOT NULL AND J.PK_ICADREQ >= :I * 10)"));
    fill(c, s.commitments / 20, year,
         QStringLiteral("INSERT INTO REQUI (PK_REQUI, ENTR, DATAE, DTLAN, RESPONSA) VALUES (20000000 + :I, 'S', %1, %1, "
                        "'RESPONSÁVEL DO ALMOXARIFADO')")
             .arg(day));
    fill(c, s.commitments / 20, year,
         QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO, QUAN1, VATO1, EMPRESA) VALUES "
                        "(20000000 + :I, 20000000 + :I, 1, 'COMB' || (MOD(:I, 3) + 1), 500 + MOD(:I, 300), "
                        "3000 + MOD(:I * 31, 2000), MOD(:I, %1) + 1)")
             .arg(s.entities));
}

// One report of the bench: its name and how it is laid out for a choice,
// its statements run into its report first (so that the pages alone can be
// timed apart).
struct Bench {
    QString nome;
    std::function<std::unique_ptr<Report>(Connection&, const ReportChoice&)> preparar;
};

std::vector<Bench> benches()
{
    std::vector<Bench> out;
    for (int i = 0; i < static_cast<int>(AnnexPrinting::anexos().size()); ++i)
        out.push_back({QStringLiteral("anexo%1").arg(i + 1), [i](Connection& host, const ReportChoice& c) {
                           AnnexPrinting logica(host);
                           logica.mesAlterado(c.mes);
                           const auto tela = logica.telaSilenciosa(c.dataIni, c.dataFim, c.entidade);
                           auto anexo = AnnexPrinting::criarAnexo(i, host);
                           anexo->Tela = *tela;
                           auto r = std::make_unique<Report>(anexo->layoutPadrao());
                           anexo->preparar(*r);
                           return r;
                       }});
    for (int i = 0; i < static_cast<int>(FleetPrinting::quadros().size()); ++i)
        out.push_back({QStringLiteral("quadro%1").arg(i + 1), [i](Connection& host, const ReportChoice& c) {
                           const auto filtro =
                               FleetPrinting::filtro(c.dataIni, c.dataFim, c.mes, c.entidade, false);
                           auto quadro = FleetPrinting::criarQuadro(i, host);
                           auto r = std::make_unique<Report>(quadro->layoutPadrao());
                           quadro->preparar(*r, *filtro);
                           return r;
                       }});
    return out;
}

// A time on the wall clock and in the processor (this process's, the
// embedded engine's work included), in ms: on a shared machine the
// processor's time is the steadier of the two.
struct Tempo {
    double parede = 1e300;
    double cpu = 1e300;
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class Cronometro {
public:
    Cronometro() : m_cpu(cpuMs()) { m_parede.start(); }
    Tempo tempo() const { return {m_parede.nsecsElapsed() / 1e6, cpuMs() - m_cpu}; }

private:
    QElapsedTimer m_parede;
    double m_cpu;
};

struct Medida {
    long linhas = 0;
    int paginas = 0;
    Tempo consulta;            // statements drained, least of the rounds
    Tempo total;               // statements into the tables and pages laid out, least
    Tempo mediana;             // the same, the rounds' median
    QString erro;
};

// The statements a report ran, for study beside the exercise.
void keepQueries(const QString& path, const Report& r)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QString text;
    for (const QString& fonte : r.sources()) {
        const Report::SourceQuery* q = r.sourceQuery(fonte);
        if (!q)
            continue;
        for (const auto& [name, value] : q->params)
            text += QStringLiteral("-- :%1 = %2\n").arg(name, value.isNull() ? QStringLiteral("NULL") : value.asString());
        text += q->sql + QStringLiteral(";\n\n");
    }
    f.write(text.toUtf8());
}

// A report's pages as text: each item with its place in hundredths of a
// millimetre, its font and alignment.
void keepPages(const QString& path, const ReportDocument& doc)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const auto mm = [](double v) { return QString::number(qRound64(v * 100)); };
    const auto rect = [&mm](const QRectF& r) {
        return mm(r.left()) + u' ' + mm(r.top()) + u' ' + mm(r.width()) + u' ' + mm(r.height());
    };
    QString text;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        const ReportPage& p = doc.pages[i];
        text += QStringLiteral("== página %1\n").arg(i + 1);
        for (const ReportBoxItem& b : p.boxes)
            text += QStringLiteral("caixa %1 %2\n").arg(rect(b.rect), mm(b.width));
        for (const ReportLineItem& l : p.lines)
            text += QStringLiteral("linha %1 %2 %3 %4 %5\n")
                        .arg(mm(l.line.x1()), mm(l.line.y1()), mm(l.line.x2()), mm(l.line.y2()), mm(l.width));
        for (const ReportTextItem& t : p.texts)
            text += QStringLiteral("texto %1 %2 %3%4%5%6 %7 |%8|\n")
                        .arg(rect(t.rect), t.font.family, mm(t.font.size), QLatin1String(t.font.bold ? "b" : "-"),
                             QLatin1String(t.font.italic ? "i" : "-"), QLatin1String(t.font.underline ? "u" : "-"))
                        .arg(int(t.align))
                        .arg(t.text);
        f.write(text.toUtf8());
        text.clear();
    }
}

// The statements the report ran, drained again with nothing done per row.
Tempo drain(Connection& host, const Report& r)
{
    const Cronometro clock;
    for (const QString& fonte : r.sources()) {
        const Report::SourceQuery* q = r.sourceQuery(fonte);
        if (!q)
            continue;
        Query query(host, q->sql);
        query.setParams(q->params);
        for (query.open(); !query.eof(); query.next()) {
        }
    }
    return clock.tempo();
}

Medida measure(Connection& host, const Bench& b, const ReportChoice& c, int rodadas, const QString& arquivoConsultas,
               const QString& arquivoPaginas)
{
    Medida m;
    std::vector<Tempo> totais;
    try {
        for (int i = 0; i < rodadas; ++i) {
            const Cronometro clock;
            std::unique_ptr<Report> r = b.preparar(host, c);
            std::optional<ReportDocument> doc;
            if (!r->isEmpty())
                doc = r->render();
            totais.push_back(clock.tempo());
            // The rows it prints: those of every table (annex VIII prints
            // its decrees' entries from tables of their own).
            m.linhas = 0;
            if (!r->isEmpty())
                for (const QString& fonte : r->sources())
                    if (const ClientDataSet* t = r->data(fonte))
                        m.linhas += t->recordCount();
            m.paginas = doc ? static_cast<int>(doc->pages.size()) : 0;
            if (i == 0 && doc && !arquivoPaginas.isEmpty())
                keepPages(arquivoPaginas, *doc);
            doc.reset();
            if (i == 0 && !arquivoConsultas.isEmpty())
                keepQueries(arquivoConsultas, *r);
            const Tempo d = drain(host, *r);
            m.consulta = {std::min(m.consulta.parede, d.parede), std::min(m.consulta.cpu, d.cpu)};
        }
    } catch (const std::exception& e) {
        m.erro = QString::fromUtf8(e.what());
        return m;
    }
    for (const Tempo& t : totais)
        m.total = {std::min(m.total.parede, t.parede), std::min(m.total.cpu, t.cpu)};
    std::vector<double> parede, cpu;
    for (const Tempo& t : totais) {
        parede.push_back(t.parede);
        cpu.push_back(t.cpu);
    }
    std::sort(parede.begin(), parede.end());
    std::sort(cpu.begin(), cpu.end());
    m.mediana = {parede[parede.size() / 2], cpu[cpu.size() / 2]};
    return m;
}

struct Escolha {
    const char* nome;
    const char* arquivo;   // in file names
    ReportChoice escolha;
};

std::vector<Escolha> escolhas(int year)
{
    ReportChoice mes;
    mes.mes = 3;
    ReportChoice ano;
    ano.mes = 12;
    ano.dataIni = QDate(year, 1, 1);
    ano.dataFim = QDate(year, 12, 31);
    return {{"março", "marco", mes}, {"ano", "ano", ano}};
}

using Resultados = std::map<std::pair<QString, QString>, Medida>;

Resultados measureAll(Connection& host, int year, int rodadas, const QStringList& so, const QString& consultas,
                      const QString& paginas)
{
    Resultados out;
    std::printf("%-12s %-9s %7s %7s %17s %17s %17s %11s\n", "escolha", "relatório", "linhas", "páginas",
                "consulta s", "total s", "mediana s", "razão");
    std::printf("%-12s %-9s %7s %7s %17s %17s %17s %11s\n", "", "", "", "", "parede / cpu", "parede / cpu",
                "parede / cpu", "parede/cpu");
    for (const Escolha& e : escolhas(year)) {
        for (const Bench& b : benches()) {
            if (!so.isEmpty() && !so.contains(b.nome))
                continue;
            const auto arquivo = [&e, &b](const QString& pasta, const char* extensao) {
                return pasta.isEmpty() ? QString()
                                       : QDir(pasta).filePath(QString::fromLatin1(e.arquivo) + u'-' + b.nome
                                                              + QLatin1String(extensao));
            };
            const Medida m =
                measure(host, b, e.escolha, rodadas, arquivo(consultas, ".sql"), arquivo(paginas, ".txt"));
            out[{QString::fromUtf8(e.nome), b.nome}] = m;
            if (!m.erro.isEmpty()) {
                std::printf("%-12s %-9s falhou: %s\n", e.nome, qPrintable(b.nome), qPrintable(m.erro));
                continue;
            }
            const auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
            std::printf("%-12s %-9s %7ld %7d %8.2f / %6.2f %8.2f / %6.2f %8.2f / %6.2f %5.2f/%5.2f\n", e.nome,
                        qPrintable(b.nome), m.linhas, m.paginas, m.consulta.parede / 1e3, m.consulta.cpu / 1e3,
                        m.total.parede / 1e3, m.total.cpu / 1e3, m.mediana.parede / 1e3, m.mediana.cpu / 1e3,
                        razao(m.total.parede, m.consulta.parede), razao(m.total.cpu, m.consulta.cpu));
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FbApi::prepareEnvironment();
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int year = 0;
    int rodadas = 3;
    QString home;
    QString keep;
    QString consultas;
    QString paginas;
    QStringList so;
    std::vector<const Size*> sizes;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--year")) {
            year = v.toInt();
            ++i;
        } else if (a == QLatin1String("--size")) {
            for (const QString& n : v.split(u',', Qt::SkipEmptyParts)) {
                const Size* s = nullptr;
                for (const Size& k : kSizes)
                    if (n == QLatin1String(k.name))
                        s = &k;
                if (!s)
                    fail("--size: small ou large");
                sizes.push_back(s);
            }
            ++i;
        } else if (a == QLatin1String("--rodadas")) {
            rodadas = v.toInt();
            if (rodadas < 1)
                fail("--rodadas: um número maior que zero");
            ++i;
        } else if (a == QLatin1String("--home")) {
            home = v;
            ++i;
        } else if (a == QLatin1String("--manter")) {
            keep = v;
            ++i;
        } else if (a == QLatin1String("--consultas")) {
            consultas = QDir(v).absolutePath();
            ++i;
        } else if (a == QLatin1String("--paginas")) {
            paginas = QDir(v).absolutePath();
            ++i;
        } else if (a == QLatin1String("--so")) {
            so = v.split(u',', Qt::SkipEmptyParts);
            ++i;
        } else {
            fail("argumento desconhecido");
        }
    }
    if (!home.isEmpty()) {
        if (!sizes.empty())
            fail("--size: não se usa com --home");
        if (!QFile::exists(QDir(home).filePath(QStringLiteral("ZOBE.INI"))))
            fail("--home: a pasta não tem ZOBE.INI");
        AppPaths::setProgramFolder(QDir(home).absolutePath());
        year = LeZobeIni(QStringLiteral("ano")).trimmed().toInt();
        if (!isLayoutYear(year))
            fail("--home: a pasta não tem um ZOBE.INI com o exercício (chave ano)");
        ExerciseFixture exercise(year, home);
        measureAll(exercise.host(), year, rodadas, so, consultas, paginas);
        return 0;
    }
    if (sizes.empty())
        fail("--size: small ou large");
    if (!keep.isEmpty() && sizes.size() > 1)
        fail("--manter: um tamanho só");
    if (!keep.isEmpty() && QDir(keep).exists() && !QDir(keep).isEmpty())
        fail("--manter: a pasta já existe e não está vazia");
    if (!isLayoutYear(year))
        fail(("--year: um ano de leiaute de " + std::to_string(kFirstLayoutYear) + " a "
              + std::to_string(kLastLayoutYear)).c_str());
    std::vector<std::pair<const Size*, Resultados>> todos;
    for (const Size* s : sizes) {
        QTemporaryDir temp;
        const QString folder = keep.isEmpty() ? temp.filePath(QStringLiteral("exercicio")) : QDir(keep).absolutePath();
        // The generation benchmark builds and keeps its synthetic exercise
        // (one cheap file is written, to have it end at once).
        QProcess gen;
        gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        gen.start(QCoreApplication::applicationDirPath() + QStringLiteral("/generation_bench"),
                  {QStringLiteral("--year"), QString::number(year), QStringLiteral("--period"), QStringLiteral("01"),
                   QStringLiteral("--size"), QString::fromLatin1(s->name), QStringLiteral("--manter"), folder,
                   QStringLiteral("--only"), QStringLiteral("GerarOrdenador")});
        if (!gen.waitForFinished(-1) || gen.exitStatus() != QProcess::NormalExit || gen.exitCode() != 0)
            fail("o exercício sintético não foi montado (generation_bench)");
        ExerciseFixture exercise(year, folder);
        addReportData(exercise.host(), *s, year);
        std::printf("Exercício sintético %d (%s) montado em %.1f s\n", year, s->name, clock.elapsed() / 1000.0);
        todos.emplace_back(s, measureAll(exercise.host(), year, rodadas, so, consultas, paginas));
        exercise.closeConnections();
    }
    // How each report grew from the first size to the last: its rows and its
    // whole time (least of the rounds).
    if (todos.size() >= 2) {
        const auto& [s0, r0] = todos.front();
        const auto& [s1, r1] = todos.back();
        std::printf("\nDe %s para %s (tempo total, o menor das rodadas):\n%-12s %-9s %10s %14s %14s\n", s0->name,
                    s1->name, "escolha", "relatório", "linhas ×", "parede ×", "cpu ×");
        for (const auto& [chave, m1] : r1) {
            const auto it = r0.find(chave);
            if (it == r0.end() || !m1.erro.isEmpty() || !it->second.erro.isEmpty())
                continue;
            const Medida& m0 = it->second;
            std::printf("%-12s %-9s %10.1f %14.1f %14.1f\n", qPrintable(chave.first), qPrintable(chave.second),
                        m0.linhas > 0 ? double(m1.linhas) / m0.linhas : 0.0,
                        m0.total.parede > 0 ? m1.total.parede / m0.total.parede : 0.0,
                        m0.total.cpu > 0 ? m1.total.cpu / m0.total.cpu : 0.0);
        }
    }
    return 0;
}
