// Generation benchmark: runs one period's generation of a layout year
// without a window, through the same writers as the program, either on a
// synthetic exercise of a chosen size built in a temporary embedded
// database, or on the exercise that DIR/ZOBE.INI names (the demo, or a copy
// of a real municipality's). For each file it prints the rows, the writer's
// time, the time the database alone takes to deliver the same rows (the
// query drained with nothing done per row; for the journal, with the
// numbering of the period that the file requires) and their ratio; at the
// end the run's peak memory.
//
//   generation_bench --year YYYY --period CODE[,CODE...] --size small|large [--out DIR]
//   generation_bench --home DIR [--year YYYY] --period CODE[,CODE...] [--unidade CODE] [--out DIR]
//   ... [--only WRITER,WRITER]   (only these files, e.g. GerarDiarioFinanceiro)
//   ... [--exceto WRITER,WRITER] (every file but these)
//   ... [--limite SEGUNDOS]       (a file's time limit, 300 s unless given)
//   ... [--indices-codif]         (synthetic exercise: index the suppliers'
//                                  column of the movement tables first)
//   ... [--manter DIR]            (synthetic exercise: built in DIR and kept
//                                  there, with each file's query as run in
//                                  DIR/consultas/<writer>.sql, to study them
//                                  with isql-fb afterwards)
//   ... [--consultas DIR]         (each file's query as drained, with its
//                                  bound values, in DIR/<writer>.sql; also
//                                  with --home)
//   ... [--memoria]               (after each file, the process's resident
//                                  memory and its peak so far, to tell which
//                                  file raises the run's peak and what a
//                                  file leaves held after it)
//   ... [--rodadas N]             (each file drained and written N times,
//                                  the best time kept: 3 unless given)
//   ... [--leituras]              (the records each file's writer and its
//                                  statement alone read, counted by the
//                                  engine, in the first round)
//   generation_bench --help        (the options)
//
// CODE: ploa, orcamento, 01 ... 12, or a day dd/mm. Several codes run one
// after the other on the one exercise, built once, each period's files and
// LOG_ERROS.XML in a folder of its own (ploa, 03, 15-03, ...), and the run
// ends with the count of periods that had a file with errors or without
// lines unexpectedly. With --out the files and LOG_ERROS.XML are kept in DIR. With --home the court unit is --unidade,
// else the one last used in the generator (TCEPBPARAM.INI), else the first
// entity's; the files are those of that unit's entities, as the generator
// writes them. A database of another exercise than ZOBE.INI's is refused
// as the generator window refuses it.

#include "BenchFill.h"
#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorDriver.h"
#include "generation/RunLedger.h"
#include "shell/LayoutYears.h"
#include "generation/TCEPBParam.h"
#include "generation/WriterRegistry.h"
#include "generation/files/bank/BankWriter.h"
#include "generation/files/budget/BudgetWriter.h"
#include "generation/files/expenditure/ExpenditureFiles.h"
#include "generation/files/journal/JournalFiles.h"
#include "generation/files/revenue/RevenueWriters.h"
#include "generation/files/registers/RegisterFiles.h"
#include "platform/db/DatabaseSettings.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "shell/ConfigPaths.h"
#include "shell/ErrorCatalogue.h"
#include "shell/StartupDiagnosis.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct Size {
    const char* name;
    int entities;
    int units;
    int programmes;
    int actions;
    int appropriations;
    int changes;
    int decrees;
    int revenues;
    int deductions;
    int commitments;
};

const Size kSmall = {"small", 3, 30, 20, 100, 1000, 2000, 100, 300, 30, 2000};
// A large capital city.
const Size kLarge = {"large", 25, 400, 200, 2000, 40000, 80000, 3000, 5000, 500, 60000};

const char* const kUsage =
    "uso: generation_bench --year AAAA --period PERIODO[,PERIODO...] --size small|large [opções]\n"
    "     generation_bench --home PASTA [--year AAAA] --period PERIODO[,PERIODO...] [--unidade CODIGO] [opções]\n"
    "PERIODO: ploa, orcamento, 01 a 12 ou um dia dd/mm; vários, separados por vírgula, rodam um após\n"
    "o outro no mesmo exercício, cada um com seus arquivos numa pasta (ploa, 03, 15-03...). Com --home\n"
    "o exercício é o que PASTA/ZOBE.INI informa, e a unidade gestora a de --unidade, senão a última\n"
    "usada no gerador, senão a da primeira entidade.\n"
    "opções:\n"
    "  --out PASTA                   os arquivos e o LOG_ERROS.XML ficam em PASTA\n"
    "  --consolidado                 (com --home) exporta os dados consolidados, como a opção da janela:\n"
    "                                os movimentos de todas as entidades, sem o filtro por entidade\n"
    "  --only ESCRITOR,ESCRITOR      só estes arquivos (ex.: GerarDiarioFinanceiro)\n"
    "  --exceto ESCRITOR,ESCRITOR    todos os arquivos menos estes\n"
    "  --limite SEGUNDOS             tempo máximo de cada arquivo (300 se não informado)\n"
    "  --indices-codif               (exercício sintético) indexa antes a coluna CODIF dos movimentos\n"
    "  --manter PASTA                (exercício sintético) monta o exercício em PASTA, vazia ou nova, e o\n"
    "                                mantém, com a consulta de cada arquivo em PASTA/consultas/<escritor>.sql\n"
    "  --consultas PASTA             a consulta de cada arquivo, com os valores, em PASTA/<escritor>.sql\n"
    "  --memoria                     a memória residente e a máxima até ali depois de cada arquivo\n"
    "  --rodadas N                   quantas vezes cada arquivo é drenado e escrito, valendo o melhor\n"
    "                                tempo (3 se não informado)\n"
    "  --vazios-esperados A.txt,B.txt  arquivos que podem sair sem linhas\n"
    "  --leituras                    os registros que o escritor de cada arquivo e a sua consulta sozinha\n"
    "                                leem (contados pelo banco, na primeira rodada), e o total do período\n"
    "  --help                        esta ajuda\n";

void fail(const char* message)
{
    std::fprintf(stderr, "%s\n%s", message, kUsage);
    std::exit(2);
}

// The exercise's day run is 15 March: each family a day run writes has rows
// of that day. Its offset from the first day (73, or 74 in a leap year).
int march15(int year)
{
    return QDate(year, 3, 15).dayOfYear() - 1;
}

// The day of reversal I of a family whose original row 10 * I is dated
// 10 * I days into the year: some days after it, so that the reversal of
// original `tenth` * 10 (one of the exported entity's) falls on 15 March,
// and that of original `januaryTenth` * 10 (another of its) on 31 January.
QString reversalDay(int year, int tenth, int januaryTenth)
{
    return QStringLiteral("IIF(:I = %1, DATEADD(30 DAY TO :D0), DATEADD(MOD(:I * 10 + %2, 365) DAY TO :D0))")
        .arg(januaryTenth)
        .arg(march15(year) - 10 * tenth);
}

// The budget-planning side of the synthetic exercise. Each family of
// writers adds its tables in a function of its own, called from main().
void buildBudget(Connection& c, const Size& s, int year)
{
    // Units and programmes are registered through the year (outside January
    // their files send those registered in the period): every third one
    // (of each entity) on 15 March, the others a week apart.
    const QString insertedDay = QStringLiteral("IIF(MOD(:I, 3) = 1, DATE '%1-03-15', DATEADD(MOD(:I * 7, 365) DAY TO :D0))")
                                    .arg(year);
    fill(c, s.entities, year,
         QStringLiteral("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
                        "(:I, 'ENTIDADE ' || :I, 201000 + :I, IIF(:I = 2, '1', IIF(MOD(:I, 7) = 0, '8', '2'))) "
                        "MATCHING (EMPRESA)"));
    fill(c, s.units, year,
         QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, CODTCE, SAGRES_NOME, SAGRES_CPF, SAGRES_ATO, "
                        "CODAUDESP, DT_INSERIR) VALUES (LPAD(:I, 5, '0'), 'UNIDADE ORÇAMENTÁRIA NÚMERO ' || :I, '02', "
                        "(MOD(:I, 9) + 1) || ' TIPO DA UNIDADE', 'SECRETÁRIO DA UNIDADE ' || :I, "
                        "LPAD(:I, 3, '0') || '.456.789-' || LPAD(MOD(:I, 100), 2, '0'), '2 Decreto', 201001, "
                        "%1)").arg(insertedDay));
    fill(c, s.programmes, year,
         QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO, OBJ_MILENIO, DT_INSERIR) VALUES "
                        "(LPAD(:I, 4, '0'), 'PROGRAMA DE GOVERNO NÚMERO ' || :I, "
                        "'Objetivo do programa de governo número ' || :I || ' do plano plurianual', MOD(:I, 8) + 1, "
                        "%1)").arg(insertedDay));
    fill(c, s.programmes, year,
         QStringLiteral("INSERT INTO PPATABPROGRAMAS (PROGRAMA, OBJETIVOS) VALUES (LPAD(:I, 4, '0'), "
                        "'Objetivo do plano ' || :I)"));
    fill(c, s.actions, year,
         QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR, UNIDADE, DT_INSERIR) VALUES "
                        "(LPAD(:I, 4, '0'), 'AÇÃO ORÇAMENTÁRIA NÚMERO ' || :I, MOD(:I, 3) + 1, "
                        "'Indicador da ação ' || :I, 'Unidade', DATEADD(MOD(:I, 365) DAY TO :D0))"));
    fill(c, s.actions, year,
         QStringLiteral("INSERT INTO TABPROGRAMAACAO (EMPRESA, PROGRAMA, PROJATIV) VALUES "
                        "(MOD(:I, %1) + 1, LPAD(MOD(:I, %2) + 1, 4, '0'), LPAD(:I, 4, '0'))")
             .arg(s.entities)
             .arg(s.programmes));
    fill(c, s.actions, year,
         QStringLiteral("INSERT INTO PPA_ACOES (EMPRESA, PROJATIV) VALUES (MOD(:I, %1) + 1, LPAD(:I, 4, '0'))")
             .arg(s.entities));
    c.executeRaw(QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, NOME) VALUES ('1', 'EXERCÍCIO CORRENTE')"));
    c.executeRaw(QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, NOME) VALUES ('2', 'RPPS')"));
    fill(c, 9, year,
         QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, NOME) VALUES (:I || '00', 'GRUPO ' || :I)"));
    fill(c, 9, year,
         QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', LPAD(:I, 3, '0'), "
                        "'10' || LPAD(:I, 2, '0'))"));
    // Appropriations: one in fifty opened during the year with no initial amount.
    const QString appropriation = QStringLiteral(
        "INSERT INTO %1 (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, "
        "ELEMENTO, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC, EXTRA, CREDITO) VALUES "
        "(:I, MOD(:I, %2) + 1, LPAD(MOD(:I, %3) + 1, 5, '0'), LPAD(MOD(:I, 28) + 1, 2, '0'), LPAD(MOD(:I, 120) + 1, 3, '0'), "
        "LPAD(MOD(:I, %4) + 1, 4, '0'), LPAD(MOD(:I, %5) + 1, 4, '0'), MOD(:I, 2) + 3, MOD(:I, 3) + 1, '90', "
        "LPAD(MOD(:I, 50) + 1, 2, '0'), IIF(MOD(:I, %2) = 6, '2', '1') || '.' || (MOD(:I, 9) + 1) || '00.0000', "
        "IIF(MOD(:I, %2) = 6, '2', '1'), (MOD(:I, 9) + 1) || '00', '1', LPAD(MOD(:I, 9) + 1, 3, '0'), "
        "IIF(MOD(:I, 50) = 0, 0, 1000 + MOD(:I * 7919, 900000) / 100.0), 'N', IIF(MOD(:I, 50) = 0, 'ES', 'OR'))");
    for (const char* table : {"DESDIS", "DESORC"})
        fill(c, s.appropriations, year,
             appropriation.arg(QLatin1String(table)).arg(s.entities).arg(s.units).arg(s.programmes).arg(s.actions));
    fill(c, s.decrees, year,
         QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLEI, DATAPUB, DTLAN, DECRETOTIPO) VALUES "
                        "(:I, :I, IIF(MOD(:I, 10) = 0, NULL, 1000 + MOD(:I, 50)), DATEADD(-20 DAY TO :D0), "
                        "DATEADD(MOD(:I, 365) DAY TO :D0), DATEADD(MOD(:I, 365) DAY TO :D0), IIF(MOD(:I, 11) = 0, 'P', 'S'))"));
    c.executeRaw(QStringLiteral("INSERT INTO PARAMORC (LEI) VALUES ('1180')"));
    // Changes spread over the year, each under a decree of its day, of the
    // update kinds the court has codes for (1 to 5, 8 and 9).
    fill(c, s.changes, year,
         QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) VALUES "
                        "(:I, MOD(:I * 31, %1) + 1, MOD(:I, %2) + 1, DECODE(MOD(:I, 7), 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 8, 9), "
                        "IIF(MOD(:I, 2) = 0, -1, 1) * (100 + MOD(:I * 13, 50000)), DATEADD(MOD(:I, %2) DAY TO :D0))")
             .arg(s.appropriations)
             .arg(std::min(s.decrees, 365)));
    c.executeRaw(QStringLiteral("UPDATE DESALD SET DTLAN = (SELECT D.DTLAN FROM CADDECRETO D WHERE D.DECRETO = DESALD.DECRETO)"));
    fill(c, s.revenues, year,
         QStringLiteral("INSERT INTO RECTAB (CODRE, NOME, TIPO, VALIDO) VALUES ('1' || LPAD(:I, 7, '0') || '00', "
                        "'RECEITA ' || :I, 'A', 'S')"));
    fill(c, s.deductions, year,
         QStringLiteral("INSERT INTO RECTAB (CODRE, NOME, TIPO, VALIDO) VALUES ('95' || LPAD(:I, 6, '0') || '00', "
                        "'DEDUÇÃO ' || :I, 'A', 'S')"));
    const QString revenue = QStringLiteral(
        "INSERT INTO %1 (FICHA, EMPRESA, CODRE, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, TOTOR, EXTRA) VALUES "
        "(:I, MOD(:I, %2) + 1, '1' || LPAD(:I, 7, '0') || '00', '1.' || (MOD(:I, 9) + 1) || '00.0000', '1', "
        "(MOD(:I, 9) + 1) || '00', '1', LPAD(MOD(:I, 9) + 1, 3, '0'), 1000 + MOD(:I * 7919, 9000000) / 100.0, 'N')");
    for (const char* table : {"RECDIS", "RECORC"})
        fill(c, s.revenues, year, revenue.arg(QLatin1String(table)).arg(s.entities));
    fill(c, s.deductions, year,
         QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, CODRE, CODRE_REF, VALOR) VALUES "
                        "(:I, :I * %1 / %2, '95' || LPAD(:I, 6, '0') || '00', '9510000000', 100 + MOD(:I * 17, 90000))")
             .arg(s.revenues)
             .arg(s.deductions));
}

