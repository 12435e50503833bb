#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/text/Decimal.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QString>
#include <optional>
#include <vector>

// One record the court would reject.
struct ErrorLogRow {
    int seq = 0;           // number of the file whose writer logged it
    QString status;        // always "E"
    QString tipo;          // keyword of the file, at most 60 characters
    QString id;            // key of the offending record, at most 60
    QString erro;          // the error, at most 256
    QString solucao;       // what to do, unbounded
    // The amount of the movements the row keeps out of its file (records
    // refused and not written), when the writer names one: the sum of
    // `valores`. The log writes it at the end of the error's text in one
    // form (amountSuffix), so that the grid, the printed log and
    // LOG_ERROS.XML all show it; a log read back from the file has it again.
    std::optional<Decimal> valor{};
    // Each refusal's amount, in the order logged (two refusals under one
    // type and key keep both).
    std::vector<Decimal> valores{};
    // The amounts are of records their file writes without sign (a
    // reduction of the budget as 2.500,00): each is named by its size, as
    // its file would have written it, and they add up so, never netted
    // against another record's. Amounts written with their sign (or with a
    // field that tells it) are named and add up with it, as their file adds
    // them.
    bool semSinal = false;
    // The files whose error rows name the amount of a movement this row
    // refuses too (a movement more than one file refuses is named once in
    // the run: addShared); the row's text says where to find it.
    QStringList apontamentos{};
    // The error's text as the writer gave it (before the amount's form and
    // the cut to the field); kept in memory only.
    QString texto;
    // The first 250 characters of the solution, as the grid shows it.
    QString corrigir() const { return solucao.left(250); }
};

