/*
 * Pairs small sets of INSERT statements, each meant to trip one check of one writer, with the line
 * count and error-log columns expected from it. Two helpers and a few shared statements write the
 * rows that many cases need, such as entity 1, a unit and an appropriation; cases() adds its own
 * templates and lists the cases. The statements are tied together only by literal keys such as
 * entity 1, decree 1, programme 0001 and action 2001, so a key changed in one of them has to
 * change in the others.
 */
#pragma once

// Each record check of the budget-planning writers, as a minimal seed and
// the error-log row it must produce.

#include "golden_lines.h"

#include <QString>
#include <QStringList>

namespace errorcases {

// A null pointer becomes SQL NULL and an empty string becomes '', and the cases use both: the
// missing legal type is passed as null, the missing act as an empty string. CODAUDESP is fixed at
// 201001, the code that kEntity gives the entity.
inline QString unitRow(const char* codlo, const char* nome, const char* codtce, const char* secretario,
                       const char* cpf, const char* ato)
{
    // The literals hold accents (ADMINISTRAÇÃO), so they must be read as UTF-8; read as Latin-1,
    // each accented letter would become two characters.
    auto q = [](const char* v) {
        return v ? QStringLiteral("'") + QString::fromUtf8(v) + QStringLiteral("'") : QStringLiteral("NULL");
    };
    // The form of arg() that takes several strings fills the places in one pass, so a value that
    // itself held a percent sign and a digit would not be filled again.
    return QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, CODTCE, SAGRES_NOME, SAGRES_CPF, SAGRES_ATO, "
                          "CODAUDESP, DT_INSERIR) VALUES (%1, %2, '02', %3, %4, %5, %6, 201001, '2026-01-02')")
        .arg(q(codlo), q(nome), q(codtce), q(secretario), q(cpf), q(ato));
}

// Writes budget line (FICHA) 1 of entity 1, under programme 0001 and action 2001, which is what
// the programme, action and change rows of cases() refer to. Its 1000.00 comes back as R$ 1.000,00
// in the message of the fund-source case.
inline QString appropriation(const char* codlo, const char* fonteStn)
{
    // The fund's use and group as a host keeps them beside the STN code
    // ("1.500.0000": use 1, group 500), and its older combined code, read
    // from the fund registers (kFundCodes) by the editions that name them.
    const QString fonte = QString::fromUtf8(fonteStn);
    // The code is cut by position: "2.800.0000" gives use 2 from left(1) and group 800 from mid(2,
    // 3), which steps over the point. A code of another shape would be cut in the wrong places,
    // and a new use or group needs its own row in kFundCodes.
    return QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, "
                          "GRUPO, MODALIDADE, ELEMENTO, FONTE_STN, FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, DOTAC, EXTRA, "
                          "CREDITO) VALUES (1, 1, '%1', '04', '122', '0001', '2001', '3', '1', '90', '11', '%2', '%3', "
                          "'%4', '1', '001', 1000.00, 'N', 'OR')")
        .arg(QString::fromUtf8(codlo), fonte, fonte.left(1), fonte.mid(2, 3));
}

// The fund registers a host fills for the codes the appropriations above use.
inline const QStringList kFundCodes = {
    QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, NOME) VALUES ('1', 'EXERCÍCIO CORRENTE')"),
    QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, NOME) VALUES ('2', 'EXERCÍCIOS ANTERIORES')"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, NOME) VALUES ('500', 'NÃO VINCULADOS')"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, NOME) VALUES ('800', 'OUTROS')"),
    QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', '001', '1001')"),
};

// Each case's seed starts with this row. Its number 1 is also written out in the remedy text of
// the fund-source case, so the two must change together.
inline const QString kEntity =
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 'PREFEITURA', 201001, '2')");

// The remedy for a missing secretary's name, CPF or act and for a missing legal type. The 2024
// case expects it with its accents too, although the error text of that year has none.
inline const QString kSolUnit = QStringLiteral(
    "INFORME NESSE MÓDULO, NO MENU RELACIONAMENTO SAGRES, RELACIONAMENTO DAS UNIDADES ORÇAMENTÁRIAS (ZOBE - SAGRES)");

