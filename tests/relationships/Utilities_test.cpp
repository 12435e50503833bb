#include "RelationshipsTestSupport.h"

#include "platform/services/MessageService.h"
#include "relationships/TDM_Acerto.h"
#include "relationships/TDM_Destravar.h"
#include "relationships/gui/TDestravarRegistros.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

QString value(const QString& sql)
{
    return host().scalar(sql).asString();
}

// Commitments 9101..9106 and liquidations of 9101/9102 around 3 March 2026,
// every one marked as sent.
void seedUnlock()
{
    Connection& c = host();
    c.execute(QStringLiteral("DELETE FROM DESSUB WHERE PKEMP BETWEEN 9100 AND 9199"));
    c.execute(QStringLiteral("DELETE FROM DESPES WHERE PKEMP BETWEEN 9100 AND 9199"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO DESDIS (FICHA, CODLO, EXTRA) VALUES (9101, NULL, 'N') MATCHING (FICHA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO DESDIS (FICHA, CODLO, EXTRA) VALUES (9102, NULL, 'S') MATCHING (FICHA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO DESFOR (CODIF) VALUES (9101) MATCHING (CODIF)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABCATEC (CATEC) VALUES ('91') MATCHING (CATEC)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('91', '9101') MATCHING (VINGRUPO, VINCODIGO)"));
    struct E {
        int pk;
        int ficha;
        double valor;
        QDate dia;
    };
    const E empenhos[] = {{9101, 9101, 100, QDate(2026, 3, 3)}, {9102, 9101, 50, QDate(2026, 3, 3)},
                          {9103, 9101, 0, QDate(2026, 3, 3)},   // no value: kept
                          {9104, 9102, 80, QDate(2026, 3, 3)},  // extra-budget: kept
                          {9105, 9101, 70, QDate(2026, 3, 2)},  // another day
                          {9106, 9101, 70, QDate(2026, 3, 1)}}; // two days before
    for (const E& e : empenhos)
        c.execute(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, VINGRUPO, VINCODIGO, DATAE, VADEM, "
                                 "ENVIOU_TCE) VALUES (:PK, :PK, :F, 9101, '91', '91', '9101', :D, :V, 'S')"),
                  {{QStringLiteral("PK"), e.pk}, {QStringLiteral("F"), e.ficha}, {QStringLiteral("D"), e.dia},
                   {QStringLiteral("V"), e.valor}});
    c.execute(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, ENVIOU_TCE) VALUES (9101, 1, '2026-03-03', 'S')"));
    c.execute(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, ENVIOU_TCE) VALUES (9102, 1, '2026-03-02', 'S')"));
}

QString marks()
{
    QStringList l;
    const QString sql = QStringLiteral("SELECT LIST(PKEMP || ENVIOU_TCE, ' ') FROM (SELECT PKEMP, ENVIOU_TCE FROM DESPES "
                                       "WHERE PKEMP BETWEEN 9100 AND 9199 ORDER BY PKEMP)");
    return value(sql) + u'|'
        + value(QStringLiteral("SELECT LIST(PKEMP || ENVIOU_TCE, ' ') FROM (SELECT PKEMP, ENVIOU_TCE FROM DESSUB "
                               "WHERE PKEMP BETWEEN 9100 AND 9199 ORDER BY PKEMP)"));
}

} // namespace

TEST(RecordUnlock, DayOfEachItem)
{
    EXPECT_EQ(TDM_Destravar::dia(0, QDate(2026, 3, 3)), QDate(2026, 3, 3));
    EXPECT_EQ(TDM_Destravar::dia(1, QDate(2026, 3, 3)), QDate(2026, 3, 2));
    EXPECT_EQ(TDM_Destravar::dia(2, QDate(2026, 3, 3)), QDate(2026, 3, 1));
    EXPECT_EQ(TDM_Destravar::dia(2, QDate(2026, 3, 1)), QDate(2026, 2, 27));
}

// "Hoje" on the 3rd: the two commitments with a value on budget
// appropriations and the liquidation of the day; the question gives the
// counts and the report what changed.
TEST(RecordUnlock, UnlocksTheRowsOfTheDayAfterConfirmation)
{
    ScopedScriptedMessages msgs;
    seedUnlock();
    TDM_Destravar d(host());
    msgs->queueAnswer(BtnYes);
    EXPECT_TRUE(d._Destravar(0, QDate(2026, 3, 3)));
    EXPECT_EQ(marks(), QStringLiteral("9101N 9102N 9103S 9104S 9105S 9106S|9101N 9102S"));
    ASSERT_EQ(msgs->texts().size(), 2);
    EXPECT_EQ(msgs->texts()[0],
              QStringLiteral("Retirar a trava dos registros de 03/03/2026?\n\nEmpenhos: 2\nLiquidações: 1"));
    EXPECT_EQ(msgs->texts()[1], QStringLiteral("Arquivos Destravados Com Sucesso!\n\nDia: 03/03/2026\n"
                                               "Empenhos destravados: 2\nLiquidações destravadas: 1"));
    EXPECT_FALSE(host().inTransaction());

    // Declined: nothing changes; "2 dias anteriores" acts on the 1st.
    msgs->clear();
    msgs->queueAnswer(BtnNo);
    EXPECT_FALSE(d._Destravar(2, QDate(2026, 3, 3)));
    EXPECT_EQ(marks(), QStringLiteral("9101N 9102N 9103S 9104S 9105S 9106S|9101N 9102S"));
    EXPECT_EQ(msgs->texts().size(), 1);
    msgs->queueAnswer(BtnYes);
    EXPECT_TRUE(d._Destravar(2, QDate(2026, 3, 3)));
    EXPECT_EQ(marks(), QStringLiteral("9101N 9102N 9103S 9104S 9105S 9106N|9101N 9102S"));
}

TEST(RecordUnlock, WindowRunsTheChosenDay)
{
    ScopedScriptedMessages msgs;
    seedUnlock();
    TDestravarRegistros w(host());
    w.abrir();
    EXPECT_EQ(w.pNome->text(), QStringLiteral("  Retirar Trava dos Registros"));
    EXPECT_EQ(w.itemIndex(), 0);
    w.itens->button(1)->click();
    EXPECT_EQ(w.itemIndex(), 1);
    msgs->queueAnswer(BtnNo);
    w.BtnDestravar->click();
    EXPECT_EQ(msgs->texts().size(), 1);
    EXPECT_TRUE(msgs->texts()[0].startsWith(QStringLiteral("Retirar a trava dos registros de ")));
}

// The general-information fix-up: the month must be one of the exercise's
// twelve; the code is matched as typed and a quote in it changes nothing.
TEST(GeneralFixUp, SetsTheInsertionDateOfTheCodeTyped)
{
    ScopedScriptedMessages msgs;
    Connection& c = host();
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0001', 'Gestão', NULL) MATCHING (PROGRAMA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROGRAMA (PROGRAMA, NOME, DT_INSERIR) VALUES ('0002', 'Saúde', NULL) MATCHING (PROGRAMA)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'Manutenção') MATCHING (PROJATIV)"));
    c.execute(QStringLiteral("UPDATE OR INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('02001', 'Gabinete') MATCHING (CODLO)"));
    TDM_Acerto d(c, 2026);
    EXPECT_EQ(d.referencias().first(), QStringLiteral("01.2026"));
    EXPECT_EQ(d.referencias().last(), QStringLiteral("12.2026"));

    struct Caso {
        TDM_Acerto::Alvo alvo;
        QString codigo, referencia;
        int linhas;
        QString mensagem;
    };
    const QList<Caso> casos{
        {TDM_Acerto::Alvo::Programa, QString(), QString(), 0, QStringLiteral("Selecione um Referência Antes de Executar ...")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("0001"), QStringLiteral("13.2026"), 0,
         QStringLiteral("Referência inválida: escolha um dos meses da lista (01.2026 a 12.2026).")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("0001"), QStringLiteral("03.2025"), 0,
         QStringLiteral("Referência inválida: escolha um dos meses da lista (01.2026 a 12.2026).")},
        {TDM_Acerto::Alvo::Programa, QString(), QStringLiteral("03.2026"), 0, QStringLiteral("Digite um Programa Antes de Executar ...")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("1' OR '1"), QStringLiteral("03.2026"), 0,
         QStringLiteral("Programa Não Encontrada, Verifique a Existencia dessa Conta")},
        {TDM_Acerto::Alvo::Programa, QStringLiteral("0001"), QStringLiteral("03.2026"), 1, QStringLiteral("Operação Efetuada Com Sucesso!")},
        {TDM_Acerto::Alvo::Acao, QStringLiteral("2001"), QStringLiteral("05.2026"), 1, QStringLiteral("Operação Efetuada Com Sucesso!")},
        {TDM_Acerto::Alvo::Unidade, QStringLiteral("02001"), QStringLiteral(" 12.2026 "), 1, QStringLiteral("Operação Efetuada Com Sucesso!")},
        {TDM_Acerto::Alvo::Unidade, QStringLiteral("99"), QStringLiteral("12.2026"), 0,
         QStringLiteral("Unidade Orçamentária Não Encontrada, Verifique a Existencia dessa Unidade")},
    };
    for (const Caso& k : casos) {
        msgs->clear();
        EXPECT_EQ(d.executa(k.alvo, k.codigo, k.referencia), k.linhas) << k.codigo.toStdString();
        EXPECT_EQ(msgs->texts(), QStringList{k.mensagem}) << k.codigo.toStdString();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT DT_INSERIR FROM TABPROGRAMA WHERE PROGRAMA = '0001'")), QStringLiteral("01/03/2026"));
    EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(CAST(DT_INSERIR AS VARCHAR(10)), '-') FROM TABPROGRAMA WHERE PROGRAMA = '0002'")),
              QStringLiteral("-"));
    EXPECT_EQ(value(QStringLiteral("SELECT DT_INSERIR FROM TABPROJATIV WHERE PROJATIV = '2001'")), QStringLiteral("01/05/2026"));
    EXPECT_EQ(value(QStringLiteral("SELECT DT_INSERIR FROM TABUNIDADE WHERE CODLO = '02001'")), QStringLiteral("01/12/2026"));
}
