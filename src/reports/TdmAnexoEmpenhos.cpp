#include "reports/TdmAnexoEmpenhos.h"

#include "generation/SqlText.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "reports/CadastroEmMemoria.h"

#include <algorithm>
#include <functional>
#include <memory>

using namespace ReportElements;

QString TdmAnexoEmpenhos::valoresDosEmpenhos(bool comSaldoDoHost)
{
    // One grouped pass: every commitment row (the commitment, its
    // reinforcements and annulments), liquidation and payment dated up to
    // the day, each summed once under the commitment it belongs to (its
    // key read through the row it points to, a join by key), so that no
    // movement is scanned again for each commitment and none is counted
    // twice. A reinforcement listed on a line of its own also has a group,
    // with nothing in it: its amounts are its commitment's. Dates compare
    // with the day after, so that a movement at any time of the last day
    // counts. Each amount is what the court files send: a commitment row at
    // the cent, a liquidation or payment share as the part of its
    // commitment it is ({PARCELA}), so that a commitment's liquidated and
    // paid amounts are the files' to the cent.
    const QString donoDeY = donoDaLinha(QStringLiteral("Y"), QStringLiteral("O"));
    // Where the commitment rows (Y) and a table's movements (T) are read,
    // and the key of the commitment each is counted under.
    QString dono = donoDeY;
    QString linhas = QStringLiteral("DESPES Y LEFT JOIN DESPES O ON O.PKEMP = Y.PKEMPA");
    std::function<QString(const QString&)> movimentos = [](const QString& tabela) {
        return tabela + QStringLiteral(" T INNER JOIN DESPES Y ON Y.PKEMP = T.PKEMP LEFT JOIN DESPES O ON O.PKEMP = Y.PKEMPA");
    };
    QString data;   // how a row's day is compared
    if (comSaldoDoHost) {
        // Only the commitments the host answers for print (a few of the
        // exercise's), so only their rows and movements are read: W holds
        // each commitment row of such a commitment with the commitment it
        // is counted under (DONO), found in one pass over the rows joined
        // to the host's answers by that key; each movement is then read by
        // its commitment row's key. The day is compared as "+ 0" there, so
        // that the engine reads a row's movements by its key alone instead
        // of also scanning the whole date index for each row.
        const QString w = QStringLiteral("(SELECT Y.PKEMP, %1 AS DONO FROM DESPES Y LEFT JOIN DESPES O ON O.PKEMP = Y.PKEMPA"
                                         " INNER JOIN (SELECT DISTINCT R.PKEMP FROM CALCULA_APAGAR(:DATA) R) K"
                                         " ON K.PKEMP = %1) W")
                              .arg(donoDeY);
        dono = QStringLiteral("W.DONO");
        linhas = w + QStringLiteral(" INNER JOIN DESPES Y ON Y.PKEMP = W.PKEMP");
        movimentos = [w](const QString& tabela) { return w + QStringLiteral(" INNER JOIN %1 T ON T.PKEMP = W.PKEMP").arg(tabela); };
        data = QStringLiteral(" + 0");
    }
    const QString nulo = QStringLiteral("CAST(NULL AS NUMERIC(18,2))");
    // The host's answers (CALCULA_APAGAR at :DATA): RESPONDE marks the
    // commitments it says are still to pay; a commitment it answered twice
    // is one commitment, with one balance.
    const QString doHost = comSaldoDoHost ? QStringLiteral(", 0 AS RESPONDE, %1 AS APAGAR").arg(nulo) : QString();
    // Annex I counts the exercise's movements alone, as the files send them:
    // a row of a commitment of the exercise dated before it (a reversal
    // dated in the previous year) is in no file of the exercise (the month's
    // check names it, V008), nor in the annex. Annexes II and III state the
    // balance, of which every earlier movement is part.
    const auto doExercicio = [comSaldoDoHost](const char* data) {
        return comSaldoDoHost ? QString() : QStringLiteral(" AND %1 >= :INICIO").arg(QLatin1String(data));
    };
    QString sql = QStringLiteral(
                      "(SELECT M.PKEMP, SUM(M.EMPENHADO) AS VALOR_REFORCADO, SUM(M.ANULADO) AS ANULADO,"
                      " SUM(M.LIQUIDADO) AS LIQUIDADO, SUM(M.PAGO) AS PAGO%1 FROM (")
                      .arg(comSaldoDoHost ? QStringLiteral(", MAX(M.APAGAR) AS APAGAR") : QString());
    sql += QStringLiteral("SELECT %1 AS PKEMP, IIF(Y.VADEM > 0, ROUND(Y.VADEM, 2), 0) AS EMPENHADO,"
                          " IIF(Y.VADEM < 0 AND Y.PKEMPA IS NOT NULL, -ROUND(Y.VADEM, 2), 0) AS ANULADO,"
                          " CAST(0 AS NUMERIC(18,2)) AS LIQUIDADO, CAST(0 AS NUMERIC(18,2)) AS PAGO%2"
                          " FROM %3 WHERE Y.DATAE%4 < :DIA_SEGUINTE%5")
               .arg(dono, doHost, linhas, data, doExercicio("Y.DATAE"));
    // A reversal at what the files send it as: what its part was sent as.
    sql += QStringLiteral(" UNION ALL SELECT %1, 0, 0, IIF(T.VADEM < 0, {PARCELA_ESTORNADA:T,VIEWLIQ}, {PARCELA:T,VIEWLIQ}),"
                          " 0%2 FROM %3 WHERE T.DATAE%4 < :DIA_SEGUINTE%5")
               .arg(dono, doHost, movimentos(QStringLiteral("VIEWLIQ")), data, doExercicio("T.DATAE"));
    sql += QStringLiteral(" UNION ALL SELECT %1, 0, 0, 0, IIF(T.VALOR < 0, {PARCELA_ESTORNADA:T,RATEIO_PAGAMENTO},"
                          " {PARCELA:T,RATEIO_PAGAMENTO})%2 FROM %3 WHERE T.DTLAN%4 < :DIA_SEGUINTE%5")
               .arg(dono, doHost, movimentos(QStringLiteral("RATEIO_PAGAMENTO")), data, doExercicio("T.DTLAN"));
    sql += QStringLiteral(" UNION ALL SELECT Y.PKEMP, 0, 0, 0, 0%1 FROM DESPES Y WHERE Y.PKEMPA IS NOT NULL AND %2"
                          " AND Y.VADEM > 0 AND Y.DATAE < :DIA_SEGUINTE%3")
               .arg(doHost, marcaDeReforco(QStringLiteral("Y")), doExercicio("Y.DATAE"));
    if (comSaldoDoHost)
        sql += QStringLiteral(" UNION ALL SELECT R.PKEMP, 0, 0, 0, 0, 1, R.APAGAR FROM CALCULA_APAGAR(:DATA) R");
    sql += QStringLiteral(") M GROUP BY M.PKEMP");
    if (comSaldoDoHost)
        sql += QStringLiteral(" HAVING MAX(M.RESPONDE) = 1");
    sql += QStringLiteral(")");
    return sql;
}

