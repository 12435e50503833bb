#include "reports/AnnexDataModule.h"

#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportPresenter.h"
#include "reports/CadastroEmMemoria.h"
#include "shell/Funcoes.h"

using namespace ReportElements;

QString nomeMesMaiusculo(int mes)
{
    return ReportFormat::monthName(mes).toUpper();
}

AnnexDataModule::AnnexDataModule(Connection& host, const QString& className) : m_host(host), m_className(className) {}

AnnexDataModule::~AnnexDataModule() = default;

QDate AnnexDataModule::fimExercicio() const
{
    const int ano = m_exercicio.toInt();
    return ano > 0 ? QDate(ano, 12, 31) : QDate();
}

QDate AnnexDataModule::fimDoPeriodo() const
{
    // A period that runs past the exercise's end is read to its last day:
    // the database holds nothing later, and the exercise's months are the
    // ones the annexes count.
    const QDate fim = fimExercicio();
    if (Tela.dtFim.isValid() && fim.isValid() && Tela.dtFim > fim)
        return fim;
    return Tela.dtFim;
}

QDate AnnexDataModule::dataReferencia() const
{
    // A month chosen: its last day in the exercise. Only a period typed:
    // the period's end, the day annexes II and III state their balances
    // at, so that the four annexes that count from January count to the
    // same day.
    const int ano = m_exercicio.toInt();
    if (Tela.mes >= 1 && Tela.mes <= 12 && ano > 0)
        return QDate(ano, Tela.mes, 1).addMonths(1).addDays(-1);
    return fimDoPeriodo();
}

QDate AnnexDataModule::inicioExercicio() const
{
    const QDate ref = dataReferencia();
    return ref.isValid() ? QDate(ref.year(), 1, 1) : QDate();
}

QDate AnnexDataModule::dataPosicao() const
{
    const QDate fimPeriodo = fimDoPeriodo();
    return fimPeriodo.isValid() ? fimPeriodo : dataReferencia();
}

QString AnnexDataModule::marcaDeReforco(const QString& alias)
{
    return QStringLiteral("UPPER(TRIM(%1.REFORCO)) = 'S'").arg(alias);
}

namespace {

// Whether the row `linha` is its own commitment: it points to nothing, or
// it adds to what it points to without the reinforcement mark.
QString linhaPropria(const QString& linha)
{
    return QStringLiteral("%1.PKEMPA IS NULL OR (%1.VADEM > 0 AND COALESCE(UPPER(TRIM(%1.REFORCO)), '') <> 'S')")
        .arg(linha);
}

// The commitment of a row that points to `apontada`: that row's own, or,
// when it is a reinforcement, the commitment it reinforces.
QString doApontado(const QString& apontada, const QString& marca)
{
    return QStringLiteral("IIF(%1.PKEMPA IS NOT NULL AND %2, %1.PKEMPA, %1.PKEMP)").arg(apontada, marca);
}

} // namespace

QString AnnexDataModule::donoDaLinha(const QString& linha, const QString& apontada)
{
    return QStringLiteral("CASE WHEN %1 THEN %2.PKEMP WHEN %3.PKEMP IS NULL THEN IIF(%2.VADEM > 0, %2.PKEMP, NULL)"
                          " ELSE %4 END")
        .arg(linhaPropria(linha), linha, apontada,
             doApontado(apontada, marcaDeReforco(apontada)));
}

QString AnnexDataModule::doEmpenho(const QString& alias)
{
    // The looked-up key is NULL only when the row pointed to is missing.
    return QStringLiteral("CASE WHEN %1 THEN %2.PKEMP ELSE COALESCE((SELECT %3 FROM DESPES O WHERE O.PKEMP = %2.PKEMPA),"
                          " IIF(%2.VADEM > 0, %2.PKEMP, NULL)) END")
        .arg(linhaPropria(alias), alias,
             doApontado(QStringLiteral("O"), marcaDeReforco(QStringLiteral("O"))));
}

