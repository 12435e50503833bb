/*
 * Builds the preview window around a ReportViewer and turns its document into a PDF or a print
 * job. The viewer holds the current page and zoom: the tool bar's actions call it, and its signals
 * bring the page box and zoom box up to date. Saving and printing both read the viewer's own copy
 * of the document, and an AppError from either ends as a warning message.
 */
#include "platform/report/gui/ReportPreview.h"

#include "platform/report/gui/ReportViewer.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Turns a title into a file name: each character in the list becomes a space, then runs of spaces
// shrink to one. "Vendas: 01/02" gives "Vendas 01 02"; a title with nothing left gives
// "Relatorio".
QString safeFileName(QString s)
{
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : s)
        if (bad.contains(c))
            c = u' ';
    s = s.simplified();
    return s.isEmpty() ? QStringLiteral("Relatorio") : s;
}

} // namespace

ReportPreview::ReportPreview(const ReportDocument& document, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Visualização de Impressão") +
                   (document.title.isEmpty() ? QString() : QStringLiteral(" - ") + document.title));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barraVisualizacao"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* st = style();
    QAction* print = bar->addAction(QStringLiteral("Imprimir..."));
    print->setObjectName(QStringLiteral("actImprimir"));
    print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), st->standardIcon(QStyle::SP_ComputerIcon)));
    QAction* pdf = bar->addAction(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Salvar PDF..."));
    pdf->setObjectName(QStringLiteral("actSalvarPdf"));
    bar->addSeparator();
    QAction* first = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipBackward), QString());
    first->setToolTip(QStringLiteral("Primeira página"));
    QAction* prev = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekBackward), QString());
    prev->setToolTip(QStringLiteral("Página anterior"));
    auto* pageLabel = new QLabel(QStringLiteral(" Página "), bar);
    bar->addWidget(pageLabel);
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("edPagina"));
    m_pageBox->setMinimum(1);
    m_pageBox->setAlignment(Qt::AlignRight);
    m_pageBox->setMinimumWidth(m_pageBox->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 28);
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(bar);
    m_pageCount->setObjectName(QStringLiteral("lblTotalPaginas"));
    bar->addWidget(m_pageCount);
    QAction* next = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekForward), QString());
    next->setToolTip(QStringLiteral("Próxima página"));
    QAction* last = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipForward), QString());
    last->setToolTip(QStringLiteral("Última página"));
    bar->addSeparator();
    QAction* zoomOut = bar->addAction(QStringLiteral("−"));
    zoomOut->setToolTip(QStringLiteral("Diminuir o zoom"));
    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setObjectName(QStringLiteral("cbZoom"));
    m_zoomBox->setEditable(true);
    m_zoomBox->addItems({QStringLiteral("Largura da página"), QStringLiteral("Página inteira"), QStringLiteral("50%"),
                         QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                         QStringLiteral("150%"), QStringLiteral("200%")});
    m_zoomBox->setMinimumContentsLength(16);
    bar->addWidget(m_zoomBox);
    QAction* zoomIn = bar->addAction(QStringLiteral("+"));
    zoomIn->setToolTip(QStringLiteral("Aumentar o zoom"));
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    QAction* close = bar->addAction(st->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Fechar"));
    close->setObjectName(QStringLiteral("actFechar"));
    v->addWidget(bar);

    m_viewer = new ReportViewer(this);
    v->addWidget(m_viewer, 1);

    // Connected before setDocument at the end, whose pageChanged gives the page box its first
    // range and value.
    connect(m_viewer, &ReportViewer::pageChanged, this, &ReportPreview::updatePageControls);
    // While a fit is on, the box keeps showing the fit's name although the percentage changes with
    // the window; only a fixed zoom is written as a number.
    connect(m_viewer->pageView(), &ReportPageView::zoomChanged, this, [this](int z) {
        if (m_viewer->pageView()->fit() == ReportPageView::Fit::None) {
            const QSignalBlocker b(m_zoomBox);
            m_zoomBox->setEditText(QStringLiteral("%1%").arg(z));
        }
    });
    // The box counts from 1 and the viewer from 0. Skipping the page already shown avoids a
    // needless setPage, which would also scroll back to the top.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int n) {
        if (n - 1 != m_viewer->page())
            m_viewer->setPage(n - 1);
    });
    connect(first, &QAction::triggered, this, [this] { m_viewer->setPage(0); });
    connect(prev, &QAction::triggered, m_viewer, &ReportViewer::previousPage);
    connect(next, &QAction::triggered, m_viewer, &ReportViewer::nextPage);
    connect(last, &QAction::triggered, this, [this] { m_viewer->setPage(m_viewer->pageCount() - 1); });
    // Steps from the zoom in effect, fitted or not, and ends any fit: a fitted 122% becomes a
    // fixed 112%.
    connect(zoomOut, &QAction::triggered, this, [this] { m_viewer->zoomBy(-10); });
    connect(zoomIn, &QAction::triggered, this, [this] { m_viewer->zoomBy(10); });
    // Typed text works with or without the percent sign: "130 %" and "130" both give 130. Text
    // that is not a whole number converts to 0 and is ignored, as are zero and negative values;
    // the page view limits the rest to 10 to 400.
    connect(m_zoomBox, &QComboBox::textActivated, this, [this](const QString& t) {
        if (t == QLatin1String("Largura da página"))
            m_viewer->setFit(ReportPageView::Fit::Width);
        else if (t == QLatin1String("Página inteira"))
            m_viewer->setFit(ReportPageView::Fit::WholePage);
        else if (const int z = QString(t).remove(u'%').trimmed().toInt(); z > 0)
            m_viewer->setZoom(z);
    });
    connect(print, &QAction::triggered, this, &ReportPreview::printDocument);
    connect(pdf, &QAction::triggered, this, &ReportPreview::choosePdf);
    connect(close, &QAction::triggered, this, &QDialog::accept);

    // The viewer takes the document by value, so the window does not depend on the caller's object
    // afterwards.
    m_viewer->setDocument(document);
    resize(1000, 760);
}

