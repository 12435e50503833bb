/*
 * Gives the fleet control tables their shared SQL pieces, their heading and the path from filter
 * to document. FleetPrinting::filtro makes the filter and criarQuadro the module; gerar then runs
 * preparar, which reads cadcli, calls consulta for the rows and sets the variables that the
 * heading's ${...} texts name. The SQL pieces rely on fixed aliases, such as IR for the item, R
 * for the requisition, C for the product and V for the vehicle, so a statement that joins them
 * must use the same ones.
 */
#include "reports/FleetDataModule.h"

#include "generation/SqlText.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportPresenter.h"
#include "reports/EntitySelector.h"
#include "reports/TDMQuadroI.h"
#include "reports/TDMQuadroII.h"
#include "reports/TDMQuadroIII.h"
#include "shell/Funcoes.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace ReportElements;

// Each condition starts with AND, so the result must follow one already in the WHERE, and the
// values go into params. Without a period or a month from 1 to 12 the dates are not limited.
QString FleetFilter::sql(const QString& colunaData, SqlParams& params) const
{
    QString out;
    if (temPeriodo()) {
        out += QStringLiteral(" AND  ") + colunaData + QStringLiteral(" >= :DATA_INI ");
        out += QStringLiteral(" AND  ") + colunaData + QStringLiteral(" < :DIASEGUINTE ");
        params.emplace_back(QStringLiteral("DATA_INI"), DbValue(dataIni));
        // The end goes through dayAfter and is compared with <, so rows of the last day that carry
        // a time of day are kept.
        params.emplace_back(QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(dataFim)));
    } else if (mes >= 1 && mes <= 12) {
        // Month 2 of 2023 starts on the 1st and hands the 28th to dayAfter. The current year
        // serves only when ano is not positive; preparar sets ano from the exercise before it
        // calls consulta.
        const QDate primeiro(ano > 0 ? ano : QDate::currentDate().year(), mes, 1);
        out += QStringLiteral(" AND  ") + colunaData + QStringLiteral(" >= :MES_INI  AND  ") + colunaData
               + QStringLiteral(" < :DIASEGUINTE");
        params.emplace_back(QStringLiteral("MES_INI"), DbValue(primeiro));
        params.emplace_back(QStringLiteral("DIASEGUINTE"), DbValue(dayAfter(primeiro.addMonths(1).addDays(-1))));
    }
    if (empresa) {
        out += QStringLiteral(" AND  IR.EMPRESA = :EMPRESA");
        params.emplace_back(QStringLiteral("EMPRESA"), DbValue(*empresa));
    }
    return out;
}

FleetDataModule::FleetDataModule(Connection& host, const QString& className) : m_host(host), m_className(className) {}

FleetDataModule::~FleetDataModule() = default;

// A code with no name here is shown trimmed as it stands, so 'F' stays 'F' when comFlex is false,
// and NULL stays NULL.
QString FleetDataModule::nomeCombustivel(const QString& coluna, bool comFlex)
{
    return QStringLiteral("CASE TRIM(") + coluna
           + QStringLiteral(") WHEN 'A' THEN 'Etanol' WHEN 'D' THEN 'Óleo Diesel' WHEN 'G' THEN 'Gasolina' ")
           + (comFlex ? QStringLiteral("WHEN 'F' THEN 'Flex' ") : QString()) + QStringLiteral("ELSE TRIM(") + coluna
           + QStringLiteral(") END");
}

// MES 3 and EXERCICIO 2023 give "03/2023", which fills the seven characters; the record must hold
// both fields.
FieldDef FleetDataModule::campoMesAno()
{
    FieldDef mesAno = FieldDef::text(QStringLiteral("MES_ANO"), 7);
    mesAno.calculatedBy([](const RecordView& r) -> DbValue {
        return QStringLiteral("%1/%2")
            .arg(r.value(QStringLiteral("MES")).asInt(), 2, 10, QLatin1Char('0'))
            .arg(r.value(QStringLiteral("EXERCICIO")).asInt());
    });
    return mesAno;
}

