/*
 * Keeps the rows of the status list and serves them to Qt views as a flat table. addRow appends a
 * row and hands back its index, which setState and setDetails then use to update that row in
 * place. Each change is announced through the model's begin/end calls or dataChanged, so attached
 * views stay in step with m_rows. Indexes stay valid until clear empties the list.
 */
#include "generation/StatusList.h"

QString statusCaption(TStatusArquivo s)
{
    switch (s) {
    case TStatusArquivo::stDadosIncorretos: return QStringLiteral("Dados incorretos");
    case TStatusArquivo::stGeradoComSucesso: return QStringLiteral("Gerado com Sucesso");
    case TStatusArquivo::stSendoPreenchido: return QStringLiteral("Sendo Preenchido");
    case TStatusArquivo::stNenhumaInformacao: return QStringLiteral("Nenhuma Informação");
    case TStatusArquivo::stNaoGerado: return QStringLiteral("Não Gerado");
    }
    // Reached only for a value outside the five enumerators, such as a bad cast from an int; the
    // caption is then a null string.
    return QString();
}

StatusList::StatusList(QObject* parent) : QAbstractTableModel(parent) {}

void StatusList::clear()
{
    // A reset makes views drop their indexes and selection, and row numbers handed out earlier no
    // longer refer to anything.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int StatusList::addRow(const QString& caption)
{
    // The new row's index is the count before the insertion: with 3 rows present, at is 3. Qt must
    // be told this position before m_rows grows.
    const int at = count();
    beginInsertRows(QModelIndex(), at, at);
    StatusRow r;
    r.caption = caption;
    m_rows.push_back(std::move(r));
    endInsertRows();
    return at;
}

void StatusList::setState(int row, TStatusArquivo s)
{
    if (row < 0 || row >= count())
        return;
    m_rows[static_cast<size_t>(row)].state = s;
    // The whole row is announced, since every column answers StateRole.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void StatusList::setDetails(int row, int linhas, const QString& data, const QString& tamanho,
                            const QString& caminho)
{
    if (row < 0 || row >= count())
        return;
    StatusRow& r = m_rows[static_cast<size_t>(row)];
    r.linhas = QString::number(linhas);
    r.data = data;
    r.tamanho = tamanho;
    r.caminho = caminho;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int StatusList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : count();
}

int StatusList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatusList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return QVariant();
    const StatusRow& r = m_rows[static_cast<size_t>(index.row())];
    // Answered before the column is looked at, so a delegate can ask any cell of the row for its
    // state.
    if (role == StateRole)
        return static_cast<int>(r.state);
    if (role == Qt::ToolTipRole && index.column() == ColArquivo)
        return statusCaption(r.state);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case ColArquivo: return r.caption;
    case ColLinhas: return r.linhas;
    case ColData: return r.data;
    case ColTamanho: return r.tamanho;
    case ColCaminho: return r.caminho;
    default: return QVariant();
    }
}

QVariant StatusList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColArquivo: return QStringLiteral("Arquivo Gerado");
    case ColLinhas: return QStringLiteral("Linhas");
    case ColData: return QStringLiteral("Data");
    case ColTamanho: return QStringLiteral("Tamanho");
    case ColCaminho: return QStringLiteral("Arquivo Gerado em...");
    default: return QVariant();
    }
}
