// The records of the family the court would reject: each check logs its
// error row (sequence, type, identifier, error and solution as each layout
// year words them), every record is still written and the file is deleted.
// Also the settled cases: a budget law with a percentage and no
// appropriation, a court unit of several entities, two client rows, and a
// value longer than its field.

#include "RegistersRun.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/layouts/LayoutMessages.h"
#include "generation/layouts/LayoutTable.h"
#include "platform/db/Query.h"
#include "relationships/TDM_AlteracaoLOA.h"
#include "registers_golden.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace registers;
using namespace registers::golden;

namespace {

struct Expected {
    int seq;
    const char* tipo;
    const char* id;
    const char* erro;
    const char* solucao;
};

void expectErrors(std::vector<ErrorLogRow> got, std::vector<Expected> want)
{
    std::sort(got.begin(), got.end(), [](const ErrorLogRow& a, const ErrorLogRow& b) { return a.id < b.id; });
    std::sort(want.begin(), want.end(), [](const Expected& a, const Expected& b) {
        return QString::fromUtf8(a.id) < QString::fromUtf8(b.id);
    });
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(got[i].seq, want[i].seq);
        EXPECT_EQ(got[i].status, QStringLiteral("E"));
        EXPECT_EQ(got[i].tipo.toStdString(), want[i].tipo);
        EXPECT_EQ(got[i].id.toStdString(), want[i].id);
        EXPECT_EQ(got[i].erro.toStdString(), want[i].erro);
        EXPECT_EQ(got[i].solucao.toStdString(), want[i].solucao);
    }
}

void expectRejected(const Result& r, int lines)
{
    EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
    EXPECT_FALSE(r.exists);
    EXPECT_EQ(r.linhas, QString::number(lines));
}

// The ten CPFs of eleven equal digits, "000.000.000-00" to "999.999.999-99",
// punctuated and bare in turn.
QStringList repeatedDigitCpfs()
{
    QStringList cpfs;
    for (char d = '0'; d <= '9'; ++d) {
        const QString digits(11, QLatin1Char(d));
        cpfs << ((d - '0') % 2 ? digits
                               : QStringLiteral("%1.%2.%3-%4")
                                     .arg(digits.left(3), digits.mid(3, 3), digits.mid(6, 3), digits.right(2)));
    }
    return cpfs;
}

// The writers of the budget laws, by the layout years that name them.
const struct {
    int year;
    const char* writer;
} kLawWriters[] = {
    {2026, "GerarNormasOrcamentarias"},
    {2025, "GerarNormasOrcamentarias"},
    {2024, "GerarAlteracaoLoa"},
};

} // namespace

TEST(RegistersChecks, Suppliers)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // Registered on 01/03 with a contract of the city hall each.
    ex.exec({"INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (601, 'ISENTO', 'Fulano de Tal', '2026-03-01')",
             "INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (602, NULL, 'Beltrano', '2026-03-01')",
             "INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (603, '123.456.789-09', '  ', '2026-03-01')",
             "INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (604, '12345678909', 'Cicrano', '2026-03-01')",
             "INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (605, '12.345.678/0001', 'Empresa X', '2026-03-01')"});
    for (int codif = 601; codif <= 605; ++codif)
        ex.exec(QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, CODIF, EMPRESA) VALUES (%1, %1, 1)").arg(codif));

    // 603 and 604 carry one CPF: the court's key (unit and CPF/CNPJ) of two
    // records that differ in name and kind, both kept out of the file with a
    // row naming both.
    const char* keyId = "CHAVE: 201001 00012345678909";
    const char* keyError = "OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (UNIDADE GESTORA, CPF/CNPJ DO FORNECEDOR) E DIFERE "
                           "EM: NOME DO FORNECEDOR (\"\" E \"CICRANO\"), TIPO DE PESSOA (\"1\" E \"\")";
    const char* keySolution = "NÃO DEVERÃO SER INFORMADOS REGISTROS EM DUPLICIDADE, CONFORME CHAVE DA TABELA. "
                              "CORRIJA OS LANÇAMENTOS QUE DÃO ORIGEM A ESSES REGISTROS.";
    const char* sol25 = "INFORME NO MÓDULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES";
    const Result r26 = ex.run(2026, QStringLiteral("GerarFornecedores"), kMarch);
    expectRejected(r26, 3);
    expectErrors(r26.errors, {{35, "FORNECEDORES", "601", "CPF/CNPJ DO FORNECEDOR INVÁLIDO", sol25},
                              {35, "FORNECEDORES", "602", "CPF/CNPJ DO FORNECEDOR INVÁLIDO", sol25},
                              {35, "FORNECEDORES", "603", "NOME DO FORNECEDOR INVÁLIDO", sol25},
                              {35, "FORNECEDORES", "604", "CPF/CNPJ DO FORNECEDOR INVÁLIDO", sol25},
                              {35, "FORNECEDORES", "605", "TIPO DO FORNECEDOR INVÁLIDO", sol25},
                              {35, "FORNECEDORES", keyId, keyError, keySolution}});

    const char* sol24 = "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES";
    const Result r24 = ex.run(2024, QStringLiteral("GerarFornecedores"), kMarch);
    expectRejected(r24, 3);
    expectErrors(r24.errors, {{42, "FORNECEDORES", "601", "CPF/CNPJ DO FORNECEDOR INVALIDO", sol24},
                              {42, "FORNECEDORES", "602", "CPF/CNPJ DO FORNECEDOR INVALIDO", sol24},
                              {42, "FORNECEDORES", "603", "NOME DO FORNECEDOR INVALIDO", sol24},
                              {42, "FORNECEDORES", "604", "CPF/CNPJ DO FORNECEDOR INVALIDO", sol24},
                              {42, "FORNECEDORES", "605", "TIPO DO FORNECEDOR INVALIDO", sol24},
                              {42, "FORNECEDORES", keyId, keyError, keySolution}});
}

// The court refuses an orderer whose CPF is not valid ("CPF deve ser
// válido") or who has no name: each logs its row, its record is left out
// and the file is deleted. A valid CPF typed with or without its dots and
// hyphen is written.
TEST(RegistersChecks, OrdererWithAnInvalidCpfOrNoName)
{
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec({"INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
             "VALUES (11, '111.222.333-44', 'Digito Errado', 1, '2026-01-01', '2026-12-31')",
             "INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
             "VALUES (12, '52998224725', NULL, 1, '2026-01-01', '2026-12-31')",
             "INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
             "VALUES (13, '123.456.78', 'Curto Demais', 1, '2026-01-01', '2026-12-31')",
             "INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, CODIGO, NOME, UNIDADE, DTPRESTACAO, DTPRESTACAO_FIM) "
             "VALUES (14, '1234567890A', 'Com Letra', 1, '2026-01-01', '2026-12-31')"});
    const char* sol26 = "INFORME NESTE MÓDULO, MENU LATERAL, ORDENADORES POR UNIDADE";
    const Result r26 = ex.run(2026, QStringLiteral("GerarOrdenador"), kMarch);
    // Only the register's valid orderer of the whole month makes a record.
    expectRejected(r26, 1);
    expectErrors(r26.errors, {{36, "ORDENADOR", "111.222.333-44", "CPF DO ORDENADOR INVÁLIDO", sol26},
                              {36, "ORDENADOR", "52998224725", "NOME DO ORDENADOR NÃO INFORMADO", sol26},
                              {36, "ORDENADOR", "123.456.78", "CPF DO ORDENADOR INVÁLIDO", sol26},
                              {36, "ORDENADOR", "1234567890A", "CPF DO ORDENADOR INVÁLIDO", sol26}});

    const char* sol20 = "INFORME NESTE MODULO, MENU LATERAL, ORDENADORES POR UNIDADE";
    const Result r20 = ex.run(2020, QStringLiteral("GerarOrdenador"), kMarch);
    expectRejected(r20, 1);
    expectErrors(r20.errors, {{34, "ORDENADOR", "111.222.333-44", "CPF DO ORDENADOR INVALIDO", sol20},
                              {34, "ORDENADOR", "52998224725", "NOME DO ORDENADOR NAO INFORMADO", sol20},
                              {34, "ORDENADOR", "123.456.78", "CPF DO ORDENADOR INVALIDO", sol20},
                              {34, "ORDENADOR", "1234567890A", "CPF DO ORDENADOR INVALIDO", sol20}});

    // Without them the file is written.
    ex.exec("DELETE FROM ZUDAZ_ORDENADOR WHERE PK_ZUDAZ_ORDENADOR > 10");
    const Result ok = ex.run(2026, QStringLiteral("GerarOrdenador"), kMarch);
    EXPECT_EQ(ok.state, TStatusArquivo::stGeradoComSucesso);
    EXPECT_EQ(ok.lines, QStringList{O1});
}

