#pragma once

#include "platform/db/Connection.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTemplate.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

class CadastroEmMemoria;
class Report;

// What the annex window hands an annex: the reference month of its month
// list, the period, and the chosen entity (none for "00 - CONSOLIDADO").
struct AnnexTela {
    int mes = 0;                 // 1 to 12; 0 when no month is chosen
    QDate dtIni;
    QDate dtFim;
    std::optional<int> empresa;  // the entity's code, bound as a number
    QString entidadeNome;
};

// What every annex data module shares: the client's header (its name, the
// exercise, the annex's title, reference and entity labels, the page
// number), the entity and link conditions of the queries (values always
// bound), and printing with the no-data warning.
//
// An annex is printed with a layout: its built-in one, or the one the
// annex window's live report holds after the layout manager loaded another.
class AnnexDataModule {
public:
    AnnexDataModule(Connection& host, const QString& className);
    virtual ~AnnexDataModule();
    AnnexDataModule(const AnnexDataModule&) = delete;
    AnnexDataModule& operator=(const AnnexDataModule&) = delete;

    AnnexTela Tela;

    // The class name, which names the annex's report in the layout table.
    const QString& className() const { return m_className; }
    // The annex's own layout.
    virtual ReportTemplate layoutPadrao() const = 0;
    // Runs the annex's query into the report (unless `comDados` is false)
    // and sets its labels; the report's layout is not touched. Database
    // errors pass to the caller.
    void preparar(Report& report, bool comDados = true);
    // Runs the annex with `layout` (the built-in one when null) and lays it
    // out; nothing when the annex has no rows.
    std::optional<ReportDocument> gerar(const ReportTemplate* layout = nullptr);
    // Shows a laid-out annex in the preview, or says
    // "Nenhuma informação para imprimir!" (or the annex's own words).
    void mostrar(const std::optional<ReportDocument>& documento) const;
    // gerar and mostrar.
    void Imprime(const ReportTemplate* layout = nullptr);

    // The last day annexes I and V count to, from 1 January: the chosen
    // month's last day in the exercise, or the period's end when only a
    // period was given (the day annexes II and III take). Dates, not
    // months: a row of an earlier exercise kept in this database (a
    // carried-over commitment) is not taken for one of the same month of
    // this exercise.
    QDate dataReferencia() const;
    // The exercise's first day (1 January): annexes I and V count the
    // exercise from it, whatever the period.
    QDate inicioExercicio() const;
    // The day annexes II and III state the commitments still to pay at:
    // the period's end (the chosen month's last day when no period was
    // typed). The host's balance and every amount beside it are taken at
    // this one day.
    QDate dataPosicao() const;
    // The exercise's last day (31 December), and the period's end read to
    // it: a period typed past the exercise's end counts to that day.
    QDate fimExercicio() const;
    QDate fimDoPeriodo() const;

    // The heading of the rows that belong to no entity (their appropriation
    // is missing, has no entity, or names one the exercise does not have):
    // they print only in the consolidated annex, under it, so that the
    // consolidated total is the entities' totals plus this group's.
    static QString semEntidade() { return QStringLiteral("SEM ENTIDADE"); }
    static QString semEntidadeDescricao()
    {
        return QStringLiteral("FICHAS QUE NÃO PERTENCEM A NENHUMA ENTIDADE");
    }

    // The first unit (by code) of each power, organ and unit, which are not
    // a key, read once for a report that finds the units' names in memory
    // (CadastroEmMemoria; nomeDaUnidade's fallback, found by the engine).
    static std::shared_ptr<const CadastroEmMemoria> unidadesPorPartes(Connection& host);

protected:
    virtual void consulta(Report& report) = 0;
    virtual QString titulo() const = 0;
    // What the page says the annex counted, under the exercise's title:
    // "PERÍODO : 01/03/2026 A 31/03/2026", the dates of the period (the
    // chosen month's when none was typed), unless the annex counts
    // otherwise.
    virtual QString referencia() const;
    // Annexes I and V, which count from 1 January: "REFERÊNCIA : MARÇO DE
    // 2026" for a chosen month, "REFERÊNCIA : 01/01/2026 A 06/03/2026" for
    // a period typed alone.
    QString referenciaAcumulada() const;
    static QString dataTexto(const QDate& d);
    virtual QString mensagemSemDados() const;

