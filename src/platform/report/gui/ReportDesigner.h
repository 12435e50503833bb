#pragma once

#include "platform/report/ReportTemplate.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Report;
class ReportViewer;
class DesignCanvas;

// The layout designer: edits a report's layout (page, bands, groups,
// elements, fonts, positions) on a drawing of its bands, with the report's
// own data shown in a live preview beside it. On "Concluir" the report
// keeps the edited layout; "Descartar" leaves the report as it was.
//
// The structure list on the left holds the page, the bands and their
// elements; the canvas shows the bands of the section being edited (the
// report's body or a sub-report) and moves and resizes elements with the
// mouse or the arrow keys (Shift: size); the panel on the right edits what
// is selected. Ctrl+Z undoes.
class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    explicit ReportDesigner(Report& report, QWidget* parent = nullptr);
    ~ReportDesigner() override;

    // The layout as edited so far.
    const ReportTemplate& layout() const { return m_layout; }

    // What can be selected: the page, a band, a group or an element.
    struct Selection {
        enum class Kind { Page, Band, Group, Element } kind = Kind::Page;
        ReportSection* section = nullptr;   // the section whose bands the canvas shows
        ReportBand* band = nullptr;
        ReportGroup* group = nullptr;
        int element = -1;
        ReportElement* elementPtr() const
        {
            return band && element >= 0 && element < static_cast<int>(band->elements.size())
                       ? &band->elements[static_cast<size_t>(element)]
                       : nullptr;
        }
    };
    const Selection& selection() const { return m_sel; }

    // The bands of a section in printing order, with their captions.
    struct BandEntry {
        QString caption;
        ReportBand* band;
        ReportGroup* group;   // for group headers and footers
    };
    std::vector<BandEntry> bandsOf(ReportSection* section);

    // Operations of the tool bar (public for tests and the canvas).
    void select(const Selection& s);
    void addElement(ReportElementKind kind);
    void removeSelected();
    void addGroup(const QString& field);
    void removeGroup();
    void moveGroup(int delta);
    void undo();
    // Records the layout before a change, for undo.
    void snapshot();
    // The layout changed: redraw, refresh the list and the preview.
    void changed(bool structure);
    // Renders the preview now (it otherwise follows changes after a pause).
    void refreshPreview();
    ReportViewer* previewViewer() const { return m_preview; }
    // The drawing of the bands (it takes the arrow keys and Delete).
    QWidget* canvas() const;

private:
    void buildUi();
    QWidget* buildPagePanel();
    QWidget* buildBandPanel();
    QWidget* buildGroupPanel();
    QWidget* buildElementPanel();
    void rebuildTree();
    void fillSection(QTreeWidgetItem* parent, ReportSection* section);
    void addBandItem(QTreeWidgetItem* parent, const QString& caption, ReportSection* section, ReportBand* band,
                     ReportGroup* group);
    QString elementCaption(const ReportElement& e) const;
    void showProperties();
    void applyElement();
    void applyBand();
    void applyGroup();
    void applyPage();
    QStringList fieldsForSection(ReportSection* section) const;
    QString sourceOfSection(ReportSection* section) const;
    void insertVariable();

    Report& m_report;
    ReportTemplate m_original;
    ReportTemplate m_layout;
    Selection m_sel;
    std::vector<QByteArray> m_undo;
    bool m_filling = false;

    QTreeWidget* m_tree = nullptr;
    DesignCanvas* m_canvas = nullptr;
    class QScrollArea* m_canvasScroll = nullptr;
    ReportViewer* m_preview = nullptr;
    QTimer* m_previewTimer = nullptr;
    QLabel* m_previewStatus = nullptr;
    QStackedWidget* m_panels = nullptr;

    // Page.
    QComboBox* m_pgSize = nullptr;
    QComboBox* m_pgOrientation = nullptr;
    QDoubleSpinBox* m_pgMargins[4] = {};
    // Band.
    QLabel* m_bandName = nullptr;
    QDoubleSpinBox* m_bandHeight = nullptr;
    // Group.
    QComboBox* m_grpField = nullptr;
    QCheckBox* m_grpNewPage = nullptr;
    QCheckBox* m_grpKeep = nullptr;
    QCheckBox* m_grpReprint = nullptr;
    QDoubleSpinBox* m_grpHeaderHeight = nullptr;
    QDoubleSpinBox* m_grpFooterHeight = nullptr;
    // Element.
    QFormLayout* m_elForm = nullptr;
    QLabel* m_elKind = nullptr;
    QPlainTextEdit* m_elText = nullptr;
    QWidget* m_elTextRow = nullptr;
    QComboBox* m_elField = nullptr;
    QComboBox* m_elFormat = nullptr;
    QCheckBox* m_elBlank = nullptr;
    QDoubleSpinBox* m_elGeom[4] = {};
    QFontComboBox* m_elFont = nullptr;
    QDoubleSpinBox* m_elFontSize = nullptr;
    QCheckBox* m_elBold = nullptr;
    QCheckBox* m_elItalic = nullptr;
    QCheckBox* m_elUnderline = nullptr;
    QComboBox* m_elAlign = nullptr;
    QCheckBox* m_elWrap = nullptr;
    QCheckBox* m_elFrame = nullptr;
    QDoubleSpinBox* m_elLineWidth = nullptr;
    QComboBox* m_elSource = nullptr;
    QLineEdit* m_elMaster = nullptr;
    QLineEdit* m_elDetail = nullptr;
};