// The register side: suppliers registered through the year with a
// contract each, the orderers' names, a SIAFIC responsible per entity,
// budget laws, biddings and works of the commitments, payroll codes of
// every fifth liquidation, the payments' liquidation keys; a fleet of one
// item per twenty commitments (every tenth a machine, every fifteenth
// leased) with a cost centre each, fuel issued to them and medicines moved
// in fifty pharmacies. Run after buildExpenditure (it reads its rows).
void buildRegisters(Connection& c, const Size& s, int year)
{
    const int suppliers = s.commitments / 10;
    const int fleet = s.commitments / 20;
    const QString day = QStringLiteral("DATEADD(MOD(:I, 365) DAY TO :D0)");
    for (const char* sql : {
             "UPDATE CADCLI SET DB = 1, EMPRESA = 1, CGC = '08.765.432/0001-10'",
             "UPDATE TABEMPRESA SET DB = 1, ENDERECO = 'Rua da Matriz, ' || EMPRESA",
             "UPDATE ZUDAZ_ORDENADOR SET NOME = 'ORDENADOR DA ENTIDADE ' || UNIDADE",
             "UPDATE DESDIS SET PK_DESDIS = FICHA",
             "UPDATE DESPES SET FK_DESDIS = FICHA",
             "UPDATE DESSUB SET PK_VIEWLIQ = PKEMP * 10 + NUMSUB, FK_VIEWLIQ = PKEMP * 10 + NUMSUB, "
             "TCMCE_TIPOFOLHA = IIF(MOD(PKEMP, 5) = 0, LPAD(MOD(PKEMP, 50) + 1, 10, '0'), NULL)",
             "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOCOMB) VALUES (1, 1, 'COMB1', 'G')",
             "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOCOMB) VALUES (2, 1, 'COMB2', 'D')",
             "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, TIPOCOMB) VALUES (3, 1, 'COMB3', 'E')",
         })
        c.executeRaw(QString::fromUtf8(sql));
    // The liquidations of the day run (15 March) are payroll ones too.
    c.executeRaw(QStringLiteral("UPDATE DESSUB SET TCMCE_TIPOFOLHA = LPAD(MOD(PKEMP, 50) + 1, 10, '0') "
                                "WHERE DATAE = DATE '%1-03-15' AND PKEMP < 600000 AND NUMSUB = 1")
                     .arg(year));
    fill(c, suppliers, year,
         QStringLiteral("INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (100000 + :I, LPAD(MOD(:I, 100), 2, '0') || "
                        "'.765.432/' || LPAD(MOD(:I, 10000), 4, '0') || '-10', 'FORNECEDOR NÚMERO ' || :I, %1)")
             .arg(QStringLiteral("DATEADD(MOD(:I - 1, 365) DAY TO :D0)")));
    fill(c, suppliers, year,
         QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, CODIF, EMPRESA) VALUES (:I, 100000 + :I, MOD(:I, %1) + 1)")
             .arg(s.entities));
    fill(c, s.entities, year,
         QStringLiteral("INSERT INTO ZUDAZ_RESPONSAVEL (PK_ZUDAZ_RESPONSAVEL, CPF, NOME, EMPRESA, FONE, EMAIL, DB) VALUES "
                        "(:I, LPAD(:I, 11, '0'), 'Responsável ' || :I, :I, '83999990000', 'siafic@exemplo.pb.gov.br', 1)"));
    fill(c, 100, year,
         QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, "
                        "CODTCE, AUTPERC) VALUES (:I, 1, 1000 + :I, %1, %1, %1, 'LOA', IIF(:I = 1, 'S', 'N'), MOD(:I, 3) + 1, "
                        "LPAD(:I, 6, '0') || '/' || RIGHT(%2, 2), IIF(MOD(:I, 2) = 0, 5, 0))")
             .arg(QStringLiteral("DATEADD(MOD(:I * 3 + %1, 365) DAY TO :D0)").arg(march15(year) % 3))
             .arg(year));
    fill(c, s.commitments / 20, year,
         QStringLiteral("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, MASCMOD, CODMOD, LICITACAO, PROCLIC, PROCESSO_ANO) "
                        "VALUES (:I, :I, LPAD(:I, 5, '0') || '/%1', MOD(:I, 10) + 1, :I, LPAD(:I, 4, '0') || '/%1', '%1')")
             .arg(year));
    fill(c, s.commitments / 40, year,
         QStringLiteral("INSERT INTO CADLIC (NUMLIC, MASCMOD, ESPECIETCE, PROCESSO_ANO) VALUES (:I * 2, LPAD(:I, 5, '0') "
                        "|| '/%1', MOD(:I, 9) + 1, '%1')")
             .arg(year));
    fill(c, 500, year,
         QStringLiteral("INSERT INTO CADOBRA (SEQUENCIAL, NUMEROTCE) VALUES (:I, LPAD(:I, 4, '0') || '%1')").arg(year));
    c.executeRaw(QStringLiteral("UPDATE DESPES SET NUMLIC = IIF(MOD(PKEMP, 2) = 0, MOD(PKEMP, %1) + 1, NULL), "
                                "CODOBRA = IIF(MOD(PKEMP, 7) = 0, MOD(PKEMP, 500) + 1, NULL)")
                     .arg(s.commitments / 20));
    fill(c, 50, year,
         QStringLiteral("INSERT INTO ZUDAZ_TIPOFOLHA (PK_ZUDAZ_TIPOFOLHA, CODIGO, DESCRICAO, DATACAD, EMPRESA, DB) VALUES "
                        "(:I, LPAD(:I, 10, '0'), 'FOLHA DE PAGAMENTO ' || :I, IIF(:I = 50, DATE '%1-03-15', :D0), 1, 1)")
             .arg(year));
    c.executeRaw(QStringLiteral("INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('319011', '3.1.90.11.01')"));
    c.executeRaw(QStringLiteral("UPDATE DESPES SET CATEC = '319011' WHERE MOD(PKEMP, 5) = 0 AND PKEMP < 10000000"));
    fill(c, s.entities, year, QStringLiteral("INSERT INTO DESTINO (COD, EMPRESA) VALUES (:I, :I)"));
    fill(c, fleet, year,
         QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, ANOMOD, RENAVAM, VINCULO_TCE, SEQUENCIA, ANO, MODELO, VINCULO, "
                        "CODIF_TERCEIRO, DESTINO, DB, TIPO_MARCADOR, BAIXADO, DTBAIXA, DTCADASTRO, INATIVO, CADPRO) VALUES "
                        "(:I, 'PLC' || LPAD(:I, 4, '0'), '2020', LPAD(:I, 11, '0'), LPAD(MOD(:I, 900) + 1, 6, '0'), :I, "
                        "'2019', 'MODELO ' || :I, IIF(MOD(:I, 15) = 0, 'LOCADO', 'PROPRIO'), "
                        "IIF(MOD(:I, 15) = 0, 100000 + MOD(:I, %1) + 1, NULL), MOD(:I, %2) + 1, 1, "
                        "IIF(MOD(:I, 10) = 0, 'HORIMETRO', 'KM'), IIF(MOD(:I, 50) = 0, 'S', 'N'), "
                        "IIF(MOD(:I, 50) = 0, %3, NULL), IIF(MOD(:I, 4) = 0, NULL, %3), IIF(MOD(:I, 25) = 0, 3, 0), "
                        "'COMB' || (MOD(:I, 3) + 1))")
             .arg(suppliers)
             .arg(s.entities)
             .arg(day));
    fill(c, fleet, year,
         QStringLiteral("INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, EMPRESA, CODCCUSTO, DESCR, FK_VEICULO, PLACA) VALUES "
                        "(:I, MOD(:I, %1) + 1, :I, 'FROTA ' || :I, :I, 'PLC' || LPAD(:I, 4, '0'))")
             .arg(s.entities));
    fill(c, 50, year,
         QStringLiteral("INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, EMPRESA, CODCCUSTO, DESCR, RESPONSA, RESPONSA_CPF, "
                        "RESPONSA_DOC) VALUES (1000000 + :I, MOD(:I, %1) + 1, 900000 + :I, 'Farmácia ' || :I, "
                        "'Farmacêutico ' || :I, '123.456.789-09', LPAD(:I, 6, '0'))")
             .arg(s.entities));
    fill(c, 200, year,
         QStringLiteral("INSERT INTO CADEST (PK_CADEST, DB, CADPRO, CODBARRA, DISC1, UNID1, BALCO_TCE, BALCO_TCE_SAIDA) "
                        "VALUES (100 + :I, 1, 'MED' || :I, '789' || LPAD(:I, 10, '0'), 'Medicamento ' || :I, 'CX', "
                        "'115610501', '331110801')"));
    // Two requisitions in three issue fuel to a vehicle's cost centre, the
    // third moves a medicine in a pharmacy.
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO, SAID, DTPAG) VALUES (:I, IIF(MOD(:I, 3) = 0, "
                        "1000000 + MOD(:I, 50) + 1, MOD(:I, %1) + 1), 'S', %2)")
             .arg(fleet)
             .arg(day));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO, QUAN1, QUAN2) VALUES (:I, :I, 1, "
                        "IIF(MOD(:I, 3) = 0, 'MED' || (MOD(:I, 200) + 1), 'COMB' || (MOD(:I, 3) + 1)), "
                        "IIF(MOD(:I, 6) = 0, 100, 0), 10 + MOD(:I, 40))"));
}

