#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class DataSource;

// What a data-aware control keeps of its link to one field of a table: the
// data source, the field's name and the link's read-only flag. It calls the
// control back when the record shown changes (`onData`), when the table
// enters or leaves editing (`onState`), and when the data source asks the
// controls to write their pending values before a post (`onUpdate`).
class FieldLink : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onData;
        std::function<void()> onState;
        std::function<void()> onUpdate;
    };
    FieldLink(QObject* owner, Callbacks callbacks);
    ~FieldLink() override;

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    const QString& fieldName() const { return m_field; }
    void setFieldName(const QString& name);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);

    // The field, when the table is open and has it.
    std::optional<Field> field() const;
    // The table is being edited and the link may write the field.
    bool canModify() const;
    // Puts the table into edit state when the link may write (AutoEdit);
    // true when it is (now) being edited.
    bool edit();
    // Writes a value into the field of the row being edited. The link does
    // not react to the change it made itself.
    void write(const DbValue& value);

private:
    void connectSource();

    Callbacks m_cb;
    QPointer<DataSource> m_source;
    QString m_field;
    bool m_readOnly = false;
    bool m_writing = false;
    QMetaObject::Connection m_data, m_state, m_update, m_fieldChange, m_gone;
};

// The link's part of a data-aware control's interface, for the controls to
// inherit beside their widget class: the data source, the field's name and
// the link's read-only flag.
class FieldLinkAccess {
public:
    DataSource* dataSource() const { return m_link->dataSource(); }
    void setDataSource(DataSource* source) { m_link->setDataSource(source); }
    QString dataField() const { return m_link->fieldName(); }
    void setDataField(const QString& name) { m_link->setFieldName(name); }
    bool readOnly() const { return m_link->readOnly(); }
    void setReadOnly(bool on) { m_link->setReadOnly(on); }

protected:
    explicit FieldLinkAccess(FieldLink* link) : m_link(link) {}
    ~FieldLinkAccess() = default;
    FieldLink* m_link;
};
