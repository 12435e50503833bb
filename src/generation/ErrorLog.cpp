#include "generation/ErrorLog.h"

#include "generation/Formatters.h"
#include "platform/dataset/DataSetError.h"
#include "platform/os/SafeSave.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

QStringView rightTrimmed(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString rightTrimmed(const QString& s)
{
    return s.left(rightTrimmed(QStringView(s)).size());
}

} // namespace

ErrorLog::ErrorLog(QObject* parent)
    : QAbstractTableModel(parent), m_table(QStringLiteral("cdsXML_Erros"))
{
    // The program's own table: no client-database column or temporary key
    // to fill in on each row appended.
    m_table.setPlain(true);
    defineTable();
}

void ErrorLog::defineTable() const
{
    m_table.close();
    m_table.setFieldDefs({
        FieldDef::integer(QStringLiteral("SEQ")),
        FieldDef::fixed(QStringLiteral("STATUS"), 1),
        FieldDef::fixed(QStringLiteral("TIPO"), TipoSize),
        FieldDef::fixed(QStringLiteral("ID"), IdSize),
        FieldDef::fixed(QStringLiteral("ERRO"), ErroSize),
        FieldDef::memo(QStringLiteral("SOLUCAO")),
    });
    m_table.createDataSet();
    // Rows are only ever appended; the file holds them as plain rows.
    m_table.setLogChanges(false);
}

QString ErrorLog::keyOf(const QString& tipo, const QString& id)
{
    // Fixed-width text: trailing blanks carry no meaning, nor does case.
    // Case folds character by character: the pair is put together first and
    // folded in one pass, in one buffer (every row logged comes here).
    const QStringView t = rightTrimmed(QStringView(tipo).left(TipoSize));
    const QStringView i = rightTrimmed(QStringView(id).left(IdSize));
    QString key;
    key.reserve(t.size() + 1 + i.size());
    key.append(t).append(QChar(0)).append(i);
    return std::move(key).toCaseFolded();
}

bool ErrorLog::contains(const QString& tipo, const QString& id) const
{
    return m_keys.contains(keyOf(tipo, id));
}

bool ErrorLog::add(int seq, const QString& tipo, const QString& id, const QString& erro,
                   const QString& solucao)
{
    const QString key = keyOf(tipo, id);
    if (m_keys.contains(key))
        return false;
    ErrorLogRow r;
    r.seq = seq;
    r.status = QStringLiteral("E");
    r.tipo = tipo.left(TipoSize);
    r.id = id.left(IdSize);
    r.erro = erro.left(ErroSize);
    r.texto = erro;
    r.solucao = solucao;
    const int at = count();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(std::move(r));
    m_keys.insert(key);
    endInsertRows();
    emit rowLogged(at);
    return true;
}

namespace {

const QString kAmountLabel = QStringLiteral("; VALOR FORA DO ARQUIVO: ");
// A row whose movement another file's row names: where its amount is.
const QString kPointerLabel = QStringLiteral("; VALOR INFORMADO NO ERRO DE ");

} // namespace

namespace {

// The amount a row names for one record: a record its file writes without
// sign is named as the file would have written it, by its size (a
// reduction of 40,00 is "R$ 40,00", never "R$ -40,00").
Decimal named(const Decimal& v, bool semSinal)
{
    return semSinal && v.isNegative() ? -v : v;
}

} // namespace

Decimal ErrorLog::totalOf(const std::vector<Decimal>& valores, bool semSinal)
{
    Decimal total;
    for (const Decimal& v : valores)
        total = total + named(v, semSinal);
    return total;
}

