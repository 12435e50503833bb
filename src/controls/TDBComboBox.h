#pragma once

#include <QComboBox>

class DataSource;
class FieldLink;

// The data-aware combo: a list of texts, the one equal to the field's value
// (compared without trailing blanks) shown as chosen; choosing another while
// the table can be edited (AutoEdit puts it in edit state) writes it into
// the field at once. A value that is not in the list shows no item.
class TDBComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    explicit TDBComboBox(QWidget* parent = nullptr);
    ~TDBComboBox() override;

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    QString dataField() const;
    void setDataField(const QString& name);
    bool readOnly() const;
    void setReadOnly(bool on);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;

private:
    void dataChange();
    void editingChange();
    void chosen(int index);

    FieldLink* m_link;
    bool m_internal = false;
};
