#include "reports/TDM_SAGRES_Listagem.h"

#include "generation/TelaControl.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "reports/SagresAnswerLoader.h"
#include "shell/Funcoes.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Gives the control the focus for the kinds the checks use.
void ComandoControle(const QString& Tipo, const QString& Comando, TelaControl* Controle)
{
    if (!Controle)
        return;
    if ((Tipo == QStringLiteral("EDIT") || Tipo == QStringLiteral("DATE_EDIT")) && Comando == QStringLiteral("FOCO"))
        Controle->setFocus();
}

[[noreturn]] void recusa(const QString& mensagem, const QString& tipo, TelaControl* controle)
{
    MensagemOK(mensagem, MsgIcon::Warning);
    ComandoControle(tipo, QStringLiteral("FOCO"), controle);
    throw Abort();
}

QString tamanho(qint64 bytes)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return br.toString(double(bytes) / 1024.0, 'f', 0) + QStringLiteral(" KB");
    return br.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

QString TDM_SAGRES_Listagem::UnidadeGestora::texto() const
{
    return codigo + QStringLiteral(" - ") + nome;
}

TDM_SAGRES_Listagem::TDM_SAGRES_Listagem(const SagresListing& listing, SagresServiceSettings settings,
                                         QObject* parent)
    : QObject(parent), m_listing(listing), m_client(std::move(settings))
{
    setObjectName(QStringLiteral("DM_SAGRES_") + listing.dataModule);
    defineSagresFields(CDS, listing.fields);
    for (const SagresNested& n : listing.nested) {
        auto table = std::make_unique<ClientDataSet>(n.dataSet);
        defineSagresFields(*table, n.fields);
        m_nested.push_back(std::move(table));
    }
    connect(&CDS, &ClientDataSet::currentChanged, this, [this] { mostrarSubRegistros(); });
    connect(&CDS, &ClientDataSet::reset, this, [this] { mostrarSubRegistros(); });
    m_client.setProgress([this](qint64 received, qint64 total) {
        if (!m_progresso)
            return;
        const QString etapa = total > 0
                                  ? QStringLiteral("Recebendo a resposta do Tribunal (%1 de %2)...")
                                        .arg(tamanho(received), tamanho(total))
                                  : QStringLiteral("Recebendo a resposta do Tribunal (%1)...").arg(tamanho(received));
        m_progresso(etapa, received, total);
    });
}

TDM_SAGRES_Listagem::~TDM_SAGRES_Listagem() = default;

std::vector<TDM_SAGRES_Listagem::UnidadeGestora> TDM_SAGRES_Listagem::unidadesGestoras(Connection& host)
{
    std::vector<UnidadeGestora> out;
    // In the order of the entity codes (the register's own order), so the list
    // is the same every time.
    Query q(host, QStringLiteral("select NOME, CODAUDESP from tabempresa order by EMPRESA"));
    for (q.open(); !q.eof(); q.next()) {
        QString codigo = q.value(QStringLiteral("CODAUDESP")).asString().trimmed();
        // The court's six-digit code, zeros in front as the data files write it.
        bool numero = false;
        codigo.toLongLong(&numero);
        if (numero && codigo.size() < 6)
            codigo = codigo.rightJustified(6, QLatin1Char('0'));
        out.push_back(UnidadeGestora{codigo, q.value(QStringLiteral("NOME")).asString().trimmed()});
    }
    return out;
}

void TDM_SAGRES_Listagem::_VerificaCampos(const QString& UnidGestora, const QString& DtIni, const QString& DtFim)
{
    if (EmBranco(UnidGestora))
        recusa(QStringLiteral("Atenção! Informar Unidade Gestora!"), QStringLiteral("EDIT"), Tela.EdUnidGe);
    if (DataVazia(DtIni))
        recusa(QStringLiteral("Atenção! Informar data inicial!"), QStringLiteral("DATE_EDIT"), Tela.EdDtIni);
    if (DataVazia(DtFim))
        recusa(QStringLiteral("Atenção! Informar data Final!"), QStringLiteral("DATE_EDIT"), Tela.EdDtFim);
}

void TDM_SAGRES_Listagem::cancelar()
{
    if (!m_procurando)
        return;
    m_cancelado = true;
    m_client.cancel();
}

