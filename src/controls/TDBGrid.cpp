#include "controls/TDBGrid.h"

#include "controls/DataSource.h"
#include "controls/EditMask.h"
#include "controls/TDBEdit.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ClientDataSetModel.h"
#include "platform/dataset/ColumnSort.h"
#include "platform/services/ErrorSink.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Property of a masked cell editor just opened: the next character typed
// replaces the whole value.
constexpr const char* kReplaceOnType = "zReplaceOnType";

// The grid's view of the table: its columns' titles, fonts and read-only marks.
class GridModel : public ClientDataSetModel {
public:
    GridModel(ClientDataSet* ds, TDBGrid* grid) : ClientDataSetModel(ds, grid), m_grid(grid) {}

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && section >= 0 && section < m_grid->columns().size()) {
            const TDBGrid::Column& c = m_grid->columns().at(section);
            if (role == Qt::DisplayRole && !c.title.isNull())
                return c.title;
            if (role == Qt::FontRole && (c.boldTitle || c.underlineTitle)) {
                QFont f = QApplication::font();
                f.setBold(c.boldTitle);
                f.setUnderline(c.underlineTitle);
                return f;
            }
        }
        return ClientDataSetModel::headerData(section, o, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A text wider than its column can be read whole in the tip.
        if (role == Qt::ToolTipRole)
            role = Qt::DisplayRole;
        return ClientDataSetModel::data(index, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = ClientDataSetModel::flags(index);
        const bool columnReadOnly = index.isValid() && index.column() < m_grid->columns().size()
            && m_grid->columns().at(index.column()).readOnly;
        if (m_grid->isReadOnly() || columnReadOnly)
            f &= ~Qt::ItemIsEditable;
        return f;
    }

private:
    TDBGrid* m_grid;
};

bool isLeaveKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab
        || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

// Paints the cells in the grid's scheme and edits them through line edits
// shaped by the field's mask (or, for numbers, accepting only digits).
class TDBGridDelegate : public QStyledItemDelegate {
public:
    explicit TDBGridDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QPointer<QLineEdit> open;
    QPersistentModelIndex openIndex; // the cell the open editor edits

    const FieldDef* fieldDef(const QModelIndex& index) const
    {
        ClientDataSet* ds = m_grid->dataSet();
        if (!ds || !ds->isActive())
            return nullptr;
        const int f = ds->findField(m_grid->fieldOfColumn(index.column()));
        return f < 0 ? nullptr : &ds->fieldDefs()[static_cast<size_t>(f)];
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ClientDataSet* ds = m_grid->dataSet();
        if ((m_grid->scheme() == TDBGrid::Scheme::Default && !m_grid->cellPainter()) || !ds || !ds->isActive()
            || index.row() >= ds->recordCount()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool current = m_grid->isCurrentCell(index);
        TDBGrid::CellLook look;
        look.background = m_grid->scheme() == TDBGrid::Scheme::Default
            ? (current ? opt.palette.color(QPalette::Highlight) : opt.palette.color(QPalette::Base))
            : TDBGrid::schemeColor(m_grid->scheme(), index.row() + 1, current);
        look.text = m_grid->scheme() == TDBGrid::Scheme::Default && current
            ? opt.palette.color(QPalette::HighlightedText)
            : QColor(Qt::black);
        if (m_grid->cellPainter())
            m_grid->cellPainter()(RecordView(ds, &ds->rowValues(index.row())), m_grid->fieldOfColumn(index.column()),
                                  current, look);
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = look.background;
        opt.palette.setColor(QPalette::Text, look.text);
        opt.palette.setColor(QPalette::HighlightedText, look.text);
        if (look.bold)
            opt.font.setBold(true);
        if (!look.icon.isNull()) {
            opt.icon = look.icon;
            opt.features |= QStyleOptionViewItem::HasDecoration;
            opt.decorationAlignment = Qt::AlignCenter;
        }
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        if (const FieldDef* d = fieldDef(index)) {
            const EditMask m(d->editMask);
            if (!m.isEmpty()) {
                e->setInputMask(m.qtInputMask());
            } else if (isIntegerType(d->type)) {
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,18}")), e));
            } else if (isTextType(d->type) && d->size > 0) {
                e->setMaxLength(d->size);
            }
        }
        auto* self = const_cast<TDBGridDelegate*>(this);
        self->open = e;
        self->openIndex = index;
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* e = qobject_cast<QLineEdit*>(editor);
        ClientDataSet* ds = m_grid->dataSet();
        const FieldDef* d = fieldDef(index);
        if (!e || !ds || !d || index.row() >= ds->recordCount())
            return;
        const DbValue& v = ds->rowValues(index.row())[static_cast<size_t>(ds->findField(d->name))];
        const QString text = isTextType(d->type) ? (v.isNull() ? QString() : v.asString().trimmed())
                                                 : formatForDisplay(*d, v);
        const EditMask m(d->editMask);
        e->setText(m.isEmpty() ? text : m.displayFor(text));
        e->selectAll();
        // A masked editor loses its selection when it takes the focus, so
        // the first character typed would land after the stored value and be
        // refused; it replaces the value instead, as in an unmasked cell.
        e->setProperty(kReplaceOnType, !m.isEmpty());
    }

