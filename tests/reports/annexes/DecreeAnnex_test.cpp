// Annex VIII on the shapes a real exercise holds: each act is printed with
// its number, the lines of its first article are its additions, and its
// second article lists every source once, each amount with its label; the
// figures are compared with those a query of the test reads from the
// decree register and the entries.

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/services/MessageService.h"
#include "reports/AnnexPrinting.h"
#include "reports/ReportTotals.h"
#include "reports/ReportsTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace reptest;

namespace {

// One act as printed, or as the test's queries say it should print: its
// number, the amount of its first article, the lines under that article
// ("ficha|amount") and the amounts of its second article, each with what
// names it ("ficha N|amount" or "tipo N|amount").
struct Ato {
    QString numero;
    QString valor;
    QStringList artigo1;
    QStringList artigo2;
    bool operator==(const Ato&) const = default;
};

void PrintTo(const Ato& a, std::ostream* os)
{
    *os << "Nº " << a.numero.toStdString() << ", R$ " << a.valor.toStdString() << "\n  artigo 1o: "
        << a.artigo1.join(QStringLiteral("; ")).toStdString() << "\n  artigo 2o: "
        << a.artigo2.join(QStringLiteral("; ")).toStdString();
}

QString centavos(const Decimal& d)
{
    return d.rescaled(2).toString();
}

std::vector<Ato> esperado(const QDate& ini, const QDate& fim)
{
    std::vector<Ato> out;
    Query atos(host(), QStringLiteral("SELECT C.DECRETO, C.DECRETONUM FROM CADDECRETO C"
                                      " WHERE C.DTLAN BETWEEN :A AND :B"
                                      " AND EXISTS (SELECT 1 FROM DESALD D WHERE D.DECRETO = C.DECRETO)"
                                      " ORDER BY C.DECRETO"));
    atos.setParams({{QStringLiteral("A"), DbValue(ini)}, {QStringLiteral("B"), DbValue(fim)}});
    for (atos.open(); !atos.eof(); atos.next()) {
        Ato a;
        a.numero = atos.value(1).asString().trimmed();
        if (a.numero.isEmpty())
            a.numero = QStringLiteral("S/N");
        Query e(host(), QStringLiteral("SELECT FICHA, IE, VALOR FROM DESALD WHERE DECRETO = :K"));
        e.setParam(QStringLiteral("K"), atos.value(0));
        Decimal total;
        std::map<qint64, Decimal> porTipo;
        for (e.open(); !e.eof(); e.next()) {
            const Decimal v = ReportFormat::toDecimal(e.value(2));
            const QString ficha = QString::number(e.value(0).asInt());
            if (v > Decimal()) {
                total += v;
                a.artigo1 << ficha + u'|' + centavos(v);
                if (e.value(1).asInt() != 1)
                    porTipo[e.value(1).asInt()] += v;
            } else if (v < Decimal()) {
                a.artigo2 << QStringLiteral("ficha ") + ficha + u'|' + centavos(v);
            }
        }
        for (const auto& [tipo, v] : porTipo)
            a.artigo2 << QStringLiteral("tipo %1|").arg(tipo) + centavos(v);
        a.valor = centavos(total);
        a.artigo1.sort();
        a.artigo2.sort();
        out.push_back(a);
    }
    return out;
}

std::vector<Ato> impresso(const ReportDocument& doc)
{
    static const QRegularExpression cabecalho(QStringLiteral("(?:PORTARIA|DECRETO) Nº (.*) , DE "));
    static const QRegularExpression importancia(QStringLiteral("R\\$[\\s|]*([\\d.]+,\\d{2})"));
    static const QRegularExpression outros(QStringLiteral("^Outros recursos - tipo de atualização (\\d+):"));
    std::vector<Ato> out;
    int artigo = 0;
    QString texto;
    auto fechar = [&] {
        if (!out.empty()) {
            const auto m = importancia.match(texto.simplified());
            out.back().valor = m.hasMatch() ? centavos(*valorImpresso(m.captured(1))) : QStringLiteral("?");
            out.back().artigo1.sort();
            out.back().artigo2.sort();
        }
    };
    for (const QString& l : linhas(doc)) {
        if (const auto m = cabecalho.match(l); m.hasMatch()) {
            fechar();
            out.push_back({m.captured(1), {}, {}, {}});
            artigo = 0;
            texto.clear();
            continue;
        }
        if (out.empty())
            continue;
        texto += u' ' + l;
        if (l.startsWith(QStringLiteral("Artigo 1o")))
            artigo = 1;
        else if (l.startsWith(QStringLiteral("Artigo 2o")))
            artigo = 2;
        else if (l.startsWith(QStringLiteral("Artigo 3o")))
            artigo = 3;
        const QStringList c = l.split(QStringLiteral(" | "));
        const auto valor = valorImpresso(c.last());
        if (!valor || (artigo != 1 && artigo != 2))
            continue;
        const bool ficha = c.first() == QStringLiteral("Ficha:") && c.size() > 2;
        if (artigo == 1) {
            out.back().artigo1 << (ficha ? QString::number(c[1].toInt()) : QStringLiteral("sem ficha")) + u'|'
                                          + centavos(*valor);
        } else if (ficha) {
            out.back().artigo2 << QStringLiteral("ficha %1|").arg(c[1].toInt()) + centavos(*valor);
        } else if (const auto o = outros.match(l); o.hasMatch()) {
            out.back().artigo2 << QStringLiteral("tipo %1|").arg(o.captured(1)) + centavos(*valor);
        } else {
            out.back().artigo2 << QStringLiteral("sem rótulo: ") + l;
        }
    }
    fechar();
    return out;
}

void ato(int chave, const char* numero, const char* data)
{
    exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, LEI, DTLAN) VALUES (:K, :N, '1180', :D)"),
         {{QStringLiteral("K"), DbValue(chave)},
          {QStringLiteral("N"), numero ? DbValue(numero) : DbValue()},
          {QStringLiteral("D"), DbValue(QDate::fromString(QString::fromLatin1(data), Qt::ISODate))}});
}