// Signals are blocked because setMaximum can lower the value and setValue can change it, and
// either would send valueChanged back to the viewer as if the user had picked a page. The maximum
// goes first, or setValue would be cut to the old one. With no pages the box still holds 1, while
// the label shows 0.
void ReportPreview::updatePageControls(int index, int count)
{
    const QSignalBlocker b(m_pageBox);
    m_pageBox->setMaximum(qMax(1, count));
    m_pageBox->setValue(index + 1);
    m_pageCount->setText(QStringLiteral(" de %1 ").arg(count));
}

// Catches nothing, so a caller gets any AppError from the write; choosePdf turns it into a
// warning.
void ReportPreview::savePdf(const QString& path)
{
    m_viewer->document().writePdf(path);
}

void ReportPreview::choosePdf()
{
    const QString proposed =
        QDir::home().filePath(safeFileName(m_viewer->document().title) + QStringLiteral(".pdf"));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"), proposed,
                                                QStringLiteral("Arquivos PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name typed as "vendas" becomes "vendas.pdf", while "VENDAS.PDF" is kept.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    try {
        savePdf(path);
    } catch (const AppError& e) {
        messages().warning(e.message());
    }
}

void ReportPreview::printDocument()
{
    const ReportDocument& doc = m_viewer->document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc.title);
    printer.setPageSize(QPageSize(doc.page.size));
    printer.setPageOrientation(doc.page.orientation);
    // Puts the origin at the paper's corner instead of the printable area's, so positions count
    // from the edge of the sheet.
    printer.setFullPage(true);
    printer.setFromTo(1, doc.pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, qMax(1, doc.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Page indexes from 0, both ends included. The dialog counts from 1, so pages 2 to 4 become 1
    // to 3; any choice other than a range or the current page prints the whole document.
    int from = 0, to = doc.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage() - 1;
        to = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = m_viewer->page();
    }
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        doc.paintTo(printer, from, to);
        QApplication::restoreOverrideCursor();
    } catch (const AppError& e) {
        // Undone before the warning, so the message does not appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        messages().warning(e.message());
    }
}

// Blocks until the window is closed, which is why the dialog can live on the stack.
void QtReportPresenter::preview(const ReportDocument& document)
{
    ReportPreview preview(document, QApplication::activeWindow());
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}