    // The editor's text as the value to store.
    static DbValue valueOf(QLineEdit* e, const FieldDef& d)
    {
        const EditMask m(d.editMask);
        const QString text = m.isEmpty() ? e->text() : m.storedFor(e->displayText());
        if (text.isEmpty() || (!isTextType(d.type) && text.trimmed().isEmpty()))
            return DbValue();
        return DbValue(text);
    }

    // Writes the editor's text into its row (the view's own commit: the
    // editor is being closed). The user's ways out of a cell refuse a text
    // before the editor can close (settle()); one the view closes all the
    // same (the table moved by the program) is told, not dropped unsaid.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (!e || !e->isModified())
            return;
        auto* self = const_cast<TDBGridDelegate*>(this);
        if (!acceptable(e)) {
            self->tell(e, [] { messages().show({QString(), invalidInputMessage(), MsgIcon::Error, BtnOk, BtnOk}); },
                       false);
            return;
        }
        try {
            self->write(e, index);
        } catch (...) {
            self->tell(e, [failure = std::current_exception()] { reportUnhandled(failure); }, false);
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* e = qobject_cast<QLineEdit*>(object);
        if (e && e == open && e->property(kReplaceOnType).toBool()) {
            if (event->type() == QEvent::KeyPress) {
                auto* k = static_cast<QKeyEvent*>(event);
                if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
                    e->clear();
                    e->setCursorPosition(0);
                }
                e->setProperty(kReplaceOnType, false);
            } else if (event->type() == QEvent::MouseButtonPress) {
                e->setProperty(kReplaceOnType, false);
            }
        }
        if (e && e == open) {
            if (event->type() == QEvent::FocusOut) {
                // The focus going to another window (a message box about
                // the text, above all) or to a pop-up is not the user leaving
                // the cell: the editor stays open with its text, written when
                // the cell is left or the screen saves. (The view would write
                // it and close the editor, dropping a text the cell refuses,
                // under the message's feet.)
                const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
                if (m_telling || r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason)
                    return false;
                if (!settle(e))
                    return true;
            } else if (event->type() == QEvent::KeyPress && isLeaveKey(static_cast<QKeyEvent*>(event)->key())) {
                if (!settle(e))
                    return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // Writes the open editor's text into its row before the editor may
    // close. False, after telling why, when the mask refuses it (the editor
    // then stays open with the text, and the focus) or the table does (the
    // cell then closes with its stored value).
    bool settle(QLineEdit* e)
    {
        if (m_telling)
            return false;
        if (!acceptable(e)) {
            tell(e, [] { messages().show({QString(), invalidInputMessage(), MsgIcon::Error, BtnOk, BtnOk}); }, true);
            return false;
        }
        if (!e->isModified())
            return true;
        const QPointer<QLineEdit> editor(e);
        try {
            write(e, openIndex);
        } catch (...) {
            // The table refused the value and the row has its stored value
            // again: once the user has been told why, the cell closes with it.
            tell(e, [failure = std::current_exception()] { reportUnhandled(failure); }, false);
            if (editor && editor == open) {
                // The window gets its activation back after the box: the
                // focus it then gives back goes to the grid, not to the
                // editor gone.
                const bool focused = editor->window()->focusWidget() == editor;
                m_grid->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                if (focused)
                    m_grid->setFocus(Qt::OtherFocusReason);
            }
            return false;
        }
        return true;
    }

    // The open editor holds the text its mask last refused, the user told so.
    bool holdsRefusedText() const { return open && open == m_refused && open->text() == m_refusedText; }

    bool acceptable(QLineEdit* e) const
    {
        const FieldDef* d = fieldDef(openIndex);
        if (!d)
            return true;
        const EditMask m(d->editMask);
        const QString shown = e->displayText();
        return m.isEmpty() || m.isBlank(shown) || m.isComplete(shown);
    }

private:
    void write(QLineEdit* e, const QModelIndex& index)
    {
        ClientDataSet* ds = m_grid->dataSet();
        const FieldDef* d = fieldDef(index);
        if (!ds || !d || !index.isValid() || index.row() >= ds->recordCount())
            return;
        const int field = ds->findField(d->name);
        ds->setRowValue(index.row(), field, valueOf(e, *d));
        e->setModified(false);
    }

    // Shows a message about the editor's text (`say`); `staysOpen`: the
    // editor keeps the text, for the user to complete, and gets the focus
    // back once the box is gone. The box runs a modal loop of its own, whose
    // focus changes reach the editor: it is reached again only through a
    // guard.
    void tell(QLineEdit* e, const std::function<void()>& say, bool staysOpen)
    {
        const QPointer<QLineEdit> editor(e);
        m_refused = staysOpen ? e : nullptr;
        m_refusedText = e->text();
        m_telling = true;
        try {
            say();
        } catch (...) {
            m_telling = false;
            throw;
        }
        m_telling = false;
        if (staysOpen && editor && editor == open)
            editor->setFocus(Qt::OtherFocusReason);
    }

    TDBGrid* m_grid;
    bool m_telling = false;
    QPointer<QLineEdit> m_refused;
    QString m_refusedText;
};

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), m_delegate(new TDBGridDelegate(this))
{
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    applyEditTriggers();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QString field = fieldOfColumn(section);
        if (field.isEmpty())
            return;
        emit titleClicked(field);
        ClientDataSet* ds = dataSet();
        if (!m_titleSort || !ds || !ds->isActive() || ds->isEmpty())
            return;
        const int f = ds->findField(field);
        if (f < 0 || isBlobType(ds->fieldDefs()[static_cast<size_t>(f)].type)
            || ds->fieldDefs()[static_cast<size_t>(f)].isCalculated())
            return;
        try {
            OrdenaColuna(*ds, field);
        } catch (...) {
            reportUnhandled(std::current_exception());
        }
    });
}