int g_lancamento = 0;

void lancamento(int chave, int ficha, int ie, const char* valor)
{
    ++g_lancamento;
    exec(QStringLiteral("INSERT INTO DESALD (PK_DESALD, FICHA, DECRETO, IE, VALOR, NLANC) VALUES (:PK, :F, :K, :IE, :V, :PK)"),
         {{QStringLiteral("PK"), DbValue(g_lancamento)}, {QStringLiteral("F"), DbValue(ficha)},
          {QStringLiteral("K"), DbValue(chave)}, {QStringLiteral("IE"), DbValue(ie)},
          {QStringLiteral("V"), DbValue(*Decimal::parse(QString::fromLatin1(valor)))}});
}

// Two appropriations of two units.
void dotacoes()
{
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02001', 'SECRETARIA A', '02', '02', '001')"));
    exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME, PODER, ORGAO, UNIDADE) VALUES ('02002', 'SECRETARIA B', '02', '02', '002')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CFPRO, DOTAC, CREDITO)"
                        " VALUES (1, 1, '02', '02', '001', '04.122.0001.2001', 1000, 'OR')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CFPRO, DOTAC, CREDITO)"
                        " VALUES (2, 1, '02', '02', '002', '10.301.0002.1001', 5000, 'OR')"));
}

// An act whose number (15) is not its register's key (1): a supplement
// covered by an annulment of kind 4.
void numeroDiferenteDaChave()
{
    dotacoes();
    ato(1, "15", "2026-03-10");
    lancamento(1, 1, 1, "50000.00");
    lancamento(1, 2, 4, "-50000.00");
}

// An annulment of kind 3 (which a kind-by-kind sum and the annulments
// would both take), resources of kinds 2 and 6 (two entries of kind 6),
// and a reduction of kind 5.
void fontesDeVariosTipos()
{
    dotacoes();
    ato(2, "16", "2026-03-12");
    lancamento(2, 1, 1, "1000.00");
    lancamento(2, 2, 3, "-1000.00");
    lancamento(2, 1, 2, "234.50");
    lancamento(2, 1, 6, "300.00");
    lancamento(2, 2, 6, "200.00");
    lancamento(2, 2, 5, "-500.00");
}