// The expenditure side: per commitment (spread over the year) a liquidation
// with an invoice, a payment and a retention; every tenth one reversed at
// each stage.
// The reversals' own numbers (9000000 on) fit the seven positions of the
// court's reversal numbers.
void buildExpenditure(Connection& c, const Size& s, int year)
{
    for (const char* sql : {
             "UPDATE TABEMPRESA SET CGC = '08.765.432/0001-10'",
             "INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339030', '3.3.90.30.01')",
             "INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339039', '3.3.90.39.05')",
             "INSERT INTO DESCON (CONTA, AGENCIA, BANCO, VINGRUPO, VINCODIGO) VALUES ('77', '1234-5', '001', '1', '001')",
             "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '1', '111111900', '1.500')",
             "UPDATE OR INSERT INTO RECTAB (CODRE) VALUES ('1113.03.11') MATCHING (CODRE)",
             // The budget revenue line the retentions are collected on,
             // with its source of funds (the court keys the revenue by it),
             // the unbound taxes' 1.500.0000, as a host fills it.
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE, EXTRA, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, "
             "VINCODIGO) VALUES (999999, 1, '1113.03.11', '218810104', 'N', '1.500.0000', '1', '500', '1', '001')",
         })
        c.executeRaw(QString::fromUtf8(sql));
    fill(c, s.entities, year,
         QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, NOME, DTPRESTACAO, "
                        "DTPRESTACAO_FIM) VALUES (:I, :I, '111.222.333-96', 'ORDENADOR DE DESPESA', :D0, "
                        "DATEADD(1 YEAR TO :D0))"));
    fill(c, 200, year, QStringLiteral("INSERT INTO DESFOR (CODIF, INSMF) VALUES (:I, LPAD(:I, 11, '0'))"));
    const QString day = QStringLiteral("DATEADD(MOD(:I, 365) DAY TO :D0)");
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
                        "DESDOBRO, PROCLIC, TPEM, DATAE, VADEM, PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO) VALUES "
                        "(:I, :I, MOD(:I, %1) + 1, MOD(:I, 200) + 1, IIF(MOD(:I, 2) = 0, '339030', '339039'), '3', "
                        "'3', '90', IIF(MOD(:I, 2) = 0, '30', '39'), '01', '', 'OR', %2, 1000 + MOD(:I, 977), "
                        "'Aquisição de material de consumo para a secretaria número ' || :I, '1', '1', "
                        "LPAD(MOD(:I, 9) + 1, 3, '0'))")
             .arg(s.appropriations)
             .arg(day));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, TPEM, DATAE, VADEM, PRODU, "
                        "VINGRUPO, VINCODIGO) VALUES (10000000 + :I, :I * 10, 9000000 + :I, MOD(:I * 10, %1) + 1, "
                        "MOD(:I * 10, 200) + 1, '339030', 'OR', %2, -10, 'Anulação', '1', '001')")
             .arg(s.appropriations)
             .arg(day));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (:I, 1, %1, 500, 'Liquidação')")
             .arg(day));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (:I * 10, 2, 1, %1, "
                        "-50, 'Estorno')")
             .arg(day));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB) VALUES "
                        "(:I, :I, 1, 'NF-' || :I, 'A1', %1, 500, '01')")
             .arg(day));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, VALOR, COMP, EMPRESA, PRODU) VALUES (:I, 500, 'N', 1, 'Pagamento')"));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPG_ANULA, VALOR, COMP, EMPRESA, PRODU) VALUES "
                        "(10000000 + :I, :I * 10, -50, 'N', 1, 'Estorno de pagamento')"));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, "
                        "DESCO, ORDPG, ORDPGSEQ) VALUES (:I, :I, :I, 1, %1, '77', '1', :I, 500, 0, :I, 1)")
             .arg(day));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, "
                        "DESCO, ORDPG, ORDPGSEQ) VALUES (9000000 + :I, :I * 10, :I * 10, 2, %1, '77', '1', :I, -50, "
                        "0, 10000000 + :I, 1)")
             .arg(day));
    fill(c, s.commitments, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, CONTA, CONTAD) VALUES (:I, :I, 1, "
                        "999999, 25, %1, '77', '1')")
             .arg(day));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, CONTA, CONTAD) VALUES (9000000 + "
                        ":I, :I * 10, 2, 999999, -5, %1, '77', '1')")
             .arg(day));
}

// The revenue, transfer and extra-budget side: budget revenue entries on
// the budget's revenue lines (one in ten a deduction, from a line that has
// its deduction row), transfers between
// the entities, an extra-budget register per entity with its revenue
// entries (retained from the commitments, one in ten reversed) and its
// payments (one in ten reversed), all on account 77.
void buildRevenue(Connection& c, const Size& s, int year)
{
    const QString day = QStringLiteral("DATEADD(MOD(:I, 365) DAY TO :D0)");
    for (const char* sql : {
             "UPDATE DESCON SET BALCO_TCE = '111115001' WHERE CONTA = '77'",
             "UPDATE RECORC_DEDUCOES SET COD_TCE = '95' || SUBSTRING(CODRE FROM 3 FOR 6)",
             "UPDATE OR INSERT INTO RECTAB (CODRE, VALIDO) VALUES ('9510000000', 'S') MATCHING (CODRE)",
             "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (999998, 1, '9510000000', 'N')",
         })
        c.executeRaw(QString::fromUtf8(sql));
    const int entries = s.commitments;
    fill(c, entries, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC, TIPOLANC, CONTA, CONTAD, HISTO) "
                        "VALUES (2000000 + :I, IIF(MOD(:I, 10) = 0, 999998, MOD(:I, %1) + 1), "
                        "IIF(MOD(:I, 10) = 0, (MOD(:I, %2) + 1) * %1 / %2, NULL), %3, "
                        "IIF(MOD(:I, 10) = 0, -1, 1) * (10 + MOD(:I * 7, 5000)), 1, '77', '1', 'Arrecadação ' || :I)")
             .arg(s.revenues)
             .arg(s.deductions)
             .arg(day));
    fill(c, entries / 10, year,
         QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, DTLAN, "
                        "CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO) VALUES (:I, MOD(:I, %1) + 1, "
                        "MOD(:I + 1, %1) + 1, 100 + MOD(:I, 900), %2, '77', '1', '77', '1')")
             .arg(s.entities)
             .arg(day));
    // The day run's transfers: one from the first entity, one to it.
    c.executeRaw(QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, "
                                "DTLAN, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO) VALUES (%1, 1, 2, 250, "
                                "DATE '%2-03-15', '77', '1', '77', '1')")
                     .arg(entries / 10 + 1)
                     .arg(year));
    c.executeRaw(QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, VALOR, "
                                "DTLAN, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO) VALUES (%1, 2, 1, 350, "
                                "DATE '%2-03-15', '77', '1', '77', '1')")
                     .arg(entries / 10 + 2)
                     .arg(year));
    fill(c, s.entities, year,
         QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, NOME, BALCO_TCE, CODIF) VALUES (1, :I, 'INSS RETIDO', "
                        "'218810101', 1)"));
    fill(c, s.entities, year,
         QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA, EXP_TCE, COD_TCE, BALCO, BALCO_TCE, "
                        "FONTE_STN, FONINDUSO, FONGRUPO) VALUES (1000000 + :I, :I, '1113.03.11', 'S', 1, 'S', '21881010', "
                        "'2188101', '218810101', '1.500', '1', '500')"));
    fill(c, entries / 2, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, CONTA, CONTAD, CODIF, HISTO, PKEMP, NUMSUB) "
                        "VALUES (3000000 + :I, 1000000 + MOD(:I, %1) + 1, %2, 10 + MOD(:I, 300), '77', '1', "
                        "MOD(:I, 200) + 1, 'Retenção do INSS ' || :I, :I, 1)")
             .arg(s.entities)
             .arg(day));
    // A retention reversal names its retention, and also goes with the
    // reversal of the commitment's liquidation (sub-item 2 of the retention's
    // sub-item 1), through which the layouts up to 2024 find its retention.
    fill(c, entries / 20, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, DTLAN, VAREC, CONTA, CONTAD, CODIF, HISTO, PKEMP, "
                        "NUMSUB) VALUES (4000000 + :I, 3000000 + :I * 10, 1000000 + MOD(:I * 10, %1) + 1, %2, -5, '77', "
                        "'1', 1, 'Estorno da retenção ' || :I, :I * 10, 2)")
             .arg(s.entities)
             .arg(reversalDay(year, 6, 3)));
    // Extra-budget payments: an allocation per entity, a commitment, its
    // sub-item, order, share, cheque and the retention it pays over. The
    // commitments' keys (600000 on) keep key and sub-item within the seven
    // positions of the extra-budget expense numbers, and so do their numbers
    // (3000000 on), which the reversals' records carry.
    fill(c, s.entities, year,
         QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, EXP_TCE, COD_TCE, BALCO, BALCO_TCE, FICHA_EXTRA, "
                        "FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC) VALUES (2000000 + :I, :I, '00001', "
                        "'S', 'S', '21881011', '2188101', '218810101', 1, '1.500', '1', '500', '1', '001', 0)"));
    const int payments = entries / 5;
    fill(c, payments, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM, PRODU) VALUES "
                        "(600000 + :I, 3000000 + :I, 2000000 + MOD(:I, %1) + 1, MOD(:I, 200) + 1, 'OR', %2, 100, "
                        "'Repasse do INSS retido ' || :I)")
             .arg(s.entities)
             .arg(day));
    fill(c, payments, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (600000 + :I, 1, %1, 100, "
                        "'Repasse')")
             .arg(day));
    fill(c, payments, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, VALOR, COMP, EMPRESA, PRODU) VALUES (20000000 + :I, 1, 100, "
                        "'N', 1, 'Repasse')"));
    fill(c, payments, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ, "
                        "CODRETPAGO, CONTA, CONTAD) VALUES (20000000 + :I, :I, 600000 + :I, 1, %1, 100, :I, "
                        "20000000 + :I, 1, :I, '77', '1')")
             .arg(day));
    fill(c, payments, year,
         QStringLiteral("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (20000000 + :I, 600000 + :I, 1)"));
    fill(c, payments, year,
         QStringLiteral("INSERT INTO CHEQORD (PK_CHEQORD, ORDPG, CONTA, CONTAD, CHEQN) VALUES (:I, 20000000 + :I, '77', "
                        "'1', :I)"));
    // Each share pays over one retention, the whole of it: the share's
    // 100,00, which the extra-budget expense file writes, is the retention's
    // value too.
    fill(c, payments, year,
         QStringLiteral("INSERT INTO DESSUB_RETENCAO (CODRETENCAO, PKEMP, NUMSUB, CODRETPAGO, VALOR, RECEIT) VALUES "
                        "(:I, 600000 + :I, 1, :I, 100, 3000000 + :I)"));
    // One in ten payments reversed, on a sub-item of its own.
    const QString paymentReversalDay = reversalDay(year, 6, 3);
    fill(c, payments / 10, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (600000 + :I * 10, 2, 1, "
                        "%1, -20, 'Estorno do repasse')")
             .arg(paymentReversalDay));
    fill(c, payments / 10, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, ORDPG, ORDPGSEQ, "
                        "CONTA, CONTAD) VALUES (30000000 + :I, 1000000 + :I, 600000 + :I * 10, 2, %1, -20, 'E' || :I, "
                        "20000000 + :I * 10, 2, '77', '1')")
             .arg(paymentReversalDay));
    // The host of the 2020 and 2021 layouts records such a reversal also as
    // an 'EX' commitment pointing at the reversed one, by which those
    // layouts find it.
    if (year <= 2021)
        fill(c, payments / 10, year,
             QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, TPEM, DATAE, VADEM, PRODU) VALUES "
                            "(700000 + :I, 600000 + :I * 10, 21000000 + :I, 2000000 + MOD(:I * 10, %1) + 1, "
                            "MOD(:I * 10, 200) + 1, 'EX', %2, -20, 'Estorno do repasse ' || :I)")
                 .arg(s.entities)
                 .arg(paymentReversalDay));
}