QString TdmAnexoEmpenhos::colunasValores(const QString& v)
{
    // Annulled, liquidated and paid (on the commitment, its reinforcements
    // and the rows that annul either), and the commitment with its
    // reinforcements, of which the balance is made.
    return QStringLiteral(" CAST(COALESCE(%1.ANULADO, 0) AS NUMERIC(18,2)) AS ANULADO,"
                          " CAST(COALESCE(%1.LIQUIDADO, 0) AS NUMERIC(18,2)) AS LIQUIDADO,"
                          " CAST(COALESCE(%1.PAGO, 0) AS NUMERIC(18,2)) AS PAGO,"
                          " CAST(COALESCE(%1.VALOR_REFORCADO, 0) AS NUMERIC(18,2)) AS VALOR_REFORCADO ")
        .arg(v);
}

QString TdmAnexoEmpenhos::juncaoDotacao()
{
    return QStringLiteral(" LEFT JOIN DESDIS B ON B.FICHA = A.FICHA LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = B.EMPRESA");
}

QString TdmAnexoEmpenhos::juncoes()
{
    return juncaoDotacao()
           + QStringLiteral(" LEFT JOIN DESFOR C ON C.CODIF = A.CODIF"
                            " LEFT JOIN TABUNIDADE D ON D.CODLO = COALESCE(A.CODLO_ANT, B.CODLO)"
                            " LEFT JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV");
}

QString TdmAnexoEmpenhos::colunasGrupos()
{
    // The names are not read here: nomes() finds them in their registers,
    // read once, by these columns (a year's 60,000 commitments made three
    // lookups each, a fifth of the statement).
    return QStringLiteral(
               " IIF(EMP.EMPRESA IS NULL, 1, 0) AS SEM_ENTIDADE,"
               " IIF(EMP.EMPRESA IS NULL, '%1', COALESCE(A.CODLO_ANT, B.CODLO, 'SEM UNIDADE')) AS CODLO,"
               " COALESCE(B.PROJATIV, IIF(B.FICHA IS NULL, 'FICHA ' || A.FICHA, 'SEM AÇÃO')) AS PROJATIV,"
               " COALESCE(A.CODLO_ANT, B.CODLO) AS CODLO_DA_UNIDADE, B.PODER, B.ORGAO, B.UNIDADE,"
               " B.FICHA AS FICHA_DA_DOTACAO, B.PROJATIV AS PROJATIV_DA_DOTACAO, A.CODIF,")
        .arg(semEntidade());
}