// Eleven equal digits pass the check digits, but the court refuses them:
// each such orderer logs its row, its record is left out and the file is
// deleted; the valid orderer is written once they are gone.
TEST(RegistersChecks, OrdererWithACpfOfElevenEqualDigits)
{
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    const QStringList cpfs = repeatedDigitCpfs();
    for (qsizetype i = 0; i < cpfs.size(); ++i)
        ex.exec(QStringLiteral("INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, CODIGO, NOME, UNIDADE, DTPRESTACAO, "
                               "DTPRESTACAO_FIM) VALUES (%1, '%2', 'Repetido %1', 1, '2026-01-01', '2026-12-31')")
                    .arg(20 + i)
                    .arg(cpfs[i]));
    struct Run {
        int year;
        int seq;
        const char* erro;
        const char* solucao;
    } runs[] = {
        {2026, 36, "CPF DO ORDENADOR INVÁLIDO", "INFORME NESTE MÓDULO, MENU LATERAL, ORDENADORES POR UNIDADE"},
        {2020, 34, "CPF DO ORDENADOR INVALIDO", "INFORME NESTE MODULO, MENU LATERAL, ORDENADORES POR UNIDADE"},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.year);
        const Result r = ex.run(run.year, QStringLiteral("GerarOrdenador"), kMarch);
        expectRejected(r, 1);
        std::vector<std::string> ids;
        std::vector<Expected> want;
        for (const QString& cpf : cpfs)
            ids.push_back(cpf.toStdString());
        for (const std::string& id : ids)
            want.push_back({run.seq, "ORDENADOR", id.c_str(), run.erro, run.solucao});
        expectErrors(r.errors, want);
    }
    ex.exec("DELETE FROM ZUDAZ_ORDENADOR WHERE PK_ZUDAZ_ORDENADOR >= 20");
    const Result ok = ex.run(2026, QStringLiteral("GerarOrdenador"), kMarch);
    EXPECT_EQ(ok.state, TStatusArquivo::stGeradoComSucesso);
    EXPECT_EQ(ok.lines, QStringList{O1});
}

TEST(RegistersChecks, SiaficResponsibleMissing)
{
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    // The chamber has no responsible person: its record is written all the
    // same (responsible CPF and telephone zeros, name and e-mail blanks).
    const Selection chamber{{2}, false, QStringLiteral("201002"), QStringLiteral("2")};

    const Result r26 = ex.run(2026, QStringLiteral("GerarResponsavelSiafic"), kMarch, chamber);
    expectRejected(r26, 1);
    expectErrors(r26.errors, {{48, "RESPONSAVELSIAFIC", "2", "RESPONSáVEL NÃO INFORMADO ",
                               "INFORME NESTE MÓDULO, MENU LATERAL, RESPONSÁVEL SIAFIC"}});
    const Result r23 = ex.run(2023, QStringLiteral("GerarResponsavelSiafic"), kMarch, chamber);
    expectRejected(r23, 1);
    expectErrors(r23.errors, {{46, "RESPONSAVEL SIAFIC", "2", "RESPONSAVEL NÃO INFORMADO ",
                               "INFORME NESTE MODULO, MENU LATERAL, RESPONSÁVEL SIAFIC"}});

    // An entity code that matches no entity, or is not a number: nothing to send.
    for (const char* typed : {"9", "1 OR 1=1"}) {
        SCOPED_TRACE(typed);
        const Result none = ex.run(2026, QStringLiteral("GerarResponsavelSiafic"), kMarch,
                                   Selection{{1}, false, QStringLiteral("201001"), QString::fromLatin1(typed)});
        EXPECT_EQ(none.state, TStatusArquivo::stNenhumaInformacao);
        EXPECT_TRUE(none.errors.empty());
        EXPECT_TRUE(none.lines.isEmpty());
    }
}

TEST(RegistersChecks, BudgetLawWithoutProtocol)
{
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    // Two laws of the city hall in force and published in March without
    // their court protocol: one row for the entity, naming both laws'
    // amounts, kept out of the file.
    ex.exec({"INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (5, 1, '1270', '2026-03-18', '2026-03-20', '2026-03-20', 'LOA', 'N', 1, NULL, 5)",
             "INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (6, 1, '1271', '2026-03-18', '2026-03-20', '2026-03-20', 'LOA', 'N', 1, NULL, 6)"});
    const Result r26 = ex.run(2026, QStringLiteral("GerarNormasOrcamentarias"), kMarch);
    expectRejected(r26, 2);
    expectErrors(r26.errors, {{49, "NORMASORCAMENTARIAS", "1",
                               "PROTOCOLO TCE NÃO INFORMADO ; VALOR FORA DO ARQUIVO: R$ 11,00 = R$ 5,00 + R$ 6,00",
                               "INFORME NESTE MÓDULO, MENU LATERAL, RELACIONAMENTO ALTERAÇÕES DA LOA"}});
    const Result r24 = ex.run(2024, QStringLiteral("GerarAlteracaoLoa"), kMarch);
    expectRejected(r24, 1);
    expectErrors(r24.errors, {{49, "ALTERACAO LOA", "1",
                               "PROTOCOLO TCE NÃO INFORMADO ; VALOR FORA DO ARQUIVO: R$ 11,00 = R$ 5,00 + R$ 6,00",
                               "INFORME NESTE MODULO, MENU LATERAL, RELACIONAMENTO ALTERAÇÕES DA LOA"}});
}

TEST(RegistersChecks, ContractingNatureMissing)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // The same commitment number under two appropriations: one row, and
    // the court's key (unit, budget unit, year, number, nature) makes the
    // two commitments' identical records one (they were two, which the
    // court refuses).
    ex.exec({"INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, CODLO, EXTRA, FONCODIGO) VALUES (2, 2, 1, '02001', 'N', '1500')",
             "INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339039', '3.3.90.39.05')",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC, GRUPO, ELEMENTO, CONTRATO_TCE) "
             "VALUES (301, '301', 1, 1, '2026-03-10', 10, '339039', '3', '39', NULL)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC, GRUPO, ELEMENTO, CONTRATO_TCE) "
             "VALUES (302, '301', 2, 1, '2026-03-11', 10, '339039', '3', '39', NULL)"});
    const Result r = ex.run(2026, QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"), kMarch);
    expectRejected(r, 1);
    expectErrors(r.errors, {{46, "EMPENHONATUREZA", "301",
                             "INFORME A NATUREZA DA CONTRATAÇÃO PARA O EMPENHO/ELEMENTO/NATUREZA CONTRATAÇÃO - [301/39/0] ",
                             "INFORME NO MÓDULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"}});
}

TEST(RegistersChecks, CommitmentOfAnAppropriationWithoutItsKindIsAnOrdinaryOne)
{
    // An appropriation that does not say whether it is extra-budget (EXTRA
    // NULL) is an ordinary one: its commitment is related like any other
    // (it was left out of the relationship files).
    RegistersExercise ex(RegistersExercise::Seed::Base);
    ex.exec({"INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, CODLO, EXTRA, FONCODIGO) VALUES (2, 2, 1, '02001', NULL, '1500')",
             "INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339039', '3.3.90.39.05')",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC, GRUPO, ELEMENTO, CONTRATO_TCE) "
             "VALUES (301, '301', 1, 1, '2026-03-10', 10, '339039', '3', '39', '1')",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC, GRUPO, ELEMENTO, CONTRATO_TCE) "
             "VALUES (302, '302', 2, 1, '2026-03-11', 10, '339039', '3', '39', '1')"});
    const Result r = ex.run(2026, QStringLiteral("GerarRelacionamentoEmpenhoNaturezaContratacao"), kMarch);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.linhas, QStringLiteral("2"));
}

