#include "generation/ErrorLog.h"

#include "generation/ErrorLogPacket.h"

#include <QFile>

ErrorLog::ErrorLog(QObject* parent) : QAbstractTableModel(parent) {}

namespace {

QString key(const QString& s)
{
    // Fixed-width text fields: trailing blanks carry no meaning.
    QString k = s;
    while (!k.isEmpty() && k.back() == QLatin1Char(' '))
        k.chop(1);
    return k;
}

} // namespace

bool ErrorLog::contains(const QString& tipo, const QString& id) const
{
    const QString t = key(tipo.left(TipoSize));
    const QString i = key(id.left(IdSize));
    for (const ErrorLogRow& r : m_rows)
        if (key(r.tipo).compare(t, Qt::CaseInsensitive) == 0
            && key(r.id).compare(i, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool ErrorLog::add(int seq, const QString& tipo, const QString& id, const QString& erro,
                   const QString& solucao)
{
    if (contains(tipo, id))
        return false;
    ErrorLogRow r;
    r.seq = seq;
    r.status = QStringLiteral("E");
    r.tipo = tipo.left(TipoSize);
    r.id = id.left(IdSize);
    r.erro = erro.left(ErroSize);
    r.solucao = solucao;
    const int at = count();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(std::move(r));
    endInsertRows();
    emit rowLogged(at);
    return true;
}

void ErrorLog::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ErrorLog::reset()
{
    if (!m_filePath.isEmpty() && QFile::exists(m_filePath))
        QFile::remove(m_filePath);
    clear();
    save();
}

void ErrorLog::save() const
{
    if (m_filePath.isEmpty())
        return;
    ErrorLogPacket::save(m_filePath, m_rows);
}

void ErrorLog::load()
{
    std::vector<ErrorLogRow> rows = ErrorLogPacket::load(m_filePath);
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ErrorLog::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int ErrorLog::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ErrorLog::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole)
        return QVariant();
    const ErrorLogRow& r = m_rows[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case ColStatus: return r.status;
    case ColSeq: return r.seq;
    case ColTipo: return r.tipo;
    case ColId: return r.id;
    case ColErro: return r.erro;
    case ColCorrigir: return r.corrigir();
    default: return QVariant();
    }
}

QVariant ErrorLog::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColStatus: return QStringLiteral("...");
    case ColSeq: return QStringLiteral("SEQ");
    case ColTipo: return QStringLiteral("TIPO");
    case ColId: return QStringLiteral("CHAVE");
    case ColErro: return QStringLiteral("ERRO");
    case ColCorrigir: return QStringLiteral("SOLUÇÃO");
    default: return QVariant();
    }
}
