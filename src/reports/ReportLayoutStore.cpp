/*
 * Keeps the layouts of one report of one screen as rows of RB_RELATORIOS, held in a client data
 * set and written back through a provider. refresh() must run before rows can be read; until then
 * count() is 0 and at() gives an empty layout. Changes are posted to the data set and then go
 * through save(), which numbers new rows and applies the change log in a transaction, its own or
 * one already open on the host. Row numbers follow the name index, so they hold only until the
 * list is read again or a name changes.
 */
#include "reports/ReportLayoutStore.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportTemplate.h"
#include "platform/services/Errors.h"
#include "shell/SaveErrorInterpreter.h"

#include <QRandomGenerator>

ReportLayoutStore::ReportLayoutStore(Connection& host, const QString& formulario, const QString& componente)
    : m_host(host), m_formulario(formulario.toUpper()), m_componente(componente.toUpper()), m_dspItem(host),
      m_cdsItem(QStringLiteral("cdsItem"))
{
    m_dspItem.setUpdateMode(UpdateMode::WhereKeyOnly);
    m_dspItem.setTableName(QStringLiteral("RB_RELATORIOS"));
    m_cdsItem.setProvider(&m_dspItem);
    m_cdsItem.setOnNewRecord([this](ClientDataSet& ds) { onNewRecord(ds); });
}

void ReportLayoutStore::onNewRecord(ClientDataSet& ds)
{
    const int n = ds.recordCount();
    // A provisional code, negative so that save() knows the row is still to be numbered: with 3
    // rows it is -4.
    ds.setValue(QStringLiteral("CODIGO"), DbValue(-(n + 1)));
    ds.setValue(QStringLiteral("PASTA"), DbValue(0));
    ds.setValue(QStringLiteral("TIPO"), DbValue(1));
    ds.setValue(QStringLiteral("MODIFICADO"), DbValue(QDateTime::currentDateTime()));
    ds.setValue(QStringLiteral("PADRAO"), DbValue(QStringLiteral("N")));
    // The key is provisional too: with 3 rows it falls between -4 and -1003.
    if (ds.hasField(QStringLiteral("PK_RB_RELATORIOS")))
        ds.setValue(QStringLiteral("PK_RB_RELATORIOS"),
                    DbValue(static_cast<long long>(-(n + QRandomGenerator::global()->bounded(1000) + 1))));
    if (ds.hasField(QStringLiteral("DB")))
        ds.setValue(QStringLiteral("DB"), DbValue(static_cast<long long>(ClientDataSet::clientDbNumber())));
}

void ReportLayoutStore::refresh()
{
    m_cdsItem.close();
    m_cdsItem.clearFields();
    QString sql = QStringLiteral("SELECT * FROM RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO = :FORM "
                                 "AND COMPONENTE = :REPORT ");
    // Rows of the client database the register works for, when the host
    // database has that structure.
    if (ClientDataSet::clientDbNumber() >= 0)
        sql += QStringLiteral(" AND DB = :DB ");
    m_cdsItem.setCommandText(sql);
    m_cdsItem.clearParams();
    m_cdsItem.setParam(QStringLiteral("FORM"), DbValue(m_formulario));
    m_cdsItem.setParam(QStringLiteral("REPORT"), DbValue(m_componente));
    m_cdsItem.open();
    IndexDef byName;
    byName.name = QStringLiteral("IDX_NOME");
    // The key as second field gives rows of the same name a fixed order.
    byName.fields = QStringLiteral("NOME;PK_RB_RELATORIOS");
    m_cdsItem.addIndex(byName);
    m_cdsItem.setIndexName(byName.name);
    if (!m_cdsItem.isEmpty())
        m_cdsItem.first();
}

int ReportLayoutStore::count() const
{
    return m_cdsItem.isActive() ? m_cdsItem.recordCount() : 0;
}

StoredLayout ReportLayoutStore::at(int row) const
{
    StoredLayout s;
    if (row < 0 || row >= count())
        return s;
    const std::vector<DbValue>& v = m_cdsItem.rowValues(row);
    // SELECT * leaves the column order to the table, so values are found by name; each column read
    // here must exist.
    auto val = [&](const char* name) -> const DbValue& {
        return v[static_cast<size_t>(m_cdsItem.findField(QLatin1String(name)))];
    };
    s.key = val("PK_RB_RELATORIOS").asInt();
    s.codigo = static_cast<int>(val("CODIGO").asInt());
    s.nome = val("NOME").asString();
    s.modificado = val("MODIFICADO").asDateTime();
    // Trimmed so that a padded value still equals "N" in clearDefaults().
    s.padrao = val("PADRAO").asString().trimmed();
    s.protegido = !val("CHAVE_TORMALEN").isNull();
    s.layout = val("LAYOUT").asBytes();
    s.ownFormat = ReportTemplate::isOwnFormat(s.layout);
    return s;
}

int ReportLayoutStore::rowOfKey(qint64 key) const
{
    for (int i = 0; i < count(); ++i)
        if (at(i).key == key)
            return i;
    return -1;
}

void ReportLayoutStore::edit(int row)
{
    if (row < 0 || row >= count())
        throw AppError(QStringLiteral("Selecione um Relatório"));
    m_cdsItem.moveTo(row);
    m_cdsItem.edit();
}

