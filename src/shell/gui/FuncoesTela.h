#pragma once

#include <QString>

class ClientDataSet;
class DataSource;
class QColor;
class QWidget;

// The form routines of the shared helpers: a register window's browse and
// edit modes, and the sorting of a grid by a clicked title.

// Browse mode: the window's data-aware edits, combos and date edits become
// read-only and grey; its plain edits, masked edits and memos are emptied,
// disabled and grey; its combos (unless tagged 99), check boxes and tool
// buttons are disabled. Among its push buttons, those whose names say they
// confirm or abandon an edit are disabled and every other is enabled (see
// ButtonKind). A window shown as a child of the main window also re-enables
// the main window's menus and tool buttons.
void ModoConsulta(QWidget* form);
// Edit mode, the mirror: data controls editable in the window colour, plain
// controls emptied and enabled, the confirm/abandon buttons enabled and every
// other push button disabled; a child window disables the main window's
// menus and tool buttons so that no record is left half edited.
void ModoEdicao(QWidget* form);

// The kind of a push button, by its dynamic property "buttonKind": the modes
// enable and disable each kind by its own names. Without the property a push
// button counts as the screens' usual kind ("RzBitBtn", whose names are
// BITOK, BITCANCELAR, BTNPASTA1 and BTNPASTA2 in any case); "BitBtn" uses
// BTNOK and BTNCANCELAR in any case, "Button" exactly btnOK and btncancelar.
inline constexpr const char* ButtonKindProperty = "buttonKind";

// Grid title click: sorts the data source's table by the field (see
// OrdenaColuna of the shared helpers). Nothing happens without an open table.
// The first argument is not used.
void OrdenaColuna(ClientDataSet* unused, DataSource* source, const QString& field);

// The grey of controls in browse mode (red, green and blue 232).
QColor corModoConsulta();