// (Keys from 40000000 on, apart from the revenue side's.)
// The commitments carried over from the previous exercise: a tenth of the
// exercise's count, on the extra-budget appropriations 8000 to 8999 whose
// ledger code is the carried-over one (their functional classification on
// the exercise's programmes and actions, their sources of the layout's
// width); per commitment a liquidation with
// its invoice, a payment share with its order's cheque and a retention
// through a credit order, every tenth one reversed at each stage and
// cancelled; and the amounts still to pay of a fifth of the exercise's
// commitments, for the register.
void buildCarryOver(Connection& c, const Size& s, int year)
{
    const int n = s.commitments / 10;
    const QString day = QStringLiteral("DATEADD(MOD(:I, 365) DAY TO :D0)");
    // Reversals and cancellations a few weeks after their originals, one of
    // the first entity's on 15 March.
    const QString carriedReversalDay = reversalDay(year, 5, 2);
    // The appropriations 8000 to 8999 become the carried-over ones: the
    // exercise's commitments on them move to the next thousand.
    c.executeRaw(QStringLiteral("UPDATE DESPES SET FICHA = FICHA + 1000 WHERE FICHA BETWEEN 8000 AND 8999"));
    // The bank account the carried-over payments are made from.
    c.executeRaw(QStringLiteral("INSERT INTO DESCON (CONTA, AGENCIA, BANCO, BALCO, EMPRESA, VINGRUPO, VINCODIGO) VALUES "
                                "('78', '4321-0', '104', '1111101', 1, '1', '001')"));
    c.executeRaw(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, VINGRUPO, VINCODIGO) VALUES "
                                "('78', '1', '111115000', '1', '001')"));
    fill(c, 1000, year,
         QStringLiteral("UPDATE OR INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO, RPROC, CFPRO, CATEC, "
                        "FONGRUPO, FONCODIGO, FONTE_STN) VALUES (7999 + :I, MOD(:I, %1) + 1, LPAD(MOD(:I, %2) + 1, 5, '0'), "
                        "'S', '3211001', 'N', '04.122.' || LPAD(MOD(:I, %3) + 1, 4, '0') || '.' || "
                        "LPAD(MOD(:I, %4) + 1, 4, '0'), '3.3.90.30.01', %5, '1.500') MATCHING (FICHA)")
             .arg(s.entities)
             .arg(s.units)
             .arg(s.programmes)
             .arg(s.actions)
             .arg(year <= 2021 ? QStringLiteral("'1', '001'") : QStringLiteral("'500', '1001'")));
    // The functional classification of every appropriation, as the host
    // keeps it beside its parts, and the names of its functions.
    c.executeRaw(QStringLiteral("UPDATE DESDIS SET CFPRO = FUNCAO || '.' || SUBFUNCAO || '.' || PROGRAMA || '.' || "
                                "PROJATIV WHERE CFPRO IS NULL AND FUNCAO IS NOT NULL"));
    fill(c, 28, year,
         QStringLiteral("UPDATE OR INSERT INTO TABFUNCAO (FUNCAO, NOME) VALUES (LPAD(:I, 2, '0'), 'FUNÇÃO ' || :I) "
                        "MATCHING (FUNCAO)"));
    fill(c, 122, year,
         QStringLiteral("UPDATE OR INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES (LPAD(:I, 3, '0'), "
                        "'SUBFUNÇÃO ' || :I) MATCHING (SUBFUNCAO)"));
    // The 2020 and 2021 layouts read the liquidations of carried-over
    // commitments on ordinary appropriations 8000 to 8999: appropriation 8998
    // (the first entity's) becomes one, with a few commitments carried over
    // on it, liquidated on 10 January, 15 March and through the year, and
    // each liquidation partly reversed (on 21 January, 15 March and the day
    // after the others), which the carried-over files send, not the budget's.
    if (year <= 2021) {
        c.executeRaw(QStringLiteral("DELETE FROM DESDIS WHERE FICHA = 8998"));
        c.executeRaw(QStringLiteral(
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, "
            "ELEMENTO, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC, EXTRA, CREDITO, CFPRO) SELECT 8998, "
            "EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONTE_STN, "
            "FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC, EXTRA, CREDITO, CFPRO FROM DESDIS WHERE FICHA = 3"));
        const QString liquidated = QStringLiteral("DECODE(:I, 1, DATEADD(9 DAY TO :D0), 2, DATE '%1-03-15', "
                                                  "DATEADD(MOD(:I * 61, 365) DAY TO :D0))")
                                       .arg(year);
        fill(c, 5, year,
             QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CODLO_ANT, DATAE, VADEM, PRODU, HISTO, "
                            "CATEC_ANT, ANO_RESTO, FRI, FRG, FRC, TPEM) VALUES (42000000 + :I, 1500000 + :I, 8998, :I, "
                            "'00001', DATEADD(-1 YEAR TO DATEADD(:I DAY TO :D0)), 2000, 'Obra carregada do exercício "
                            "anterior número ' || :I, 'Histórico ' || :I, '339030', %1, '1', '500', '1001', 'OR')")
                 .arg(year - 1));
        fill(c, 5, year,
             QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (42000000 + :I, 1, %1, 1000, "
                            "'Liquidação de restos')")
                 .arg(liquidated));
        fill(c, 5, year,
             QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB) VALUES "
                            "(42000000 + :I, 42000000 + :I, 1, 'NF-R' || :I, 'A1', %1, 1000, '01')")
                 .arg(liquidated));
        fill(c, 5, year,
             QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (42000000 + :I, 2, 1, "
                            "DECODE(:I, 1, DATEADD(20 DAY TO :D0), 2, DATE '%1-03-15', "
                            "DATEADD(MOD(:I * 61, 365) + 1 DAY TO :D0)), -100, 'Estorno de liquidação de restos')")
                 .arg(year));
    }
    fill(c, n, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CODLO_ANT, DATAE, VADEM, PRODU, HISTO, CATEC_ANT, "
                        "ANO_RESTO, FRI, FRG, FRC, TPEM) VALUES (40000000 + :I, 1000000 + :I, 8000 + MOD(:I, 1000), "
                        "MOD(:I, 200) + 1, LPAD(MOD(:I, %1) + 1, 5, '0'), DATEADD(-1 YEAR TO %2), 2000, "
                        "'Aquisição de material permanente para a secretaria número ' || :I, 'Histórico ' || :I, "
                        "'339030', %3, '1', '500', '1001', 'OR')")
             .arg(s.units)
             .arg(day)
             .arg(year - 1));
    // In 2020 and 2021 appropriation 8998 is an ordinary one, whose payments
    // the exercise's payments file sends with the commitment's application
    // link: the commitments carried over on it get the link the others have.
    if (year <= 2021)
        c.executeRaw(QStringLiteral("UPDATE DESPES SET VINGRUPO = '1', VINCODIGO = '001' WHERE FICHA = 8998 "
                                    "AND VINGRUPO IS NULL AND VINCODIGO IS NULL"));
    fill(c, n / 10, year,
         QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CODLO_ANT, DATAE, VADEM, PRODU, TPEM) "
                        "VALUES (41000000 + :I, 40000000 + :I * 10, 2000000 + :I, 8000 + MOD(:I * 10, 1000), "
                        "MOD(:I * 10, 200) + 1, '00001', %1, -100, 'Cancelamento de saldo', 'OR')")
             .arg(carriedReversalDay));
    fill(c, n, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (40000000 + :I, 1, %1, 1000, "
                        "'Liquidação de restos')")
             .arg(day));
    fill(c, n / 10, year,
         QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (40000000 + :I * 10, 2, "
                        "1, %1, -100, 'Estorno de liquidação de restos')")
             .arg(carriedReversalDay));
    fill(c, n, year,
         QStringLiteral("INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB) VALUES "
                        "(40000000 + :I, 40000000 + :I, 1, 'NF-' || :I, 'A1', %1, 1000, '01')")
             .arg(day));
    fill(c, n, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, VALOR, EMPRESA, PRODU) VALUES (40000000 + :I, 1, 1000, 1, "
                        "'Pagamento de restos')"));
    fill(c, n / 10, year,
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPG_ANULA, ORDPGSEQ, VALOR, EMPRESA, PRODU) VALUES "
                        "(41000000 + :I, 40000000 + :I * 10, 2, -100, 1, 'Estorno de pagamento de restos')"));
    fill(c, n, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, "
                        "CONTA, CONTAD, CHEQN, VALOR) VALUES (2000000 + :I, 2000000 + :I, 40000000 + :I, 1, "
                        "40000000 + :I, 1000000 + :I, 1, 1, %1, '78', '1', LPAD(:I, 6, '0'), 1000)")
             .arg(day));
    fill(c, n / 10, year,
         QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, EMPRESA, DTLAN, "
                        "CONTA, CONTAD, CHEQN, VALOR) VALUES (3000000 + :I, 3000000 + :I, 41000000 + :I, 2, "
                        "40000000 + :I * 10, 1000000 + :I * 10, 1, 1, %1, '78', '1', NULL, -100)")
             .arg(carriedReversalDay));
    fill(c, n, year,
         QStringLiteral("INSERT INTO CHEQORD (PK_CHEQORD, ORDPG, CHEQN) VALUES (40000000 + :I, 40000000 + :I, "
                        "LPAD(:I, 6, '0'))"));
    fill(c, n, year, QStringLiteral("INSERT INTO ORDCRE (ORDCRE, ORDPG) VALUES (40000000 + :I, 40000000 + :I)"));
    fill(c, n / 10, year, QStringLiteral("INSERT INTO ORDCRE (ORDCRE, ORDPG) VALUES (41000000 + :I, 41000000 + :I)"));
    fill(c, n, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, ORDCRE, HISTO, CONTA, CONTAD) VALUES "
                        "(5000000 + :I, 40000000 + :I, 1, 999999, 25, %1, 40000000 + :I, 'Retenção', '77', '1')")
             .arg(day));
    fill(c, n / 10, year,
         QStringLiteral("INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN, ORDCRE, HISTO, CONTA, CONTAD) VALUES "
                        "(6000000 + :I, 40000000 + :I * 10, 1, 999999, -5, %1, 41000000 + :I, 'Estorno da retenção', "
                        "'77', '1')")
             .arg(carriedReversalDay));
    // Commitments of the year before on the exercise's own appropriations,
    // still to pay and never moved this year: what the register of the
    // commitments carried over sends (it takes earlier exercises alone).
    c.executeRaw(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, "
                                "ELEMENTO, DESDOBRO, PROCLIC, TPEM, DATAE, VADEM, PRODU, CONTRATO_TCE, VINGRUPO, "
                                "VINCODIGO) SELECT 43000000 + PKEMP, 3000000 + PKEMP, FICHA, CODIF, CATEC, CATEGORIA, "
                                "GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, PROCLIC, TPEM, DATEADD(-1 YEAR TO DATAE), VADEM, "
                                "PRODU, CONTRATO_TCE, VINGRUPO, VINCODIGO FROM DESPES WHERE PKEMP <= %1")
                     .arg(std::max(1, s.commitments / 50)));
    c.executeRaw(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, "
                                "NPROCESSADO) SELECT PKEMP, FICHA, CODIF, VADEM, 500, 200, 300 FROM DESPES "
                                "WHERE PKEMP > 43000000 AND PKEMP < 44000000"));
    c.executeRaw(QStringLiteral("INSERT INTO STUB_CALCULA_APAGAR (PKEMP, FICHA, CODIF, VADEM, APAGAR, PROCESSADO, "
                                "NPROCESSADO) SELECT PKEMP, FICHA, CODIF, VADEM, 500, 200, 300 FROM DESPES "
                                "WHERE PKEMP <= %1 OR PKEMP BETWEEN 40000001 AND %2")
                     .arg(s.commitments / 5)
                     .arg(40000000 + n));
}