QString ErrorLog::withAmounts(const QString& erro, const std::vector<Decimal>& valores,
                             const QStringList& apontamentos, bool semSinal)
{
    // The amount's part first, whole: it is what the row keeps out of its
    // file, and it is never cut. The list of amounts gives way to their
    // count before the writer's own words do.
    QString amount;
    if (!valores.empty()) {
        QStringList each;
        for (const Decimal& v : valores)
            each << funcoes_tce::ValorEmReais(named(v, semSinal));
        amount = kAmountLabel + funcoes_tce::ValorEmReais(totalOf(valores, semSinal));
        if (valores.size() > 1) {
            const QString list = QStringLiteral(" = ") + each.join(QStringLiteral(" + "));
            amount += amount.size() + list.size() <= ErroSize / 2
                          ? list
                          : QStringLiteral(" EM %1 REGISTROS").arg(valores.size());
        }
    }
    // Then the files that name the row's other movements, as many whole
    // names as the field leaves room for.
    QString pointers;
    if (!apontamentos.isEmpty()) {
        pointers = kPointerLabel + apontamentos.front();
        for (qsizetype i = 1; i < apontamentos.size(); ++i) {
            const QString more = QStringLiteral(" E ") + apontamentos.at(i);
            if (pointers.size() + more.size() + amount.size() > ErroSize)
                break;
            pointers += more;
        }
        if (pointers.size() + amount.size() > ErroSize)
            pointers.clear();
    }
    const QString form = pointers + amount;
    return erro.left(std::max<qsizetype>(0, ErroSize - form.size())) + form;
}

QStringList ErrorLog::pointersIn(const QString& erro)
{
    const qsizetype at = erro.indexOf(kPointerLabel);
    if (at < 0)
        return {};
    QString files = erro.mid(at + kPointerLabel.size());
    const qsizetype amount = files.indexOf(kAmountLabel);
    if (amount >= 0)
        files.truncate(amount);
    return files.trimmed().split(QStringLiteral(" E "), Qt::SkipEmptyParts);
}

QString ErrorLog::ownWords(const QString& erro)
{
    qsizetype at = erro.size();
    for (const QString& label : {kPointerLabel, kAmountLabel})
        if (const qsizetype i = erro.indexOf(label); i >= 0)
            at = std::min(at, i);
    return erro.left(at);
}

std::optional<Decimal> ErrorLog::amountIn(const QString& erro)
{
    static const QRegularExpression form(QRegularExpression::escape(kAmountLabel)
                                         + QStringLiteral("R\\$ (-?)([0-9.]+),([0-9]{2})(?: =| EM|$)"));
    const QRegularExpressionMatch m = form.match(erro);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 cents = m.captured(2).remove(u'.').toLongLong() * 100 + m.captured(3).toLongLong();
    return Decimal(m.captured(1).isEmpty() ? cents : -cents, 2);
}

bool ErrorLog::add(int seq, const QString& tipo, const QString& id, const QString& erro,
                   const QString& solucao, const Decimal& valor, bool semSinal)
{
    if (add(seq, tipo, id, erro, solucao)) {
        ErrorLogRow& r = m_rows.back();
        r.valores = {valor};
        r.semSinal = semSinal;
        r.valor = totalOf(r.valores, r.semSinal);
        r.erro = withAmounts(erro, r.valores, r.apontamentos, r.semSinal);
        return true;
    }
    const QString key = keyOf(tipo, id);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ErrorLogRow& r = m_rows[i];
        if (keyOf(r.tipo, r.id) != key)
            continue;
        r.valores.push_back(valor);
        r.semSinal = r.semSinal || semSinal;
        r.valor = totalOf(r.valores, r.semSinal);
        changeText(i);
        break;
    }
    return false;
}

bool ErrorLog::addShared(int seq, const QString& tipo, const QString& id, const QString& erro,
                         const QString& solucao, const Decimal& valor, const QStringList& movimentos,
                         const QString& arquivo)
{
    // The files of the run that named these movements already, and those
    // no file has named yet.
    QStringList namedIn;
    bool unnamed = false;
    for (const QString& m : movimentos) {
        const auto it = m_namedIn.constFind(m);
        if (it == m_namedIn.constEnd() || it.value() == arquivo)
            unnamed = true;
        else if (!namedIn.contains(it.value()))
            namedIn << it.value();
    }
    bool added = false;
    if (unnamed) {
        // Named here: a refusal that holds money no file has named yet (an
        // amount made of several movements cannot be split) names it, and
        // points for what other files named.
        for (const QString& m : movimentos)
            if (!m_namedIn.contains(m))
                m_namedIn.insert(m, arquivo);
        added = add(seq, tipo, id, erro, solucao, valor);
    } else {
        added = add(seq, tipo, id, erro, solucao);
    }
    if (namedIn.isEmpty())
        return added;
    const QString key = keyOf(tipo, id);
    for (std::size_t i = m_rows.size(); i-- > 0;) {
        ErrorLogRow& r = m_rows[i];
        if (keyOf(r.tipo, r.id) != key)
            continue;
        for (const QString& f : namedIn)
            if (!r.apontamentos.contains(f))
                r.apontamentos << f;
        changeText(i);
        break;
    }
    return added;
}