// Two acts of the month (one registered without a number) and one of April.
void variosAtos()
{
    dotacoes();
    ato(7, "107", "2026-03-05");
    lancamento(7, 1, 1, "700.00");
    lancamento(7, 2, 1, "-700.00");
    ato(8, nullptr, "2026-03-25");
    lancamento(8, 2, 2, "80.00");
    ato(9, "109", "2026-04-02");
    lancamento(9, 1, 1, "900.00");
}

class DecreeAnnexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearRows();
        g_lancamento = 0;
    }
    ScopedScriptedMessages msgs;
};

} // namespace

TEST_F(DecreeAnnexTest, EachActPrintsItsNumberAndEverySourceOnceWithItsLabel)
{
    const struct {
        const char* forma;
        void (*semear)();
    } casos[] = {
        {"número diferente da chave", numeroDiferenteDaChave},
        {"fontes de vários tipos", fontesDeVariosTipos},
        {"vários atos, um sem número", variosAtos},
    };
    AnnexTela marco;
    marco.mes = 3;
    marco.dtIni = QDate(2026, 3, 1);
    marco.dtFim = QDate(2026, 3, 31);
    for (const auto& c : casos) {
        clearRows();
        g_lancamento = 0;
        c.semear();
        const std::vector<Ato> atos = esperado(marco.dtIni, marco.dtFim);
        ASSERT_FALSE(atos.empty()) << c.forma;
        auto dm = AnnexPrinting::criarAnexo(7, host());
        dm->Tela = marco;
        const auto doc = dm->gerar();
        ASSERT_TRUE(doc.has_value()) << c.forma;
        EXPECT_EQ(impresso(*doc), atos) << c.forma;
    }
}

namespace {

// Appropriations whose codes name their registers' rows in the ways a
// database holds them: a code with a blank at its end on one side only, an
// organ's code under two powers, a code its register lacks, a link whose
// group is empty, and an entry whose appropriation is missing.
void codigosDosCadastros()
{
    for (const char* sql : {"DELETE FROM FONINDUSO WHERE FONINDUSO = '8'", "DELETE FROM FONGRUPO WHERE FONGRUPO = '9Z'",
                            "DELETE FROM FONCODIGO WHERE FONCODIGO = '9Z81'",
                            "DELETE FROM VINCODIGO WHERE VINGRUPO = '9Z1' AND VINCODIGO = '9Z01'"})
        exec(QString::fromLatin1(sql));
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'LEGISLATIVO')"));
    exec(QStringLiteral("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'ÓRGÃO DO LEGISLATIVO')"));
    exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '02', 'ÓRGÃO DO EXECUTIVO')"));
    exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0031', 'PROGRAMA TRINTA E UM')"));
    exec(QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, NOME) VALUES ('8', 'USO OITO')"));
    exec(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, NOME) VALUES ('9Z ', 'GRUPO NOVE')"));
    exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, NOME) VALUES ('9Z81', 'FONTE NOVE')"));
    exec(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, NOME) VALUES ('9Z1', '9Z01', 'VÍNCULO NOVE')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, CFPRO, DOTAC, CREDITO,"
                        " FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)"
                        " VALUES (31, 1, '02', '02', '001', '0031 ', '04.122.0031.2001', 1000, 'OR',"
                        " '8', '9Z', '9Z81', '9Z1', '9Z01')"));
    exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, CFPRO, DOTAC, CREDITO,"
                        " FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO)"
                        " VALUES (32, 1, '01', '02', '001', '0032', '01.031.0032.2001', 1000, 'OR',"
                        " '8', '9Y', NULL, NULL, '9Z01')"));
    ato(31, "31", "2026-03-10");
    lancamento(31, 31, 1, "100.00");
    lancamento(31, 32, 1, "200.00");
    lancamento(31, 32, 4, "-50.00");
    lancamento(31, 99, 1, "10.00");
}

} // namespace