TDBGrid::~TDBGrid()
{
    for (auto* c : {&m_sourceData, &m_sourceUpdate, &m_current, &m_reset, &m_inserted, &m_removed})
        disconnect(*c);
}

DataSource* TDBGrid::dataSource() const
{
    return m_source;
}

ClientDataSet* TDBGrid::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void TDBGrid::setDataSource(DataSource* source)
{
    disconnect(m_sourceData);
    disconnect(m_sourceUpdate);
    m_source = source;
    if (source) {
        // A data source pointed at another table brings the grid along.
        m_sourceData = connect(source, &DataSource::dataChanged, this, [this] {
            if (dataSet() != m_modelDataSet)
                rebuildModel();
        });
        m_sourceUpdate = connect(source, &DataSource::updateDataRequested, this, [this] {
            if (!commitEditor())
                throw Abort();
        });
    }
    rebuildModel();
}

void TDBGrid::rebuildModel()
{
    for (auto* c : {&m_current, &m_reset, &m_inserted, &m_removed})
        disconnect(*c);
    ClientDataSet* ds = dataSet();
    QAbstractItemModel* old = model();
    m_modelDataSet = ds;
    m_model = ds ? new GridModel(ds, this) : nullptr;
    setModel(m_model);
    if (old && old != m_model)
        old->deleteLater();
    if (ds) {
        // After the model's own slots, so the rows are in place.
        m_current = connect(ds, &ClientDataSet::currentChanged, this, [this] { showDataSetRow(); });
        m_reset = connect(ds, &ClientDataSet::reset, this, [this] {
            applyColumns();
            showDataSetRow();
        });
        // A row appended or removed by the data module moves the table's
        // current row without a move of its own.
        m_inserted = connect(ds, &ClientDataSet::rowInserted, this, [this] { showDataSetRow(); });
        m_removed = connect(ds, &ClientDataSet::rowRemoved, this, [this] { showDataSetRow(); });
    }
    applyColumns();
    showDataSetRow();
}