void ErrorLog::changeText(std::size_t i)
{
    ErrorLogRow& r = m_rows[i];
    r.erro = withAmounts(r.texto, r.valores, r.apontamentos, r.semSinal);
    if (i < m_inTable) {
        m_table.moveTo(static_cast<int>(i));
        m_table.edit();
        m_table.setValue(QStringLiteral("ERRO"), DbValue(r.erro));
        m_table.post();
    }
    const QModelIndex at = index(static_cast<int>(i), ColErro);
    emit dataChanged(at, at);
}

void ErrorLog::syncTable() const
{
    if (!m_table.isActive())
        defineTable();
    for (; m_inTable < m_rows.size(); ++m_inTable) {
        const ErrorLogRow& r = m_rows[m_inTable];
        m_table.appendRecord({DbValue(r.seq), DbValue(r.status), DbValue(r.tipo), DbValue(r.id), DbValue(r.erro),
                              DbValue(r.solucao)});
    }
}

const ClientDataSet& ErrorLog::table() const
{
    syncTable();
    return m_table;
}

void ErrorLog::clear()
{
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    m_namedIn.clear();
    defineTable();
    m_inTable = 0;
    endResetModel();
}

void ErrorLog::reset()
{
    clear();
    save();
}

namespace {

// Saves the table to the file, the bytes its saveToFile() writes; what
// failed and, in `why`, its cause alone. A log is small enough to be made
// whole first.
QString saveTable(const ClientDataSet& table, const QString& path, QString* why)
{
    const QByteArray packet = table.toXml();
    return SafeSave::write(path, [&](QIODevice& out) { out.write(packet); }, SafeSave::Links::Follow, why);
}

} // namespace

void ErrorLog::save() const
{
    if (m_filePath.isEmpty() || !m_table.isActive())
        return;
    syncTable();
    if (const QString failed = saveTable(m_table, m_filePath, nullptr); !failed.isEmpty())
        throw DataSetError(failed);
}

QString ErrorLog::trySave() const
{
    if (m_filePath.isEmpty() || !m_table.isActive())
        return QString();
    syncTable();
    QString why;
    saveTable(m_table, m_filePath, &why);
    return why;
}

void ErrorLog::load()
{
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    m_namedIn.clear();
    try {
        m_table.close();
        m_table.clearFields();
        if (!m_filePath.isEmpty() && QFile::exists(m_filePath))
            m_table.loadFromFile(m_filePath);
        if (!m_table.isActive()) {
            defineTable();
        } else {
            m_table.setLogChanges(false);
            for (int i = 0; i < m_table.recordCount(); ++i) {
                m_table.moveTo(i);
                ErrorLogRow r;
                r.seq = static_cast<int>(m_table.value(QStringLiteral("SEQ")).asInt());
                r.status = rightTrimmed(m_table.value(QStringLiteral("STATUS")).asString());
                r.tipo = rightTrimmed(m_table.value(QStringLiteral("TIPO")).asString());
                r.id = rightTrimmed(m_table.value(QStringLiteral("ID")).asString());
                r.erro = rightTrimmed(m_table.value(QStringLiteral("ERRO")).asString());
                r.solucao = m_table.value(QStringLiteral("SOLUCAO")).asString();
                r.valor = amountIn(r.erro);
                r.apontamentos = pointersIn(r.erro);
                // The writer's words apart from the form, and the amount it
                // names as the row's one amount: a row logged again under
                // its key names the form once, made anew.
                r.texto = ownWords(r.erro);
                if (r.valor)
                    r.valores = {*r.valor};
                m_keys.insert(keyOf(r.tipo, r.id));
                m_rows.push_back(std::move(r));
            }
        }
        m_inTable = m_rows.size();
    } catch (...) {
        m_rows.clear();
        m_keys.clear();
        defineTable();
        m_inTable = 0;
        endResetModel();
        throw;
    }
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
    // The tooltip shows what a narrow column cuts.
    if (!index.isValid() || index.row() >= count() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    const ErrorLogRow& r = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::ToolTipRole && index.column() == ColCorrigir)
        return r.solucao;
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
