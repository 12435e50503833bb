#include "reports/TdmAnexoRestosFornecedor.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

using namespace ReportElements;

void TdmAnexoRestosFornecedor::consulta(Report& report)
{
    // A creditor is its document (CPF or CNPJ, compared by its digits), not
    // its name: two creditors of one name print apart, each with its
    // document, and the codes of one document together. Each row shows its
    // entity, so that the commitments of two entities that share a number
    // tell apart; within a creditor the rows are in date, entity and
    // number order.
    ClientDataSet& t = consultaRestos(report,
                   QStringLiteral("SELECT   R.PKEMP,   COALESCE(C.NOME, 'CREDOR NÃO CADASTRADO') AS FORNECEDOR,   A.NEMPG,   A.DATAE,"
                                  " NULLIF(TRIM(C.INSMF), '') AS DOCUMENTO,"
                                  " NULLIF(REPLACE(REPLACE(REPLACE(REPLACE(TRIM(C.INSMF), '.', ''), '/', ''), '-', ''), ' ', ''), '')"
                                  " AS DOCUMENTO_NUMEROS, EMP.EMPRESA"),
                   // Budget appropriations and the extra-budget ones of the
                   // commitments carried over (accounts 3211), their marks
                   // read as the court files read them.
                   QStringLiteral(" AND ({DOTACAO_ORDINARIA:B} OR ({DOTACAO_EXTRA:B} AND {CONTA_DE_RESTOS:B})) "),
                   QStringLiteral("X.FORNECEDOR, X.DOCUMENTO_NUMEROS, X.DATAE, X.EMPRESA, X.NEMPG, X.PKEMP"));
    // The names in the order a Portuguese reader looks them up: accents and
    // case set aside first ("Antônio" before "AUTO PEÇAS", "Ézio" among
    // the E's), as the tables' collation compares texts; the database
    // compares the bytes of the names. The last key, the commitment's own,
    // makes the order total.
    t.setIndexFieldNames(QStringLiteral("SEM_ENTIDADE;FORNECEDOR;DOCUMENTO_NUMEROS;DATAE;EMPRESA;NEMPG;PKEMP"));
}

ReportTemplate TdmAnexoRestosFornecedor::layoutPadrao() const
{
    ReportTemplate t = layoutComCabecalho(titulo(), true);
    const double w = t.contentRectMm().width();
    ReportBand& ch = t.body.columnHeader;
    ch.height = 10;
    ch.elements.push_back(text(0, 4.5, 62, 4, QStringLiteral("Nome do Credor"), 7, true));
    ch.elements.push_back(text(63, 4.5, 27, 4, QStringLiteral("CPF/CNPJ"), 7, true));
    ch.elements.push_back(text(91, 4.5, 9, 4, QStringLiteral("Ent."), 7, true));
    ch.elements.push_back(text(101, 4.5, 15, 4, QStringLiteral("Nº Emp."), 7, true));
    ch.elements.push_back(text(117, 0.5, 18, 4, QStringLiteral("Data do"), 7, true));
    ch.elements.push_back(text(117, 4.5, 18, 4, QStringLiteral("Empenho"), 7, true));
    titulosValores(ch, kCincoValores, kLarguraCinco, 0.5);
    ch.elements.push_back(hline(0, 9.2, w, 0.3));
    grupoSemEntidade(t);

    ReportBand& d = t.body.detail;
    d.height = 4;
    d.elements.push_back(field(0, 0, 62, 4, QStringLiteral("FORNECEDOR")));
    d.elements.push_back(field(63, 0, 27, 4, QStringLiteral("DOCUMENTO")));
    d.elements.push_back(field(91, 0, 9, 4, QStringLiteral("EMPRESA"), 7, Qt::AlignLeft, QStringLiteral("00")));
    d.elements.push_back(field(101, 0, 15, 4, QStringLiteral("NEMPG")));
    d.elements.push_back(field(117, 0, 18, 4, QStringLiteral("DATAE"), 7, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")));
    cincoValores(d, kCincoValores, kLarguraCinco, 0, false, true);

    ReportBand& s = t.body.summary;
    s.height = 8;
    s.elements.push_back(hline(0, 1, w, 0.4));
    linhaTotal(s, QStringLiteral("Total Geral"), 0, kCincoValores, kLarguraCinco, 2.5, 8);
    return t;
}