// The expected log columns belong to a writer in a given year, not to the writer alone:
// GerarUnidadeOrcamentaria logs 1 and UNIDADEORCAMENTARIA in 2026 but 2 and UNIDADE ORCAMENTARIA
// in 2024, and GerarDecretoseOficios goes from 14 in 2024 to 6 in 2026.
struct ErrorCase {
    const char* name;
    int year;
    const char* writer;
    // Has to suit the dates in the seed: the decrees and the change are dated 10 March 2026, so
    // their cases run with kMarch.
    golden::Period period;
    QStringList seed;
    // It is 1 where the faulty record is still written and the check logs it, as with a missing
    // name, and 0 where the record stays out, as with a number too long for its field.
    int lines; // records written before the file was deleted
    int seq;
    QString tipo;
    // Depends on which value is missing: a programme without its millennium objective is logged
    // under its name, GESTÃO, while one without a name is logged with an empty id.
    QString id;
    QString erro;
    QString solucao;
};

// The texts are spelled out for each year and not derived from one another, because the layouts
// differ in accents and wording as well as in numbers: INVÁLIDA in 2026 is INVALIDA in 2024.
inline QList<ErrorCase> cases()
{
    // A unit with each value filled in, so that in the fund-source case the fund is the only thing
    // left to fail.
    const QString admUnit = unitRow("02001", "ADMINISTRAÇÃO", "2 Prefeitura", "José", "123.456.789-09", "2 Decreto");
    // Both places take raw SQL, quotes included: NULL goes in bare, a name as 'GESTÃO'. Each case
    // leaves just one of the two missing, so that only one check can answer.
    const QString programme = QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO, OBJ_MILENIO, DT_INSERIR) "
                                             "VALUES ('0001', %1, 'Objetivo', %2, '2026-01-02')");
    // NOME is the only null. The 2026 case ties the action to the budget through an appropriation,
    // the 2024 case through a row of PPA_ACOES instead.
    const QString action = QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR, UNIDADE, DT_INSERIR) "
                                          "VALUES ('2001', NULL, '2', 'Indicador', 'Unidade', '2026-01-02')");
    // LEI and DTLEI are null for the missing-law check. The cases of an update kind without a code
    // use the same row, where it only gives the change a decree and the message its number, 15.
    const QString decree = QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLEI, DATAPUB, DTLAN, DECRETOTIPO) "
                                          "VALUES (1, '15', NULL, NULL, '2026-03-10', '2026-03-10', 'S')");
    // Six digits and the year make 1234562026, ten characters for a field of nine. The law is
    // filled in so that the missing-law check stays out of the way.
    const QString longDecree = QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLEI, DATAPUB, DTLAN, "
                                              "DECRETOTIPO) VALUES (1, '123456', '1180', '2025-12-18', '2026-03-10', "
                                              "'2026-03-10', 'S')");
    // Five digits and the year make 123452026, nine characters: one too many for the eight
    // positions of the 2024 layout, in which its case runs.
    const QString fiveDigitDecree = QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN) VALUES "
                                                   "(1, '12345', '2026-03-10')");
    // A change of line 1 under decree 1, of the kind given.
    const QString change = QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, DTLAN) "
                                          "VALUES (1, 1, 1, %1, 10.00, '2026-03-10')");
    using golden::kBudget;
    using golden::kMarch;
    // The positions in the messages follow from the widths before the field. In the 2026 decree
    // record six characters of unit code and four of year come first, so the number runs from 11
    // to 19; in the 2024 update record 34 characters come first, so the decree runs from 35 to 42.
    // A layout change that moves or widens an earlier field changes these texts too.
    return {
        {"unidade sem código", 2026, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("", "SEM CÓDIGO", "2 Prefeitura", "José", "123", "2"), appropriation("", "1.500.0000")}, 1,
         1, "UNIDADEORCAMENTARIA", "", "CÓDIGO DA UNIDADE ORCAMENTÁRIA INVÁLIDO",
         "INFORME NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"},
        {"unidade sem denominação", 2026, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("02001", nullptr, "2 Prefeitura", "José", "123", "2"), appropriation("02001", "1.500.0000")}, 1,
         1, "UNIDADEORCAMENTARIA", "(02) (20) (01)", "DENOMINAÇÃO DA UNIDADE ORCAMENTÁRIA INVÁLIDO",
         "INFORME OU CADASTRE-A NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA"},
        {"secretário sem nome", 2026, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("02001", "ADM", "2 Prefeitura", nullptr, "123", "2"), appropriation("02001", "1.500.0000")}, 1,
         1, "UNIDADEORCAMENTARIA", "", "NOME DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO", kSolUnit},
        {"secretário sem CPF", 2026, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("02001", "ADM", "2 Prefeitura", "José", nullptr, "2"), appropriation("02001", "1.500.0000")}, 1,
         1, "UNIDADEORCAMENTARIA", "", "CPF DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO", kSolUnit},
        {"secretário sem ato", 2026, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("02001", "ADM", "2 Prefeitura", "José", "123", ""), appropriation("02001", "1.500.0000")}, 1,
         1, "UNIDADEORCAMENTARIA", "", "INSTRUCAO NORMATIVA DO SECRETARIO DA UNIDADE ORÇAMENTÁRIA INVÁLIDO", kSolUnit},
        {"unidade sem tipo", 2026, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("02001", "ADM", nullptr, "José", "123", "2"), appropriation("02001", "1.500.0000")}, 1,
         1, "UNIDADEORCAMENTARIA", "", "TIPO DA NATUREZA JURÍDICA DA UNIDADE ORÇAMENTÁRIA INVÁLIDO", kSolUnit},
        {"secretário sem nome (2024)", 2024, "GerarUnidadeOrcamentaria", kBudget,
         {kEntity, unitRow("02001", "ADM", "2 Prefeitura", nullptr, "123", "2"), appropriation("02001", "1.500.0000")}, 1,
         2, "UNIDADE ORCAMENTARIA", "", "NOME DO SECRETARIO DA UNIDADE ORCAMENTARIA INVALIDO", kSolUnit},
        {"programa sem denominação", 2026, "GerarProgramas", kBudget,
         {kEntity, programme.arg(QStringLiteral("NULL"), QStringLiteral("1")), appropriation("02001", "1.500.0000")}, 1,
         2, "PROGRAMAS", "", "DENOMINAÇÃO DO PROGRAMA INVÁLIDO",
         "INFORME NO MÓDULO DORVANE MENU CADASTRO, TABELA DE PROGRAMAS"},
        {"programa sem objetivo do milênio", 2026, "GerarProgramas", kBudget,
         {kEntity, programme.arg(QStringLiteral("'GESTÃO'"), QStringLiteral("NULL")), appropriation("02001", "1.500.0000")}, 1,
         2, "PROGRAMAS", "GESTÃO", "OBJETIVO DO MILÊNIO INVÁLIDO",
         "INFORME NO MENU \"RELACIONAMENTO SAGRES\", \"RELACIONAMENTO OBEJETIVO DO MILÊNIO / PROGRAMAS DO PPA\""},
        {"ação sem denominação", 2026, "GerarAcao", kBudget, {kEntity, action, appropriation("02001", "1.500.0000")}, 1,
         3, "ACAO", "2001", "DENOMINAÇÃO DA AÇÃO INVÁLIDA",
         "INFORME NO MÓDULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE"},
        {"ação sem denominação (2024)", 2024, "GerarAcao", kBudget,
         {kEntity, action, QStringLiteral("INSERT INTO PPA_ACOES (EMPRESA, PROJATIV) VALUES (1, '2001')")}, 1,
         4, "ACAO", "2001", "DENOMINACAO DA ACAO INVALIDA",
         "INFORME NO MODULO LAVRIS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE"},
        {"fonte do RPPS fora do RPPS", 2026, "GerarDotacao", kBudget, {kEntity, admUnit, appropriation("02001", "2.800.0000")}, 0,
         4, "DOTACAO", "",
         "APENAS UNIDADES GESTORAS DE RPPS PODEM UTILIZAR FONTE STN INICIADAS POR \"2\"; VALOR FORA DO ARQUIVO: R$ 1.000,00",
         "ALTERE A FONTE STN INICIADAS COM \"2\" NAS DOTAÇÕES DA ENTIDADE 1"},
        {"decreto sem lei", 2026, "GerarDecretoseOficios", kMarch, {kEntity, decree}, 1,
         6, "DECRETOSEOFICIOS", "15", "NÚMERO DA LEI INVÁLIDO",
         "INFORME NO MÓDULO LAVRIS MENU DESPESA, 6-MANUTENÇÃO DE DOTAÇÃO, 1-SUPLEMENTAÇÃO"},
        {"decreto sem lei (2024)", 2024, "GerarDecretoseOficios", kMarch, {kEntity, decree}, 1,
         14, "DECRETOS", "15", "NUMERO DA LEI INVALIDO",
         "INFORME NO MODULO LAVRIS MENU DESPESA, 6-MANUTENCAO DE DOTACAO, 1-SUPLEMENTACAO"},
        // A number longer than its field is refused, never cut: the record
        // stays out of the file (no line) and names the field (and, a record
        // of money, its amount).
        {"número do decreto maior que o campo", 2026, "GerarDecretoseOficios", kMarch, {kEntity, longDecree}, 0,
         6, "DECRETOSEOFICIOS", "NÚMERO DO DECRETO: 1234562026",
         "O VALOR \"1234562026\" NÃO CABE NO CAMPO 3 - NÚMERO DO DECRETO (9 POSIÇÕES, DE 11 A 19); O REGISTRO NÃO "
         "FOI GRAVADO",
         "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 9 CARACTERES NESTE CAMPO."},
        {"decreto da atualização maior que o campo (2024)", 2024, "GerarAtualizacaoOrcamentaria", kMarch,
         {kEntity, appropriation("02001", "1.500.0000"), fiveDigitDecree, change.arg(1)}, 0,
         5, "ATUALIZACAOORCAMENTARIA", "DECRETO: 123452026",
         "O VALOR \"123452026\" NÃO CABE NO CAMPO 9 - DECRETO (8 POSIÇÕES, DE 35 A 42); O REGISTRO NÃO FOI GRAVADO; "
         "VALOR FORA DO ARQUIVO: R$ 10,00",
         "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 8 CARACTERES NESTE CAMPO."},
        // A kind of update with no court code: written "00", then refused.
        {"tipo de atualização sem código", 2026, "GerarAtualizacaoOrcamentaria", kMarch,
         {kEntity, appropriation("02001", "1.500.0000"), decree, change.arg(6)}, 0,
         5, "ATUALIZACAOORCAMENTARIA", "DECRETO: 15 TIPO: 6",
         "O TIPO DE ATUALIZAÇÃO 6 DAS ALTERAÇÕES DO DECRETO 15 NÃO TEM CÓDIGO NO LEIAUTE DO TRIBUNAL; VALOR FORA DO "
         "ARQUIVO: R$ 10,00",
         "CORRIJA O TIPO DE ATUALIZAÇÃO DAS ALTERAÇÕES ORÇAMENTÁRIAS DO DECRETO 15: O TRIBUNAL RECEBE OS TIPOS 1 A 5, "
         "8 E 9."},
        {"tipo de atualização sem código (2022)", 2022, "GerarAtualizacaoOrcamentaria", kMarch,
         {kEntity, appropriation("02001", "1.500.0000"), decree, change.arg(7)}, 0,
         10, "ATUALIZACAOORCAMENTARIA", "DECRETO: 15 TIPO: 7",
         "O TIPO DE ATUALIZAÇÃO 7 DAS ALTERAÇÕES DO DECRETO 15 NÃO TEM CÓDIGO NO LEIAUTE DO TRIBUNAL; VALOR FORA DO "
         "ARQUIVO: R$ 10,00",
         "CORRIJA O TIPO DE ATUALIZAÇÃO DAS ALTERAÇÕES ORÇAMENTÁRIAS DO DECRETO 15: O TRIBUNAL RECEBE OS TIPOS 1 A 5, "
         "8 E 9."},
    };
}

} // namespace errorcases
