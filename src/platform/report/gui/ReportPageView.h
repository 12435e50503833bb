#pragma once

#include "platform/report/ReportDocument.h"

#include <QWidget>

// Shows one page of a report document as on paper, at a zoom: a percentage
// of the real size, the page's width fitted to the view, or the whole page.
// It sits in a scroll area, which it sizes itself for.
class ReportPageView : public QWidget {
    Q_OBJECT
public:
    enum class Fit { None, Width, WholePage };

    explicit ReportPageView(QWidget* parent = nullptr);

    void setDocument(const ReportDocument* document);   // not owned; nullptr shows nothing
    const ReportDocument* document() const { return m_doc; }
    void setPage(int index);
    int page() const { return m_page; }

    // The zoom in percent of the real size; setting it ends any fit.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    // Recomputes a fitted zoom for the space available (the scroll area's
    // viewport), called when that space changes.
    void fitTo(const QSize& available);

    QSize sizeHint() const override;

signals:
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double pixelsPerMm() const;
    void relayout();

    const ReportDocument* m_doc = nullptr;
    int m_page = 0;
    int m_zoom = 100;
    Fit m_fit = Fit::Width;
    QSize m_available;
};