// The error log of a generation run: the in-memory table cdsXML_Erros
// (SEQ, STATUS, TIPO, ID, ERRO, SOLUCAO) with one row per (type, key) pair,
// compared without regard to case, the first logged winning; values longer
// than their field are cut. It is also a table model with the grid's
// columns (CORRIGIR, the first 250 characters of the solution, in place of
// SOLUCAO), and it is kept in the file LOG_ERROS.XML as an XML data packet.
class ErrorLog : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColStatus, ColSeq, ColTipo, ColId, ColErro, ColCorrigir, ColumnCount };
    static constexpr int TipoSize = 60;
    static constexpr int IdSize = 60;
    static constexpr int ErroSize = 256;
    static constexpr int CorrigirSize = 250;

    explicit ErrorLog(QObject* parent = nullptr);

    // The file the log is kept in (the exercise's data folder + LOG_ERROS.XML).
    void setFilePath(const QString& path) { m_filePath = path; }
    const QString& filePath() const { return m_filePath; }
    static QString fileName() { return QStringLiteral("LOG_ERROS.XML"); }

    // Adds a row unless one with the same type and key exists; true when added.
    bool add(int seq, const QString& tipo, const QString& id, const QString& erro,
             const QString& solucao);
    // The same with the amount the row keeps out of its file. A row whose
    // type and key are there already adds its amount to that row's (the
    // log names each key once, the movements it keeps out may be several):
    // the row's text then names the total and each amount. `semSinal`: the
    // amount is a record's that its file writes without sign
    // (ErrorLogRow::semSinal).
    bool add(int seq, const QString& tipo, const QString& id, const QString& erro,
             const QString& solucao, const Decimal& valor, bool semSinal = false);
    // The same for a movement more than one file may refuse (an entry on a
    // revenue line that says neither budget nor extra-budget, a payment on
    // an appropriation of an unknown kind): `movimentos` tell the movement
    // the same way in every file that refuses it, `arquivo` is the file
    // that refuses it now. The amount is named once in the run: by the
    // first file that refuses the movement (the run's order); each later
    // file's row points to that one ("; VALOR INFORMADO NO ERRO DE
    // ReceitaOrcamentaria.txt") and names no amount. A file that refuses
    // the movement again names it again (its own refusals add up); a run
    // without the first file names the amount in the file it has. A
    // refusal of several movements (a code's net of incomes and reversals)
    // of which only some were named elsewhere names its amount, which
    // cannot be split, and points for the others.
    bool addShared(int seq, const QString& tipo, const QString& id, const QString& erro, const QString& solucao,
                   const Decimal& valor, const QStringList& movimentos, const QString& arquivo);

    // The one form in which an error row names the amount it keeps out of
    // its file, at the end of its text: "; VALOR FORA DO ARQUIVO: R$ 65,00",
    // or with several amounts their total and each of them
    // ("R$ 84,00 = R$ 60,00 + R$ 24,00"; their count alone when the list
    // would not fit the field). `erro` is cut so that the form always fits.
    // A row that points to other files' rows for some of its movements
    // (addShared) says so before the amount: "; VALOR INFORMADO NO ERRO DE
    // ReceitaOrcamentaria.txt" (several files joined by " E ").
    // With `semSinal` each amount is named by its size and the total is
    // theirs (ErrorLogRow::semSinal). The amount's part is never cut: the
    // files pointed to give way first (whole names that do not fit are
    // left out), then the writer's words.
    static QString withAmounts(const QString& erro, const std::vector<Decimal>& valores,
                               const QStringList& apontamentos = {}, bool semSinal = false);
    // The total of a row's amounts, as withAmounts names it.
    static Decimal totalOf(const std::vector<Decimal>& valores, bool semSinal = false);
    // The writer's own words of a text of that form (without the pointers
    // and the amount).
    static QString ownWords(const QString& erro);
    // The total a text of that form names (none when it names no amount).
    static std::optional<Decimal> amountIn(const QString& erro);
    // The files a text of that form points to for amounts it does not name
    // (none when it points nowhere).
    static QStringList pointersIn(const QString& erro);
    bool contains(const QString& tipo, const QString& id) const;

    const std::vector<ErrorLogRow>& rows() const { return m_rows; }
    // The in-memory table itself, with every row logged.
    const ClientDataSet& table() const;
    bool isEmpty() const { return m_rows.empty(); }
    int count() const { return static_cast<int>(m_rows.size()); }

    // Start of a run: the log emptied and the empty log saved over the old
    // one, as any file is saved (replaced whole, keeping its permissions,
    // group and link; a log made read-only is not replaced and the save
    // raises). The old file stays until the new one is complete: a run
    // killed at the start leaves one or the other, never none.
    void reset();
    // Writes the rows to the file (replacing it whole, never half-written);
    // a failure raises, naming the file.
    void save() const;
    // The same, saying instead of raising: empty when the file was saved,
    // otherwise the cause alone, in Portuguese ("não há espaço livre no
    // disco"), for a message that says what the file still holds.
    QString trySave() const;
    // Reads a saved log back (the rows of the last run). A packet that
    // cannot be read raises and leaves the log empty.
    void load();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // A row was added (the 2020 to 2022 layouts reveal the grid then).
    void rowLogged(int row);

private:
    void clear();
    // Row i's text made again from its own words, amounts and pointers.
    void changeText(std::size_t i);
    void defineTable() const;
    // Appends to the table the rows logged since it was last read or saved.
    void syncTable() const;
    static QString keyOf(const QString& tipo, const QString& id);
    QString m_filePath;
    // The table follows the rows only when it is read or saved: a row
    // logged costs its key and its place in m_rows, not a table append
    // (a file may log thousands while it is written).
    mutable ClientDataSet m_table;
    mutable std::size_t m_inTable = 0; // rows of m_rows already in the table
    std::vector<ErrorLogRow> m_rows;   // the rows as the model shows them
    QSet<QString> m_keys;              // (type, key) pairs already logged
    // The movements more than one file may refuse, each with the file
    // whose row named its amount in this run (addShared).
    QHash<QString, QString> m_namedIn;
};
