/*
 * Turns the database rows of one expenditure file into records of the writer frame. The file and
 * the data module's year select a layout, whose SQL template is completed with the entity and
 * supplier filters and bound to the period. Each row then passes through the file's rules, which
 * fill a set of derived values and decide whether it is written with the record layout. The public
 * writers differ only in the file they hand to this shared path.
 */
#include "generation/files/expenditure/ExpenditureWriters.h"

#include "generation/FileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/SqlText.h"
#include "generation/files/expenditure/ExpenditureRules.h"
#include "generation/files/expenditure/ExpenditureSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/ReadTransaction.h"
#include "platform/services/Errors.h"

#include <map>

namespace {

struct FileIdentity {
    const char* writer;
    const char* tipo; // error-log type of the file's checks
};

// The writer name is the key to the file's name in the year's layout table, so the two must stay
// equal. For Retentions the result is "GerarRetencao" with an empty tipo.
FileIdentity identity(ExpenditureFile file)
{
    switch (file) {
    case ExpenditureFile::Commitments:
        return {"GerarEmpenhos", "EMPENHOS"};
    case ExpenditureFile::CommitmentReversals:
        return {"GerarEstorno", ""};
    case ExpenditureFile::Liquidations:
        return {"GerarLiquidacao", "LIQUIDACAO"};
    case ExpenditureFile::LiquidationReversals:
        return {"GerarEstornoLiquidacao", ""};
    case ExpenditureFile::Payments:
        return {"GerarPagamentos", "PAGAMENTOS"};
    case ExpenditureFile::PaymentReversals:
        return {"GerarEstornoPagamento", ""};
    case ExpenditureFile::Retentions:
        return {"GerarRetencao", ""};
    case ExpenditureFile::RetentionReversals:
        return {"GerarEstornoRetencao", ""};
    }
    // Reached only by a value outside the enumerators, since the switch handles each of them.
    return {"", ""};
}

// The record layouts, built once per record table and sign form.
const RecordLayout& recordLayout(ExpRecordTable table, bool signedValues)
{
    static std::map<std::pair<const ExpField*, bool>, RecordLayout> built;
    // The key holds the address of the fields, not their content, so a table must outlive the
    // cache. One table asked for with and without signs gives two entries.
    const auto key = std::make_pair(table.data(), signedValues);
    auto it = built.find(key);
    if (it == built.end())
        it = built.emplace(key, makeRecordLayout(table, signedValues)).first;
    // Later insertions into a std::map leave this reference valid.
    return it->second;
}


} // namespace

void writeExpenditureFile(GeneratorDataModule& dm, ExpenditureFile file)
{
    const ExpenditureLayout* layout = expenditureLayout(file, dm.year());
    if (!layout)
        throw AppError(QStringLiteral("Arquivo de despesa sem leiaute para o exercício %1.").arg(dm.year()));
    const FileIdentity id = identity(file);
    WriterFile frame;
    frame.writer = QString::fromLatin1(id.writer);
    frame.label = QString::fromLatin1(layout->label);
    frame.seq = layout->seq;
    frame.tipo = QString::fromLatin1(id.tipo);
    FileWriter w(dm, frame);

    QString sql = QString::fromUtf8(layout->sql);
    // Filled while the condition's text is built, and bound to the query below so that text and
    // values match.
    SqlParams entities;
    sql.replace(QStringLiteral("%ENTIDADE%"),
                entityCondition(QString::fromLatin1(entityAlias(file)), dm.vars(), entities));
    sql.replace(QStringLiteral("%VALIDOS%"), dm.vars().wApenasValidos
                                                 ? QString::fromUtf8(ExpenditureSql::kOnlyValidSuppliers)
                                                 : QString());
    Query q(dm.host(), sql);
    q.setParams(entities);
    q.setParam(QStringLiteral("DATAI"), dm.vars().dataInicial);
    q.setParam(QStringLiteral("DATAF"), dm.vars().dataFinal);

    // The record source and the per-record queries read in one transaction
    // of their own (unless the caller has one open): a consistent view of
    // the period, and no commit per per-record query.
    ReadTransaction reading(dm.host());

    const RecordLayout& record = recordLayout(layout->fields, layout->signedValues);
    std::unique_ptr<RowRules> rules = makeRowRules(file, dm.year());
    RecordChecks checks(w, layout->seq);
    bool started = false;
    DerivedValues derived;
    w.forEachRow(q, [&](const Query& row) {
        // The rules start on the first row because start() reads it; a query without rows skips
        // it, yet the frame is still finished.
        if (!started) {
            rules->start(dm, row);
            started = true;
        }
        // One object serves all rows, so without this a value derived for one row could show up in
        // the next.
        derived.clear();
        // A row for which apply() returns false gets no record.
        if (rules->apply(row, derived, checks))
            w.writeRecord(record, DerivedRow(row, derived));
    });
    // Ends the reading before the frame is closed, so w.finish() does not run inside this
    // transaction.
    reading.finish();
    w.finish();
}

void GerarEmpenhos(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::Commitments); }
void GerarEstorno(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::CommitmentReversals); }
void GerarLiquidacao(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::Liquidations); }
void GerarEstornoLiquidacao(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::LiquidationReversals); }
void GerarPagamentos(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::Payments); }
void GerarEstornoPagamento(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::PaymentReversals); }
void GerarRetencao(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::Retentions); }
void GerarEstornoRetencao(GeneratorDataModule& dm) { writeExpenditureFile(dm, ExpenditureFile::RetentionReversals); }