TEST(RegistersChecks, GoalTypeSubElement)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // 401: the court's sub-element 77 of element 30 is not in the table, nor
    // is 099 of that element; 402: its category has no court code.
    ex.exec({"INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339077', '3.3.90.30.77')",
             "INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339099', NULL)",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
             "DESDOBRO, VINGRUPO, VINCODIGO) VALUES (401, '401', 1, 1, '2026-03-10', 10, '339077', '3', '3', '90', '30', '77', '1', '500')",
             "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
             "DESDOBRO, VINGRUPO, VINCODIGO) VALUES (402, '402', 1, 1, '2026-03-11', 10, '339099', '3', '3', '90', '39', '05', '1', '500')"});
    const Expected subElement{15, "EMPENHOS", "401", "SUBELEMENTO INFORMADO NO EMPENHO - [ (099) ] NÃO É VÁLIDO",
                              "INFORME NO MODULO LAVRIS MENU \"DESPESA\", 1-EMPENHOS"};
    const Expected courtCode{15, "EMPENHOS", "3.3.90.39", "SUB ELEMENTO DO TCE NÃO INFORMADO",
                             "INFORME NESSE MODULO, MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DOS SUBELEMENTOS DE DESPESA"};

    // Without the court's table only the category is checked.
    const Result noTable = ex.run(2024, QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"), kMarch);
    expectRejected(noTable, 2);
    expectErrors(noTable.errors, {courtCode});

    ex.writeSubElementTable(gentest::codeTablesOf(2024).subelementosDespesa, 3, {"30.001", "39.005"});
    const Result withTable = ex.run(2024, QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"), kMarch);
    expectRejected(withTable, 2);
    expectErrors(withTable.errors, {subElement, courtCode});

    // With the element's 099 in the table the sub-element becomes 099 and
    // the goal type of element 30 is 7.
    ex.writeSubElementTable(gentest::codeTablesOf(2024).subelementosDespesa, 3, {"30.001", "30.099", "39.005"});
    ex.exec(QStringLiteral("UPDATE TABCATEC SET COD_TCE = '3.3.90.39.05' WHERE CATEC = '339099'"));
    const Result fallback = ex.run(2024, QStringLiteral("GerarRelacionamentoEmpenhoTipoMeta"), kMarch);
    EXPECT_EQ(fallback.state, TStatusArquivo::stGeradoComSucesso);
    EXPECT_TRUE(fallback.errors.empty());
    ASSERT_EQ(fallback.lines.size(), 2);
    EXPECT_EQ(fallback.lines[0].toStdString(), meta("02001", "2021", "0000401", "7").toStdString());
}

TEST(RegistersChecks, VehiclesAndMachines)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // No RENAVAM; leased from a supplier that does not exist; both (one row:
    // the first check); a leased machine without its lessor.
    ex.exec({"INSERT INTO VEICULO (PK_VEICULO, PLACA, ANOMOD, RENAVAM, VINCULO_TCE, VINCULO, CODIF_TERCEIRO, DESTINO, DB, "
             "TIPO_MARCADOR, BAIXADO, INATIVO) VALUES (701, 'NOR0A01', '2020', NULL, '1', 'PROPRIO', NULL, 1, 1, 'KM', 'N', 0)",
             "INSERT INTO VEICULO (PK_VEICULO, PLACA, ANOMOD, RENAVAM, VINCULO_TCE, VINCULO, CODIF_TERCEIRO, DESTINO, DB, "
             "TIPO_MARCADOR, BAIXADO, INATIVO) VALUES (702, 'LOC0A02', '2021', '12345678901', '2', 'LOCADO', 999, 1, 1, 'KM', 'N', 0)",
             "INSERT INTO VEICULO (PK_VEICULO, PLACA, ANOMOD, RENAVAM, VINCULO_TCE, VINCULO, CODIF_TERCEIRO, DESTINO, DB, "
             "TIPO_MARCADOR, BAIXADO, INATIVO) VALUES (703, 'DUP0A03', '2022', ' ', '3', 'LOCADO', 999, 1, 1, 'KM', 'N', 0)",
             "INSERT INTO VEICULO (PK_VEICULO, SEQUENCIA, ANO, MODELO, VINCULO, CODIF_TERCEIRO, DESTINO, DB, TIPO_MARCADOR, "
             "BAIXADO, INATIVO) VALUES (704, 90, '2019', 'Trator', 'LOCADO', 999, 1, 1, 'HORIMETRO', 'N', 0)"});
    // Each solution names a place where the fault can be put right: the
    // owner on the main window's relationship entries, the RENAVAM in the
    // host suite's vehicle register.
    const char* renavam = "INFORME O RENAVAM NO CADASTRO DO VEÍCULO, NO MÓDULO DE FROTA DO SISTEMA (ESTE MÓDULO NÃO O "
                          "ALTERA)";
    const char* frota = "INFORME O PROPRIETÁRIO NESTE MÓDULO, EM \"Relacionamentos SAGRES\" > \"10 - Relacionamento "
                        "Veículos\", E O CPF/CNPJ DELE NO CADASTRO DE FORNECEDORES";
    const char* maquinas = "INFORME O PROPRIETÁRIO NESTE MÓDULO, EM \"Relacionamentos SAGRES\" > \"11 - Relacionamento "
                           "Máquinas\", E O CPF/CNPJ DELE NO CADASTRO DE FORNECEDORES";

    const Result v26 = ex.run(2026, QStringLiteral("GerarVeiculos"), kMarch);
    expectRejected(v26, 3);
    expectErrors(v26.errors, {{52, "VEICULOS", "NOR0A01", "RENAVAM NÃO INFORMADO ", renavam},
                              {52, "VEICULOS", "LOC0A02", "LOCADOR NÃO INFORMADO ", frota},
                              {52, "VEICULOS", "DUP0A03", "RENAVAM NÃO INFORMADO ", renavam}});
    const Result v24 = ex.run(2024, QStringLiteral("GerarVeiculos"), kMarch);
    expectRejected(v24, 3);
    expectErrors(v24.errors, {{50, "FROTA", "NOR0A01", "RENAVAM NÃO INFORMADO ", renavam},
                              {50, "FROTA", "LOC0A02", "LOCADOR NÃO INFORMADO ", frota},
                              {50, "FROTA", "DUP0A03", "RENAVAM NÃO INFORMADO ", renavam}});

    const Result m26 = ex.run(2026, QStringLiteral("GerarMaquinas"), kMarch);
    expectRejected(m26, 1);
    expectErrors(m26.errors, {{53, "MAQUINAS", "90", "LOCADOR NÃO INFORMADO ", maquinas}});
    const Result m24 = ex.run(2024, QStringLiteral("GerarMaquinas"), kMarch);
    expectRejected(m24, 1);
    expectErrors(m24.errors, {{51, "MAQUINAS", "90", "LOCADOR NÃO INFORMADO ", maquinas}});
}

TEST(RegistersChecks, PharmacyWithoutItsPharmacist)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    // A complete pharmacy and one with neither CPF nor CRF: one row, the CPF's.
    ex.exec({"INSERT INTO CADEST (PK_CADEST, DB, CADPRO, BALCO_TCE, BALCO_TCE_SAIDA) VALUES (801, 1, 'M1', '115610501', '331110801')",
             "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, EMPRESA, CODCCUSTO, DESCR, RESPONSA, RESPONSA_CPF, RESPONSA_DOC) "
             "VALUES (801, 1, 900, 'Farmácia Central', 'Dra. Ana', '123.456.789-09', '1234')",
             "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, EMPRESA, CODCCUSTO, DESCR, RESPONSA, RESPONSA_CPF, RESPONSA_DOC) "
             "VALUES (802, 1, 901, 'Farmácia do Posto', NULL, NULL, NULL)",
             "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO, SAID, DTPAG) VALUES (801, 801, 'S', '2026-03-01')",
             "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO, SAID, DTPAG) VALUES (802, 802, 'S', '2026-03-01')",
             "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO, QUAN1, QUAN2) VALUES (801, 801, 1, 'M1', 0, 1)",
             "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO, QUAN1, QUAN2) VALUES (802, 802, 1, 'M1', 0, 1)"});
    const char* sol = "INFORME NESTE MÓDULO, RELACIONAMENTO SAGRES\" > \"Relacionamento Farmácias\"";
    const Result r26 = ex.run(2026, QStringLiteral("GerarFarmacia"), kMarch);
    expectRejected(r26, 2);
    expectErrors(r26.errors, {{56, "FARMACIA", "1", "CPF DO RESPONSAVEL NÃO INFORMADO ", sol}});
    const Result r24 = ex.run(2024, QStringLiteral("GerarFarmacia"), kMarch);
    expectRejected(r24, 2);
    expectErrors(r24.errors, {{46, "FARMÁCIA", "1", "CPF DO RESPONSAVEL NÃO INFORMADO ", sol}});
}

