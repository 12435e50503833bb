/*
 * Draws one page of a document at a scale taken from the screen's logical DPI and a zoom
 * percentage, and sizes itself to match. setZoom and fitTo settle m_zoom before relayout, and
 * sizeHint and paintEvent share pixelsPerMm, so the widget's size and the painted page agree. The
 * document is only pointed to, so it must outlive its use here.
 */
#include "platform/report/gui/ReportPageView.h"

#include <QPainter>
#include <QScreen>

namespace {
constexpr int kMargin = 12;   // pixels of grey around the page
}

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ReportPageView::setDocument(const ReportDocument* document)
{
    m_doc = document;
    m_page = 0;
    relayout();
}

void ReportPageView::setPage(int index)
{
    if (!m_doc)
        return;
    m_page = std::clamp(index, 0, qMax(0, m_doc->pageCount() - 1));
    update();
}

void ReportPageView::setZoom(int percent)
{
    // Cleared before zoomChanged goes out, because a listener may read fit() to tell a fixed zoom
    // from a fitted one.
    m_fit = Fit::None;
    m_zoom = std::clamp(percent, 10, 400);
    relayout();
    emit zoomChanged(m_zoom);
}

void ReportPageView::setFit(Fit fit)
{
    m_fit = fit;
    fitTo(m_available);
}

// The zoom is cut down to a whole percent so the page does not outgrow the space. At 96 DPI a 210
// mm page is about 794 pixels wide; with 1000 available, (1000 - 24) / 794 gives 122%. With
// Fit::None, no document or too little width, the zoom stays as it is.
void ReportPageView::fitTo(const QSize& available)
{
    m_available = available;
    if (m_fit != Fit::None && m_doc && available.width() > 2 * kMargin) {
        const QSizeF mm = m_doc->pageSizeMm();
        const double realPxPerMm = logicalDpiX() / 25.4;
        const double byWidth = (available.width() - 2 * kMargin) / (mm.width() * realPxPerMm);
        const double byHeight = (available.height() - 2 * kMargin) / (mm.height() * realPxPerMm);
        const double f = m_fit == Fit::Width ? byWidth : qMin(byWidth, byHeight);
        const int z = std::clamp(static_cast<int>(f * 100), 10, 400);
        if (z != m_zoom) {
            m_zoom = z;
            emit zoomChanged(m_zoom);
        }
    }
    relayout();
}

double ReportPageView::pixelsPerMm() const
{
    return logicalDpiX() / 25.4 * m_zoom / 100.0;
}

QSize ReportPageView::sizeHint() const
{
    if (!m_doc)
        return QSize(200, 200);
    const QSizeF mm = m_doc->pageSizeMm();
    return QSize(qRound(mm.width() * pixelsPerMm()) + 2 * kMargin, qRound(mm.height() * pixelsPerMm()) + 2 * kMargin);
}

void ReportPageView::relayout()
{
    resize(sizeHint());
    update();
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (!m_doc)
        return;
    const QSizeF mm = m_doc->pageSizeMm();
    const double k = pixelsPerMm();
    const QRectF pageRect(kMargin, kMargin, mm.width() * k, mm.height() * k);
    p.fillRect(pageRect.translated(3, 3), QColor(80, 80, 80));
    p.fillRect(pageRect, Qt::white);
    p.translate(pageRect.topLeft());
    p.setClipRect(QRectF(QPointF(0, 0), pageRect.size()));
    m_doc->paintPage(p, m_page, k);
}