std::vector<FieldDef> TdmAnexoEmpenhos::nomes(Connection& host)
{
    using Cadastro = std::shared_ptr<const CadastroEmMemoria>;
    const auto valor = [](const RecordView& r, const char* campo) { return r.value(QString::fromLatin1(campo)); };
    const auto texto = [](const QString& campo, const CadastroEmMemoria& c, qsizetype minimo) {
        return FieldDef::text(campo, static_cast<int>(std::max<qsizetype>(c.coluna().size, minimo)));
    };
    // A row of no entity is under semEntidade()'s description; else the
    // unit's name by its code, else the first unit (by code) of the
    // appropriation's power, organ and unit, which are not a key.
    const Cadastro porCodigo = std::make_shared<const CadastroEmMemoria>(
        host, QStringLiteral("SELECT U.CODLO, U.NOME FROM TABUNIDADE U"));
    const Cadastro porPartes = unidadesPorPartes(host);
    FieldDef unidade = texto(QStringLiteral("NOME_UNIDADE"), *porCodigo, semEntidadeDescricao().size());
    unidade.calculatedBy([porCodigo, porPartes, valor](const RecordView& r) -> DbValue {
        if (valor(r, "SEM_ENTIDADE").asInt() == 1)
            return semEntidadeDescricao();
        if (DbValue nome = porCodigo->valor({valor(r, "CODLO_DA_UNIDADE")}); !nome.isNull())
            return nome;
        return porPartes->valor({valor(r, "PODER"), valor(r, "ORGAO"), valor(r, "UNIDADE")},
                                QStringLiteral("UNIDADE NÃO CADASTRADA"));
    });
    const Cadastro acoes = std::make_shared<const CadastroEmMemoria>(
        host, QStringLiteral("SELECT E.PROJATIV, E.NOME FROM TABPROJATIV E"));
    FieldDef projeto = texto(QStringLiteral("NOME_PROJETO"), *acoes, 32);
    // Both texts as the heading has always printed them: the engine gave
    // them as a CHAR of the longer one's length, the shorter padded with
    // blanks.
    const DbValue semProjeto = QStringLiteral("PROJETO/ATIVIDADE NÃO CADASTRADO");
    const DbValue semDotacao = QStringLiteral("DOTAÇÃO NÃO CADASTRADA").leftJustified(semProjeto.asString().size());
    projeto.calculatedBy([acoes, valor, semProjeto, semDotacao](const RecordView& r) -> DbValue {
        return acoes->valor({valor(r, "PROJATIV_DA_DOTACAO")},
                            valor(r, "FICHA_DA_DOTACAO").isNull() ? semDotacao : semProjeto);
    });
    const Cadastro credores = std::make_shared<const CadastroEmMemoria>(
        host, QStringLiteral("SELECT C.CODIF, C.NOME FROM DESFOR C"));
    FieldDef fornecedor = texto(QStringLiteral("FORNECEDOR"), *credores, 21);
    const DbValue semCredor = QStringLiteral("CREDOR NÃO CADASTRADO");
    fornecedor.calculatedBy([credores, valor, semCredor](const RecordView& r) -> DbValue {
        return credores->valor({valor(r, "CODIF")}, semCredor);
    });
    return {unidade, projeto, fornecedor};
}

void TdmAnexoEmpenhos::consulta(Report& report)
{
    SqlParams p{{QStringLiteral("DIA_SEGUINTE"), DbValue(dataReferencia().addDays(1))},
                {QStringLiteral("INICIO"), DbValue(inicioExercicio())},
                {QStringLiteral("DATAINICIAL"), DbValue(inicioExercicio())}};
    QString sql = QStringLiteral(
        "SELECT X.*, CAST(X.VALOR_REFORCADO - X.ANULADO - X.PAGO AS NUMERIC(18,2)) AS APAGAR FROM ("
        "SELECT   A.PKEMP,   A.NEMPG,   A.DATAE,   COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO,");
    sql += colunasGrupos();
    sql += QStringLiteral(" COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, ROUND(COALESCE(A.VADEM, 0), 2) AS EMPENHADO,");
    sql += colunasValores(QStringLiteral("V"));
    sql += QStringLiteral(" FROM ") + valoresDosEmpenhos(false) + QStringLiteral(" V INNER JOIN DESPES A ON A.PKEMP = V.PKEMP");
    sql += juncaoDotacao();
    // Issued in the exercise up to the reference month's end, on budget
    // appropriations (or on one the database lacks): the spending annex V
    // details. An appropriation is a budget one by the court files' own
    // rule piece (its mark read as they read it), and of the exercise by
    // theirs ({EMPENHO_DO_EXERCICIO}: not one the commitments file refuses
    // as carried over by its appropriation's account), so that the annex
    // lists what the commitments file sends.
    sql += QStringLiteral(" WHERE A.DATAE >= :INICIO AND A.DATAE < :DIA_SEGUINTE AND {LINHA_DE_EMPENHO:A}"
                          " AND {DOTACAO_ORDINARIA:B} AND {EMPENHO_DO_EXERCICIO:A,B} AND ");
    sql += daDespesaDoExercicio(QStringLiteral("A"));
    sql += condicaoVinculo(QStringLiteral("A"), p);
    sql += condicaoEntidade(QStringLiteral("B.EMPRESA"), p);
    sql += QStringLiteral(") X ORDER BY X.SEM_ENTIDADE, X.CODLO, X.PROJATIV, X.CATEC, X.DATAE, X.NEMPG");
    report.setQuery(QString(), m_host, withRulePieces(sql), p, nomes(m_host));
}

