#pragma once

#include "platform/report/ReportTemplate.h"
#include "reports/EntitySelector.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QTreeWidget;
class QWidget;
class TEvDateEdit;

// The parts the report windows share: the period with two date edits, the
// entity selector, the list of reports to click, and the layouts the layout
// manager left for the window's reports.

// " Por Período ": the two date edits with "até" between them.
QGroupBox* grupoPeriodo(QWidget* parent, TEvDateEdit*& inicio, TEvDateEdit*& fim);
// An entity selector that long names do not widen.
QComboBox* comboEntidades(QWidget* parent);
// Fills it ("00 - CONSOLIDADO" first, each entity's code as item data).
void preencherEntidades(QComboBox* combo, const std::vector<EntidadeItem>& entidades);
// The chosen item (the consolidated entity when nothing is chosen).
EntidadeItem entidadeDoCombo(const QComboBox* combo, const std::vector<EntidadeItem>& entidades);
// The list of reports (two columns), one row per report.
QTreeWidget* listaRelatorios(QWidget* parent, const QString& coluna1, const QString& coluna2,
                             const std::vector<std::pair<QString, QString>>& linhas);

// The layout each report of a window prints with, once the layout manager
// left one (by list row).
class LayoutsDaJanela {
public:
    const ReportTemplate* layout(int linha) const
    {
        const auto it = m_layouts.find(linha);
        return it == m_layouts.end() ? nullptr : &it->second;
    }
    void guardar(int linha, ReportTemplate layout) { m_layouts[linha] = std::move(layout); }

private:
    std::map<int, ReportTemplate> m_layouts;
};