QString AnnexDataModule::daDespesaDoExercicio(const QString& alias)
{
    // A row that is its own commitment is of the exercise by its own date
    // (PKEMP is the key: the commitment looked up would be the row itself);
    // only a row counted under another has its commitment read, so that a
    // year's 60,000 commitments are not each read again by key.
    return QStringLiteral("(((%1) AND %2.DATAE >= :INICIO)"
                          " OR EXISTS (SELECT 1 FROM DESPES E0 WHERE E0.PKEMP = %3 AND E0.DATAE >= :INICIO))")
        .arg(linhaPropria(alias), alias, doEmpenho(alias));
}

QString AnnexDataModule::nomeDaUnidade(const QString& unidade, const QString& dotacao)
{
    // Looked up for every row (a join on the first unit of power, organ and
    // unit), it cost more than all the rest of annexes I and V.
    return QStringLiteral("COALESCE(%1.NOME, (SELECT FIRST 1 U.NOME FROM TABUNIDADE U WHERE U.PODER = %2.PODER"
                          " AND U.ORGAO = %2.ORGAO AND U.UNIDADE = %2.UNIDADE ORDER BY U.CODLO), 'UNIDADE NÃO CADASTRADA')")
        .arg(unidade, dotacao);
}

std::shared_ptr<const CadastroEmMemoria> AnnexDataModule::unidadesPorPartes(Connection& host)
{
    return std::make_shared<const CadastroEmMemoria>(
        host, QStringLiteral("SELECT U.PODER, U.ORGAO, U.UNIDADE, U.NOME FROM TABUNIDADE U ORDER BY U.CODLO"));
}

QString AnnexDataModule::referencia() const
{
    return QStringLiteral("PERÍODO : %1 A %2").arg(dataTexto(Tela.dtIni), dataTexto(Tela.dtFim));
}

QString AnnexDataModule::referenciaAcumulada() const
{
    const QDate ate = dataReferencia();
    if (Tela.mes >= 1 && Tela.mes <= 12)
        return QStringLiteral("REFERÊNCIA : ") + nomeMesMaiusculo(Tela.mes) + QStringLiteral(" DE ") + m_exercicio;
    return QStringLiteral("REFERÊNCIA : %1 A %2").arg(dataTexto(inicioExercicio()), dataTexto(ate));
}