QString TdmAnexoEmpenhos::referencia() const
{
    return referenciaAcumulada();
}

ReportTemplate TdmAnexoEmpenhos::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();

    ReportBand& ch = t.body.columnHeader;
    ch.height = 14;
    ch.elements.push_back(text(0, 0, 40, 4, QStringLiteral("Unidade"), 7, true));
    ch.elements.push_back(text(4, 4, 40, 4, QStringLiteral("Porj.Ativ"), 7, true));
    // The texts' columns leave the five amounts the room of a capital's
    // year (kCincoValores).
    ch.elements.push_back(text(8, 8.5, 83, 4, QStringLiteral("Nome do Credor"), 7, true));
    ch.elements.push_back(text(92, 8.5, 14, 4, QStringLiteral("Nº Emp."), 7, true));
    ch.elements.push_back(text(106.5, 4, 17, 4, QStringLiteral("Data do"), 7, true));
    ch.elements.push_back(text(106.5, 8.5, 17, 4, QStringLiteral("Empenho"), 7, true));
    ch.elements.push_back(text(124, 8.5, 19, 4, QStringLiteral("Nat. Despesa"), 7, true));
    titulosValores(ch, kCincoValores, kLarguraCinco, 4.5);
    ch.elements.push_back(hline(kCincoValores[0] + 2, 8.2, kCincoValores[3] + kLarguraCinco - kCincoValores[0] - 2, 0.1));
    ch.elements.push_back(hline(0, 13.2, w, 0.3));

    ReportGroup unidade;
    unidade.field = QStringLiteral("CODLO");
    unidade.reprintHeader = true;
    unidade.header.height = 5.5;
    unidade.header.elements.push_back(text(0, 1, 200, 4.5, QStringLiteral("${CODLO} - ${NOME_UNIDADE}${CONTINUACAO}"), 8, true));
    unidade.footer.height = 7;
    unidade.footer.elements.push_back(hline(kCincoValores[0], 0.4, w - kCincoValores[0], 0.2));
    linhaTotal(unidade.footer, QStringLiteral("TOTAL DA UNIDADE ORÇAMENTÁRIA"), 0, kCincoValores, kLarguraCinco, 1);

    ReportGroup projeto;
    projeto.field = QStringLiteral("PROJATIV");
    projeto.reprintHeader = true;
    projeto.header.height = 5;
    projeto.header.elements.push_back(text(4, 0.5, 200, 4.5, QStringLiteral("${PROJATIV} - ${NOME_PROJETO}${CONTINUACAO}"), 7.5, true));
    projeto.footer.height = 6;
    projeto.footer.elements.push_back(hline(kCincoValores[0], 0.4, w - kCincoValores[0], 0.1));
    linhaTotal(projeto.footer, QStringLiteral("TOTAL DO PROJETO ATIVIDADE"), 4, kCincoValores, kLarguraCinco, 1);

    ReportGroup elemento;
    elemento.field = QStringLiteral("CATEC");
    elemento.footer.height = 5.5;
    linhaTotal(elemento.footer, QStringLiteral("TOTAL DO ELEMENTO"), 8, kCincoValores, kLarguraCinco, 0.5);

    t.body.groups = {unidade, projeto, elemento};

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(8, 0, 83, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(92, 0, 14, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(106.5, 0, 17, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    d.elements.push_back(field(124, 0, 19, 4, QStringLiteral("CATEC")));
    cincoValores(d, kCincoValores, kLarguraCinco, 0, false, false);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    linhaTotal(s, QStringLiteral("TOTAL GERAL"), 0, kCincoValores, kLarguraCinco, 2.5, 8);
    return t;
}
