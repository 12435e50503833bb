#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Connection;

// One stored layout as the manager lists it.
struct StoredLayout {
    qint64 key = 0;            // PK_RB_RELATORIOS
    int codigo = 0;
    QString nome;
    QDateTime modificado;
    QString padrao;            // "S" or "N"
    bool protegido = false;    // CHAVE_TORMALEN is set
    bool ownFormat = false;    // a layout of this program (not of another designer)
    QByteArray layout;
};

// The named layouts of one report of one screen, kept in the host table
// RB_RELATORIOS (which holds the layouts of every screen of the suite):
// the rows with PASTA 0, the screen's form name and the report's component
// name (both in capitals) and the client database's number, in name order.
//
// Every change is saved at once in one transaction on the host connection
// (the caller's transaction when one is active): it commits when every row
// was accepted and rolls back otherwise; a refused row is explained to the
// user through the save-error interpreter and the change raises AppError.
class ReportLayoutStore {
public:
    ReportLayoutStore(Connection& host, const QString& formulario, const QString& componente);

    const QString& formulario() const { return m_formulario; }
    const QString& componente() const { return m_componente; }

    // Reads the rows again (PreencheRelatorios).
    void refresh();
    int count() const;
    // Rows in name order; 0 <= row < count().
    StoredLayout at(int row) const;
    // The row holding a key, or -1.
    int rowOfKey(qint64 key) const;

    // A new row with the given name and layout bytes; returns its row after
    // the list is read again.
    int add(const QString& nome, const QByteArray& layout);
    void rename(int row, const QString& nome);
    void setLayout(int row, const QByteArray& layout);
    void remove(int row);
    // PADRAO "S" on one row (the others keep their marks).
    void setDefault(int row);
    // PADRAO "N" on every listed row of this program's format (another
    // designer's rows are left as they are).
    void clearDefaults();
    // Saves whatever is pending; false when the database refused it (the
    // change log is kept and the transaction rolled back).
    bool save();

    ClientDataSet& cdsItem() { return m_cdsItem; }

private:
    void edit(int row);
    void onNewRecord(ClientDataSet& ds);

    Connection& m_host;
    QString m_formulario;
    QString m_componente;
    DataSetProvider m_dspItem;
    ClientDataSet m_cdsItem;
};

// The name without , . : / * - ´ " ( ) [ ] { } | (blanks and every other
// character stay): the file name proposed for a layout.
QString RetiraSimbolos(const QString& s);