QString FleetDataModule::juncaoProduto(const QString& item, const QString& produto)
{
    return QStringLiteral(" INNER JOIN CADEST ") + produto + QStringLiteral(" ON ") + produto + QStringLiteral(".DB = ")
           + item + QStringLiteral(".DB AND ") + produto + QStringLiteral(".CADPRO = ") + item + QStringLiteral(".CADPRO");
}

// The second join is a left one because VP.PK_VEICULO is NULL for a plate that no vehicle has, and
// those items must stay for colunasVeiculo to label.
QString FleetDataModule::juncaoVeiculo()
{
    return escolhaVeiculo() + QStringLiteral(" LEFT JOIN VEICULO V ON V.PK_VEICULO = VP.PK_VEICULO");
}

// Gives each plate one row with one vehicle, so that a plate shared by several vehicles does not
// repeat its items. The highest key among the active ones wins, else the highest of all: active 5
// and inactive 9 give 5, both inactive give 9. NULL in INATIVO and BAIXADO counts as active. The
// union adds the items' own plates with a NULL key, which MAX ignores, so the inner join loses no
// item.
QString FleetDataModule::escolhaVeiculo()
{
    // A blank plate is none: such items share the key kPlacaNenhuma with
    // no vehicle.
    return QStringLiteral(
        " INNER JOIN (SELECT P.PLACA, COALESCE(MAX(IIF(P.ATIVO = 1, P.PK_VEICULO, NULL)), MAX(P.PK_VEICULO))"
        "   AS PK_VEICULO FROM ("
        "   SELECT V2.PLACA, V2.PK_VEICULO,"
        "     CASE WHEN COALESCE(V2.INATIVO, '0') = '1' OR COALESCE(V2.BAIXADO, 'N') = 'S' THEN 0 ELSE 1 END AS ATIVO"
        "     FROM VEICULO V2 WHERE NULLIF(TRIM(V2.PLACA), '') IS NOT NULL"
        "   UNION ALL SELECT IIF(NULLIF(TRIM(I2.PLACA), '') IS NULL, %1, I2.PLACA), NULL, 0 FROM ICADREQ I2) P"
        "   GROUP BY P.PLACA) VP ON VP.PLACA = IIF(NULLIF(TRIM(IR.PLACA), '') IS NULL, %1, IR.PLACA)")
        .arg(QLatin1String(kPlacaNenhuma));
}

// An item without a plate is kept only for TIPOPRO 'C'. The parentheses keep the OR from loosening
// the conditions joined to it.
QString FleetDataModule::itensDaFrota()
{
    return QStringLiteral(
        " R.SAID = 'S' AND C.TIPOPRO IN ('C', 'N', 'E', 'S')"
        " AND (NULLIF(TRIM(IR.PLACA), '') IS NOT NULL OR C.TIPOPRO = 'C')");
}

// The plate is tested first, because an item without one has no vehicle either and would be
// labelled 'NÃO CADASTRADO'. ORDEM_VEICULO lets an ascending sort put registered vehicles first,
// then unknown plates, then items without a plate.
QString FleetDataModule::colunasVeiculo(const QString& item)
{
    return QStringLiteral(
               " CASE WHEN NULLIF(TRIM(%1.PLACA), '') IS NULL THEN 'SEM PLACA'"
               "      WHEN V.PK_VEICULO IS NULL THEN 'NÃO CADASTRADO' ELSE V.MODELO END AS VEICULO,"
               " NULLIF(TRIM(%1.PLACA), '') AS PLACA,"
               " CASE WHEN NULLIF(TRIM(%1.PLACA), '') IS NULL THEN 2 WHEN V.PK_VEICULO IS NULL THEN 1 ELSE 0 END"
               " AS ORDEM_VEICULO")
        .arg(item);
}