void TDBGrid::setColumns(const QList<Column>& columns)
{
    m_columns = columns;
    applyColumns();
}

void TDBGrid::applyColumns()
{
    if (!m_model)
        return;
    QStringList fields;
    for (const Column& c : m_columns)
        fields << c.field;
    m_model->setColumns(fields);
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns.at(i);
        int width = c.width > 0 ? c.width : columnWidth(i);
        width = std::max(width, horizontalHeader()->sectionSizeHint(i));
        if (c.fitValues)
            width = std::max(width, sizeHintForColumn(i));
        setColumnWidth(i, width);
    }
}

QString TDBGrid::fieldOfColumn(int column) const
{
    if (column >= 0 && column < m_columns.size())
        return m_columns.at(column).field;
    if (m_columns.isEmpty() && m_model) {
        const QVariant v = m_model->headerData(column, Qt::Horizontal, ClientDataSetModel::FieldNameRole);
        return v.toString();
    }
    return QString();
}

int TDBGrid::columnOfField(const QString& field) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return m_model && m_columns.isEmpty() ? m_model->columnOfField(field) : -1;
}

void TDBGrid::setScheme(Scheme scheme)
{
    m_scheme = scheme;
    viewport()->update();
}

QColor TDBGrid::schemeColor(Scheme scheme, int recordNumber, bool current)
{
    // The colours are written as the host platform writes them: $BBGGRR.
    auto bgr = [](unsigned v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); };
    const bool odd = recordNumber % 2 != 0;
    switch (scheme) {
    case Scheme::Khaki:
        return current ? bgr(0x6CB6FF) : bgr(odd ? 0xC5DADA : 0xF7F9F9);
    case Scheme::GreyBlue:
        return current ? bgr(0x9CDEF7) : bgr(odd ? 0xE6EFEF : 0xEFF7F7);
    case Scheme::Default:
        break;
    }
    return QColor();
}

void TDBGrid::setReadOnly(bool on)
{
    m_readOnly = on;
    applyEditTriggers();
}

void TDBGrid::setRowSelect(bool on)
{
    m_rowSelect = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    viewport()->update();
}

void TDBGrid::applyEditTriggers()
{
    setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
}

// A click on the current cell opens its editor at once. (The view's own
// "selected clicked" trigger waits a double-click interval, and the keys
// typed meanwhile were lost to the view's keyboard search.)
void TDBGrid::mousePressEvent(QMouseEvent* e)
{
    // A click beside a cell whose text was refused (the press took the
    // focus first, and the user has been told): the cell stays open, as
    // for a key; the view would otherwise close it and drop the text.
    if (m_delegate->holdsRefusedText()) {
        m_pressedOnCurrent = QPersistentModelIndex();
        e->accept();
        return;
    }
    const QModelIndex index = indexAt(e->position().toPoint());
    m_pressedOnCurrent = (e->button() == Qt::LeftButton && index.isValid() && index == currentIndex())
                             ? QPersistentModelIndex(index)
                             : QPersistentModelIndex();
    QTableView::mousePressEvent(e);
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_delegate->holdsRefusedText()) {
        e->accept();
        return;
    }
    QTableView::mouseReleaseEvent(e);
    const QModelIndex index = indexAt(e->position().toPoint());
    if (!m_readOnly && m_pressedOnCurrent.isValid() && index == m_pressedOnCurrent && index == currentIndex()
        && state() != QAbstractItemView::EditingState && (model()->flags(index) & Qt::ItemIsEditable))
        edit(index, QAbstractItemView::AllEditTriggers, e);
    m_pressedOnCurrent = QPersistentModelIndex();
}