// The pharmacist's CPF as stored, punctuated or not, reaches the file as its
// eleven digits; one typed in part or with a wrong check digit would reach
// it padded with zeros as another person's: the file is refused, the error
// row naming the CPF and the pharmacy.
TEST(RegistersChecks, PharmacyRefusesAPharmacistCpfThatIsNotOne)
{
    RegistersExercise ex(RegistersExercise::Seed::Base);
    ex.exec({"INSERT INTO CADEST (PK_CADEST, DB, CADPRO, BALCO_TCE, BALCO_TCE_SAIDA) VALUES (801, 1, 'M1', '115610501', '331110801')",
             "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, EMPRESA, CODCCUSTO, DESCR, RESPONSA, RESPONSA_CPF, RESPONSA_DOC) "
             "VALUES (801, 1, 900, 'Farmácia Central', 'Dra. Ana', NULL, '1234')",
             "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO, SAID, DTPAG) VALUES (801, 801, 'S', '2026-03-01')",
             "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO, QUAN1, QUAN2) VALUES (801, 801, 1, 'M1', 0, 1)"});
    const char* sol = "INFORME NESTE MÓDULO, RELACIONAMENTO SAGRES\" > \"Relacionamento Farmácias\"";
    struct Case {
        std::string cpf;
        bool taken;
    };
    std::vector<Case> cases = {
        {"123.456.789-09", true}, {"12345678909", true},     {"123.456", false},
        {"1234567890", false},    {"123.456.789-00", false}, {"123.456.789-0", false},
    };
    // Eleven equal digits pass the check digits, but the court refuses them.
    for (const QString& cpf : repeatedDigitCpfs())
        cases.push_back({cpf.toStdString(), false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpf);
        ex.exec(QStringLiteral("UPDATE CENTROCUSTO SET RESPONSA_CPF = '%1' WHERE PK_CENTROCUSTO = 801")
                    .arg(QString::fromStdString(c.cpf)));
        for (int year : {2026, 2024}) {
            SCOPED_TRACE(year);
            const Result r = ex.run(year, QStringLiteral("GerarFarmacia"), kMarch);
            if (c.taken) {
                EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
                EXPECT_TRUE(r.errors.empty());
                ASSERT_EQ(r.lines.size(), 1);
                EXPECT_TRUE(r.lines[0].contains(QStringLiteral("Dra. Ana")));
                EXPECT_TRUE(r.lines[0].contains(QStringLiteral("123456789090000001234")));
                continue;
            }
            expectRejected(r, 1);
            const std::string erro = "CPF DO RESPONSAVEL INVÁLIDO: " + c.cpf + " (FARMÁCIA 900) ";
            expectErrors(r.errors, {{year == 2026 ? 56 : 46, year == 2026 ? "FARMACIA" : "FARMÁCIA", "1", erro.c_str(), sol}});
        }
    }
}

TEST(RegistersChecks, BudgetLawWithoutAppropriationsIsZero)
{
    // The budget law with a percentage when the budget has no appropriation:
    // an amount of zero, not the end of the run.
    RegistersExercise ex(RegistersExercise::Seed::Base);
    ex.exec("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
            "VALUES (1, 1, '1200', '2025-12-10', '2025-12-15', '2025-12-31', 'LOA', 'S', NULL, '000100/25', 20)");
    const Result r = ex.run(2026, QStringLiteral("GerarNormasOrcamentarias"), kJanuary);
    EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0].toStdString(),
              L({"201001", "2026", "01200", "2025", "15122025", "0", "000100/25", "0", "0000000000000,00"}).toStdString());
}

TEST(RegistersChecks, BudgetLawDecreesCountedOnce)
{
    // Law 1250 authorizes its decrees (20,000.00). Another database's law
    // of the same number, a decree without law and a law without decree
    // change nothing of it: its decrees are added up once, the law without
    // decree is zero.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec({"INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (7, 2, '1250', '2026-02-20', '2026-02-25', '2026-03-02', 'LOA', 'N', 2, '000900/26', NULL)",
             "INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (8, 1, '1262', '2026-03-01', '2026-03-06', '2026-03-06', 'LOA', 'N', 1, '000158/26', NULL)",
             "INSERT INTO CADDECRETO (DECRETO, LEI) VALUES (2, NULL)",
             "INSERT INTO DESALD (PK_DESALD, DECRETO, VALOR) VALUES (3, 2, 777.77)"});
    const QString n1262 = L({"201001", "2026", "01262", "2026", "06032026", "1", "000158/26", "0", "0000000000000,00"});
    const QString a1262 = L({"201001", "2026", "012622026", "06032026", "1", "000158/26", "0", "0000000000000,00"});
    const struct {
        int year;
        const char* writer;
        Period period;
        QStringList lines;
    } cases[] = {
        {2026, "GerarNormasOrcamentarias", kMarch, {N2, N3, n1262}},
        {2025, "GerarNormasOrcamentarias", kMarch, {N2, N3, n1262}},
        {2024, "GerarAlteracaoLoa", kFebruary, {A2}},
        {2024, "GerarAlteracaoLoa", kMarch, {A3, a1262}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.writer) + " " + std::to_string(c.year));
        const Result r = ex.run(c.year, QString::fromLatin1(c.writer), c.period);
        EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
        QStringList got = r.lines;
        QStringList want = c.lines;
        got.sort();
        want.sort();
        EXPECT_EQ(got.join(u'\n').toStdString(), want.join(u'\n').toStdString());
    }
}

TEST(RegistersChecks, LawWithoutItsClientIsRefusedWithItsAmount)
{
    // A law's entity is the client of its database: a law that names no
    // database cannot say whose it is. It is refused with its amount in the
    // run of the database's client, never left out of every run; a law of
    // a database without a client row here is another database's, and stays
    // out.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec({"INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (7, NULL, '1270', '2026-03-01', '2026-03-06', '2026-03-06', 'LOA', 'N', 1, '000160/26', 5)",
             "INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (8, 9, '1271', '2026-03-01', '2026-03-06', '2026-03-06', 'LOA', 'N', 1, '000161/26', 7)"});
    for (const auto& c : kLawWriters) {
        SCOPED_TRACE(std::string(c.writer) + " " + std::to_string(c.year));
        const Result r = ex.run(c.year, QString::fromLatin1(c.writer), kMarch);
        EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
        EXPECT_FALSE(r.exists);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0].id, QStringLiteral("LEI: 1270"));
        EXPECT_TRUE(r.errors[0].texto.contains(QStringLiteral("A BASE DE DADOS (CLIENTE) NÃO FOI INFORMADA")))
            << r.errors[0].texto.toStdString();
        EXPECT_EQ(r.errors[0].valor, std::optional<Decimal>(Decimal::fromInt(5)));
    }
}

// A law of this database (DB 1, the database of entities 1 and 2) whose
// client row is gone, or does not say its database or its entity, was left
// out of every run: the file ended "Nenhuma Informação" without the law's
// 5,00. It is kept in the run of the entity of its database and refused
// with its amount, in the entity's run and in the consolidated export. An
// entity that does not say its database does not contradict the client's:
// the law is sent. A law that does not say when it was published (2024,
// whose file sends the laws published in the period) was in no period: it
// is refused with its amount in every run.
TEST(RegistersChecks, ALawWhoseClientOrEntityCannotBeToldIsRefusedWithItsAmount)
{
    struct Case {
        const char* what;
        const char* change;
        const char* refusal; // nullptr: the law is sent
        std::vector<int> years;
        Period period = kMarch;
    };
    const Case cases[] = {
        {"sem o cliente", "DELETE FROM CADCLI", "NENHUM CLIENTE DA BASE 1 INFORMA A ENTIDADE", {2024, 2025, 2026}},
        {"cliente sem a base", "UPDATE CADCLI SET DB = NULL", "NENHUM CLIENTE DA BASE 1 INFORMA A ENTIDADE",
         {2024, 2025, 2026}},
        {"cliente de outra base", "UPDATE CADCLI SET DB = 5", "NENHUM CLIENTE DA BASE 1 INFORMA A ENTIDADE",
         {2024, 2025, 2026}},
        {"cliente sem entidade", "UPDATE CADCLI SET EMPRESA = NULL", "NENHUM CLIENTE DA BASE 1 INFORMA A ENTIDADE",
         {2024, 2025, 2026}},
        {"entidade sem a base", "UPDATE TABEMPRESA SET DB = NULL", nullptr, {2024, 2025, 2026}},
        {"lei sem data de publicação", "UPDATE AUTORCAM SET DTPUB = NULL WHERE PK_AUTORCAM = 7",
         "A LEI 1270 NÃO INFORMA A DATA DE PUBLICAÇÃO", {2024}},
        {"lei sem data de publicação, em outro mês", "UPDATE AUTORCAM SET DTPUB = NULL WHERE PK_AUTORCAM = 7",
         "A LEI 1270 NÃO INFORMA A DATA DE PUBLICAÇÃO", {2024}, kJanuary},
    };
    Selection consolidated;
    consolidated.consolidated = true;
    for (const Case& c : cases) {
        RegistersExercise ex(RegistersExercise::Seed::Golden);
        ex.exec({"INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, "
                 "CODTCE, AUTPERC) VALUES (7, 1, '1270', '2026-03-01', '2026-03-06', '2026-03-06', 'LOA', 'N', 1, "
                 "'000160/26', 5)",
                 c.change});
        for (const auto& w : kLawWriters) {
            if (std::find(c.years.begin(), c.years.end(), w.year) == c.years.end())
                continue;
            for (const Selection& selection : {Selection{}, consolidated}) {
                SCOPED_TRACE(std::string(c.what) + ": " + w.writer + " " + std::to_string(w.year)
                             + (selection.consolidated ? " consolidated" : ""));
                const Result r = ex.run(w.year, QString::fromLatin1(w.writer), c.period, selection);
                const auto law = std::find_if(r.errors.begin(), r.errors.end(),
                                              [](const auto& e) { return e.id == QStringLiteral("LEI: 1270"); });
                if (!c.refusal) {
                    EXPECT_EQ(law, r.errors.end()) << law->texto.toStdString();
                    EXPECT_TRUE(r.bytes.contains("1270")) << r.bytes.toStdString();
                    continue;
                }
                EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
                ASSERT_NE(law, r.errors.end());
                EXPECT_TRUE(law->texto.contains(QString::fromUtf8(c.refusal))) << law->texto.toStdString();
                EXPECT_EQ(law->valor, std::optional<Decimal>(Decimal::fromInt(5)));
            }
        }
    }
}

