#include "reports/TdmAnexoEmpenhos.h"

#include "generation/SqlText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

namespace {

// The sum of `valor` over the rows of a movement table (`tabela` T, joined
// to DESPES by its PKEMP, dated by `data` before :DIASEGUINTE, the day
// after the reference day: that whole day, whatever its time) that are the
// commitment `a`'s: on itself, on its reinforcements and annulments, and on
// the annulments of its reinforcements. Three sums, each reached by a key
// or an index, so that no row is counted twice and none is scanned for
// every commitment.
// `reforcoY` and `reforcoF` tell a reinforcement under the aliases Y and F.
QString somaDoEmpenho(const QString& a, const QString& tabela, const QString& valor, const QString& data,
                      const QString& reforcoY, const QString& reforcoF)
{
    const QString base = QStringLiteral("SELECT SUM(T.%1) FROM %2 T").arg(valor, tabela);
    const QString ate = QStringLiteral(" AND T.%1 < :DIASEGUINTE").arg(data);
    return QStringLiteral("COALESCE((") + base + QStringLiteral(" WHERE T.PKEMP = %1.PKEMP").arg(a) + ate
           + QStringLiteral("), 0) + COALESCE((") + base
           + QStringLiteral(" INNER JOIN DESPES Y ON Y.PKEMP = T.PKEMP WHERE Y.PKEMPA = %1.PKEMP AND (Y.VADEM < 0 OR %2)")
                 .arg(a, reforcoY)
           + ate + QStringLiteral("), 0) + COALESCE((") + base
           + QStringLiteral(" INNER JOIN DESPES Y ON Y.PKEMP = T.PKEMP INNER JOIN DESPES F ON F.PKEMP = Y.PKEMPA"
                            " WHERE F.PKEMPA = %1.PKEMP AND %2 AND Y.VADEM < 0")
                 .arg(a, reforcoF)
           + ate + QStringLiteral("), 0)");
}

} // namespace

QString TdmAnexoEmpenhos::colunasValores(const QString& a)
{
    // Amounts of the commitment `a` to the reference day, the whole day
    // (before :DIASEGUINTE): annulled, liquidated and paid (on itself, its
    // reinforcements and the rows that annul either), reinforced. A reinforcement's own row carries none of
    // them: they are the commitment's. A positive row that points to `a`
    // without the reinforcement mark is a commitment of its own: its
    // movements are its own, never added to `a` as well.
    const QString reforco = ehReforco(a);
    const QString valor = QStringLiteral(" CASE WHEN ") + reforco + QStringLiteral(" THEN 0 ELSE %1 END AS %2,");
    QString out;
    out += valor.arg(QStringLiteral("-(COALESCE((SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.PKEMPA = %1.PKEMP"
                                    " AND Z.VADEM < 0 AND Z.DATAE < :DIASEGUINTE), 0)"
                                    " + COALESCE((SELECT SUM(Z.VADEM) FROM DESPES Z INNER JOIN DESPES F ON F.PKEMP = Z.PKEMPA"
                                    " WHERE F.PKEMPA = %1.PKEMP AND %2 AND Z.VADEM < 0 AND Z.DATAE < :DIASEGUINTE), 0))")
                         .arg(a, ehReforco(QStringLiteral("F"))),
                     QStringLiteral("ANULADO"));
    const QString reforcoY = ehReforco(QStringLiteral("Y"));
    const QString reforcoF = ehReforco(QStringLiteral("F"));
    out += valor.arg(QStringLiteral("CAST(") + somaDoEmpenho(a, QStringLiteral("VIEWLIQ"), QStringLiteral("VADEM"),
                                                            QStringLiteral("DATAE"), reforcoY, reforcoF)
                         + QStringLiteral(" AS NUMERIC(18,2))"),
                     QStringLiteral("LIQUIDADO"));
    out += valor.arg(QStringLiteral("CAST(") + somaDoEmpenho(a, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("VALOR"),
                                                            QStringLiteral("DTLAN"), reforcoY, reforcoF)
                         + QStringLiteral(" AS NUMERIC(18,2))"),
                     QStringLiteral("PAGO"));
    out += QStringLiteral(" CASE WHEN ") + reforco
           + QStringLiteral(" THEN 0 ELSE COALESCE(%1.VADEM, 0) + COALESCE((SELECT SUM(F.VADEM) FROM DESPES F"
                            "   WHERE F.PKEMPA = %1.PKEMP AND %2 AND F.DATAE < :DIASEGUINTE), 0)"
                            " END AS VALOR_REFORCADO ")
                 .arg(a, ehReforco(QStringLiteral("F")));
    return out;
}

