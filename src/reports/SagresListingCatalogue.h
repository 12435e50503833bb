#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The seventeen listings of the court's capture service, as one table: the
// resource each asks, the members of the answer and the in-memory tables
// that receive them, the grids of its window and its printed layout. One
// data module and one window serve them all; everything a listing does
// differently is a value here.

enum class SagresFieldKind { Text, Integer, Currency, Date, Nested };

struct SagresField {
    QString name;            // field name: the answer's member
    SagresFieldKind kind = SagresFieldKind::Text;
    int width = 0;           // characters a text usually takes (grid width)
    QString label;           // column title
    QString courtName;       // the member the court really answers, when it differs
    int nested = -1;         // Nested: index into SagresListing::nested
};

// A table of sub-records filled from one member of each answer element.
struct SagresNested {
    QString member;          // "dotacao"
    QString dataSet;         // "CDSDotac"
    std::vector<SagresField> fields;
};

struct SagresGridColumn {
    QString field;
    QString title;           // replaces the field's label when given
    bool hidden = false;
};

struct SagresGrid {
    QString name;            // "GridEmp"
    QString heading;         // caption band above it; empty: none
    int dataSet = -1;        // -1: the main table; else a nested table
    std::vector<SagresGridColumn> columns;
};

// One printed column: a heading over one field, or over several printed
// with "/" between them (a day, month and year).
struct SagresReportColumn {
    QString heading;
    QStringList fields;
};

struct SagresReport {
    QString title;                            // "LISTAGEM DE EMPENHOS"
    std::vector<SagresReportColumn> columns;
    QString totalField;                       // summed in the footer; empty: no total
    int subDataSet = -1;                      // nested table printed under each row
    std::vector<SagresReportColumn> subColumns;
};

struct SagresListing {
    int index = 0;                 // position in the consultation menu
    QString dataModule;            // "Empenho" (TDM_SAGRES_Empenho)
    QString windowClass;           // "TFrmSAGRES_Empenhos"
    QString resource;              // "empenhos", under /api/v1/
    QString heading;               // the window's heading band
    QString caption;               // the window's title
    QString menuCaption;           // the option of the consultation menu
    bool nestedLoading = false;    // answer elements carry sub-records
    std::vector<SagresField> fields;
    std::vector<SagresNested> nested;
    std::vector<SagresGrid> grids;
    bool gridsSideBySide = false;  // else stacked
    SagresReport report;
    QString layoutFilter;          // filter no row satisfies (layout manager preview)
    bool sendKind = false;         // "Tipo de Envio" list and query key tipoEnvio
    bool periodCheckOnStart = false; // the period is also checked when the start date is left
    bool unitKeysLikeDates = false;  // Up/Down move between inputs from the unit list too

    QString componentName() const { return windowClass.mid(1); } // without the leading T
    const SagresField* field(const QString& name) const;
};

// The seventeen listings in menu order (index 0 to 16).
const std::vector<SagresListing>& sagresListings();
// The listing of a menu index, or nullptr outside 0 to 16.
const SagresListing* sagresListing(int index);
