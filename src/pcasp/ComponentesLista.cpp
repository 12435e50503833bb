/*
 * Fills and reads the item models behind check lists and code combos. Each row is one
 * QStandardItem, which the model owns once appended, and a combo's code travels in the same item
 * as its text.
 */
#include "pcasp/ComponentesLista.h"

void CheckListModel::adiciona(const QString& legenda)
{
    auto* item = new QStandardItem(legenda);
    item->setCheckable(true);
    item->setEditable(false);
    item->setCheckState(Qt::Unchecked);
    appendRow(item);
}

QString CheckListModel::legenda(int i) const
{
    // item() gives null for a row that does not exist, so a bad index yields an empty caption.
    const QStandardItem* it = item(i);
    return it ? it->text() : QString();
}

bool CheckListModel::marcado(int i) const
{
    const QStandardItem* it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListModel::marca(int i, bool sim)
{
    if (QStandardItem* it = item(i))
        it->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

void CodeComboModel::substitui(const QStringList& itens, const QStringList& codigos)
{
    clear();
    for (int i = 0; i < itens.size(); ++i) {
        auto* item = new QStandardItem(itens.at(i));
        item->setEditable(false);
        // value() gives an empty code when codigos is shorter than itens; surplus codes are
        // ignored.
        item->setData(codigos.value(i), Qt::UserRole);
        appendRow(item);
    }
}

QStringList CodeComboModel::itens() const
{
    QStringList l;
    for (int i = 0; i < rowCount(); ++i)
        l << item(i)->text();
    return l;
}

QStringList CodeComboModel::codigos() const
{
    QStringList l;
    for (int i = 0; i < rowCount(); ++i)
        l << item(i)->data(Qt::UserRole).toString();
    return l;
}
