#pragma once

#include "controls/FieldLink.h"

#include <QCheckBox>

// The data-aware check box: ticked when the field holds ValueChecked ("S"
// unless set; a boolean field: true), cleared for ValueUnchecked ("N"),
// shown partly ticked for any other value. Ticking or clearing it while the
// table can be edited (AutoEdit puts it in edit state) writes the field.
class TDBCheckBox : public QCheckBox, public FieldLinkAccess {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    explicit TDBCheckBox(const QString& text, QWidget* parent = nullptr);
    ~TDBCheckBox() override;

    void setValues(const QString& checked, const QString& unchecked);

protected:
    void nextCheckState() override;

private:
    void dataChange();

    QString m_checked = QStringLiteral("S");
    QString m_unchecked = QStringLiteral("N");
};
