#pragma once

// The list components that the rules object's fund-group filters and CO code
// lists fill or read, as item models and plain holders of our own so that
// the rules need no window library: a window shows a CheckListModel in a
// list view and a CodeComboModel in a combo box as they are.

#include <QList>
#include <QObject>
#include <QStandardItemModel>
#include <QStringList>
#include <QStringListModel>

// A check-list box: captions, each with a ticked state the user can change.
class CheckListModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit CheckListModel(QObject* parent = nullptr) : QStandardItemModel(parent) {}
    // Removes every item.
    void limpa() { clear(); }
    // Adds an unticked item with this caption.
    void adiciona(const QString& legenda);
    int quantidade() const { return rowCount(); }
    QString legenda(int i) const;
    bool marcado(int i) const;
    void marca(int i, bool sim = true);
};

// A combo box whose items stand for codes: the text shown (display role)
// and, at the same position, the code (Qt::UserRole, read back by the combo
// box's current data).
class CodeComboModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit CodeComboModel(QObject* parent = nullptr) : QStandardItemModel(parent) {}
    // Replaces the items by these texts and codes (paired by position).
    void substitui(const QStringList& itens, const QStringList& codigos);
    QStringList itens() const;
    QStringList codigos() const;
};

// A combo box with item texts only.
class ComboItemsModel : public QStringListModel {
    Q_OBJECT
public:
    explicit ComboItemsModel(QObject* parent = nullptr) : QStringListModel(parent) {}
};

// The columns of a data grid: each column's field name and the pick list
// its cell editor offers.
class GridColumns : public QObject {
    Q_OBJECT
public:
    struct Coluna {
        QString campo;
        QStringList escolhas;
    };
    explicit GridColumns(QObject* parent = nullptr) : QObject(parent) {}
    QList<Coluna> colunas;
};

// A plain list of texts.
class TextList : public QObject {
    Q_OBJECT
public:
    explicit TextList(QObject* parent = nullptr) : QObject(parent) {}
    QStringList textos;
};

// The group numbers a caller picked without a check list (for the sixteen
// fund groups); only each number's low byte counts.
class GroupNumberList : public QObject {
    Q_OBJECT
public:
    explicit GroupNumberList(QObject* parent = nullptr) : QObject(parent) {}
    QList<int> grupos;
};
