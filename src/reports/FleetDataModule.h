#pragma once

#include "platform/dataset/FieldDef.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTemplate.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Report;

// The conditions of the fleet control tables: a period (both dates), else a
// month of the exercise, and an entity. Values are bound.
struct FleetFilter {
    QDate dataIni;
    QDate dataFim;
    int mes = 0;                  // 1 to 12; used when there is no period
    int ano = 0;                  // the month's year: the client's exercise when 0
    std::optional<int> empresa;   // the requisition item's entity

    bool temPeriodo() const { return dataIni.isValid() && dataFim.isValid(); }
    // Each condition preceded by " AND ". The period, or the month as the
    // dates of its first and last day in `ano` (a requisition of the same
    // month of another year is not the month's), is on `colunaData`: the
    // date the table prints its rows by and groups them by (R.DTPAG for
    // the issues, R.DATAE for the fuel bought), so that a row never shows
    // a date outside the month or period asked for.
    QString sql(const QString& colunaData, SqlParams& params) const;
};

// What the three fleet control tables share: the client's header, printing
// with the no-data warning.
class FleetDataModule {
public:
    FleetDataModule(Connection& host, const QString& className);
    virtual ~FleetDataModule();
    FleetDataModule(const FleetDataModule&) = delete;
    FleetDataModule& operator=(const FleetDataModule&) = delete;

    const QString& className() const { return m_className; }
    virtual ReportTemplate layoutPadrao() const = 0;
    // Runs the table's query with the filter into the report (unless
    // `comDados` is false) and sets its labels; the layout is not touched.
    void preparar(Report& report, const FleetFilter& filtro, bool comDados = true);
    // Runs the table with `layout` (the built-in one when null) and lays it
    // out; nothing when the table is empty.
    std::optional<ReportDocument> gerar(const FleetFilter& filtro, const ReportTemplate* layout = nullptr);
    // The preview, or "Nenhuma informação para imprimir!".
    static void mostrar(const std::optional<ReportDocument>& documento);
    // gerar and mostrar.
    void Imprimir(const FleetFilter& filtro, const ReportTemplate* layout = nullptr);

protected:
    virtual void consulta(Report& report, const FleetFilter& filtro) = 0;
    virtual QString titulo() const = 0;
    // A portrait A4 layout with the tables' header.
    static ReportTemplate layoutComCabecalho(const QString& titulo);
    // "Responsável pelo preenchimento:" and the name, under a thin line;
    // `variosNomes`: a list of names (`nomes`, a text with ${...}), which
    // wraps and makes the band grow.
    static void linhaResponsavel(ReportBand& band, double largura, double y, bool variosNomes = false,
                                 const QString& nomes = QStringLiteral("${RESPONSAVEL_PREENCHIMENTO}"));
    // The names of the people who filled the controls in, each person
    // once: the requisitions keep a typed name, without a key, so one
    // person typed as "Maria Silva" and "MARIA SILVA " is one name (the
    // spelling in capitals is kept); blanks are none. Joined by ", " in the
    // order a reader looks names up.
    static QString nomesUmaVez(const QStringList& nomes);
    // The fuel name of a code: 'A' Etanol, 'D' Óleo Diesel, 'G' Gasolina
    // (and 'F' Flex for a vehicle's fuel); any other code prints as it is,
    // never as a blank.
    static QString nomeCombustivel(const QString& coluna, bool comFlex);
    // "ENTIDADE: " names: "CONSOLIDADO", else the entity's code and name.
    QString nomeEntidade(const std::optional<int>& empresa) const;
    // "REFERÊNCIA: MARÇO DE 2026" or "PERÍODO: 01/03/2026 A 15/03/2026".
    static QString referencia(const FleetFilter& filtro, int exercicio);
    // "MM/YYYY" of a row's EXERCICIO and MES, computed on the table.
    static FieldDef campoMesAno();
    // The stock item C of the requisition item IR: a product code is
    // unique only within its stock group (DB), so both are matched; on the
    // code alone an item whose code another group also has would count
    // once for each group.
    static QString juncaoProduto(const QString& item, const QString& produto);
    // The vehicle V of the requisition item IR. The plate is not a key of
    // the vehicles (a vehicle registered again keeps its plate): the active
    // record of the plate is taken, else its latest, so that no item prints
    // twice; an item whose plate has no record, or that has no plate, still
    // prints (without V). The record is chosen in one grouped pass over the
    // vehicles and the items' plates (every item's plate, or none, has its
    // row there, so the join is an inner one, which the engine makes by
    // hashing), never by a search of the vehicles for each item.
    static QString juncaoVeiculo();
    // juncaoVeiculo() without V: the chosen record's key, VP.PK_VEICULO
    // (NULL for none), for a statement that reads the vehicle's columns
    // only after it has grouped the items.
    static QString escolhaVeiculo();
    // The issues QUADRO I and II are made of, for the requisition item IR
    // of the requisition R and the stock item C: fuel, tyres, parts and
    // services issued to a plate, and fuel issued without one (to a
    // machine or equipment that has none), with or without an odometer
    // reading. Tyres, parts and services issued without a plate are no
    // vehicle's.
    static QString itensDaFrota();
    // The columns that name the vehicle of IR, of V (juncaoVeiculo):
    // VEICULO (the model; "SEM PLACA" for an issue without a plate, "NÃO
    // CADASTRADO" for a plate no vehicle record has), PLACA (blank for
    // none) and ORDEM_VEICULO (0 a vehicle, 1 a plate without a record, 2
    // no plate: each kind after the other). `item` is whatever holds the
    // item's PLACA (IR, or a grouping of the items by plate).
    static QString colunasVeiculo(const QString& item = QStringLiteral("IR"));
    // True (as SQL) when the item `item` of the requisition `requisicao`
    // reads the odometer: it has a plate, a reading and a day.
    static QString leitura(const QString& item, const QString& requisicao);
    // After juncaoVeiculo(): KA.KM_ANTERIOR, the odometer reading before
    // the item IR of the requisition R when it has a reading: the reading
    // of the plate's issue just before it (an earlier day, or the same day
    // with a lower reading), whatever its entity and period; NULL when there
    // is none (the vehicle's starting odometer is then the one before).
    // QUADRO I starts each item there and QUADRO II each month, so the two
    // tables agree, and one month starts where the one before ended.
    static QString juncaoLeituraAnterior();
    // The key of "no plate" in the joins by plate: an empty text of the
    // databases' character set, said so whatever the connection's. A
    // literal of another set (UTF-8) makes the engine join by a search for
    // each plate instead of by hashing (minutes for a capital's month).
    static constexpr const char* kPlacaNenhuma = "_WIN1252 ''";

    Connection& m_host;

private:
    QString m_className;
};

struct EntidadeItem;

// What the additional reports window does, without its window.
namespace FleetPrinting {

// The list: first column ("QUADRO I" ...), second column.
const std::vector<std::pair<QString, QString>>& quadros();
// The data module of a row of the list (0 to 2), or nullptr.
std::unique_ptr<FleetDataModule> criarQuadro(int linha, Connection& host);
// The conditions of a print: the period when both dates are given, else the
// month; without either it tells the user "Informe o mês de referência ou
// o período!" and gives nothing.
std::optional<FleetFilter> filtro(const QDate& dataIni, const QDate& dataFim, int mes, const EntidadeItem& entidade,
                                  bool avisar = true);

} // namespace FleetPrinting