TEST(RegistersChecks, LawOfAnEntityMissingFromItsRegisterIsRefusedWithItsAmount)
{
    // The entity of law 1270 is the client's (entity 1), whose register row
    // is gone: an inner join on it left the law out of the file, which
    // ended "Nenhuma Informação" without its amount. It is refused with it,
    // in its entity's run and in the consolidated export.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec({"INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
             "VALUES (7, 1, '1270', '2026-03-01', '2026-03-06', '2026-03-06', 'LOA', 'N', 1, '000160/26', 5)",
             "DELETE FROM TABEMPRESA WHERE EMPRESA = 1"});
    Selection consolidated;
    consolidated.consolidated = true;
    for (const auto& c : kLawWriters) {
        for (const Selection& selection : {Selection{}, consolidated}) {
            SCOPED_TRACE(std::string(c.writer) + " " + std::to_string(c.year)
                         + (selection.consolidated ? " consolidated" : ""));
            const Result r = ex.run(c.year, QString::fromLatin1(c.writer), kMarch, selection);
            EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
            EXPECT_FALSE(r.exists);
            const auto law = std::find_if(r.errors.begin(), r.errors.end(),
                                          [](const auto& e) { return e.id == QStringLiteral("LEI: 1270"); });
            ASSERT_NE(law, r.errors.end());
            EXPECT_TRUE(law->texto.contains(QStringLiteral("A ENTIDADE 1 NÃO ESTÁ CADASTRADA"))) << law->texto.toStdString();
            EXPECT_EQ(law->valor, std::optional<Decimal>(Decimal::fromInt(5)));
        }
    }
}

// A commitment is one key to the court in every file: its relations are
// keyed by its appropriation's budget unit, as the commitments' file keys
// it, also when the unit is missing from the unit register (2020 to 2025
// keyed it 00000). An appropriation that names no unit (blank) has the
// commitment refused, and its relations too, never sent under a unit of
// zeros; every layout year.
TEST(RegistersChecks, CommitmentRelationsKeyTheAppropriationsUnit)
{
    struct Relation {
        const char* writer;
        int unitAt; // the budget unit's first position
    } const relations[] = {
        {"GerarRelacionamentoEmpenhoNaturezaContratacao", 7}, {"GerarRelacionamentoEmpenhoLicitacao", 7},
        {"GerarRelacionamentoEmpenhoObra", 7},                {"GerarRelacionamentoEmpenhoTipoMeta", 7},
        {"GerarRelacionamentoLiquidacaoPagamento", 11},
    };
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        const LayoutTable* layout = layoutForYear(year);
        ASSERT_NE(layout, nullptr);
        // Unit 02001 (of appropriation 8001, whose commitments the demo
        // makes in March) gone from the register; one of those commitments
        // moved to a copy of the appropriation that names no unit.
        RegistersExercise ex(RegistersExercise::Seed::Demo, year);
        ex.exec({"DELETE FROM TABUNIDADE WHERE CODLO = '02001'",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, FONCODIGO, FONGRUPO, FONINDUSO, VINGRUPO, VINCODIGO)"
                 " SELECT 8009, EMPRESA, ' ', EXTRA, FONCODIGO, FONGRUPO, FONINDUSO, VINGRUPO, VINCODIGO FROM DESDIS"
                 " WHERE FICHA = 8001",
                 "UPDATE DESPES SET FICHA = 8009 WHERE PKEMP = 9502"});
        int unregistered = 0;
        int refused = 0;
        for (const Relation& rel : relations) {
            const QString writer = QString::fromLatin1(rel.writer);
            if (layout->boxOfWriter(writer) < 0)
                continue;
            SCOPED_TRACE(testing::Message() << year << " " << rel.writer);
            const Result r = ex.run(year, writer, month(year, 3));
            for (const QString& line : r.lines) {
                const QString unit = field(line, rel.unitAt, rel.unitAt + 4);
                EXPECT_TRUE(unit != QStringLiteral("00000") && !unit.trimmed().isEmpty()) << line.toStdString();
                unregistered += unit == QStringLiteral("02001") ? 1 : 0;
            }
            refused += static_cast<int>(std::count_if(r.errors.begin(), r.errors.end(), [](const ErrorLogRow& e) {
                return e.erro.contains(QStringLiteral("NÃO INFORMA A UNIDADE ORÇAMENTÁRIA"));
            }));
        }
        EXPECT_GT(unregistered, 0) << year;
        EXPECT_GT(refused, 0) << year;
    }
}

TEST(RegistersChecks, SeveralEntitiesOfOneCourtUnit)
{
    // The health fund shares the city hall's court unit: its supplier is
    // sent too, under that court unit.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC, DB) VALUES (3, 'FUNDO MUNICIPAL DE SAÚDE', 201001, "
             "'77.888.999/0001-35', 1)",
             "INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (611, '77.888.999/0001-35', 'Fornecedor do Fundo', '2026-03-01')",
             "INSERT INTO CONTRATOS (PK_CONTRATOS, CODIF, EMPRESA) VALUES (11, 611, 3)"});
    const Result r = ex.run(2026, QStringLiteral("GerarFornecedores"), kMarch, Selection{{1, 3}});
    EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
    QStringList got = r.lines;
    got.sort();
    QStringList want{S501, S502, supplier("77888999000135", "FORNECEDOR DO FUNDO", "2")};
    want.sort();
    EXPECT_EQ(got, want);
}

TEST(RegistersChecks, SuppliersWithMovementAreSentOnce)
{
    // From 2023 a supplier registered on the day goes only with a movement
    // of the run's entities: a commitment of that day, any extra-budget
    // entry, contract or agreement. Several movements send it once; another
    // entity's movement or a commitment of another day sends nothing.
    RegistersExercise ex(RegistersExercise::Seed::Base);
    ex.exec({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC, DB) VALUES (3, 'OUTRA', 201003, "
             "'77.888.999/0001-35', 1)",
             "INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, CODLO, EXTRA, FONCODIGO) VALUES (3, 3, 3, '02001', 'N', "
             "'1500')"});
    const struct {
        int codif;
        const char* movement;
        bool sent;
    } cases[] = {
        {621, "INSERT INTO CONTRATOS (PK_CONTRATOS, CODIF, EMPRESA) VALUES (621, 621, 1)", true},
        {621, "INSERT INTO CONTRATOS (PK_CONTRATOS, CODIF, EMPRESA) VALUES (622, 621, 1)", true},
        {621, "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM) "
              "VALUES (621, '621', 1, 1, 621, '2026-03-01', 10)", true},
        {622, "INSERT INTO CADCONV (PK_CADCONV, CODIF, EMPRESA) VALUES (622, 622, 1)", true},
        {623, "INSERT INTO CONTRATOS (PK_CONTRATOS, CODIF, EMPRESA) VALUES (623, 623, 3)", false},
        {624, "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM) "
              "VALUES (624, '624', 1, 1, 624, '2026-03-02', 10)", false},
        {625, "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM) "
              "VALUES (625, '625', 3, 3, 625, '2026-03-01', 10)", false},
        {626, "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM) "
              "VALUES (626, '626', 1, 1, 626, '2026-03-01', 10)", true},
        // The day is whole to its last second, and the next day's first
        // second is not of it (the dates are compared as a range on the
        // column, which keeps its index usable).
        {627, "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM) "
              "VALUES (627, '627', 1, 1, 627, '2026-03-01 23:59:59', 10)", true},
        {628, "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, CODIF, DATAE, VADEM) "
              "VALUES (628, '628', 1, 1, 628, '2026-03-02 00:00:00', 10)", false},
    };
    QStringList want;
    for (const auto& c : cases) {
        const QString codif = QString::number(c.codif);
        const QString document = QStringLiteral("11.222.333/0%1-81").arg(codif);
        ex.exec(QStringLiteral("UPDATE OR INSERT INTO DESFOR (CODIF, INSMF, NOME, DTCAD) VALUES (%1, '%2', "
                               "'Fornecedor %1', '2026-03-01') MATCHING (CODIF)")
                    .arg(codif, document));
        ex.exec(QString::fromLatin1(c.movement));
        const QByteArray doc = (QStringLiteral("112223330") + codif + QStringLiteral("81")).toLatin1();
        const QByteArray name = (QStringLiteral("FORNECEDOR ") + codif).toLatin1();
        const QString line = supplier(doc.constData(), name.constData(), "2");
        if (c.sent && !want.contains(line))
            want << line;
    }
    want.sort();
    for (int year : {2023, 2026}) {
        SCOPED_TRACE(year);
        QStringList got = ex.run(year, QStringLiteral("GerarFornecedores"), kMarch).lines;
        got.sort();
        EXPECT_EQ(got, want);
    }
}