TDM_SAGRES_Listagem::Resultado TDM_SAGRES_Listagem::_Procurar(const QString& UnidGestora, const QString& dtMin,
                                                              const QString& DtMax, const QString& tipoEnvio)
{
    QList<std::pair<QString, QString>> query = {{QStringLiteral("codUnidadeGestora"), UnidGestora},
                                                {QStringLiteral("dataMinima"), dtMin},
                                                {QStringLiteral("dataMaxima"), DtMax}};
    if (m_listing.sendKind)
        query.append({QStringLiteral("tipoEnvio"), tipoEnvio});

    m_procurando = true;
    m_cancelado = false;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{m_procurando};
    try {
        // The court requires the unit: without it nothing is asked.
        if (EmBranco(UnidGestora))
            throw AppError(QStringLiteral("Atenção! Informar Unidade Gestora!"));
        if (m_progresso)
            m_progresso(QStringLiteral("Consultando o serviço do Tribunal..."), 0, -1);
        const QByteArray body = m_client.get(m_listing.resource, query);
        if (m_cancelado)
            throw Abort();
        std::vector<ClientDataSet*> nested;
        for (auto& n : m_nested)
            nested.push_back(n.get());
        SagresAnswerLoader(m_listing, CDS, nested).load(body, [this](qint64 feito, qint64 total) {
            if (m_progresso)
                m_progresso(QStringLiteral("Carregando %1 de %2 registros...").arg(feito).arg(total), feito, total);
            // The wait window's "Cancelar" is clicked here.
            QCoreApplication::processEvents();
            if (m_cancelado)
                throw Abort();
        });
        if (!CDS.isEmpty())
            CDS.first();
        mostrarSubRegistros();
        encerraEspera();
        return Resultado::Carregado;
    } catch (const Abort&) {
        limpar();
        encerraEspera();
        return Resultado::Cancelado;
    } catch (const AppError& e) {
        limpar();
        encerraEspera();
        MensagemOK(QStringLiteral(" O seguinte erro ocorreu: ") + e.message(), MsgIcon::Warning);
        return Resultado::Falhou;
    } catch (const std::exception& e) {
        limpar();
        encerraEspera();
        MensagemOK(QStringLiteral(" O seguinte erro ocorreu: ") + QString::fromUtf8(e.what()), MsgIcon::Warning);
        return Resultado::Falhou;
    }
}

void TDM_SAGRES_Listagem::encerraEspera()
{
    if (m_fimDaEspera)
        m_fimDaEspera();
}

void TDM_SAGRES_Listagem::limpar()
{
    for (auto& n : m_nested) {
        if (n->isActive())
            n->emptyDataSet();
        else
            n->createDataSet();
    }
    if (CDS.isActive())
        CDS.emptyDataSet();
    else
        CDS.createDataSet();
    mostrarSubRegistros();
}

void TDM_SAGRES_Listagem::mostrarSubRegistros()
{
    const qint64 id = CDS.isActive() && !CDS.isEmpty() && !CDS.isEditing()
                          ? CDS.value(kSagresLinkField).asInt()
                          : -1;
    for (auto& n : m_nested) {
        if (!n->isActive())
            continue;
        const int link = n->findField(kSagresLinkField);
        n->setFilter([id, link](const RecordView& r) { return r.value(link).asInt() == id; });
        if (!n->isFiltered())
            n->setFiltered(true);
        else if (!n->isEmpty())
            n->first();
    }
}

void TDM_SAGRES_Listagem::filtroDeLayout(bool on)
{
    if (!CDS.isActive())
        CDS.createDataSet();
    if (on) {
        CDS.setFilterText(m_listing.layoutFilter);
        CDS.setFiltered(true);
    } else {
        CDS.setFiltered(false);
        CDS.setFilter(ClientDataSet::RowFilter());
    }
    mostrarSubRegistros();
}

ListingReportRequest TDM_SAGRES_Listagem::relatorio(Connection& host)
{
    ListingReportRequest r;
    r.componentName = m_listing.componentName();
    r.layout = &m_listing.report;
    r.rows = &CDS;
    if (m_listing.report.subDataSet >= 0) {
        // Every sub-record, not only the current row's: the report walks them per row.
        auto all = std::make_shared<ClientDataSet>();
        all->copyFrom(*m_nested.at(static_cast<size_t>(m_listing.report.subDataSet)));
        r.subRows = all;
        r.subSource = m_listing.nested.at(static_cast<size_t>(m_listing.report.subDataSet)).dataSet;
        r.linkField = kSagresLinkField;
    }
    Query q(host, QStringLiteral("select CLNT1, ENDERE, CGC, MEXER from CADCLI"));
    q.open();
    if (!q.eof()) {
        r.nomeEntidade = q.value(QStringLiteral("CLNT1")).asString().trimmed();
        r.enderecoEntidade = q.value(QStringLiteral("ENDERE")).asString().trimmed();
        r.cnpjEntidade = q.value(QStringLiteral("CGC")).asString().trimmed();
        r.exercicio = q.value(QStringLiteral("MEXER")).asString().trimmed();
    }
    return r;
}