QString TdmAnexoEmpenhos::juncoes()
{
    return QStringLiteral(
        " LEFT JOIN DESDIS B ON B.FICHA = A.FICHA"
        " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = B.EMPRESA"
        " LEFT JOIN DESFOR C ON C.CODIF = A.CODIF"
        " LEFT JOIN TABUNIDADE D ON D.CODLO = COALESCE(A.CODLO_ANT, B.CODLO)"
        " LEFT JOIN TABUNIDADE D2 ON D2.CODLO = (SELECT FIRST 1 U.CODLO FROM TABUNIDADE U"
        "   WHERE U.PODER = B.PODER AND U.ORGAO = B.ORGAO AND U.UNIDADE = B.UNIDADE ORDER BY U.CODLO)"
        " LEFT JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV");
}

QString TdmAnexoEmpenhos::colunasGrupos()
{
    return QStringLiteral(
               " IIF(EMP.EMPRESA IS NULL, 1, 0) AS SEM_ENTIDADE,"
               " IIF(EMP.EMPRESA IS NULL, '%1', COALESCE(A.CODLO_ANT, B.CODLO, 'SEM UNIDADE')) AS CODLO,"
               " IIF(EMP.EMPRESA IS NULL, '%2', COALESCE(D.NOME, D2.NOME, 'UNIDADE NÃO CADASTRADA')) AS NOME_UNIDADE,"
               " COALESCE(B.PROJATIV, IIF(B.FICHA IS NULL, 'FICHA ' || A.FICHA, 'SEM AÇÃO')) AS PROJATIV,"
               " COALESCE(E.NOME, IIF(B.FICHA IS NULL, 'DOTAÇÃO NÃO CADASTRADA', 'PROJETO/ATIVIDADE NÃO CADASTRADO'))"
               " AS NOME_PROJETO,")
        .arg(semEntidade(), semEntidadeDescricao());
}

void TdmAnexoEmpenhos::consulta(Report& report)
{
    SqlParams p{{QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(dataReferencia()))},
                {QStringLiteral("INICIO"), DbValue(inicioExercicio())}};
    QString sql = QStringLiteral(
        "SELECT X.*, CAST(X.VALOR_REFORCADO - X.ANULADO - X.PAGO AS NUMERIC(18,2)) AS APAGAR FROM ("
        "SELECT   A.PKEMP,   A.NEMPG,   A.DATAE,   COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO,");
    sql += colunasGrupos();
    sql += QStringLiteral(" COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, COALESCE(C.NOME, 'CREDOR NÃO CADASTRADO') AS FORNECEDOR,"
                          " COALESCE(A.VADEM, 0) AS EMPENHADO,");
    sql += colunasValores(QStringLiteral("A"));
    sql += QStringLiteral(" FROM DESPES A");
    sql += juncoes();
    // Issued in the exercise up to the reference month's end, on budget
    // appropriations (or on one the database lacks): the spending annex V
    // details.
    sql += QStringLiteral(" WHERE A.DATAE >= :INICIO AND A.DATAE < :DIASEGUINTE AND A.VADEM > 0"
                          " AND COALESCE(B.EXTRA, 'N') <> 'S' AND ");
    sql += daDespesaDoExercicio(QStringLiteral("A"));
    sql += condicaoVinculo(QStringLiteral("A"), p);
    sql += condicaoEntidade(QStringLiteral("B.EMPRESA"), p);
    sql += QStringLiteral(") X ORDER BY X.SEM_ENTIDADE, X.CODLO, X.PROJATIV, X.CATEC, X.DATAE, X.NEMPG");
    report.setQuery(QString(), m_host, sql, p);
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
    ch.elements.push_back(text(8, 8.5, 90, 4, QStringLiteral("Nome do Credor"), 7, true));
    ch.elements.push_back(text(101, 8.5, 15, 4, QStringLiteral("Nº Emp."), 7, true));
    ch.elements.push_back(text(117, 4, 18, 4, QStringLiteral("Data do"), 7, true));
    ch.elements.push_back(text(117, 8.5, 18, 4, QStringLiteral("Empenho"), 7, true));
    ch.elements.push_back(text(136, 8.5, 20, 4, QStringLiteral("Nat. Despesa"), 7, true));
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
    d.elements.push_back(field(8, 0, 92, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(101, 0, 15, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(117, 0, 18, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    d.elements.push_back(field(136, 0, 20, 4, QStringLiteral("CATEC")));
    cincoValores(d, kCincoValores, kLarguraCinco, 0, false, false);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    linhaTotal(s, QStringLiteral("TOTAL GERAL"), 0, kCincoValores, kLarguraCinco, 2.5, 8);
    return t;
}