TEST(RegistersChecks, TwoClientRowsDoNotRepeatFleetRecords)
{
    // Each fleet item is joined to the client row of its own database, in
    // 2024 and 2025 as in 2026.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec("INSERT INTO CADCLI (PK_CADCLI, DB, NOME, MEXER, EST, EMPRESA, CGC) VALUES (2, 2, 'OUTRO', '2026', 'PB', 2, "
            "'11.111.111/0001-11')");
    for (int year : {2024, 2025}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(ex.run(year, QStringLiteral("GerarVeiculos"), kMarch).lines.size(), 2);
        EXPECT_EQ(ex.run(year, QStringLiteral("GerarMaquinas"), kMarch).lines.size(), 2);
        EXPECT_EQ(ex.run(year, QStringLiteral("GerarLocadorPrestador"), kMarch).lines.size(), 2);
        EXPECT_EQ(ex.run(year, QStringLiteral("GerarSituacaoFrota"), kMarch).lines.size(), 5);
        EXPECT_EQ(ex.run(year, QStringLiteral("GerarAbastecimento"), kMarch).lines.size(), 6);
    }
}

TEST(RegistersChecks, ValueLongerThanItsFieldIsAnError)
{
    // A registry number of twelve digits would make the record longer than
    // the layout: the record is kept out, the field is logged and the file
    // is not sent.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec("INSERT INTO VEICULO (PK_VEICULO, PLACA, ANOMOD, RENAVAM, VINCULO_TCE, VINCULO, DESTINO, DB, TIPO_MARCADOR, "
            "BAIXADO, INATIVO) VALUES (9, 'LNG0A12', '2020', '123456789012', '000009', 'PROPRIO', 1, 1, 'KM', 'N', 0)");
    const Result r = ex.run(2026, QStringLiteral("GerarVeiculos"), kMarch);
    EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
    EXPECT_FALSE(r.exists);
    expectErrors(r.errors, {{52, "VEICULOS", "RENAVAM: 123456789012",
                             "O VALOR \"123456789012\" NÃO CABE NO CAMPO 4 - RENAVAM (11 POSIÇÕES, DE 18 A 28); "
                             "O REGISTRO NÃO FOI GRAVADO",
                             "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 11 CARACTERES NESTE CAMPO."}});

    // A law number typed with its year ("1.234/2025") does not fit the
    // law's five digits: logged the same way, whatever the text.
    ex.exec("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO, TIPOCREDITO, CODTCE, AUTPERC) "
            "VALUES (7, 1, '1.234/2025', '2026-03-18', '2026-03-20', '2026-03-20', 'LOA', 'N', 1, '000199/26', 5)");
    const Result laws = ex.run(2026, QStringLiteral("GerarNormasOrcamentarias"), kMarch);
    EXPECT_EQ(laws.state, TStatusArquivo::stDadosIncorretos);
    ASSERT_EQ(laws.errors.size(), 1u);
    EXPECT_EQ(laws.errors[0].seq, 49);
    EXPECT_EQ(laws.errors[0].tipo, QStringLiteral("NORMASORCAMENTARIAS"));
    EXPECT_EQ(laws.errors[0].id, QStringLiteral("NÚMERO DA LEI: 12342025"));
}

TEST(RegistersChecks, SiaficSupplierFromTheSettings)
{
    // The software supplier's identification is the installation's, read
    // from the settings file; a CNPJ that is not fourteen digits keeps the
    // record out.
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("zobetcepb.ini"));
    const QByteArray previous = qgetenv("ZOBE_SETTINGS");
    qputenv("ZOBE_SETTINGS", ini.toLocal8Bit());
    auto write = [&](const char* cnpj) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The settings file is Windows-1252.
        f.write((QStringLiteral("[Siafic]\nFornecedorCnpj=") + QString::fromLatin1(cnpj)
                 + QStringLiteral("\nFornecedorRazaoSocial=Sistemas Públicos Ltda\nFornecedorTelefone=83322211000\n"
                                  "FornecedorEmail=suporte@sistemas.com.br\nFornecedorProduto=Contabilidade Pública\n"))
                    .toLatin1());
    };
    write("12345678000195");
    const Result r = ex.run(2026, QStringLiteral("GerarResponsavelSiafic"), kMarch);
    write("1234567800019");
    const Result shortCnpj = ex.run(2026, QStringLiteral("GerarResponsavelSiafic"), kMarch);
    if (previous.isNull())
        qunsetenv("ZOBE_SETTINGS");
    else
        qputenv("ZOBE_SETTINGS", previous);

    EXPECT_TRUE(r.errors.empty());
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(field(r.lines[0], 7, 171).toStdString(),
              L({"12345678000195", T("Sistemas Públicos Ltda", 80), "83322211000", T("suporte@sistemas.com.br", 30),
                 T("Contabilidade Pública", 30)})
                  .toStdString());

    EXPECT_EQ(shortCnpj.state, TStatusArquivo::stDadosIncorretos);
    ASSERT_EQ(shortCnpj.errors.size(), 1u);
    EXPECT_EQ(shortCnpj.errors[0].seq, 48);
    EXPECT_EQ(shortCnpj.errors[0].id, QStringLiteral("CNPJ DO FORNECEDOR DO SOFTWARE: 1234567800019"));
}

TEST(RegistersChecks, OneLessorRecordHoweverManyItemsItLeases)
{
    // Lessor 507 leases a second vehicle: the court keys the file by unit
    // and lessor, so it is still one record (it was one per leased item).
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    ex.exec("INSERT INTO VEICULO (PK_VEICULO, PLACA, ANOMOD, RENAVAM, VINCULO_TCE, SEQUENCIA, ANO, MODELO, VINCULO, "
            "CODIF_TERCEIRO, DESTINO, DB, TIPO_MARCADOR, BAIXADO, DTBAIXA, DTCADASTRO, INATIVO, CADPRO) VALUES (40, "
            "'XYZ9K88', '2024', '55555555555', '54322', NULL, NULL, NULL, 'LOCADO', 507, 1, 1, 'KM', NULL, NULL, "
            "'2026-03-06', 3, 'DIE')");
    for (int year : {2024, 2026}) {
        SCOPED_TRACE(year);
        QStringList got = ex.run(year, QStringLiteral("GerarLocadorPrestador"), kMarch).lines;
        got.sort();
        EXPECT_EQ(got, (QStringList{LO508, LO507}));
    }
}

TEST(RegistersChecks, LiquidationOfAPaymentFoundByItsKeyWhereverItIs)
{
    // The liquidation a payment entry settles is looked up among its own
    // commitment's rows first (the view's key has no index); one of another
    // commitment is still found by the key alone. A payment that cannot be
    // related because a row it points at is missing (the liquidation its
    // entry names, the entry itself, the commitment or its appropriation)
    // is refused by an error row naming it and what is missing: the inner
    // joins left it out of the file in silence, "Gerado com Sucesso".
    struct Case {
        const char* name;
        std::vector<const char*> shape;
        QStringList want;
        const char* missing; // what the error row of payment 101/3 says is missing; none when it is related
    };
    const QString lp101Of7 = L({"201001", "2026", "02001", "0000101", "0000007", "0000003"});
    const std::vector<Case> cases{
        {"liquidação do próprio empenho", {}, {LP101, LP102, LP90}, nullptr},
        {"liquidação de outro empenho",
         {"INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PK_VIEWLIQ) VALUES (1002, 7, '2026-03-10', 10.00, 5077)",
          "UPDATE DESSUB SET FK_VIEWLIQ = 5077 WHERE PKEMP = 1001 AND NUMSUB = 3"},
         {lp101Of7, LP102, LP90},
         nullptr},
        {"liquidação que não existe", {"UPDATE DESSUB SET FK_VIEWLIQ = 9999 WHERE PKEMP = 1001 AND NUMSUB = 3"},
         {LP102, LP90}, "A LIQUIDAÇÃO PAGA DE CÓDIGO INTERNO 9999 NÃO ESTÁ CADASTRADA"},
        {"lançamento do pagamento ausente", {"DELETE FROM DESSUB WHERE PKEMP = 1001 AND NUMSUB = 3"}, {LP102, LP90},
         "A LIQUIDAÇÃO 3 NÃO ESTÁ CADASTRADA"},
        {"empenho ausente", {"DELETE FROM DESPES WHERE PKEMP = 1001"}, {LP102, LP90}, "O EMPENHO 1001 NÃO ESTÁ CADASTRADO"},
        {"dotação ausente", {"UPDATE DESPES SET FICHA = 99999 WHERE PKEMP = 1001"}, {LP102, LP90},
         "A DOTAÇÃO (FICHA) 99999 NÃO ESTÁ CADASTRADA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegistersExercise ex(RegistersExercise::Seed::Golden);
        for (const char* s : c.shape)
            ex.exec(QString::fromLatin1(s));
        const Result r = ex.run(2026, QStringLiteral("GerarRelacionamentoLiquidacaoPagamento"), kMarch);
        // A refused file is not kept: its count says what was written.
        EXPECT_EQ(r.linhas.toInt(), c.want.size());
        if (!c.missing) {
            EXPECT_EQ(r.lines, c.want);
            EXPECT_EQ(r.state, TStatusArquivo::stGeradoComSucesso);
            EXPECT_TRUE(r.errors.empty());
            continue;
        }
        EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0].id, QStringLiteral("PAGAMENTO: 101/3"));
        EXPECT_EQ(r.errors[0].erro.toStdString(),
                  std::string("O PAGAMENTO 101/3: ") + c.missing + "; O REGISTRO NÃO FOI GRAVADO");
        // A relation carries no amount: none is named.
        EXPECT_FALSE(r.errors[0].valor.has_value());
    }
}