void TDBGrid::setCellPainter(CellPainter painter)
{
    m_cellPainter = std::move(painter);
    viewport()->update();
}

bool TDBGrid::isCurrentCell(const QModelIndex& index) const
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return false;
    return m_rowSelect ? index.row() == cur.row() : index == cur;
}

bool TDBGrid::isEditingCell() const
{
    return state() == QAbstractItemView::EditingState && m_delegate->open;
}

bool TDBGrid::hasTypedCell() const
{
    return isEditingCell() && m_delegate->open->isModified();
}

bool TDBGrid::commitEditor()
{
    QLineEdit* e = m_delegate->open;
    if (!e || state() != QAbstractItemView::EditingState)
        return true;
    if (!m_delegate->settle(e))
        return false;
    const QPointer<QLineEdit> editor(e);
    if (editor && state() == QAbstractItemView::EditingState)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void TDBGrid::keyboardSearch(const QString& search)
{
    if (!m_readOnly || !m_rowSelect || !m_model) {
        QTableView::keyboardSearch(search);
        return;
    }
    // Keys typed in a quick succession make one text, as in the view's own
    // search; a pause starts another.
    const bool goesOn = !search.isEmpty() && m_typedAt.isValid()
        && m_typedAt.elapsed() <= QApplication::keyboardInputInterval();
    m_typedAt.start();
    m_typed = goesOn ? m_typed + search : search;
    const int rows = m_model->rowCount();
    if (m_typed.isEmpty() || rows == 0)
        return;
    const QModelIndex current = currentIndex();
    const int from = current.isValid() ? current.row() : 0;
    for (int i = 0; i < rows; ++i) {
        const int row = (from + i) % rows;
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const QString cell = m_model->index(row, column).data().toString().trimmed();
            if (cell.startsWith(m_typed, Qt::CaseInsensitive)) {
                setCurrentIndex(m_model->index(row, current.isValid() ? current.column() : 0));
                return;
            }
        }
    }
}

void TDBGrid::showDataSetRow()
{
    ClientDataSet* ds = dataSet();
    if (!m_model || !ds || m_syncing)
        return;
    m_syncing = true;
    const int row = ds->isActive() ? ds->currentRow() : -1;
    if (row >= 0 && row < m_model->rowCount()) {
        const int col = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex target = m_model->index(row, std::max(0, std::min(col, m_model->columnCount() - 1)));
        if (target != currentIndex())
            setCurrentIndex(target);
        scrollTo(target);
    }
    m_syncing = false;
    viewport()->update();
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
    ClientDataSet* ds = dataSet();
    if (m_syncing || !ds || !ds->isActive() || !current.isValid() || current.row() == ds->currentRow())
        return;
    try {
        ds->moveTo(current.row());
    } catch (...) {
        reportUnhandled(std::current_exception());
        showDataSetRow();
    }
}

void TDBGrid::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        if (!commitEditor())
            return;
        emit functionKey(key);
        e->accept();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
        emit rowActivated();
        e->accept();
        return;
    }
    if (key == Qt::Key_Escape && state() != QAbstractItemView::EditingState) {
        e->ignore(); // the window's cancel button answers Esc
        return;
    }
    QTableView::keyPressEvent(e);
}

void TDBGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (m_delegate->holdsRefusedText()) {
        e->accept();
        return;
    }
    const QModelIndex index = indexAt(e->position().toPoint());
    if (index.isValid() && (m_readOnly || !(model()->flags(index) & Qt::ItemIsEditable))) {
        emit rowActivated();
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}
