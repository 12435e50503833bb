#include "generation/layouts/LayoutTable.h"

using namespace LayoutBits;

std::vector<FileBox> fileBoxes2025And2026();

// The 2026 layout with a larger month preset, a smaller daily set and the
// 2025 sub-element table.
const LayoutTable& layout2025()
{
    static const LayoutTable t = [] {
        LayoutTable l = layout2026();
        l.year = 2025;
        l.boxes = fileBoxes2025And2026();
        l.month.clear();
        addRange(l.month, 0, 3);
        l.month.push_back({6, January});
        addRange(l.month, 16, 21);
        l.month.push_back({24, January});
        addRange(l.month, 25, 33);
        for (int b : {36, 37, 38})
            l.month.push_back({b});
        l.month.push_back({39, December});
        l.month.push_back({40});
        l.month.push_back({41, January});
        addRange(l.month, 42, 52);
        l.dailyOn.clear();
        addRange(l.dailyOn, 0, 5);
        addRange(l.dailyOn, 7, 15);
        for (int b : {22, 23, 34, 35})
            l.dailyOn.push_back(b);
        l.dailyOff = l.month;
        l.requiredCodeTables = {"ZUDAZ_DESPESAEXT_2014.XML", "ZUDAZ_PLANOCONTAS_2025.XML",
                                "ZUDAZ_ELEMDESP_2022.XML", "ZUDAZ_SUBELEMDESP_2025.XML",
                                "ZUDAZ_RECEITAEXT_2014.XML", "ZUDAZ_FONTE_RECURSO_2024.XML",
                                "ZUDAZ_FONTE_RECURSO_2025.XML"};
        l.windowCaption = "frmGeraArquivoTXT_2025";
        l.designTitle = "S A G R E S  -  2 0 2 5";
        return l;
    }();
    return t;
}