// The payroll grouping code of a liquidation whose commitment, nature of
// expense or appropriation is missing from its register: refused by an
// error row naming the liquidation and what is missing (the inner joins
// left it out in silence), every layout year's text; the others sent.
TEST(RegistersChecks, PayrollRelationNamesALiquidationItCannotRelate)
{
    struct Case {
        const char* name;
        const char* shape;
        const char* missing;
    };
    const Case cases[] = {
        {"empenho ausente", "DELETE FROM DESPES WHERE PKEMP = 2", "O EMPENHO 2 NÃO ESTÁ CADASTRADO"},
        {"natureza ausente", "UPDATE DESPES SET CATEC = '999999' WHERE PKEMP = 2",
         "A NATUREZA DA DESPESA 999999 NÃO ESTÁ CADASTRADA"},
        {"natureza não informada", "UPDATE DESPES SET CATEC = NULL WHERE PKEMP = 2",
         "A NATUREZA DA DESPESA NÃO FOI INFORMADA"},
        {"dotação ausente", "UPDATE DESPES SET FICHA = 99999 WHERE PKEMP = 2", "A DOTAÇÃO (FICHA) 99999 NÃO ESTÁ CADASTRADA"},
    };
    // The layout years of the three texts: the registered unit (2020 to
    // 2024), a blank code no code (2025), the appropriation's unit (2026).
    for (int year : {2020, 2025, 2026}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << year << " " << c.name);
            RegistersExercise ex(RegistersExercise::Seed::Base);
            // Two salary commitments liquidated in March with grouping code
            // 42; the second is the one the shape changes.
            ex.exec({"INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('319011', '3.1.90.11.01')",
                     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC)"
                     " VALUES (1, '1', 1, 1, '2026-03-05', 100, '319011')",
                     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, CATEC)"
                     " VALUES (2, '2', 1, 1, '2026-03-05', 100, '319011')",
                     "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA)"
                     " VALUES (1, 1, '2026-03-10', 50, '0000000042')",
                     "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA)"
                     " VALUES (2, 1, '2026-03-10', 50, '0000000042')"});
            const QString writer = QStringLiteral("GerarRelacionamentoLiquidacaoCodigoAgrupamentoFolhaPagamento");
            const Result before = ex.run(year, writer, kMarch);
            ASSERT_EQ(before.lines.size(), 2);
            EXPECT_TRUE(before.errors.empty());
            ex.exec(QString::fromUtf8(c.shape));
            const Result r = ex.run(year, writer, kMarch);
            EXPECT_EQ(r.linhas.toInt(), 1);
            EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
            ASSERT_EQ(r.errors.size(), 1u);
            EXPECT_EQ(r.errors[0].id, QStringLiteral("LIQUIDAÇÃO: 2/1"));
            EXPECT_EQ(r.errors[0].erro.toStdString(),
                      std::string("A LIQUIDAÇÃO 2/1: ") + c.missing + "; O REGISTRO NÃO FOI GRAVADO");
            EXPECT_FALSE(r.errors[0].valor.has_value());
        }
    }
}

namespace {

// A copy of the demo's commitment 9501 (of appropriation 8001, with its
// supplier, nature of expense, application link, bidding 801 and works
// 9501) as commitment `number`, dated 20/03 of `year`, every stored column
// copied but those `changes` gives a value for.
void copyCommitment(RegistersExercise& ex, int year, const QString& number,
                    const std::vector<std::pair<QString, QString>>& changes)
{
    std::vector<std::pair<QString, QString>> values{
        {QStringLiteral("PKEMP"), number},
        {QStringLiteral("NEMPG"), u'\'' + number + u'\''},
        {QStringLiteral("DATAE"), QStringLiteral("'%1-03-20'").arg(year)},
    };
    values.insert(values.end(), changes.begin(), changes.end());
    Query cols(ex.fx().host(), QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R"
                                              " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                              " WHERE R.RDB$RELATION_NAME = 'DESPES' AND F.RDB$COMPUTED_BLR IS NULL"));
    QStringList names;
    QStringList selected;
    for (cols.open(); !cols.eof(); cols.next()) {
        const QString name = cols.value(0).asString();
        names << name;
        QString v = name;
        for (const auto& [column, value] : values)
            if (column == name)
                v = value;
        selected << v;
    }
    ex.exec(QStringLiteral("INSERT INTO DESPES (%1) SELECT %2 FROM DESPES WHERE PKEMP = 9501")
                .arg(names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", "))));
}

// The relations of a commitment, with the first position of the
// commitment's number in their records.
struct CommitmentRelation {
    const char* writer;
    int numberAt;
};
const CommitmentRelation kCommitmentRelations[] = {
    {"GerarRelacionamentoEmpenhoNaturezaContratacao", 16},
    {"GerarRelacionamentoEmpenhoLicitacao", 12},
    {"GerarRelacionamentoEmpenhoObra", 12},
    {"GerarRelacionamentoEmpenhoTipoMeta", 16},
};

} // namespace

