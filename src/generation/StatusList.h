#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// State of one output file in the status list, passed as "0" to "4".
enum class TStatusArquivo {
    stDadosIncorretos = 0,   // an error was logged; the file is deleted
    stGeradoComSucesso = 1,
    stSendoPreenchido = 2,
    stNenhumaInformacao = 3,
    stNaoGerado = 4,         // legend only
};

// The caption of a state in the window's legend ("Gerado com Sucesso"...).
QString statusCaption(TStatusArquivo s);

struct StatusRow {
    QString caption;   // wPrefixo + file name
    TStatusArquivo state = TStatusArquivo::stSendoPreenchido;
    QString linhas;    // these four stay empty until the file is finished
    QString data;
    QString tamanho;
    QString caminho;   // full path
};

// The window's status list (lstStatus) as a model: one row per file written
// in the run, columns "Arquivo Gerado", "Linhas", "Data", "Tamanho" and
// "Arquivo Gerado em...". The state is given in StateRole (an int 0 to 4).
class StatusList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColArquivo, ColLinhas, ColData, ColTamanho, ColCaminho, ColumnCount };
    static constexpr int StateRole = Qt::UserRole + 1;

    explicit StatusList(QObject* parent = nullptr);

    void clear();
    // Appends a row in state "Sendo Preenchido" and returns its index.
    int addRow(const QString& caption);
    void setState(int row, TStatusArquivo s);
    void setDetails(int row, int linhas, const QString& data, const QString& tamanho,
                    const QString& caminho);

    const std::vector<StatusRow>& rows() const { return m_rows; }
    const StatusRow& at(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    int count() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<StatusRow> m_rows;
};
