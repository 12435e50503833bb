#pragma once

#include "platform/dataset/ColumnSort.h"
#include "platform/db/Connection.h"
#include "platform/services/MessageService.h"

#include <QString>
#include <functional>

class ClientDataSet;

// Small text, message and program routines that every screen uses. Free
// functions without state; positions in texts are 0-based here.

// Messages. The dialog's kind is its icon; the answer is discarded.
void Mensagem(const QString& text, MsgIcon kind, unsigned buttons);
void MensagemOK(const QString& text, MsgIcon kind);
// A one-character text holding a carriage return.
QString RetornaEnter();

// Text.
QString RemoveAcentos(const QString& text);
QString SomenteNumeros(const QString& text);
QString RemovePontos(const QString& text);
// Capitals for "a" to "z" only; accented letters stay as they are.
QString Maiusculas(const QString& text);
// The last n characters (n from 0 to 255); the whole text when shorter.
QString Direita(const QString& text, int n);
QString Replica(int n, QChar c);
// Blanks in front up to the width; a longer text is returned unchanged.
QString CompletaEspacos(const QString& text, int width);
// The text's digits, zeros in front up to the width, the last width
// characters (longer digit strings lose their leading digits).
QString CompletaZeros(const QString& text, int width);
// The number in decimal, zeros in front up to the width, the last width
// characters; a negative number keeps its sign after the zeros.
QString CompletaZerosInteiro(qint64 number, int width);
bool EmBranco(const QString& text);
// True for a one-character text that is a digit.
bool EhNumero(const QString& text);
QString IIF(bool condition, const QString& whenTrue, const QString& whenFalse);
// True for the spellings of an empty date ("/  /", "30/12/1899", "00000000"...).
bool DataVazia(const QString& text);

// The individual taxpayer number (CPF): true when the 10th and 11th
// characters are the check digits of the first nine. The text must be the
// eleven digits without punctuation: a shorter text is false, a non-digit
// among the first nine throws ConversionError.
bool ValidaCPF(const QString& text);

// True for a plain SQL name: a letter or "_" followed by letters, digits,
// "_" or "$", optionally qualified by one such name and a full stop. The
// only names that code may paste into SQL text it builds.
bool EhNomeSql(const QString& name);

// A search-box condition over one column: the search text is split at ";",
// each word trimmed and put in capitals, "%" after the first word and
// around the others; one " (Upper(<field>) like <pattern>)" term per word,
// joined by " AND ". The patterns are bound parameters named
// <prefix>1, <prefix>2...; the field name comes from code only (a name that
// is not a plain column name throws AppError).
struct LikeFilter {
    QString sql;
    SqlParams params;
};
LikeFilter MontaFiltroLike(const QString& field, const QString& search,
                           const QString& paramPrefix = QStringLiteral("FILTRO"));
// The same condition as text, each pattern quoted with its apostrophes
// doubled, for places that take a filter as text (in-memory tables).
QString MontaFiltroLikeTexto(const QString& field, const QString& search);

// Checks the number of days between two dates typed as dd/mm/yyyy against a
// limit, by kind ("MAIOR": at most, "MENOR": at least, "IGUAL": exactly, any
// other: anything but); shows the kind's warning and returns false when the
// period is not acceptable. An unreadable date throws ConversionError.
bool VerificaPeriodo(int days, const QString& start, const QString& end, const QString& kind);

// OrdenaColuna (grid title click) lives with the tables it sorts:
// platform/dataset/ColumnSort.h, included above.

// Opens the help file "ZOBE9.chm" of the program's folder at a topic
// ("::/IDH_Topic190.htm"), or says that it is missing.
void ChamaAjuda(const QString& topic);
// How the help file is opened: the file's path and the topic; returns
// whether a viewer started. The default hands the file to the desktop.
using HelpViewer = std::function<bool(const QString& file, const QString& topic)>;
void setHelpViewer(HelpViewer viewer);

// The program's version as four numbers joined by full stops.
QString VersaoExe();