    // " AND (<column> = :EMPRESA) " with the entity bound, or empty for the
    // consolidated entity.
    QString condicaoEntidade(const QString& column, SqlParams& params) const;
    // The link group condition of annexes I to III. The window's link group
    // box is never shown, so no group is ever typed: no condition, and a
    // commitment without a link group is listed like any other (a "LIKE
    // '%'" on the group would drop it in silence).
    QString condicaoVinculo(const QString& alias, SqlParams& params) const;

    // True (as SQL) when the row `alias` of DESPES carries the
    // reinforcement mark (compared as UPPER(TRIM())).
    static QString marcaDeReforco(const QString& alias);
    // The key (as SQL) of the commitment the row `linha` of DESPES belongs
    // to, `apontada` being the row it points to (PKEMPA), left-joined: a
    // commitment and a positive row without the reinforcement mark are
    // their own (the court files send such a row as a commitment, with its
    // own annulments, liquidations and payments); a reinforcement is its
    // commitment's, and so is an annulment, through a reinforcement it
    // annuls too. A reinforcement whose commitment the database lacks is a
    // commitment of its own, as the court files send it; an annulment of a
    // missing row belongs to none.
    static QString donoDaLinha(const QString& linha, const QString& apontada);
    // The same key, for a row `alias` without the joined row (looked up).
    static QString doEmpenho(const QString& alias);
    // True (as SQL) when the row `alias` of DESPES is spending of this
    // exercise: its commitment was issued from :INICIO on. The annulment or
    // reinforcement of a carried-over commitment is not this exercise's
    // spending, nor is a row naming a commitment the database lacks.
    // Annexes I and V count the same rows.
    static QString daDespesaDoExercicio(const QString& alias);

    // The name (as SQL) of a budget unit: that of `unidade` (the unit
    // register's row of the printed code, left-joined), else of the first
    // unit of the appropriation `dotacao`'s power, organ and unit (which are
    // not a key; looked up only where the code finds no name), else
    // "UNIDADE NÃO CADASTRADA".
    static QString nomeDaUnidade(const QString& unidade, const QString& dotacao);

    // A landscape or portrait A4 layout with the annexes' common header.
    static ReportTemplate layoutComCabecalho(const QString& titulo, bool paisagem);
    // The left edges and width of the five amounts' columns of annexes I
    // to III: a capital's year, 9.999.999.999,99 (ten digits, negative
    // too) in every column of a bold total, fits its column with a gap to
    // the next.
    static constexpr double kCincoValores[5] = {143.5, 170.5, 197.5, 224.5, 251.5};
    static constexpr double kLarguraCinco = 25.5;
    // The five amounts of annexes I to III (EMPENHADO, ANULADO, LIQUIDADO,
    // PAGO, APAGAR) at the given left edges, as fields or as sums.
    static void cincoValores(ReportBand& band, const double (&x)[5], double width, double y, bool soma,
                             bool brancoSeZero, double tamanho = 7);
    // Their headings: "Valor" over the first four names, "Saldo" over
    // "à Pagar", on two lines from `y`.
    static void titulosValores(ReportBand& band, const double (&x)[5], double width, double y);
    // A totals row: a label at `recuo` and the five sums.
    static void linhaTotal(ReportBand& band, const QString& rotulo, double recuo, const double (&x)[5], double width,
                           double y, double tamanhoRotulo = 7, double tamanhoValores = 7);

    Connection& m_host;
    QString m_exercicio;   // MEXER of the client row
    QString m_cliente;     // CLNT1

private:
    QString m_className;
};

// The month's name in capitals ("MARÇO").
QString nomeMesMaiusculo(int mes);
