/*
 * Builds and reads the widgets that the report windows share. The entity selector works by
 * position: filling it adds one item per vector element in order, and reading it back uses the
 * current index on the vector, so both calls need the same, unchanged vector.
 */
#include "reports/gui/ReportChoiceWidgets.h"

#include "controls/TEvDateEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>

// Both edits are handed back through the reference parameters; the group box owns them, so the
// caller must not delete them.
QGroupBox* grupoPeriodo(QWidget* parent, TEvDateEdit*& inicio, TEvDateEdit*& fim)
{
    auto* grupo = new QGroupBox(QStringLiteral(" Por Período "), parent);
    auto* h = new QHBoxLayout(grupo);
    inicio = new TEvDateEdit(grupo);
    inicio->setObjectName(QStringLiteral("evDataIni"));
    fim = new TEvDateEdit(grupo);
    fim->setObjectName(QStringLiteral("evDataFim"));
    h->addWidget(inicio);
    h->addWidget(new QLabel(QStringLiteral("até"), grupo));
    h->addWidget(fim);
    return grupo;
}

QComboBox* comboEntidades(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cboEnt"));
    // The width follows the 24 characters set below, not the longest entity name.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    return combo;
}

void preencherEntidades(QComboBox* combo, const std::vector<EntidadeItem>& entidades)
{
    combo->clear();
    // An entity without a code gets an invalid QVariant as item data, which tells it apart from a
    // real code 0.
    for (const EntidadeItem& e : entidades)
        combo->addItem(e.texto, e.codigo ? QVariant(*e.codigo) : QVariant());
    combo->setCurrentIndex(0);
}

EntidadeItem entidadeDoCombo(const QComboBox* combo, const std::vector<EntidadeItem>& entidades)
{
    const int i = combo->currentIndex();
    // An index of -1 (nothing chosen) or one past the vector gives the consolidated entity, which
    // has no code.
    if (i < 0 || i >= static_cast<int>(entidades.size()))
        return EntidadeItem{std::nullopt, QStringLiteral("00 - CONSOLIDADO"), QStringLiteral("CONSOLIDADO")};
    return entidades[static_cast<size_t>(i)];
}

QTreeWidget* listaRelatorios(QWidget* parent, const QString& coluna1, const QString& coluna2,
                             const std::vector<std::pair<QString, QString>>& linhas)
{
    auto* lista = new QTreeWidget(parent);
    lista->setObjectName(QStringLiteral("lstMunicipais"));
    lista->setColumnCount(2);
    lista->setHeaderLabels({coluna1, coluna2});
    lista->setRootIsDecorated(false);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->header()->setStretchLastSection(true);
    for (const auto& [a, b] : linhas) {
        auto* item = new QTreeWidgetItem(lista, {a, b});
        item->setIcon(0, lista->style()->standardIcon(QStyle::SP_FileIcon));
    }
    lista->resizeColumnToContents(0);
    // Widens the fitted first column by 24 pixels, so that its text does not touch the second.
    lista->setColumnWidth(0, lista->columnWidth(0) + 24);
    return lista;
}
