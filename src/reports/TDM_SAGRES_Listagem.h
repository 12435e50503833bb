#pragma once

#include "reports/ListingReport.h"
#include "reports/SagresClient.h"
#include "reports/SagresListingCatalogue.h"
#include "reports/SagresServiceSettings.h"

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class Connection;
class TelaControl;

// The data module of a capture-service listing: the request to the court's
// service, the in-memory tables that receive the answer (the main table and
// one per nested member, each sub-record tied to its main row) and what
// printing needs. One class serves the seventeen listings; the listing's
// entry of the catalogue says what differs.
class TDM_SAGRES_Listagem : public QObject {
    Q_OBJECT
public:
    // References to the window's inputs, through which a failed check puts
    // the focus where the user must act.
    struct TTela {
        TelaControl* EdUnidGe = nullptr;
        TelaControl* EdDtIni = nullptr;
        TelaControl* EdDtFim = nullptr;
        TelaControl* tipoEnvio = nullptr;
    };

    TDM_SAGRES_Listagem(const SagresListing& listing, SagresServiceSettings settings, QObject* parent = nullptr);
    ~TDM_SAGRES_Listagem() override;

    const SagresListing& listing() const { return m_listing; }
    // The main table ("CDS") and the nested ones, in the listing's order.
    ClientDataSet CDS{QStringLiteral("CDS")};
    ClientDataSet& nested(int i) { return *m_nested.at(static_cast<size_t>(i)); }
    int nestedCount() const { return static_cast<int>(m_nested.size()); }
    // The table a grid shows: -1 the main one, else a nested one.
    ClientDataSet& dataSet(int i) { return i < 0 ? CDS : nested(i); }
    TTela Tela;

    // The court units of the entity register: the six-digit code (empty
    // when the entity has none) and the entity's name.
    struct UnidadeGestora {
        QString codigo;
        QString nome;
        QString texto() const; // "201001 - PREFEITURA ..."
    };
    static std::vector<UnidadeGestora> unidadesGestoras(Connection& host);

    // The inputs are usable, or the user has been told why not, the focus
    // put on the input and Abort thrown. The court requires the unit, so no
    // listing goes without it.
    void _VerificaCampos(const QString& UnidGestora, const QString& DtIni, const QString& DtFim);

    enum class Resultado { Carregado, Falhou, Cancelado };
    // Asks the service for the unit's rows of the period (dates
    // "yyyy-mm-dd") and loads them. A failure is shown (" O seguinte erro
    // ocorreu: " and the reason); a failed or cancelled search leaves the
    // listing empty, never a mix of two searches.
    Resultado _Procurar(const QString& UnidGestora, const QString& dtMin, const QString& DtMax,
                        const QString& tipoEnvio = QString());
    // Stops a search in progress (a click on the wait window).
    void cancelar();
    bool procurando() const { return m_procurando; }

    // What a search is doing: a text for the wait window and a count of
    // what is done of a total (-1: unknown).
    using Progresso = std::function<void(const QString& etapa, qint64 feito, qint64 total)>;
    void setProgresso(Progresso progresso) { m_progresso = std::move(progresso); }
    // Called when the wait is over, before any message is shown (the
    // window closes its wait window there).
    void setFimDaEspera(std::function<void()> fim) { m_fimDaEspera = std::move(fim); }

    // True when the main table is open and holds rows.
    bool temLinhas() const { return CDS.isActive() && !CDS.isEmpty(); }

    // Keeps the nested tables on the sub-records of the main table's current row.
    void mostrarSubRegistros();
    // The filter that hides every row while the layout manager previews.
    void filtroDeLayout(bool on);

    // The print request of the listing as it stands, the header read from
    // the client register.
    ListingReportRequest relatorio(Connection& host);

    // The address of the last request (tests and the wait window).
    QUrl ultimoEndereco() const { return m_client.lastUrl(); }

private:
    void limpar();
    const SagresListing& m_listing;
    SagresClient m_client;
    std::vector<std::unique_ptr<ClientDataSet>> m_nested;
    void encerraEspera();
    Progresso m_progresso;
    std::function<void()> m_fimDaEspera;
    bool m_procurando = false;
    bool m_cancelado = false;
};
