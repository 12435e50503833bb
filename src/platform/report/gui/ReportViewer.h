#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/report/gui/ReportPageView.h"

#include <QWidget>

class QScrollArea;

// A scrollable view of a report document, one page at a time: the preview
// window's page area, the layout manager's preview and the designer's live
// preview. It keeps its own copy of the document.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);

    void setDocument(ReportDocument document);
    void clear();
    const ReportDocument& document() const { return m_doc; }
    bool hasDocument() const { return m_has; }

    int page() const { return m_view->page(); }
    int pageCount() const { return m_has ? m_doc.pageCount() : 0; }
    void setPage(int index);
    void nextPage() { setPage(page() + 1); }
    void previousPage() { setPage(page() - 1); }

    ReportPageView* pageView() const { return m_view; }
    void setZoom(int percent) { m_view->setZoom(percent); }
    void zoomBy(int delta) { m_view->setZoom(m_view->zoom() + delta); }
    void setFit(ReportPageView::Fit fit);

signals:
    void pageChanged(int index, int count);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QScrollArea* m_scroll;
    ReportPageView* m_view;
    ReportDocument m_doc;
    bool m_has = false;
};
