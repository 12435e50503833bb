#include "platform/dataset/ColumnSort.h"

#include "platform/dataset/ClientDataSet.h"

namespace {

// The two indexes of one field, the ascending one selected; every other
// index definition goes.
void CriaIndicesColuna(ClientDataSet& ds, const QString& field)
{
    QStringList names;
    for (const IndexDef& d : ds.indexDefs())
        names << d.name;
    for (const QString& n : names)
        ds.deleteIndex(n);
    IndexDef asc;
    asc.name = QStringLiteral("idx") + field + QStringLiteral("Asc");
    asc.fields = field;
    ds.addIndex(asc);
    IndexDef dec;
    dec.name = QStringLiteral("idx") + field + QStringLiteral("Dec");
    dec.fields = field;
    dec.descending = true;
    ds.addIndex(dec);
    ds.setIndexName(asc.name);
}

const IndexDef* selectedIndex(const ClientDataSet& ds)
{
    for (const IndexDef& d : ds.indexDefs())
        if (d.name.compare(ds.indexName(), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

} // namespace

void OrdenaColuna(ClientDataSet& ds, const QString& field)
{
    if (!ds.isActive() || field.isEmpty())
        return;
    const auto same = [&](const QString& fields) { return fields.compare(field, Qt::CaseInsensitive) == 0; };
    if (ds.indexDefs().empty()) {
        const QString current = ds.indexFieldNames();
        if (!current.isEmpty() && same(current)) {
            CriaIndicesColuna(ds, current);
            ds.setIndexName(QStringLiteral("idx") + current + QStringLiteral("Dec"));
        } else {
            CriaIndicesColuna(ds, field);
        }
    } else {
        if (ds.indexName().isEmpty() || !selectedIndex(ds))
            CriaIndicesColuna(ds, field);
        const IndexDef* sel = selectedIndex(ds);
        if (!sel || !same(sel->fields)) {
            CriaIndicesColuna(ds, field);
        } else {
            const QString base = QStringLiteral("idx") + sel->fields;
            ds.setIndexName(base + (sel->descending ? QStringLiteral("Asc") : QStringLiteral("Dec")));
        }
    }
    ds.first();
}