// The bank side: a bank account for every twenty commitments (one in fifty
// a cash account), spread over the entities and entered through the year,
// each with two details of their own source and opening balance and the
// treasury entries that date its first movement; the reconciliation of
// every account on the 15th and on the last day of each month from its
// registration on (statement balance, a pending item, ledger balance); transfers between the accounts
// through the year. Keys from 5000000 on.
void buildBank(Connection& c, const Size& s, int year)
{
    const int accounts = s.commitments / 20;
    const QString account = QStringLiteral("CAST(5000000 + :I AS VARCHAR(20))");
    for (const char* sql : {
             "UPDATE TABEMPRESA SET CGC = LPAD(EMPRESA, 8, '0') || '000190'",
             "UPDATE OR INSERT INTO FONINDUSO (FONINDUSO) VALUES ('1') MATCHING (FONINDUSO)",
             "UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', '001', '1001') "
             "MATCHING (VINGRUPO, VINCODIGO)",
         })
        c.executeRaw(QString::fromUtf8(sql));
    // The accounts the other families move get a title, an entity and an
    // entry date, as a real register has; an account is opened the day it
    // is registered (an opening balance of an account entered later in the
    // year is refused by every bank file): every other one on the first
    // day (one in three), the others through the year. Transfers move money
    // between the accounts of the first day.
    c.executeRaw(QStringLiteral("UPDATE DESCON SET EMPRESA = COALESCE(EMPRESA, 1), RECUR = COALESCE(RECUR, "
                                "'Conta movimento ' || CONTA), DT_INSERIR = COALESCE(DT_INSERIR, DATE '%1-01-02'), "
                                "DTLAN = COALESCE(DTLAN, DATE '%1-01-01')")
                     .arg(year));
    fill(c, accounts, year,
         QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, RECUR, BANCO, AGENCIA, BALCO, BALCO_TCE, DT_INSERIR, DTLAN, "
                        "FONGRUPO, FONCODIGO) VALUES (%1, MOD(:I, %2) + 1, 'Conta bancária número ' || :I, "
                        "IIF(MOD(:I, 50) = 0, '0', '001'), IIF(MOD(:I, 50) = 0, '0', LPAD(MOD(:I, 9000), 4, '0') || '-' "
                        "|| MOD(:I, 10)), IIF(MOD(:I, 50) = 0, '3111001', '1111101'), "
                        "IIF(MOD(:I, 50) = 0, '111110100', '11111500' || MOD(:I, 5)), IIF(MOD(:I, 3) = 0, :D0, "
                        "DATEADD(MOD(:I, 365) DAY TO :D0)), IIF(MOD(:I, 3) = 0, :D0, DATEADD(MOD(:I, 365) DAY TO :D0)), "
                        "(MOD(:I, 9) + 1) || '00', '100' || MOD(:I, 10))")
             .arg(account)
             .arg(s.entities));
    for (int detail = 1; detail <= 2; ++detail) {
        fill(c, accounts, year,
             QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, BALCO_TCE, VINGRUPO, VINCODIGO, "
                            "FONINDUSO, FONGRUPO, FONTE_STN, SALDOINICIAL) VALUES (%1, '%2', %2 * 10000000 + :I, "
                            "IIF(MOD(:I, 50) = 0, '111110100', '11111500' || MOD(:I, 5)), '1', '001', '1', "
                            "(MOD(:I + %2, 9) + 1) || '00', '1.' || (MOD(:I + %2, 9) + 1) || '00', 1000 + MOD(:I * 37, 90000))")
                 .arg(account)
                 .arg(detail));
        // The opening balance and the detail's first movement.
        fill(c, accounts, year,
             QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, NOME) VALUES "
                            "(%2 * 20000000 + :I, %1, '%2', %2 * 10000000 + :I, :D0, 'Saldo de Balanco')")
                 .arg(account)
                 .arg(detail));
        fill(c, accounts, year,
             QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, NOME) VALUES "
                            "(%2 * 20000000 + 10000000 + :I, %1, '%2', %2 * 10000000 + :I, "
                            "DATEADD(MOD(:I * %2, 365) DAY TO :D0), 'Movimento ' || :I)")
                 .arg(account)
                 .arg(detail));
    }
    for (int month = 1; month <= 12; ++month) {
        const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
        for (const QDate& day : {QDate(year, month, 15), last}) {
            const QString d = QStringLiteral("DATE '%1'").arg(day.toString(Qt::ISODate));
            fill(c, accounts, year,
                 QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) VALUES (%1, %2, 0, "
                                "1000 + MOD(:I * 53, 90000))")
                     .arg(d, account));
            fill(c, accounts, year,
                 QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, NOME, DTLAN, CHEQN, CREDI, DEBIT) VALUES "
                                "(%1, %2, MOD(:I, 4) + 1, 'Pendência da conciliação ' || :I, %1, "
                                "IIF(MOD(:I, 4) = 1, LPAD(:I, 6, '0'), NULL), IIF(MOD(:I, 2) = 0, 10 + MOD(:I, 500), NULL), "
                                "IIF(MOD(:I, 2) = 1, 10 + MOD(:I, 500), NULL))")
                     .arg(d, account));
            fill(c, accounts, year,
                 QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO) VALUES (%1, %2, 5, "
                                "1000 + MOD(:I * 53, 90000))")
                     .arg(d, account));
        }
    }
    // An account is reconciled only from the day it is registered on, as in
    // a real register: a pending item dated before its account was entered
    // is refused by the reconciliation file.
    c.executeRaw(QStringLiteral("DELETE FROM STUB_CONCILIA S WHERE EXISTS (SELECT 1 FROM DESCON D "
                                "WHERE D.CONTA = S.CONTA AND D.DT_INSERIR > S.DATA)"));
    fill(c, s.commitments / 10, year,
         QStringLiteral("INSERT INTO TRANSFERENCIA (NTRANSF, DTLAN, VALOR, CONTAORIGEM, CONTADESTINO) VALUES "
                        "(5000000 + :I, DATEADD(MOD(:I, 365) DAY TO :D0), 100 + MOD(:I, 5000), "
                        "CAST(5000000 + 3 * (MOD(:I, %1) + 1) AS VARCHAR(20)), "
                        "CAST(5000000 + 3 * (MOD(:I + 7, %1) + 1) AS VARCHAR(20)))")
             .arg(std::max(1, accounts / 3)));
    // Money moves between accounts already registered, as in a real
    // register: a transfer to or from an account entered after its day is
    // refused by the transfers' file.
    c.executeRaw(QStringLiteral("DELETE FROM TRANSFERENCIA T WHERE EXISTS (SELECT 1 FROM DESCON D "
                                "WHERE D.CONTA IN (T.CONTAORIGEM, T.CONTADESTINO) AND D.DT_INSERIR > T.DTLAN)"));
}