bool ReportLayoutStore::save()
{
    m_cdsItem.checkBrowseMode();
    // Inside a caller's transaction nothing is begun, committed or rolled back here, and the
    // change log is not merged: the outcome is the caller's.
    const bool own = !m_host.inTransaction();
    if (own)
        m_host.startTransaction();
    try {
        // A new row gets the next code of the whole table.
        for (int i = 0; i < m_cdsItem.recordCount(); ++i) {
            if (m_cdsItem.rowStatus(i) != UpdateStatus::Inserted)
                continue;
            // A positive code was already given, for instance by an earlier save whose log was not
            // merged, and is kept.
            if (m_cdsItem.rowValues(i)[static_cast<size_t>(m_cdsItem.findField(QStringLiteral("CODIGO")))].asInt() > 0)
                continue;
            // With 41 as the largest code the row gets 42; in an empty table it gets 1.
            const DbValue next = m_host.scalar(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 AS CODIGO FROM RB_RELATORIOS"));
            m_cdsItem.setRowValue(i, m_cdsItem.findField(QStringLiteral("CODIGO")), next);
        }
        const ApplyResult r = m_cdsItem.applyUpdates(-1);
        if (!r.ok()) {
            if (own)
                m_host.rollback();
            for (const ReconcileError& e : r.errors)
                TrataErroGravacao(e.message);
            return false;
        }
        if (own) {
            m_host.commit();
            m_cdsItem.mergeChangeLog();
        }
        return true;
    } catch (...) {
        // The second check keeps a transaction that has already ended from being rolled back
        // again.
        if (own && m_host.inTransaction())
            m_host.rollback();
        throw;
    }
}

static void requireSaved(ReportLayoutStore& s)
{
    // save() has already handed the errors to TrataErroGravacao, so Abort carries no text and only
    // stops the operation.
    if (!s.save())
        throw Abort();
}

int ReportLayoutStore::add(const QString& nome, const QByteArray& layout)
{
    m_cdsItem.append();
    m_cdsItem.setValue(QStringLiteral("NOME"), DbValue(nome));
    m_cdsItem.setValue(QStringLiteral("FORMULARIO"), DbValue(m_formulario));
    m_cdsItem.setValue(QStringLiteral("COMPONENTE"), DbValue(m_componente));
    m_cdsItem.setValue(QStringLiteral("PADRAO"), DbValue(QStringLiteral("N")));
    m_cdsItem.setValue(QStringLiteral("LAYOUT"), DbValue(layout));
    try {
        m_cdsItem.post();
    } catch (...) {
        m_cdsItem.cancel();
        throw;
    }
    if (!save()) {
        // The refused row leaves the change log, otherwise the next save would send it again.
        m_cdsItem.cancelUpdates();
        throw Abort();
    }
    // The database gave the row its key: read the list again and find it
    // by its code, the largest of this name.
    refresh();
    int found = -1;
    int best = 0;
    for (int i = 0; i < count(); ++i) {
        const StoredLayout s = at(i);
        // Names may repeat: with codes 7 and 12 under one name, the row with 12 is taken. The
        // comparison is exact, and without a match the result is -1.
        if (s.nome == nome && s.codigo >= best) {
            best = s.codigo;
            found = i;
        }
    }
    return found;
}

void ReportLayoutStore::rename(int row, const QString& nome)
{
    edit(row);
    m_cdsItem.setValue(QStringLiteral("NOME"), DbValue(nome));
    // Posting can move the row in the name index, so `row` must not be used after this.
    m_cdsItem.post();
    requireSaved(*this);
}

void ReportLayoutStore::setLayout(int row, const QByteArray& layout)
{
    edit(row);
    m_cdsItem.setValue(QStringLiteral("LAYOUT"), DbValue(layout));
    m_cdsItem.post();
    requireSaved(*this);
}

void ReportLayoutStore::remove(int row)
{
    if (row < 0 || row >= count())
        throw AppError(QStringLiteral("Falha ao Tentar Excluir Relatório"));
    m_cdsItem.moveTo(row);
    m_cdsItem.deleteRecord();
    requireSaved(*this);
}

void ReportLayoutStore::setDefault(int row)
{
    edit(row);
    m_cdsItem.setValue(QStringLiteral("PADRAO"), DbValue(QStringLiteral("S")));
    m_cdsItem.post();
    requireSaved(*this);
}

// The marks are changed in the data set first and written by one save. PADRAO is not part of the
// name index, so posting does not move rows under the loop.
void ReportLayoutStore::clearDefaults()
{
    for (int i = 0; i < count(); ++i) {
        const StoredLayout s = at(i);
        // Rows in another format are left as they are; a blank PADRAO does not equal N and is set
        // to it.
        if (!s.ownFormat || s.padrao == QLatin1String("N"))
            continue;
        m_cdsItem.moveTo(i);
        m_cdsItem.edit();
        m_cdsItem.setValue(QStringLiteral("PADRAO"), DbValue(QStringLiteral("N")));
        m_cdsItem.post();
    }
    requireSaved(*this);
}

// Drops the listed symbols from a layout name for use in a proposed file name; letters, digits and
// spaces stay: "Folha 01/02 (A)" gives "Folha 0102 A". A name made only of these symbols gives an
// empty text.
QString RetiraSimbolos(const QString& s)
{
    static const QString symbols = QStringLiteral(",.:/*-´\"()[]{}|");
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (!symbols.contains(c))
            out += c;
    return out;
}
