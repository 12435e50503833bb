#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPresenter.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;
class ReportViewer;

// The print preview: the report's pages one at a time, page through them,
// zoom, print (the pages chosen in the print dialog) or save them as a PDF
// file. What it shows is what it prints.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument& document, QWidget* parent = nullptr);

    ReportViewer* viewer() const { return m_viewer; }
    // Saves the document as a PDF (the "Salvar PDF" button asks where).
    void savePdf(const QString& path);

private:
    void printDocument();
    void choosePdf();
    void updatePageControls(int index, int count);

    ReportViewer* m_viewer;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
    QComboBox* m_zoomBox;
};

// Shows documents in the preview window, maximised and modal.
class QtReportPresenter : public ReportPresenter {
public:
    void preview(const ReportDocument& document) override;
};
