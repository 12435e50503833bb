#include "generation/layouts/LayoutTable.h"

// The 2023 layout without "46. Responsável SIAFIC", with "43. Restos
// Inscritos" preset in January too, one required code table checked early,
// signed money in some files and the error log revealing its grid.
const LayoutTable& layout2022()
{
    static const LayoutTable t = [] {
        LayoutTable l = makeLayout2023Family(false);
        l.year = 2022;
        l.codeTables.planoContas = "ZUDAZ_PLANOCONTAS_2022.XML";
        l.codeTableCheck = CodeTableCheck::BeforeOtherChecks;
        l.requiredCodeTables = {l.codeTables.subelementosDespesa};
        l.signedMoney = true;
        l.errorLogRevealsGrid = true;
        l.windowCaption = "frmGeraArquivoTXT_2022";
        l.designTitle = "S A G R E S  -  2 0 2 2";
        return l;
    }();
    return t;
}
