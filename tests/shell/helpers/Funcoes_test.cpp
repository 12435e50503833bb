#include "fixtures/ExerciseFixture.h"
#include "platform/db/Query.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/ExecutaPrograma.h"
#include "shell/Funcoes.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextHelpers, FoldPadFilterAndTest)
{
    const struct {
        const char* name;
        QString got;
        const char* expected;
    } cases[] = {
        {"accents folded", RemoveAcentos(QStringLiteral("Ação Pública ÀÉÎÕÜ çÇñÑýÿÝ")), "Acao Publica AEIOU cCnNyyY"},
        {"letters without a plain form stay", RemoveAcentos(QStringLiteral("ß ø ª º")), "ß ø ª º"},
        {"digits only", SomenteNumeros(QStringLiteral("12.345-6/a ")), "123456"},
        {"no digits", SomenteNumeros(QStringLiteral("abc")), ""},
        {"full stops removed", RemovePontos(QStringLiteral("1.234.567.0001")), "12345670001"},
        {"capitals a to z only", Maiusculas(QStringLiteral("ação abc")), "AçãO ABC"},
        {"right part", Direita(QStringLiteral("ABCDEF"), 2), "EF"},
        {"right of a shorter text", Direita(QStringLiteral("AB"), 5), "AB"},
        {"right zero", Direita(QStringLiteral("AB"), 0), ""},
        {"replica", Replica(3, u'*'), "***"},
        {"replica none", Replica(-1, u'*'), ""},
        {"blanks in front", CompletaEspacos(QStringLiteral("7"), 3), "  7"},
        {"longer text unchanged", CompletaEspacos(QStringLiteral("ABC"), 2), "ABC"},
        {"zeros keep the last digits", CompletaZeros(QStringLiteral("12.345-6"), 4), "3456"},
        {"zeros in front", CompletaZeros(QStringLiteral("7"), 3), "007"},
        {"zeros of a text without digits", CompletaZeros(QStringLiteral("abc"), 4), "0000"},
        {"integer zeros", CompletaZerosInteiro(42, 5), "00042"},
        {"integer cut to the last digits", CompletaZerosInteiro(123456, 4), "3456"},
        {"negative integer keeps its sign after the zeros", CompletaZerosInteiro(-5, 4), "00-5"},
        {"iif true", IIF(true, QStringLiteral("S"), QStringLiteral("N")), "S"},
        {"iif false", IIF(false, QStringLiteral("S"), QStringLiteral("N")), "N"},
        {"carriage return", RetornaEnter(), "\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.expected)) << c.name;
}

TEST(TextHelpers, BlankNumberAndEmptyDateTests)
{
    EXPECT_TRUE(EmBranco(QString()));
    EXPECT_TRUE(EmBranco(QStringLiteral("   ")));
    EXPECT_FALSE(EmBranco(QStringLiteral(" \t ")));
    EXPECT_FALSE(EmBranco(QStringLiteral(" a")));

    EXPECT_TRUE(EhNumero(QStringLiteral("0")));
    EXPECT_TRUE(EhNumero(QStringLiteral("9")));
    EXPECT_FALSE(EhNumero(QString()));
    EXPECT_FALSE(EhNumero(QStringLiteral("a")));
    EXPECT_FALSE(EhNumero(QStringLiteral("12")));

    for (const char* empty : {"/  /", " 30.12.1899 ", "12.30.1899", "30/12/1899", "12/30/1899", "30121899",
                              "12301899", "00/00/0000", "00.00.0000", "00000000", "//", "", "   "})
        EXPECT_TRUE(DataVazia(QString::fromUtf8(empty))) << empty;
    for (const char* date : {"01/01/2026", "31121899", "0"})
        EXPECT_FALSE(DataVazia(QString::fromUtf8(date))) << date;
}

TEST(TextHelpers, CpfCheckDigits)
{
    const struct {
        const char* cpf;
        bool valid;
    } cases[] = {
        {"52998224725", true},
        {"11144477735", true},
        {"11111111111", true},   // repeated digits are not refused
        {"00000000000", true},
        {"52998224724", false},  // wrong second digit
        {"52998224715", false},  // wrong first digit
        {"5299822472", false},   // too short
        {"", false},
        {"529982247250", true},  // characters after the eleventh are not looked at
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaCPF(QString::fromUtf8(c.cpf)), c.valid) << c.cpf;
    EXPECT_THROW(ValidaCPF(QStringLiteral("529.982.247-25")), ConversionError);
}

TEST(SearchFilter, WordsBecomeBoundPatterns)
{
    const struct {
        const char* search;
        const char* sql;
        std::vector<const char*> patterns;
    } cases[] = {
        {"jo;silva", " (Upper(NOME) like :FILTRO1) AND  (Upper(NOME) like :FILTRO2)", {"JO%", "%SILVA%"}},
        {" ana ;", " (Upper(NOME) like :FILTRO1) AND  (Upper(NOME) like :FILTRO2)", {"ANA%", "%%"}},
        {"", " (Upper(NOME) like :FILTRO1)", {"%"}},
        {"d'avila", " (Upper(NOME) like :FILTRO1)", {"D'AVILA%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        const LikeFilter f = MontaFiltroLike(QStringLiteral("NOME"), QString::fromUtf8(c.search));
        EXPECT_EQ(f.sql, QString::fromUtf8(c.sql));
        ASSERT_EQ(f.params.size(), c.patterns.size());
        for (size_t i = 0; i < c.patterns.size(); ++i) {
            EXPECT_EQ(f.params[i].first, QStringLiteral("FILTRO") + QString::number(i + 1));
            EXPECT_EQ(f.params[i].second.asString(), QString::fromUtf8(c.patterns[i]));
        }
    }
    EXPECT_EQ(MontaFiltroLikeTexto(QStringLiteral("E.NOME"), QStringLiteral("jo;d'avila")),
              QStringLiteral(" (Upper(E.NOME) like 'JO%') AND  (Upper(E.NOME) like '%D''AVILA%')"));
    for (const char* bad : {"NOME) or (1=1", "NOME;", "", "1NOME", "A.B.C"})
        EXPECT_THROW(MontaFiltroLike(QString::fromUtf8(bad), QStringLiteral("x")), AppError) << bad;
}

TEST(SearchFilter, RunsOnTheDatabaseWithApostrophesInTheSearch)
{
    ExerciseFixture db;
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'JOANA D''AVILA SILVA')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'JOSE SILVA')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'MARIA JOANA')"));
    const struct {
        const char* search;
        std::vector<int> found;
    } cases[] = {
        {"jo;silva", {1, 2}},
        {"jo;d'avila", {1}},
        {"' or 1=1 --", {}},
        {"", {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        const LikeFilter f = MontaFiltroLike(QStringLiteral("NOME"), QString::fromUtf8(c.search));
        Query q(db.host(), QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE 1 = 1 AND") + f.sql
                               + QStringLiteral(" ORDER BY EMPRESA"));
        q.setParams(f.params);
        std::vector<int> found;
        for (q.open(); !q.eof(); q.next())
            found.push_back(q.value(QStringLiteral("EMPRESA")).asInt());
        EXPECT_EQ(found, c.found);
    }
}

TEST(PeriodCheck, DaysBetweenTwoDatesAgainstTheLimit)
{
    const struct {
        int days;
        const char* start;
        const char* end;
        const char* kind;
        bool ok;
        const char* refusal;
    } cases[] = {
        {30, "01/01/2026", "31/01/2026", "MAIOR", true, nullptr},
        {30, "01/01/2026", "01/02/2026", "maior", false, "O Período não pode ser superior a 31 dias!"},
        {30, "31/01/2026", "01/01/2026", "MAIOR", true, nullptr}, // order does not matter
        {30, "01/01/2026", "15/01/2026", "MENOR", false, "O Período não pode ser inferior a 31 dias!"},
        {10, "01/01/2026", "11/01/2026", "IGUAL", true, nullptr},
        {10, "01/01/2026", "12/01/2026", "IGUAL", false, "O Período não pode ser diferente a 31 dias!"},
        {10, "01/01/2026", "11/01/2026", "OUTRO", false, "O Período não pode ser igual a 31 dias!"},
        {10, "01/01/2026", "12/01/2026", "", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.kind);
        ScopedScriptedMessages shown;
        EXPECT_EQ(VerificaPeriodo(c.days, QString::fromUtf8(c.start), QString::fromUtf8(c.end),
                                  QString::fromUtf8(c.kind)),
                  c.ok);
        if (c.refusal) {
            ASSERT_EQ(shown->shown().size(), 1u);
            EXPECT_EQ(shown->last()->text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(shown->last()->icon, MsgIcon::Warning);
        } else {
            EXPECT_TRUE(shown->shown().empty());
        }
    }
    EXPECT_THROW(VerificaPeriodo(30, QStringLiteral("31/02/2026"), QStringLiteral("01/03/2026"), QStringLiteral("MAIOR")),
                 ConversionError);
    EXPECT_THROW(VerificaPeriodo(30, QStringLiteral("  /  /    "), QStringLiteral("01/03/2026"), QStringLiteral("MAIOR")),
                 ConversionError);
}

TEST(Messages, MessageWithButtonsAndWithOkAlone)
{
    ScopedScriptedMessages shown;
    Mensagem(QStringLiteral("Gravar?"), MsgIcon::Question, BtnYes | BtnNo);
    MensagemOK(QStringLiteral("Feito."), MsgIcon::Information);
    ASSERT_EQ(shown->shown().size(), 2u);
    EXPECT_EQ(shown->shown()[0].buttons, unsigned(BtnYes | BtnNo));
    EXPECT_EQ(shown->shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(shown->shown()[1].buttons, unsigned(BtnOk));
    EXPECT_EQ(shown->shown()[1].text, QStringLiteral("Feito."));
}

TEST(Help, OpensTheHelpFileAtTheTopicOrSaysItIsMissing)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    QStringList opened;
    setHelpViewer([&opened](const QString& file, const QString& topic) {
        opened << file + u'|' + topic;
        return true;
    });
    {
        ScopedScriptedMessages shown;
        ChamaAjuda(QStringLiteral("::/IDH_Topic190.htm"));
        ASSERT_EQ(shown->shown().size(), 1u);
        EXPECT_EQ(shown->last()->title, QStringLiteral("Arquivo de Ajuda"));
        EXPECT_EQ(shown->last()->icon, MsgIcon::Warning);
        EXPECT_EQ(shown->last()->text,
                  QStringLiteral("O Arquivo de Ajuda do ZOBE 8.0 (ZOBE9.chm), \r\nNão foi Encontrado, Faça uma "
                                 "Atualização do Item \"Arquivo de Ajuda do ZOBE 8.0\"."));
        EXPECT_TRUE(opened.isEmpty());
    }
    QFile chm(folder.path() + QStringLiteral("/ZOBE9.chm"));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    {
        ScopedScriptedMessages shown;
        ChamaAjuda(QStringLiteral("::/IDH_Topic190.htm"));
        EXPECT_TRUE(shown->shown().empty());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], folder.path() + QStringLiteral("/ZOBE9.chm|::/IDH_Topic190.htm"));
    }
    AppPaths::setProgramFolder(QString());
}

TEST(Program, VersionHasFourNumbers)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(VersaoExe()).hasMatch())
        << VersaoExe().toStdString();
}

TEST(Program, OutsideProgramStartsWithoutAShell)
{
    EXPECT_TRUE(ExecutaPrograma(QStringLiteral("true"), {QStringLiteral("a b"), QStringLiteral("; rm -rf x")}));
    EXPECT_FALSE(ExecutaPrograma(QStringLiteral("/nao/existe/editor"), {QStringLiteral("arquivo.txt")}));
    EXPECT_FALSE(ExecutaPrograma(QString()));
    // A command line is not split: the whole text is taken as the program.
    EXPECT_FALSE(ExecutaPrograma(QStringLiteral("true arquivo.txt")));
}