// The accounting journal of the 2020 and 2021 layouts: two rows per
// journal entry (a credit and a debit), spread over the year and the
// entities, on accounts of every detail type the court's rules answer
// without a bank account (none, surplus indicator, document, fund, revenue);
// one entry in twenty a reversal, the indicators from 0 to 39, so that the
// closing entries are left out before December.
void buildJournal(Connection& c, const Size& s, int year)
{
    struct Account {
        const char* balco;
        const char* especific;
        const char* isf;
    };
    static const Account kAccounts[] = {{"821110000", "", "P"},
                                        {"218810100", "(1) CONSIGNAÇÕES", "F"},
                                        {"622130100", "(2) EMPENHADO A LIQUIDAR", "P"},
                                        {"821120000", "(3) DISPONIBILIDADE POR DESTINAÇÃO", "P"},
                                        {"621200000", "(4) RECEITA REALIZADA", "P"}};
    for (const Account& a : kAccounts)
        c.executeRaw(QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) "
                                    "VALUES ('%1', '%2', '%3') MATCHING (BALCO)")
                         .arg(QLatin1String(a.balco), QString::fromUtf8(a.especific), QLatin1String(a.isf)));
    // Row I belongs to entry K = (I + 1) / 2; its account is the
    // (I mod 5)-th of the list.
    const QString account = QStringLiteral("DECODE(MOD(:I, 5), 0, '821110000', 1, '218810100', 2, '622130100', "
                                           "3, '821120000', '621200000')");
    fill(c, s.commitments * 4, year,
         QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, EVENTO, CHAVE, ESTORNO, BALCO, DISCRI, "
                        "NDOC_TIPO, ISF, ANO_DOC, CODLO, NDOC, CREDI, DEBIT, CODRE, VINGRUPO, VINCODIGO) VALUES "
                        "(90000000 + :I, MOD((:I + 1) / 2, %1) + 1, MOD((:I + 1) / 2, 40), "
                        "DATEADD(MOD((:I + 1) / 2, 365) DAY TO :D0), 'EV' || MOD((:I + 1) / 2, 50), "
                        "'K' || ((:I + 1) / 2), IIF(MOD((:I + 1) / 2, 20) = 0, 'S', 'N'), %2, "
                        "IIF(MOD(:I, 2) = 1, 'Lançamento contábil número ' || ((:I + 1) / 2) || "
                        "' do diário do exercício, com o histórico que a contabilidade registrou', NULL), "
                        "IIF(MOD(:I, 3) = 0, 'E', 'O'), IIF(MOD(:I, 4) = 0, 'F', NULL), '%3', "
                        "LPAD(MOD((:I + 1) / 2, %4) + 1, 5, '0'), (:I + 1) / 2, "
                        "IIF(MOD(:I, 2) = 1, 100 + MOD(:I * 7919, 90000) / 100.0, 0), "
                        "IIF(MOD(:I, 2) = 0, 100 + MOD((:I - 1) * 7919, 90000) / 100.0, 0), "
                        "'1112.50.' || LPAD(MOD(:I, 9) + 1, 2, '0'), '1', LPAD(MOD(:I, 9) + 1, 3, '0'))")
             .arg(s.entities)
             .arg(account)
             .arg(year)
             .arg(s.units));
}

// A file the benchmark runs: its writer id and the statement that delivers
// its rows, to be drained on its own. Each family of writers adds its files
// in a list of its own, run after the budget files in main().
struct BenchFile {
    QString writer;
    std::function<SqlText(GeneratorDataModule&)> source;
    // Database work the file cannot be written without, done before its
    // rows are read (the journal's numbering of the period): timed with
    // the drained statement, as the database's own share of the file.
    std::function<void(GeneratorDataModule&)> before = nullptr;
};

// Files of the one writer shape: their record source is the writer's own.
std::vector<BenchFile> courtFiles(const std::vector<QString>& ids)
{
    std::vector<BenchFile> files;
    for (const QString& id : ids) {
        files.push_back({id, [id](GeneratorDataModule& dm) {
                             const auto w = WriterRegistry::instance().make(dm, id);
                             return w ? w->recordSource() : SqlText();
                         }});
    }
    return files;
}

// The court unit and the entities a run exports.
struct Unit {
    QString code;
    std::vector<int> entities;
    bool consolidated = false;
    bool otherKind = false;      // the first entity is of kind 1 (the chamber)
    QString commitmentFormat = QStringLiteral("P");
};

// The run variables the driver sets before the first writer.
void prepareRun(GeneratorDataModule& dm, const QString& folder, const QDate& first, const QDate& last,
                int index, const Unit& unit)
{
    RunVariables& v = dm.vars();
    v = RunVariables();
    v.wCaminho = folder + QLatin1Char('/');
    v.setUnidadeGestora(unit.code);
    v.wExercicio = QString::number(dm.year());
    v.wDiario = index == -1;
    v.setPeriodo(first, last, index);
    v.wConsolidado = unit.consolidated;
    v.wEntidadeOutroTipo = unit.otherKind;
    v.wFormatoEmpenho = unit.commitmentFormat;
    if (!unit.entities.empty())
        v.wEmpresa = QString::number(unit.entities.front());
    v.prepararExecucao(unit.entities, dm.layout().ploaPeriodCodeIsMonthYear);
    dm.resetErrorLog();
}

// The exercise DIR/ZOBE.INI names, as the program finds it.
struct HomeExercise {
    int year = 0;
    QString database;
    QString pcaspDatabase;
    QString dataFolder;
    QString tablesFolder;
};

HomeExercise openHome(const QString& home)
{
    if (!QFile::exists(QDir(home).filePath(QStringLiteral("ZOBE.INI"))))
        fail("--home: a pasta não tem ZOBE.INI");
    AppPaths::setProgramFolder(QDir(home).absolutePath());
    HomeExercise h;
    bool ok = false;
    h.year = LeZobeIni(QStringLiteral("ano")).trimmed().toInt(&ok);
    if (!ok)
        fail("--home: o ZOBE.INI não informa um exercício (chave ano)");
    h.database = RetornaCaminho(QStringLiteral("B")) + QStringLiteral("ZOBE%1.FDB").arg(h.year);
    h.pcaspDatabase = RetornaCaminho(QStringLiteral("TB")) + QStringLiteral("TCE_PCASP.FDB");
    h.dataFolder = RetornaCaminho(QStringLiteral("D"));
    h.tablesFolder = RetornaCaminho(QStringLiteral("TD"));
    return h;
}

// The court unit to export: the one asked for, else the generator's last,
// else the first entity's; with its entities, as the driver lists them.
Unit unitOf(Connection& host, QString code, const QString& dataFolder)
{
    if (code.isEmpty())
        code = TCEPBParam(dataFolder).unidade().trimmed();
    if (code.isEmpty()) {
        const DbValue first = host.scalar(QStringLiteral(
            "SELECT FIRST 1 CODAUDESP FROM TABEMPRESA WHERE CODAUDESP IS NOT NULL ORDER BY EMPRESA"));
        code = first.isNull() ? QString() : first.asString().trimmed();
    }
    bool ok = false;
    const int number = code.toInt(&ok);
    if (!ok)
        fail("--unidade: informe o código do SAGRES da unidade gestora (somente números)");
    Unit u;
    u.code = code;
    Query q(host, QStringLiteral("SELECT EMPRESA, TIPO FROM TABEMPRESA WHERE CODAUDESP = :U ORDER BY EMPRESA"));
    q.setParam(QStringLiteral("U"), number);
    for (q.open(); !q.eof(); q.next()) {
        if (u.entities.empty())
            u.otherKind = !q.value("TIPO").isNull() && q.value("TIPO").asString().trimmed() == QLatin1String("1");
        u.entities.push_back(static_cast<int>(q.value("EMPRESA").asInt()));
    }
    const DbValue format = host.scalar(QStringLiteral("SELECT FIRST 1 COALESCE(FORMATO_EMP, 'P') FROM CADCLI"));
    if (!format.isNull())
        u.commitmentFormat = format.asString().trimmed();
    return u;
}

// A file's time limit: past it the statement running on the connection is
// cancelled (again each second, for a writer that runs several), so that a
// query that does not end cannot hold the benchmark for hours.
class Watchdog {
public:
    explicit Watchdog(Connection& c) : m_connection(c), m_thread([this] { loop(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void arm(int seconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        m_armed = true;
        m_fired = false;
        m_wake.notify_all();
    }
    // True when the limit passed while armed.
    bool disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        return m_fired;
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed) {
                m_fired = true;
                m_connection.cancelOperation();
                m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            }
        }
    }

    Connection& m_connection;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_fired = false;
    bool m_quit = false;
    std::thread m_thread;
};

// The process's resident memory now and its peak so far (kB), as the
// kernel counts them (VmRSS, VmHWM).
std::pair<long, long> residentMemoryKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    long now = 0;
    long peak = 0;
    if (!f.open(QIODevice::ReadOnly))
        return {now, peak};
    for (const QByteArray& line : f.readAll().split('\n')) {
        const auto field = [&line](const char* name) {
            return line.startsWith(name) ? line.mid(static_cast<int>(qstrlen(name))).trimmed().split(' ').value(0).toLong()
                                         : -1;
        };
        if (const long v = field("VmRSS:"); v >= 0)
            now = v;
        if (const long v = field("VmHWM:"); v >= 0)
            peak = v;
    }
    return {now, peak};
}

long peakMemoryKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The query of a file as the bench drains it, for study beside the kept
// exercise: the bound values first, as comments, then the text.
// The records the connection's attachment has read so far, sequentially
// and by index, as the engine counts them (its monitoring tables, read in a
// transaction of their own so that the count is today's).
long long recordsRead(Connection& c)
{
    return c
        .scalar(QStringLiteral("SELECT R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A"
                               " JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"
                               " WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
        .asInt();
}

// Counts the records read between two calls, less what the count itself
// reads (measured once, from two counts in a row).
class ReadCounter {
public:
    explicit ReadCounter(Connection& c) : m_connection(c)
    {
        const long long first = recordsRead(c);
        m_ownReads = recordsRead(c) - first;
    }
    void start() { m_start = recordsRead(m_connection); }
    long long stop() const { return recordsRead(m_connection) - m_start - m_ownReads; }

private:
    Connection& m_connection;
    long long m_ownReads = 0;
    long long m_start = 0;
};

void keepQuery(const QString& dir, const QString& writer, const SqlText& t)
{
    QDir().mkpath(dir);
    QFile f(dir + u'/' + writer + QStringLiteral(".sql"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QString text;
    for (const auto& [name, value] : t.params)
        text += QStringLiteral("-- :%1 = %2\n").arg(name, value.isNull() ? QStringLiteral("NULL") : value.asString());
    text += t.sql + QStringLiteral(";\n");
    f.write(text.toUtf8());
}

int run(QCoreApplication& app);

// A period of the command line: the generator's index (0 ploa, 1 budget,
// 2..13 the months, -1 a day) and its first and last days.
struct Period {
    QString code;
    int index = 0;
    QDate first;
    QDate last;
    // The folder of its files when the run has several periods.
    QString folderName() const { return QString(code).replace(u'/', u'-'); }
};

std::optional<Period> parsePeriod(const QString& code, int year)
{
    Period p;
    p.code = code;
    if (code == QLatin1String("ploa") || code == QLatin1String("orcamento")) {
        p.index = code == QLatin1String("ploa") ? 0 : 1;
        p.first = QDate(year, 1, 1);
        p.last = QDate(year, 1, 31);
    } else if (code.size() == 2 && code.toInt() >= 1 && code.toInt() <= 12) {
        p.index = code.toInt() + 1;
        p.first = QDate(year, code.toInt(), 1);
        p.last = p.first.addMonths(1).addDays(-1);
    } else if (const QDate day = QDate::fromString(code + u'/' + QString::number(year), QStringLiteral("dd/MM/yyyy"));
               day.isValid()) {
        p.index = -1;
        p.first = p.last = day;
    } else {
        return std::nullopt;
    }
    return p;
}

// The program's messages break lines with CR alone; the end the program's
// start adds ("O Sistema será finalizado.") is no news for a measurement.
QString asLines(QString text)
{
    const QString end = QStringLiteral("\r\rO Sistema será finalizado.");
    if (text.endsWith(end))
        text.chop(end.size());
    return text.replace(u'\r', u'\n');
}

// An engine error as the program tells it to its user (a missing table,
// a damaged database...), never the engine's English.
QString engineMessage(const std::exception_ptr& failure)
{
    const ErrorReport r = ErrorCatalogue::classify(failure, SupportContact{});
    QStringList texts;
    for (const ErrorNotice& n : r.notices)
        texts << asLines(n.text);
    return texts.join(u'\n');
}

// Why a database could not be opened, as the program's start says it.
QString openFailure(const std::exception& e, const QString& database)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return asLines(StartupDiagnosis::baseDeDados(
            *db, database, QStringLiteral("A Base de Dados %1 não foi encontrada.").arg(database)));
    return QString::fromUtf8(e.what());
}

} // namespace

// A file that cannot be written (a full disk, the folder removed) or any
// other failure ends the run with its message and a status that says so.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        return run(app);
    } catch (const DbError&) {
        std::fprintf(stderr, "%s\n", qPrintable(engineMessage(std::current_exception())));
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(asLines(e.message())));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    std::fprintf(stderr, "A medição foi interrompida.\n");
    return 1;
}

namespace {

int run(QCoreApplication& app)
{
    int year = 0;
    QStringList periodCodes;
    const Size* size = nullptr;
    QString out;
    QString home;
    QString unidade;
    QStringList only;
    QStringList except;
    int limitSeconds = 300;
    bool indexCodif = false;
    QString keep;
    QString queries;
    bool memory = false;
    bool reads = false;
    int rounds = 3; // best of three, for both timings
    bool consolidated = false;
    QStringList expectedEmpty;
    // Each file's line as soon as it is measured, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--year")) { year = v.toInt(); ++i; }
        else if (a == QLatin1String("--period")) { periodCodes = v.toLower().split(u',', Qt::SkipEmptyParts); ++i; }
        else if (a == QLatin1String("--size")) {
            size = v == QLatin1String("small") ? &kSmall : v == QLatin1String("large") ? &kLarge : nullptr;
            ++i;
        }
        else if (a == QLatin1String("--out")) { out = v; ++i; }
        else if (a == QLatin1String("--home")) { home = v; ++i; }
        else if (a == QLatin1String("--unidade")) { unidade = v; ++i; }
        else if (a == QLatin1String("--only")) { only = v.split(u',', Qt::SkipEmptyParts); ++i; }
        else if (a == QLatin1String("--exceto")) { except = v.split(u',', Qt::SkipEmptyParts); ++i; }
        else if (a == QLatin1String("--limite")) {
            bool ok = false;
            limitSeconds = v.toInt(&ok);
            if (!ok || limitSeconds < 1)
                fail("--limite: um número de segundos maior que zero");
            ++i;
        }
        else if (a == QLatin1String("--indices-codif")) { indexCodif = true; }
        else if (a == QLatin1String("--manter")) { keep = v; ++i; }
        else if (a == QLatin1String("--consultas")) { queries = v; ++i; }
        else if (a == QLatin1String("--memoria")) { memory = true; }
        else if (a == QLatin1String("--leituras")) { reads = true; }
        else if (a == QLatin1String("--rodadas")) {
            bool ok = false;
            rounds = v.toInt(&ok);
            if (!ok || rounds < 1)
                fail("--rodadas: um número maior que zero");
            ++i;
        }
        else if (a == QLatin1String("--consolidado")) { consolidated = true; }
        else if (a == QLatin1String("--vazios-esperados")) {
            expectedEmpty = v.split(u',', Qt::SkipEmptyParts);
            ++i;
        }
        else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        else fail("argumento desconhecido");
    }
    HomeExercise exerciseHome;
    if (!home.isEmpty()) {
        exerciseHome = openHome(home);
        if (year == 0)
            year = exerciseHome.year;
        else if (year != exerciseHome.year)
            fail("--year: o exercício do ZOBE.INI é outro");
        if (size)
            fail("--size: não se usa com --home");
        if (!keep.isEmpty())
            fail("--manter: só no exercício sintético");
    } else if (!size) {
        fail("--size: small ou large");
    }
    // A kept exercise keeps its queries beside it.
    if (queries.isEmpty() && !keep.isEmpty())
        queries = QDir(keep).absoluteFilePath(QStringLiteral("consultas"));
    if (!isLayoutYear(year))
        fail(("--year: um ano de leiaute de " + std::to_string(kFirstLayoutYear) + " a "
              + std::to_string(kLastLayoutYear)).c_str());
    std::vector<Period> periods;
    for (const QString& code : periodCodes) {
        const std::optional<Period> p = parsePeriod(code, year);
        if (!p)
            fail("--period: ploa, orcamento, 01 a 12 ou dd/mm (vários separados por vírgula)");
        if (std::any_of(periods.begin(), periods.end(), [&](const Period& q) { return q.code == p->code; }))
            fail("--period: um período repetido");
        periods.push_back(*p);
    }
    if (periods.empty())
        fail("--period: ploa, orcamento, 01 a 12 ou dd/mm (vários separados por vírgula)");
    const QString period = periodCodes.join(u',');