// The outer parentheses let the test stand in a WHERE or an IIF. A NULL KM makes it unknown, which
// IIF takes as false.
QString FleetDataModule::leitura(const QString& item, const QString& requisicao)
{
    return QStringLiteral("(%1.KM > 0 AND NULLIF(TRIM(%1.PLACA), '') IS NOT NULL AND %2.DTPAG IS NOT NULL)")
        .arg(item, requisicao);
}

// Readings of 1000 and 1200 on one day and 1500 on a later one get NULL, 1000 and 1200 as
// KM_ANTERIOR. The inner statement is not limited to the filter's period, so a period's first
// reading still finds the one before it. GROUP BY leaves one row per plate, day and KM, which
// keeps the join from repeating items. Both sides must use the same leitura test, and the items
// must meet the same SAID and TIPOPRO conditions, or an item would find no row and drop out.
QString FleetDataModule::juncaoLeituraAnterior()
{
    // The plate's readings (each day and reading once: a reading's time of
    // day does not make it another) are read in one
    // pass, each taking the one before it (a window over the plate's
    // readings), and joined to the items by plate, day and reading; an item
    // without a reading joins the one row of none (plate ''). Every item
    // has its row, so the join is an inner one.
    return QStringLiteral(
               " INNER JOIN (SELECT K.PLACA, K.DTPAG, K.KM,"
               "   LAG(K.KM) OVER (PARTITION BY K.PLACA ORDER BY K.DTPAG, K.KM) AS KM_ANTERIOR"
               "   FROM (SELECT IR_1.PLACA, CAST(R_1.DTPAG AS DATE) AS DTPAG, IR_1.KM FROM ICADREQ IR_1"
               "     INNER JOIN REQUI R_1 ON R_1.PK_REQUI = IR_1.FK_REQUI")
           + juncaoProduto(QStringLiteral("IR_1"), QStringLiteral("C_1"))
           + QStringLiteral(
                 "     WHERE %1 AND R_1.SAID = 'S' AND C_1.TIPOPRO IN ('C', 'N', 'E', 'S')"
                 "     GROUP BY IR_1.PLACA, CAST(R_1.DTPAG AS DATE), IR_1.KM"
                 "     UNION ALL SELECT %3, DATE '1900-01-01', 0 FROM RDB$DATABASE) K) KA"
                 "   ON KA.PLACA = IIF(%2, IR.PLACA, %3) AND KA.DTPAG = IIF(%2, CAST(R.DTPAG AS DATE), DATE '1900-01-01')"
                 "   AND KA.KM = IIF(%2, IR.KM, 0)")
                 .arg(leitura(QStringLiteral("IR_1"), QStringLiteral("R_1")),
                      leitura(QStringLiteral("IR"), QStringLiteral("R")), QLatin1String(kPlacaNenhuma));
}

void FleetDataModule::preparar(Report& report, const FleetFilter& filtro, bool comDados)
{
    QString exercicio, cliente;
    Query cli(m_host, QStringLiteral("select * from cadcli"));
    cli.open();
    if (!cli.eof()) {
        exercicio = cli.value(QStringLiteral("MEXER")).asString().trimmed();
        cliente = cli.value(QStringLiteral("CLNT1")).asString().trimmed();
    }
    cli.close();
    report.name = m_className.toUpper();
    if (comDados) {
        // The copy takes the exercise as its year when none is set; referencia falls back on the
        // same exercise, so the rows and the heading agree.
        FleetFilter f = filtro;
        if (f.ano <= 0)
            f.ano = exercicio.toInt();
        consulta(report, f);
    }
    report.setVariable(QStringLiteral("CLIENTE"), cliente);
    report.setVariable(QStringLiteral("EXERCICIO"), exercicio);
    report.setVariable(QStringLiteral("TITULO"), titulo());
    report.setVariable(QStringLiteral("ENTIDADE"), QStringLiteral("ENTIDADE: ") + nomeEntidade(filtro.empresa));
    report.setVariable(QStringLiteral("REFERENCIA"), referencia(filtro, exercicio.toInt()));
}