// The names an entry's appropriation takes from its registers (sources,
// link, power, organ, program) are the ones a join by each register's key
// finds, for every entry of both articles.
TEST_F(DecreeAnnexTest, EachEntryNamesWhatItsRegistersCallItsCodes)
{
    codigosDosCadastros();
    const auto r = anexoDeMarcoLido(7);
    const QStringList campos = {QStringLiteral("FONINDUSODESCR"), QStringLiteral("FONGRUPODESCR"),
                                QStringLiteral("FONCODIGODESCR"), QStringLiteral("VINCODIGODESCR"),
                                QStringLiteral("PODER_NOME"), QStringLiteral("ORGAO_NOME"),
                                QStringLiteral("PROGRAMA_NOME")};
    std::map<qint64, QStringList> impressos;
    for (const char* tabela : {"POSITIVO", "NEGATIVO"}) {
        ClientDataSet* t = r->data(QString::fromLatin1(tabela));
        ASSERT_NE(t, nullptr) << tabela;
        for (t->first(); !t->eof(); t->next()) {
            QStringList nomes;
            for (const QString& c : campos)
                nomes << (t->value(c).isNull() ? QStringLiteral("<nenhum>") : t->value(c).asString());
            impressos[t->value(QStringLiteral("PK_DESALD")).asInt()] = nomes;
        }
    }
    std::map<qint64, QStringList> pelaJuncao;
    Query q(host(), QStringLiteral("SELECT D.PK_DESALD, FI.NOME, FG.NOME, FC.NOME, VC.NOME, PD.NOME, OG.NOME, PG.NOME"
                                   " FROM DESALD D LEFT JOIN DESDIS DD ON DD.FICHA = D.FICHA"
                                   " LEFT JOIN FONINDUSO FI ON FI.FONINDUSO = DD.FONINDUSO"
                                   " LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = DD.FONGRUPO"
                                   " LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = DD.FONCODIGO"
                                   " LEFT JOIN VINCODIGO VC ON VC.VINGRUPO = DD.VINGRUPO AND VC.VINCODIGO = DD.VINCODIGO"
                                   " LEFT JOIN TABPODER PD ON PD.PODER = DD.PODER"
                                   " LEFT JOIN TABORGAO OG ON OG.PODER = DD.PODER AND OG.ORGAO = DD.ORGAO"
                                   " LEFT JOIN TABPROGRAMA PG ON PG.PROGRAMA = DD.PROGRAMA"
                                   " WHERE D.DECRETO = 31"));
    for (q.open(); !q.eof(); q.next()) {
        QStringList nomes;
        for (int i = 1; i <= 7; ++i)
            nomes << (q.value(i).isNull() ? QStringLiteral("<nenhum>") : q.value(i).asString());
        pelaJuncao[q.value(0).asInt()] = nomes;
    }
    ASSERT_EQ(pelaJuncao.size(), 4u);
    EXPECT_EQ(impressos, pelaJuncao);
    // What the join finds, so that the comparison says something: the
    // blank at a code's end counts for nothing, the organ is its power's,
    // and an empty group or a missing appropriation finds nothing.
    EXPECT_EQ(pelaJuncao[1],
              (QStringList{QStringLiteral("USO OITO"), QStringLiteral("GRUPO NOVE"), QStringLiteral("FONTE NOVE"),
                           QStringLiteral("VÍNCULO NOVE"), QStringLiteral("EXECUTIVO"), QStringLiteral("ÓRGÃO DO EXECUTIVO"),
                           QStringLiteral("PROGRAMA TRINTA E UM")}));
    EXPECT_EQ(pelaJuncao[2],
              (QStringList{QStringLiteral("USO OITO"), QStringLiteral("<nenhum>"), QStringLiteral("<nenhum>"),
                           QStringLiteral("<nenhum>"), QStringLiteral("LEGISLATIVO"), QStringLiteral("ÓRGÃO DO LEGISLATIVO"),
                           QStringLiteral("<nenhum>")}));
    EXPECT_EQ(pelaJuncao[4], QStringList(7, QStringLiteral("<nenhum>")));
}