// A commitment line the commitments file sends has its relations sent, in
// every layout year: a commitment of 0,00 is one (it was left out of the
// relations while its payments and its commitment record were sent). A
// commitment whose relation cannot be sent, because a register row it
// points at is missing (supplier, nature of expense, application link,
// appropriation, or the bidding or works the relation is of), or because
// the works it names has no court number, is named by
// an error row with what is missing, never dropped in silence: each such
// commitment is either sent or named by each relation file, never both nor
// neither, and named by the files whose relation reads that register.
TEST(RegistersChecks, EveryCommitmentLineIsRelatedOrNamed)
{
    const char* const nature = "GerarRelacionamentoEmpenhoNaturezaContratacao";
    const char* const bidding = "GerarRelacionamentoEmpenhoLicitacao";
    const char* const works = "GerarRelacionamentoEmpenhoObra";
    const char* const goal = "GerarRelacionamentoEmpenhoTipoMeta";
    struct Case {
        const char* number;
        std::vector<std::pair<QString, QString>> changes;
        const char* missing;              // what the error row says is missing
        std::vector<const char*> namedBy; // the relations that must name it
    };
    const std::vector<Case> refusals{
        {"7702", {{QStringLiteral("CODIF"), QStringLiteral("99999")}}, "O CREDOR 99999 NÃO ESTÁ CADASTRADO", {bidding, works}},
        {"7703", {{QStringLiteral("CATEC"), QStringLiteral("'9.9.99.99.99'")}},
         "A NATUREZA DA DESPESA 9.9.99.99.99 NÃO ESTÁ CADASTRADA", {nature, goal}},
        {"7704", {{QStringLiteral("VINCODIGO"), QStringLiteral("'999'")}}, "O VÍNCULO DE APLICAÇÃO 1.999 NÃO ESTÁ CADASTRADO",
         {goal}},
        {"7705", {{QStringLiteral("NUMLIC"), QStringLiteral("99999")}}, "A LICITAÇÃO 99999 NÃO ESTÁ CADASTRADA", {bidding}},
        {"7706", {{QStringLiteral("CODOBRA"), QStringLiteral("99999")}}, "A OBRA 99999 NÃO ESTÁ CADASTRADA", {works}},
        {"7707", {{QStringLiteral("FICHA"), QStringLiteral("99999")}}, "A DOTAÇÃO (FICHA) 99999 NÃO ESTÁ CADASTRADA",
         {nature, bidding, works, goal}},
        // A works registered without the number the court gave it (NULL,
        // blank or zeros): its relation was sent under works 00000000.
        {"7708", {{QStringLiteral("CODOBRA"), QStringLiteral("7708")}}, "A OBRA 7708 NÃO INFORMA O SEU NÚMERO NO TCE",
         {works}},
        {"7709", {{QStringLiteral("CODOBRA"), QStringLiteral("7709")}}, "A OBRA 7709 NÃO INFORMA O SEU NÚMERO NO TCE",
         {works}},
        {"7710", {{QStringLiteral("CODOBRA"), QStringLiteral("7710")}}, "A OBRA 7710 NÃO INFORMA O SEU NÚMERO NO TCE",
         {works}},
    };
    // The years of each set of registers the relations read (one text of
    // every year): 2020 (bidding, works and goal type with the application
    // link), 2021 (bidding of the purchasing module), 2024 (without the
    // link in bidding and works), 2026 (the contracting nature; bidding
    // and works without the nature of expense).
    for (int year : {2020, 2021, 2024, 2026}) {
        const LayoutTable* layout = layoutForYear(year);
        ASSERT_NE(layout, nullptr);
        RegistersExercise ex(RegistersExercise::Seed::Demo, year);
        std::vector<CommitmentRelation> relations;
        for (const CommitmentRelation& rel : kCommitmentRelations)
            if (layout->boxOfWriter(QString::fromLatin1(rel.writer)) >= 0)
                relations.push_back(rel);
        ASSERT_FALSE(relations.empty()) << year;

        // A copy of 9501 as it stands, and one of 0,00: both related in
        // every relation file, under their own numbers. The demo's own
        // records are the rest (`before`).
        copyCommitment(ex, year, QStringLiteral("7700"), {});
        copyCommitment(ex, year, QStringLiteral("7701"), {{QStringLiteral("VADEM"), QStringLiteral("0")}});
        std::map<std::string, int> before;
        for (const CommitmentRelation& rel : relations) {
            SCOPED_TRACE(testing::Message() << year << " " << rel.writer);
            const Result r = ex.run(year, QString::fromLatin1(rel.writer), month(year, 3));
            ASSERT_TRUE(r.exists) << "the demo's relation file was refused";
            EXPECT_EQ(r.linhas.toInt(), r.lines.size());
            before[rel.writer] = r.linhas.toInt() - 2;
            for (const char* number : {"0007700", "0007701"})
                EXPECT_EQ(std::count_if(r.lines.begin(), r.lines.end(),
                                        [&](const QString& line) {
                                            return field(line, rel.numberAt, rel.numberAt + 6) == QLatin1String(number);
                                        }),
                          1)
                    << number;
            for (const ErrorLogRow& e : r.errors)
                EXPECT_FALSE(e.id.contains(QStringLiteral("770"))) << e.id.toStdString();
        }
        ex.exec(QStringLiteral("DELETE FROM DESPES WHERE PKEMP IN (7700, 7701)"));

        // Each commitment lacking a register row: named where its relation
        // reads the register, sent where it does not; the file's count says
        // which were sent.
        ex.exec({"INSERT INTO CADOBRA (SEQUENCIAL, NUMEROTCE) VALUES (7708, NULL)",
                 "INSERT INTO CADOBRA (SEQUENCIAL, NUMEROTCE) VALUES (7709, '  ')",
                 "INSERT INTO CADOBRA (SEQUENCIAL, NUMEROTCE) VALUES (7710, '00000000')"});
        for (const Case& c : refusals)
            copyCommitment(ex, year, QString::fromLatin1(c.number), c.changes);
        for (const CommitmentRelation& rel : relations) {
            SCOPED_TRACE(testing::Message() << year << " " << rel.writer);
            const Result r = ex.run(year, QString::fromLatin1(rel.writer), month(year, 3));
            int sent = 0;
            for (const Case& c : refusals) {
                SCOPED_TRACE(c.number);
                const QString id = QStringLiteral("EMPENHO: ") + QString::fromLatin1(c.number);
                const auto row = std::find_if(r.errors.begin(), r.errors.end(),
                                              [&](const ErrorLogRow& e) { return e.id == id; });
                const bool named = row != r.errors.end();
                if (named) {
                    EXPECT_EQ(row->erro.toStdString(),
                              std::string("O EMPENHO ") + c.number + ": " + c.missing + "; O REGISTRO NÃO FOI GRAVADO");
                    EXPECT_EQ(r.state, TStatusArquivo::stDadosIncorretos);
                } else {
                    ++sent;
                }
                if (std::find(c.namedBy.begin(), c.namedBy.end(), std::string_view(rel.writer)) != c.namedBy.end()) {
                    EXPECT_TRUE(named);
                }
            }
            EXPECT_EQ(r.linhas.toInt(), before[rel.writer] + sent);
        }
    }
}

// The budget-law amendment screen and the pre-run check list the laws the
// budget-law files send, by the files' rule: a law of kind LOA (as a mark:
// 'loa' is one), and a law whose kind is not given (NULL, blank) when it
// shows itself one of the budget (a decree names it); not a law of the PPA
// or LDO, nor one of no kind that does not show itself one, which the files
// refuse with its amount. The screen listed only TIPOLEI = 'LOA' and the
// check counted only that kind: a law the files send without its protocol
// could not be related, and the check let the run through.
TEST(RegistersChecks, LawScreenAndPreRunCheckListTheLawsTheFilesSend)
{
    struct Law {
        const char* lei;
        const char* kind; // as SQL
        bool decree;      // a decree names it
        bool sent;        // the files send it
    };
    const Law laws[] = {
        {"1301", "'loa'", false, true},  {"1302", "NULL", true, true},   {"1303", "' '", true, true},
        {"1304", "NULL", false, false},  {"1305", "' '", false, false},  {"1306", "'XX'", false, false},
        {"1307", "'LDO'", false, false}, {"1308", "'PPA'", true, false},
    };
    RegistersExercise ex(RegistersExercise::Seed::Golden);
    int key = 100;
    for (const Law& law : laws) {
        ++key;
        ex.exec(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, DTPUB, DTVIG, TIPOLEI, LEI_ORCAMENTO,"
                               " TIPOCREDITO, CODTCE, AUTPERC) VALUES (%1, 1, '%2', '2026-03-18', '2026-03-20',"
                               " '2026-03-20', %3, 'N', 1, '000%1/26', 5)")
                    .arg(key)
                    .arg(QString::fromLatin1(law.lei), QString::fromLatin1(law.kind)));
        if (law.decree)
            ex.exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI) VALUES (%1, '%2')")
                        .arg(key)
                        .arg(QString::fromLatin1(law.lei)));
    }

    // The file of March: the golden's two laws and those sent; those of no
    // kind that do not show themselves laws of the budget refused by name.
    const Result r = ex.run(2026, QStringLiteral("GerarNormasOrcamentarias"), kMarch);
    QStringList sent{QStringLiteral("1250"), QStringLiteral("1261")};
    QStringList refused;
    for (const Law& law : laws) {
        const QString lei = QString::fromLatin1(law.lei);
        if (law.sent)
            sent << lei;
        else if (std::string_view(law.kind) != "'LDO'" && std::string_view(law.kind) != "'PPA'")
            refused << lei;
    }
    EXPECT_EQ(r.linhas.toInt(), sent.size());
    QStringList named;
    for (const ErrorLogRow& e : r.errors)
        if (e.id.startsWith(QStringLiteral("LEI: ")))
            named << e.id.mid(5);
    named.sort();
    EXPECT_EQ(named.join(u' ').toStdString(), refused.join(u' ').toStdString());

    // The screen lists every law the files send in some period (the budget
    // law 1200 too), and no other.
    TDM_AlteracaoLOA screen(ex.fx().host());
    screen._Show();
    QStringList listed;
    for (screen.cdslei.first(); !screen.cdslei.eof(); screen.cdslei.next())
        listed << screen.cdslei.fieldByName(QStringLiteral("LEI")).asString().trimmed();
    listed.sort();
    QStringList want = sent;
    want << QStringLiteral("1200");
    want.sort();
    EXPECT_EQ(listed.join(u' ').toStdString(), want.join(u' ').toStdString());

    // The check counts the amendments sent without their protocol: with
    // their protocols gone, every one added here that the files send.
    ex.exec(QStringLiteral("UPDATE AUTORCAM SET CODTCE = NULL WHERE PK_AUTORCAM > 100"));
    const int withoutProtocol = static_cast<int>(std::count_if(std::begin(laws), std::end(laws), [](const Law& l) { return l.sent; }));
    EXPECT_EQ(ex.fx().host().scalar(LayoutMessages::relationshipCheckSql(RelationshipCheck::BudgetLawChanges)).asInt(),
              withoutProtocol);
}
