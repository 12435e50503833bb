#pragma once

#include "generation/TelaControl.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The control record of a generator window: the references through which
// the data module reaches the window's controls. The window fills it when
// it is created; the references without a counterpart in the window stay
// empty. The file boxes ch0 ... chN follow the layout year's box count.
struct TTela {
    TelaControl* cboMesSAGRES = nullptr;
    TelaControl* checkdiario = nullptr;
    TelaControl* data = nullptr;
    TelaControl* pgcontrol = nullptr;
    TelaControl* edempresa = nullptr;
    TelaControl* btnentidade = nullptr;
    TelaControl* lblnome = nullptr;
    TelaControl* edunidade = nullptr;
    TelaControl* edcaminho = nullptr;
    TelaControl* btnabrir = nullptr;
    TelaControl* chconsolidado = nullptr;
    TelaControl* chvalidar = nullptr;
    TelaControl* btnselecionaarq = nullptr;
    TelaControl* lblstatus = nullptr;
    TelaControl* label1 = nullptr;
    TelaControl* dbgridlog = nullptr;
    TelaControl* btngeraarq = nullptr;
    TelaControl* btnvisualizar = nullptr;
    TelaControl* bitparar = nullptr;
    TelaControl* lbmarcar = nullptr;
    TelaControl* lbdesmarcar = nullptr;
    TelaControl* chmarcar = nullptr;
    TelaControl* chdesmarcar = nullptr;
    TelaControl* btnMarcar = nullptr;
    TelaControl* BtnDesmarcar = nullptr;
    TelaControl* RzSplitter1 = nullptr;
    TelaControl* BtnFecharSelecao = nullptr;
    TelaControl* pTitulo = nullptr;
    TelaControl* pnGerando = nullptr;
    TelaControl* lstArqs = nullptr;
    TelaControl* cdsArquivos = nullptr;
    TelaControl* lststatus = nullptr;
    TelaControl* gparte = nullptr;
    TelaControl* gtodos = nullptr;
    TelaControl* image3 = nullptr;
    TelaControl* image4 = nullptr;
    TelaControl* image7 = nullptr;
    TelaControl* image8 = nullptr;
    TelaControl* image9 = nullptr;
    TelaControl* pgGerar = nullptr;
    TelaControl* pgSelecionar = nullptr;
    TelaControl* pgLog = nullptr;
    // The file boxes, ch[i] being box i.
    std::vector<TelaControl*> ch;

    // Box i, or nullptr when the layout has no such box.
    TelaControl* box(int i) const;

    // Fills the record for a window with `boxCount` file boxes; `find`
    // returns the window's control of a component name (any
    // capitalisation) or nullptr. References that the window's creation
    // never fills stay empty even when the window has a control of that
    // name (its folder button, for one).
    void fill(int boxCount, const std::function<TelaControl*(const QString&)>& find);

    // Every reference in the record's order, with its field name.
    std::vector<std::pair<QString, TelaControl*>> fields() const;
};