QString AnnexDataModule::dataTexto(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString AnnexDataModule::mensagemSemDados() const
{
    return QStringLiteral("Nenhuma informação para imprimir!");
}

QString AnnexDataModule::condicaoEntidade(const QString& column, SqlParams& params) const
{
    if (!Tela.empresa)
        return QString();
    params.emplace_back(QStringLiteral("EMPRESA"), DbValue(*Tela.empresa));
    return QStringLiteral(" AND (") + column + QStringLiteral(" = :EMPRESA) ");
}

QString AnnexDataModule::condicaoVinculo(const QString&, SqlParams&) const
{
    return QString();
}

void AnnexDataModule::preparar(Report& report, bool comDados)
{
    Query cli(m_host, QStringLiteral("select * from cadcli"));
    cli.open();
    if (!cli.eof()) {
        m_exercicio = cli.value(QStringLiteral("MEXER")).asString().trimmed();
        m_cliente = cli.value(QStringLiteral("CLNT1")).asString().trimmed();
    }
    cli.close();
    report.name = m_className.toUpper();
    if (comDados)
        consulta(report);
    report.setVariable(QStringLiteral("CLIENTE"), m_cliente);
    report.setVariable(QStringLiteral("EXERCICIO"), m_exercicio);
    report.setVariable(QStringLiteral("TITULO"), titulo());
    report.setVariable(QStringLiteral("REFERENCIA"), referencia());
    report.setVariable(QStringLiteral("ENTIDADE"),
                       Tela.empresa ? QStringLiteral("ENTIDADE: ") + Tela.entidadeNome.trimmed().toUpper()
                                    : QStringLiteral("ENTIDADE: CONSOLIDADO"));
}

std::optional<ReportDocument> AnnexDataModule::gerar(const ReportTemplate* layout)
{
    Report report(layout ? *layout : layoutPadrao());
    preparar(report);
    if (report.isEmpty())
        return std::nullopt;
    return report.render(titulo());
}

void AnnexDataModule::mostrar(const std::optional<ReportDocument>& documento) const
{
    if (!documento)
        MensagemOK(mensagemSemDados(), MsgIcon::Warning);
    else
        reportPresenter().preview(*documento);
}

void AnnexDataModule::Imprime(const ReportTemplate* layout)
{
    mostrar(gerar(layout));
}

ReportTemplate AnnexDataModule::layoutComCabecalho(const QString& titulo, bool paisagem)
{
    ReportTemplate t;
    t.name = titulo;
    t.page.orientation = paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
    t.page.margins = QMarginsF(10, 8, 10, 8);
    const double w = t.contentRectMm().width();
    ReportBand& h = t.pageHeader;
    h.height = 24;
    h.elements.push_back(text(0, 0, w, 5.5, QStringLiteral("${CLIENTE}"), 11, true, Qt::AlignHCenter));
    h.elements.push_back(text(w - 45, 0, 45, 4, QStringLiteral("Página ${PAGE} de ${PAGES}"), 7, false, Qt::AlignRight));
    h.elements.push_back(text(0, 6, w, 4.5, QStringLiteral("PRESTAÇÃO DE CONTAS DO EXERCÍCIO DE ${EXERCICIO}"), 9,
                              false, Qt::AlignHCenter));
    h.elements.push_back(text(0, 11, w, 5, titulo, 10, true, Qt::AlignHCenter));
    h.elements.push_back(text(0, 17, w / 2, 4, QStringLiteral("${ENTIDADE}"), 8, true));
    h.elements.push_back(text(w / 2, 17, w / 2, 4, QStringLiteral("${REFERENCIA}"), 8, true, Qt::AlignRight));
    h.elements.push_back(hline(0, 22.5, w, 0.4));
    return t;
}

void AnnexDataModule::cincoValores(ReportBand& band, const double (&x)[5], double width, double y, bool soma,
                                   bool brancoSeZero, double tamanho)
{
    static const char* const campos[] = {"EMPENHADO", "ANULADO", "LIQUIDADO", "PAGO", "APAGAR"};
    for (int i = 0; i < 5; ++i) {
        const QString campo = QString::fromLatin1(campos[i]);
        if (soma)
            band.elements.push_back(sum(x[i], y, width, 4, campo, tamanho));
        else
            band.elements.push_back(money(x[i], y, width, 4, campo, tamanho, false, brancoSeZero));
    }
}

void AnnexDataModule::titulosValores(ReportBand& band, const double (&x)[5], double width, double y)
{
    band.elements.push_back(text(x[0], y, x[3] + width - x[0], 4, QStringLiteral("Valor"), 7, true, Qt::AlignHCenter));
    const char* const nomes[] = {"Empenhado", "Anulado", "Liquidado", "Pago"};
    for (int i = 0; i < 4; ++i)
        band.elements.push_back(text(x[i], y + 4, width, 4, QString::fromUtf8(nomes[i]), 7, true, Qt::AlignRight));
    band.elements.push_back(text(x[4], y, width, 4, QStringLiteral("Saldo"), 7, true, Qt::AlignRight));
    band.elements.push_back(text(x[4], y + 4, width, 4, QStringLiteral("à Pagar"), 7, true, Qt::AlignRight));
}

void AnnexDataModule::linhaTotal(ReportBand& band, const QString& rotulo, double recuo, const double (&x)[5],
                                 double width, double y, double tamanhoRotulo, double tamanhoValores)
{
    band.elements.push_back(text(recuo, y, x[0] - recuo - 2, 4.5, rotulo, tamanhoRotulo, true));
    cincoValores(band, x, width, y + 0.3, true, false, tamanhoValores);
}
