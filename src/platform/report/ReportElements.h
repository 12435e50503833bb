#pragma once

#include "platform/report/ReportTemplate.h"

// Short builders for layouts written in code (the built-in layouts of the
// screens). Positions and sizes in millimetres from the band's top left
// corner; font sizes in points.
//
//   band.elements.push_back(ReportElements::text(0, 0, 60, 4, "Nome do Credor", 7, true));
//   band.elements.push_back(ReportElements::money(150, 0, 25, 4, "VALOR"));
namespace ReportElements {

// The mask of amounts: 1.234,56 and -1.234,56.
inline const QString kMoney = QStringLiteral("#,0.00;-#,0.00");

ReportElement text(double x, double y, double w, double h, const QString& text, double size = 7, bool bold = false,
                   Qt::Alignment align = Qt::AlignLeft);
ReportElement field(double x, double y, double w, double h, const QString& field, double size = 7,
                    Qt::Alignment align = Qt::AlignLeft, const QString& format = QString(), bool bold = false);
// A field with the amount mask, right-aligned.
ReportElement money(double x, double y, double w, double h, const QString& field, double size = 7, bool bold = false,
                    bool blankWhenZero = false);
// The sum of a field over the band's rows, with the amount mask.
ReportElement sum(double x, double y, double w, double h, const QString& field, double size = 7, bool bold = true,
                  const QString& format = kMoney);
// A text that breaks into lines and makes its band grow.
ReportElement memo(double x, double y, double w, double h, const QString& text, double size = 8, bool bold = false,
                   Qt::Alignment align = Qt::AlignLeft);
ReportElement hline(double x, double y, double w, double width = 0.2);
ReportElement vline(double x, double y, double h, double width = 0.2);
ReportElement box(double x, double y, double w, double h, double width = 0.2);
// A sub-report over the table `source`, its rows linked to the current row
// (fields separated by ";").
ReportElement subReport(double x, double y, double w, double h, const QString& source, const QString& masterFields,
                        const QString& detailFields, std::shared_ptr<ReportSection> section);

// The client's heading at the top of a band `w` mm wide: "Exercício:"
// and ${EXERCICIO} on the left, the page number on the right, then
// ${CLIENTE}, ${ENDERECO} and "CNPJ: " ${CNPJ} centred and the title; it
// takes 24 mm.
void clientHeading(ReportBand& band, double w, const QString& title);

} // namespace ReportElements
