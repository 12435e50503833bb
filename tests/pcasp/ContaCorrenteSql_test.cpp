/*
 * Runs the SQL texts that GetContaCorrente answers with on the fixture's database, so that a
 * misspelled column or a broken expression shows up as an engine error. fragmentos collects the
 * distinct texts over states, years, fund-source expressions, types and modes, and consultaColunas
 * puts them in the select list of one joined query. semeiaContaCorrente must run first, because
 * each query is expected to return the single entry it inserts. What the texts evaluate to is not
 * checked here.
 */
#include "PlanoFixture.h"
#include "pcasp/ContaCorrente.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// A query over the prepared entries with every table the states' lists and
// keys name, as a caller joins them.
QString consultaColunas(const QString& colunas)
{
    // The LEFT JOINs keep the entry when a side table has no match, so only the inner-joined
    // CONPLA_TCE row is indispensable. A second match in a joined table would multiply the row and
    // break the expected count of 1.
    return QStringLiteral("SELECT ") + colunas
        + QStringLiteral(
              " FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
              "LEFT JOIN VINCODIGO ON VINCODIGO.VINGRUPO = CONDIA_TCE.VINGRUPO AND VINCODIGO.VINCODIGO = "
              "CONDIA_TCE.VINCODIGO "
              "LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA "
              "LEFT JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = DESCON.CONTA "
              "LEFT JOIN DESFOR ON DESFOR.CODIF = CONDIA_TCE.CODIF "
              "LEFT JOIN RECTAB ON RECTAB.CODRE = CONDIA_TCE.CODRE "
              "LEFT JOIN DF_CONTR ON DF_CONTR.PK_DF_CONTR = CONDIA_TCE.PKEMP "
              "LEFT JOIN DF_CONC ON DF_CONC.PK_DF_CONC = CONDIA_TCE.PKEMP "
              "LEFT JOIN FONGRUPO ON FONGRUPO.FONGRUPO = CONDIA_TCE.FONGRUPO "
              "LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = CONDIA_TCE.CODLO WHERE CONDIA_TCE.SEQUENCIA = 1");
}

void semeiaContaCorrente()
{
    // The inserts run once per process: a second pass could add another entry with SEQUENCIA 1,
    // and the count would no longer be 1.
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    ExerciseFixture& f = planoFx();
    f.exec("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('111110100', '(5) BANCOS', 'F')");
    f.exec("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', '001', '01')");
    f.exec("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA) VALUES ('12345-6', 1, '001', '1234-5')");
    f.exec("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('12345-6', '1', '111115000')");
    // The keys agree with the rows above: BALCO '111110100', CONTA '12345-6' and the pair VINGRUPO
    // '1', VINCODIGO '001' each find their match. FONGRUPO holds digits because some texts cast it
    // to an integer, '500' giving 500.
    f.exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, CODLO, NDOC, ANO_DOC, NUMLIQ, CODRE, VINGRUPO, "
           "VINCODIGO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, CONTA, CONTA_XML, BANCO, AGENCIA, CDFUNCAO, "
           "CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, CDCATEC, SUBDESDOBRO, FORN_TIPO, FORN_IDENT, CODIF, "
           "EXERC_COMPET, MES, DATA_XML, FICHA_DES, CREDI, DEBIT) VALUES (1, 1, '111110100', '2021-03-10', '02001', "
           "'15', '2021', '3', '1.1.1.2.50.0.1', '1', '001', '1', '500', '0001', 15000000, '12345-6', '123456', "
           "'001', '1234', '12', '361', '0001', '2001', '0001', '3.3.90.30.01', '01', '1', '12345678000199', 7, "
           "'2021', '03', '2021-03-10', 8100, 10, 0)");
}

// Every text of a state's rules, over the years that pick its bands and
// the modes that yield SQL.
QSet<QString> fragmentos()
{
    const struct {
        const char* uf;
        std::initializer_list<const char*> anos;
    } estados[] = {
        {"RJ", {"2025"}},
        {"PB", {"2016", "2017", "2021", "2022"}},
        {"PR", {"2024"}},
        {"AC", {"2024"}},
        {"PA", {"2024"}},
        {"PE", {"2014", "2017", "2020", "2021"}},
        {"SE", {"2024"}},
        {"MG", {"2020", "2022", "2023", "2024", "2025"}},
        {"MS", {"2023", "2024"}},
        {"PI", {"2015", "2016", "2021", "2022", "2023"}},
        {"MT", {"2015", "2016"}},
        {"AM", {"2024", "2025"}},
        {"SP", {"2013", "2014", "2017", "2018", "2019", "2020", "2021"}},
        {"RO", {"2016", "2018", "2022", "2024", "2025"}},
        {"RR", {"2018", "2019"}},
        {"BA", {"2013", "2014", "2016"}},
    };
    const QString fontes[] = {
        QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo "),
        QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                       "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)"),
        QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo "),
    };
    QSet<QString> textos;
    for (const auto& e : estados)
        for (const char* ano : e.anos)
            for (const QString& fonte : fontes)
                for (int tipo = 0; tipo <= 100; ++tipo)
                    for (const char* modo : {"S", "G", "TCES", "TCEG"}) {
                        // A fresh variable for each request, since a type without an answer leaves
                        // it untouched and the previous text would pass for its answer.
                        QVariant v;
                        GetContaCorrente(regras(QLatin1String(e.uf), QLatin1String(ano), fonte), tipo,
                                         QLatin1String(modo), v);
                        if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty())
                            textos.insert(v.toString());
                    }
    return textos;
}

} // namespace

// Every select list and key of every state runs on the host database.
TEST(ContaCorrenteSql, TodoTextoRodaNumaConsulta)
{
    semeiaContaCorrente();
    const QSet<QString> textos = fragmentos();
    // Guards the loop below, which would pass without running a query if the set came back empty.
    EXPECT_GT(textos.size(), 500);
    // Many texts to a query; a query the engine refuses is run text by text
    // to name the culprit.
    const QStringList todos(textos.begin(), textos.end());
    // Steps of 60 with a shorter last one: 130 texts would make 60, 60 and 10. The set's order can
    // change between runs, so a text has no fixed batch.
    for (qsizetype i = 0; i < todos.size(); i += 60) {
        const QStringList lote = todos.mid(i, 60);
        try {
            EXPECT_EQ(linhas(consultaColunas(lote.join(QStringLiteral(", ")))), 1);
        } catch (const std::exception&) {
            for (const QString& t : lote) {
                try {
                    EXPECT_EQ(linhas(consultaColunas(t)), 1) << t.toStdString();
                } catch (const std::exception& e) {
                    // Caught text by text, so that one refusal does not keep the rest of the batch
                    // from being tried.
                    ADD_FAILURE() << e.what();
                }
            }
        }
    }
}
