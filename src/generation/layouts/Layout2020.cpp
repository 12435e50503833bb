#include "generation/layouts/LayoutTable.h"

// The 2021 layout with "Estornos.txt", the 2013 element and 2019
// sub-element tables, the plain message on unsplit payments, a month-year
// period code for the draft budget too, and status images in the status
// list.
const LayoutTable& layout2020()
{
    static const LayoutTable t = [] {
        LayoutTable l = makeLayout2021Family();
        l.year = 2020;
        l.boxes[static_cast<size_t>(l.boxOfWriter(QStringLiteral("GerarEstorno")))].fileName =
            QStringLiteral("Estornos.txt");
        l.codeTables.elementosDespesa = "ZUDAZ_ELEMDESP_2013.XML";
        l.codeTables.subelementosDespesa = "ZUDAZ_SUBELEMDESP_2019.XML";
        l.requiredCodeTables = {l.codeTables.subelementosDespesa};
        l.unsplitPaymentsMessage = UnsplitPaymentsMessage::MenuItem6;
        l.ploaPeriodCodeIsMonthYear = true;
        l.statusImages = true;
        l.windowCaption = "frmGeraArquivoTXT_2020";
        l.designTitle = "S A G R E S  -  2 0 2 0";
        return l;
    }();
    return t;
}
