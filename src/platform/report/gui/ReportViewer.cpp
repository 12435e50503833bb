/*
 * Owns a copy of the document and shows it through a page view inside a scroll area. Page changes
 * go through setPage, which reports the result with pageChanged; resizing the widget or its
 * viewport recomputes a fitted zoom from roomFor.
 */
#include "platform/report/gui/ReportViewer.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollPagina"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidgetResizable(false);
    m_view = new ReportPageView;
    m_scroll->setWidget(m_view);
    m_view->hide();
    v->addWidget(m_scroll);
    // A fitted zoom follows the room the page has, whenever it changes.
    m_scroll->viewport()->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
}

// The room the page has: the viewport, less a vertical scroll bar that a
// page taller than the view brings.
static QSize roomFor(QScrollArea* scroll)
{
    QSize room = scroll->viewport()->size();
    // Taking the bar's width off beforehand keeps the fit steady when the bar appears. With a
    // 16-pixel bar, a 1000-pixel viewport counts as 984 both before and after; otherwise the
    // fitted page could bring the bar, shrink the viewport and be fitted again.
    if (!scroll->verticalScrollBar()->isVisible())
        room.rwidth() -= scroll->verticalScrollBar()->sizeHint().width();
    return room;
}

void ReportViewer::setDocument(ReportDocument document)
{
    m_doc = std::move(document);
    m_has = true;
    // Read first, because the view's setDocument goes back to page 0. A refreshed document thus
    // stays on the same page, or on its last one if it is now shorter.
    const int keep = m_view->page();
    m_view->setDocument(&m_doc);
    m_view->show();
    m_view->fitTo(roomFor(m_scroll));
    setPage(qMin(keep, m_doc.pageCount() - 1));
}

void ReportViewer::clear()
{
    m_has = false;
    m_view->setDocument(nullptr);
    // No page: the view's grey ground alone, not an empty page's outline.
    m_view->hide();
    emit pageChanged(0, 0);
}

void ReportViewer::setPage(int index)
{
    if (!m_has)
        return;
    m_view->setPage(index);
    m_scroll->verticalScrollBar()->setValue(0);
    // Reports the page the view settled on, not the one asked for: nextPage on the last page stays
    // there.
    emit pageChanged(m_view->page(), m_doc.pageCount());
}

void ReportViewer::setFit(ReportPageView::Fit fit)
{
    m_view->setFit(fit);
    m_view->fitTo(roomFor(m_scroll));
}

void ReportViewer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_view->fitTo(roomFor(m_scroll));
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_scroll->viewport() && e->type() == QEvent::Resize)
        m_view->fitTo(roomFor(m_scroll));
    return QWidget::eventFilter(watched, e);
}

void ReportViewer::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: nextPage(); break;
    case Qt::Key_PageUp: previousPage(); break;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier)
            setPage(0);
        else
            QWidget::keyPressEvent(e);
        break;
    case Qt::Key_End:
        // Without a document pageCount() - 1 is -1, but setPage then returns at once.
        if (e->modifiers() & Qt::ControlModifier)
            setPage(pageCount() - 1);
        else
            QWidget::keyPressEvent(e);
        break;
    default: QWidget::keyPressEvent(e);
    }
}