// Entity 7 with no row, or with a blank name, gives "07 - ENTIDADE NÃO CADASTRADA".
QString FleetDataModule::nomeEntidade(const std::optional<int>& empresa) const
{
    if (!empresa)
        return QStringLiteral("CONSOLIDADO");
    Query q(m_host, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    q.setParam(QStringLiteral("EMPRESA"), DbValue(*empresa));
    q.open();
    const QString nome = q.eof() ? QString() : q.value(0).asString().trimmed();
    const QString codigo = QStringLiteral("%1").arg(*empresa, 2, 10, QLatin1Char('0'));
    return nome.isEmpty() ? codigo + QStringLiteral(" - ENTIDADE NÃO CADASTRADA")
                          : codigo + QStringLiteral(" - ") + nome.toUpper();
}

// A period goes before a month, as in FleetFilter::sql, so the heading names the dates the rows
// were chosen by. With neither, the text is empty.
QString FleetDataModule::referencia(const FleetFilter& filtro, int exercicio)
{
    if (filtro.temPeriodo())
        return QStringLiteral("PERÍODO: %1 A %2")
            .arg(filtro.dataIni.toString(QStringLiteral("dd/MM/yyyy")), filtro.dataFim.toString(QStringLiteral("dd/MM/yyyy")));
    if (filtro.mes >= 1 && filtro.mes <= 12)
        return QStringLiteral("REFERÊNCIA: %1 DE %2")
            .arg(ReportFormat::monthName(filtro.mes).toUpper())
            .arg(filtro.ano > 0 ? filtro.ano : exercicio);
    return QString();
}

// A null layout means layoutPadrao. isEmpty is asked after preparar, since the rows are loaded
// there.
std::optional<ReportDocument> FleetDataModule::gerar(const FleetFilter& filtro, const ReportTemplate* layout)
{
    Report report(layout ? *layout : layoutPadrao());
    preparar(report, filtro);
    if (report.isEmpty())
        return std::nullopt;
    return report.render(titulo());
}

// Opens a message or the preview, so it belongs on the GUI thread; gerar is the part that
// renderReport calls from worker threads.
void FleetDataModule::mostrar(const std::optional<ReportDocument>& documento)
{
    if (!documento)
        MensagemOK(QStringLiteral("Nenhuma informação para imprimir!"), MsgIcon::Warning);
    else
        reportPresenter().preview(*documento);
}

void FleetDataModule::Imprimir(const FleetFilter& filtro, const ReportTemplate* layout)
{
    mostrar(gerar(filtro, layout));
}

// Takes 5 mm of the band from y down, with the first 50 mm of the width for the label. nomes is
// used only with variosNomes; otherwise the name comes from the field RESPONSAVEL_PREENCHIMENTO.
void FleetDataModule::linhaResponsavel(ReportBand& band, double largura, double y, bool variosNomes,
                                       const QString& nomes)
{
    band.elements.push_back(hline(0, y, largura, 0.1));
    band.elements.push_back(text(0, y + 1, 50, 4, QStringLiteral("Responsável pelo preenchimento:"), 7, true));
    if (variosNomes) {
        // A list of names may run past the line: it wraps, and the band
        // grows, rather than being cut.
        band.elements.push_back(memo(50, y + 1, largura - 50, 4, nomes, 7));
    } else {
        band.elements.push_back(field(50, y + 1, largura - 50, 4, QStringLiteral("RESPONSAVEL_PREENCHIMENTO"), 7));
    }
}

// The list "ana ", "", "Bruno", "ANA" gives "ANA, Bruno". Sorting comes before the removal because
// each name is compared only with the last one kept.
QString FleetDataModule::nomesUmaVez(const QStringList& nomes)
{
    QStringList lista;
    for (const QString& n : nomes)
        if (!n.trimmed().isEmpty())
            lista << n.trimmed();
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(lista.begin(), lista.end(), [&ordem](const QString& a, const QString& b) {
        const int c = ordem.compare(a, b);
        // Names the collator holds equal fall back to code order, so the spelling that is kept
        // does not depend on the order of the input.
        return c != 0 ? c < 0 : a < b;
    });
    // The spellings of one name are side by side now, capitals first.
    QStringList umaVez;
    for (const QString& nome : std::as_const(lista))
        if (umaVez.isEmpty() || umaVez.last().compare(nome, Qt::CaseInsensitive) != 0)
            umaVez << nome;
    return umaVez.join(QStringLiteral(", "));
}

ReportTemplate FleetDataModule::layoutComCabecalho(const QString& titulo)
{
    ReportTemplate t;
    t.name = titulo;
    t.page.margins = QMarginsF(10, 8, 10, 8);
    // The width depends on the margins, so they are set first. In the exercise line the widths 30,
    // w - 75 and 45 add up to w, whatever the page.
    const double w = t.contentRectMm().width();
    ReportBand& h = t.pageHeader;
    // Which entity and which month or period the table covers, under the
    // exercise: a printed table is read apart from the window it came from.
    h.height = 24;
    h.elements.push_back(text(0, 0, w, 5.5, QStringLiteral("${CLIENTE}"), 10, true, Qt::AlignHCenter));
    h.elements.push_back(memo(0, 7, w, 5, titulo, 9, true, Qt::AlignHCenter));
    h.elements.push_back(text(0, 13.5, 30, 4, QStringLiteral("Exercício: ${EXERCICIO}"), 8, true));
    h.elements.push_back(text(30, 13.5, w - 75, 4, QStringLiteral("${ENTIDADE}"), 8, true));
    h.elements.push_back(text(w - 45, 13.5, 45, 4, QStringLiteral("Página ${PAGE} de ${PAGES}"), 7, false, Qt::AlignRight));
    h.elements.push_back(text(0, 17.5, w, 4, QStringLiteral("${REFERENCIA}"), 8, true));
    h.elements.push_back(hline(0, 22.5, w, 0.4));
    return t;
}

namespace FleetPrinting {

// The positions must match the cases of criarQuadro, and everyReportCount takes its number of
// tables from this size.
const std::vector<std::pair<QString, QString>>& quadros()
{
    static const std::vector<std::pair<QString, QString>> lista{
        {QStringLiteral("QUADRO I"), QStringLiteral("Controle Individualizado de bens ou produtos util. nos veículos")},
        {QStringLiteral("QUADRO II"), QStringLiteral("Controle de Quilometragem dos veículos da Entidade")},
        {QStringLiteral("QUADRO III"), QStringLiteral("Controle de Abastecimento da Entidade")},
    };
    return lista;
}

std::unique_ptr<FleetDataModule> criarQuadro(int linha, Connection& host)
{
    switch (linha) {
    case 0: return std::make_unique<TDMQuadroI>(host);
    case 1: return std::make_unique<TDMQuadroII>(host);
    case 2: return std::make_unique<TDMQuadroIII>(host);
    default: return nullptr;
    }
}

std::optional<FleetFilter> filtro(const QDate& dataIni, const QDate& dataFim, int mes, const EntidadeItem& entidade,
                                  bool avisar)
{
    FleetFilter f;
    // One date alone does not count: with only a start date and month 5 chosen, month 5 is used.
    // The year is not set here; preparar supplies it.
    if (dataIni.isValid() && dataFim.isValid()) {
        f.dataIni = dataIni;
        f.dataFim = dataFim;
    } else if (mes >= 1 && mes <= 12) {
        f.mes = mes;
    } else {
        if (avisar)
            MensagemOK(QStringLiteral("Informe o mês de referência ou o período!"), MsgIcon::Warning);
        return std::nullopt;
    }
    f.empresa = entidade.codigo;
    return f;
}

} // namespace FleetPrinting