    QTemporaryDir temp;
    const QString outFolder = out.isEmpty() ? temp.path() : QDir(out).absolutePath();
    if (!QDir().mkpath(outFolder))
        fail("--out: pasta que não pode ser criada");

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ExerciseFixture> synthetic;
    std::unique_ptr<Connection> homeConnection;
    std::unique_ptr<Connection> homePcasp;
    Unit unit;
    if (home.isEmpty()) {
        if (!keep.isEmpty()) {
            // A folder of its own: an exercise already there is not built over.
            if (QDir(keep).exists() && !QDir(keep).isEmpty())
                fail("--manter: a pasta já existe e não está vazia");
            if (!QDir().mkpath(keep))
                fail("--manter: pasta que não pode ser criada");
        }
        synthetic = std::make_unique<ExerciseFixture>(year, keep);
        buildBudget(synthetic->host(), *size, year);
        buildExpenditure(synthetic->host(), *size, year);
        buildRevenue(synthetic->host(), *size, year);
        buildCarryOver(synthetic->host(), *size, year);
        buildRegisters(synthetic->host(), *size, year);
        buildBank(synthetic->host(), *size, year);
        buildJournal(synthetic->host(), *size, year);
        // The indexes a municipality's database may or may not have on the
        // column that ties a movement to its supplier.
        if (indexCodif)
            for (const char* table : {"DESPES", "RECEIT", "EXTRA", "CONTRATOS", "CADCONV"})
                synthetic->host().executeRaw(
                    QStringLiteral("CREATE INDEX IDX_BENCH_%1_CODIF ON %1 (CODIF)").arg(QLatin1String(table)));
        std::printf("Exercício sintético %d (%s) montado em %.1f s%s; período %s\n", year, size->name,
                    clock.elapsed() / 1000.0, indexCodif ? " (com índices em CODIF)" : "", qPrintable(period));
        unit.code = QStringLiteral("201001");
        unit.consolidated = true;
        for (int i = 1; i <= size->entities; ++i)
            unit.entities.push_back(i);
    } else {
        if (indexCodif)
            fail("--indices-codif: só no exercício sintético (o banco de um município não é alterado)");
        homeConnection = std::make_unique<Connection>(DatabaseSettings::load().paramsFor(exerciseHome.database));
        try {
            homeConnection->open();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", qPrintable(openFailure(e, exerciseHome.database)));
            return 1;
        }
        // A database of another exercise put where this one's belongs: the
        // generator window refuses it, and so does the benchmark.
        const DbValue exercise = homeConnection->scalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"));
        if (const QString refused = exercicioDivergente(exercise.isNull() ? QString() : exercise.asString(),
                                                        QString::number(exerciseHome.year));
            !refused.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(asLines(refused)));
            return 1;
        }
        unit = unitOf(*homeConnection, unidade, exerciseHome.dataFolder);
        // The window's "Exportar Dados Consolidados": no entity condition.
        unit.consolidated = consolidated;
        std::printf("Exercício %d de %s, unidade gestora %s (%zu entidade(s)); período %s\n", year,
                    qPrintable(QDir(home).absolutePath()), qPrintable(unit.code), unit.entities.size(),
                    qPrintable(period));
    }
    Connection& host = synthetic ? synthetic->host() : *homeConnection;

    registerAllWriters();
    Watchdog watchdog(host);
    int failedPeriods = 0;
    for (const Period& p : periods) {
        const QString folder = periods.size() == 1 ? outFolder : QDir(outFolder).filePath(p.folderName());
        if (!QDir().mkpath(folder))
            fail("--out: pasta que não pode ser criada");
        if (periods.size() > 1)
            std::printf("\nPeríodo %s\n", qPrintable(p.code));
        auto dm = createGeneratorDataModule(year, host);
        dm->setDataFolder(folder);
        if (!home.isEmpty())
            dm->setCodeTablesFolder(exerciseHome.tablesFolder);
        prepareRun(*dm, folder, p.first, p.last, p.index, unit);
        // The court's own plan rules, as the program builds them for the
        // accounting-entries file: the state and exercise of the client row,
        // over the exercise's accounting-plan database.
        if (synthetic) {
            dm->setPlanRules(std::make_shared<TPCASP>(
                QStringLiteral("PB"), QString::number(year),
                std::make_shared<TPCASPDataZOBE>(&synthetic->host(), &synthetic->pcasp()), -1));
        } else {
            homePcasp = std::make_unique<Connection>(DatabaseSettings::load().paramsFor(exerciseHome.pcaspDatabase));
            Query client(host, QStringLiteral("SELECT FIRST 1 EST, MEXER FROM CADCLI"));
            client.open();
            const QString state = client.eof() ? QString() : client.value("EST").asString().trimmed();
            const QString exercise = client.eof() ? QString() : client.value("MEXER").asString().trimmed();
            client.close();
            try {
                dm->setPlanRules(std::make_shared<TPCASP>(
                    state, exercise, std::make_shared<TPCASPDataZOBE>(&host, homePcasp.get()), -1));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "Regras do plano de contas indisponíveis: %s\n",
                             qPrintable(openFailure(e, exerciseHome.pcaspDatabase)));
            }
        }

        std::printf("%-40s %9s %12s %12s %7s\n", "arquivo", "linhas", "escritor ms", "consulta ms", "razão");
        double totalWriter = 0;
        double totalQuery = 0;
        std::optional<ReadCounter> counter;
        if (reads)
            counter.emplace(host);
        long long totalWriterReads = 0;
        long long totalQueryReads = 0;
        const auto drain = [&host](const SqlText& t) {
            long rows = 0;
            Query q(host, t.sql);
            q.setParams(t.params);
            for (q.open(); !q.eof(); q.next())
                ++rows;
            return rows;
        };
        int unfinished = 0;
        std::vector<BenchFile> files = courtFiles(budget::budgetWriterIds());
        for (BenchFile& f : courtFiles(expenditure::expenditureWriterIds()))
            files.push_back(std::move(f));
        for (BenchFile& f : courtFiles(revenue::revenueWriterIds()))
            files.push_back(std::move(f));
        for (BenchFile& f : courtFiles({"GerarRestosInscritos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos",
                                        "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos",
                                        "GerarEstornoRetencaoRestos", "GerarCancelamentoRestos"}))
            files.push_back(std::move(f));
        for (BenchFile& f : courtFiles(registers::registerWriterIds()))
            files.push_back(std::move(f));
        for (BenchFile& f : courtFiles(bank::bankWriterIds()))
            files.push_back(std::move(f));
        // The journal's record source reads the numbers its writer gives: the
        // period is numbered once before the first drain (the writer numbers
        // it again on each round, as part of its time).
        if (dm->layout().boxOfWriter(QStringLiteral("GerarDiarioFinanceiro")) >= 0) {
            clock.restart();
            const journal::NumberingResult n = journal::numberJournalEntries(host, dm->vars());
            std::printf("numeração do diário: %d linhas em %d lançamentos, %.1f ms\n", n.rows, n.entries,
                        clock.nsecsElapsed() / 1e6);
            // The accounting entries need the plan rules.
            std::vector<QString> journalFiles = {QStringLiteral("GerarDiarioFinanceiro")};
            if (dm->planRules())
                journalFiles.push_back(QStringLiteral("GerarLancamentoContabil"));
            for (BenchFile& f : courtFiles(journalFiles)) {
                if (f.writer == QLatin1String("GerarDiarioFinanceiro"))
                    f.before = [](GeneratorDataModule& m) { journal::numberJournalEntries(m.host(), m.vars()); };
                files.push_back(std::move(f));
            }
        }
        dm->ledger().clear();
        QSet<QString> ran;
        QSet<QString> available;
        for (const BenchFile& f : files) {
            if ((!only.isEmpty() && !only.contains(f.writer)) || except.contains(f.writer))
                continue;
            const int box = dm->layout().boxOfWriter(f.writer);
            const WriterFn* writer = WriterRegistry::instance().find(year, f.writer);
            if (box < 0 || !writer)
                continue;
            ran.insert(f.writer);
            double writerMs = 1e300;
            double queryMs = 1e300;
            long rows = 0;
            bool timedOut = false;
            long long writerReads = 0;
            long long queryReads = 0;
            // The error log as the first round left it: a later round logs the
            // same rows again, which would add a refusal's amount once a round.
            std::vector<ErrorLogRow> firstRound;
            for (int round = 0; round < rounds && !timedOut; ++round) {
                // The statement drained with nothing done per row ...
                const SqlText t = f.source(*dm);
                if (round == 0 && !queries.isEmpty())
                    keepQuery(queries, f.writer, t);
                if (counter && round == 0)
                    counter->start();
                clock.restart();
                watchdog.arm(limitSeconds);
                try {
                    if (f.before)
                        f.before(*dm);
                    rows = drain(t);
                } catch (const std::exception&) {
                    if (!watchdog.disarm())
                        throw;
                }
                timedOut = watchdog.disarm();
                queryMs = std::min(queryMs, clock.nsecsElapsed() / 1e6);
                if (counter && round == 0)
                    queryReads = counter->stop();
                if (timedOut)
                    break;
                // ... and the writer, called as the driver calls the box's writer.
                if (counter && round == 0)
                    counter->start();
                clock.restart();
                watchdog.arm(limitSeconds);
                try {
                    (*writer)(*dm);
                } catch (const std::exception&) {
                    if (!watchdog.disarm())
                        throw;
                }
                timedOut = watchdog.disarm();
                writerMs = std::min(writerMs, clock.nsecsElapsed() / 1e6);
                if (counter && round == 0)
                    writerReads = counter->stop();
                if (round == 0)
                    firstRound = dm->errorLog().rows();
            }
            if (dm->errorLog().rows().size() != firstRound.size()
                || !std::equal(firstRound.begin(), firstRound.end(), dm->errorLog().rows().begin(),
                               [](const ErrorLogRow& a, const ErrorLogRow& b) { return a.erro == b.erro; })) {
                // Logged once, as a run logs it.
                dm->errorLog().reset();
                for (const ErrorLogRow& r : firstRound) {
                    if (r.valores.empty())
                        dm->errorLog().add(r.seq, r.tipo, r.id, r.texto, r.solucao);
                    for (const Decimal& v : r.valores)
                        dm->errorLog().add(r.seq, r.tipo, r.id, r.texto, r.solucao, v, r.semSinal);
                }
            }
            if (timedOut) {
                ++unfinished;
                std::printf("%-40s não terminou em %d s\n", qPrintable(f.writer), limitSeconds);
                continue;
            }
            const StatusRow& row = dm->statusList().at(dm->statusList().count() - 1);
            totalWriter += writerMs;
            totalQuery += queryMs;
            std::printf("%-40s %9ld %12.1f %12.1f %7.2f  %s\n", qPrintable(row.caption), rows, writerMs, queryMs,
                        queryMs > 0 ? writerMs / queryMs : 0.0, qPrintable(statusCaption(row.state)));
            if (f.before)
                std::printf("%-40s (a consulta inclui a numeração do período, que o arquivo exige)\n", "");
            if (counter) {
                totalWriterReads += writerReads;
                totalQueryReads += queryReads;
                std::printf("%-40s leituras: escritor %lld, consulta %lld\n", "", writerReads, queryReads);
            }
            if (memory) {
                const auto [now, peak] = residentMemoryKb();
                std::printf("%-40s memória residente %ld kB, máxima até aqui %ld kB\n", "", now, peak);
            }
        }
        // The run's account of the movements its files read, as a run of
        // the window makes it after the files: one statement per family
        // whose files all ran.
        for (const QString& w : WriterRegistry::instance().writers(year))
            if (dm->layout().boxOfWriter(w) >= 0)
                available.insert(w);
        if (!queries.isEmpty()) {
            // Named by the table, and by the family where a table has
            // several (the revenue entries: RunLedger_RECEIT_RETENCAO).
            QHash<QString, int> perTable;
            for (const RunLedger::Family& family : RunLedger::families())
                ++perTable[QString::fromLatin1(family.table)];
            for (const RunLedger::Family& family : RunLedger::families()) {
                QString name = QStringLiteral("RunLedger_") + QString::fromLatin1(family.table);
                if (perTable.value(QString::fromLatin1(family.table)) > 1)
                    name += u'_' + QString::fromLatin1(family.idPrefix).replace(u' ', u'_');
                keepQuery(queries, name, RunLedger::statementOf(family, *dm));
            }
        }
        if (counter)
            counter->start();
        clock.restart();
        if (counter)
            counter->start();
        dm->ledger().settle(*dm, ran, available);
        std::printf("%-40s %9s %12.1f\n", "conferência dos movimentos lidos", "", clock.nsecsElapsed() / 1e6);
        if (counter)
            std::printf("%-40s leituras: conferência %lld\n", "", counter->stop());
        if (!dm->ledger().familiesNotAccounted().isEmpty())
            std::printf("%-40s %s\n", "famílias não conferidas",
                        qPrintable(dm->ledger().familiesNotAccounted().join(QStringLiteral(", "))));
        dm->errorLog().save();
        std::printf("%-40s %9s %12.1f %12.1f %7.2f\n", "total", "", totalWriter, totalQuery,
                    totalQuery > 0 ? totalWriter / totalQuery : 0.0);
        if (counter)
            std::printf("%-40s leituras: escritores %lld, consultas %lld\n", "total", totalWriterReads,
                        totalQueryReads);
        // A file refused for its data is not measured as a user meets it: the
        // run says how many ended so, and which.
        QStringList withErrors;
        for (int i = 0; i < dm->statusList().count(); ++i)
            if (dm->statusList().at(i).state == TStatusArquivo::stDadosIncorretos)
                withErrors << dm->statusList().at(i).caption;
        withErrors.removeDuplicates();
        std::printf("Arquivos com erros: %lld%s%s\n", static_cast<long long>(withErrors.size()),
                    withErrors.isEmpty() ? "" : " - ", qPrintable(withErrors.join(QStringLiteral(", "))));
        // The files written without a line; those not named by --vazios-esperados
        // (by name, without the unit and period in front) are counted apart.
        QStringList empty;
        QStringList unexpected;
        for (int i = 0; i < dm->statusList().count(); ++i) {
            const StatusRow& row = dm->statusList().at(i);
            if (row.state != TStatusArquivo::stNenhumaInformacao || empty.contains(row.caption))
                continue;
            empty << row.caption;
            QString name = row.caption;
            while (!name.isEmpty() && name.front().isDigit())
                name.remove(0, 1);
            if (!expectedEmpty.contains(name, Qt::CaseInsensitive))
                unexpected << row.caption;
        }
        std::printf("Arquivos sem informação: %lld%s%s\n", static_cast<long long>(empty.size()),
                    empty.isEmpty() ? "" : " - ", qPrintable(empty.join(QStringLiteral(", "))));
        std::printf("Arquivos sem informação não esperados: %lld%s%s\n", static_cast<long long>(unexpected.size()),
                    unexpected.isEmpty() ? "" : " - ", qPrintable(unexpected.join(QStringLiteral(", "))));
        if (unfinished > 0)
            std::printf("%d arquivo(s) não terminaram em %d s (fora do total)\n", unfinished, limitSeconds);
        std::printf("Memória máxima: %ld kB\n", peakMemoryKb());
        if (!out.isEmpty())
            std::printf("Arquivos e LOG_ERROS.XML em %s\n", qPrintable(folder));
        if (!withErrors.isEmpty() || !unexpected.isEmpty())
            ++failedPeriods;
    }
    // Said only once every period has run: a run that stops halfway has
    // no such line.
    if (periods.size() > 1)
        std::printf("\nPeríodos: %zu; com arquivos com erros ou sem informação não esperados: %d\n", periods.size(),
                    failedPeriods);
    return 0;
}

} // namespace
