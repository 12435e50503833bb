#include "generation/layouts/LayoutTable.h"

LayoutTable makeLayout2021Family();

// The 2021 layout with "Estornos.txt", the 2019 sub-element table, the
// plain message on unsplit payments, a month-year period code for the draft
// budget too, and status images in the status list.
const LayoutTable& layout2020()
{
    static const LayoutTable t = [] {
        LayoutTable l = makeLayout2021Family();
        l.year = 2020;
        l.boxes[12].fileName = QStringLiteral("Estornos.txt");
        l.requiredCodeTables = {"ZUDAZ_SUBELEMDESP_2019.XML"};
        l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem6;
        l.ploaPeriodCodeIsMonthYear = true;
        l.statusImages = true;
        l.windowCaption = "frmGeraArquivoTXT_2020";
        l.designTitle = "S A G R E S  -  2 0 2 0";
        return l;
    }();
    return t;
}
