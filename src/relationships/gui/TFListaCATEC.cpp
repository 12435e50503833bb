/*
 * Shows the sub-elements its data module reads from a file and returns the one on the current row.
 * The caller fills _ARQUIVO, ELEMENTO and DESDOBRO before abrir(), which passes them on; later
 * searches reuse ELEMENTO but not DESDOBRO.
 */
#include "relationships/gui/TFListaCATEC.h"

#include "controls/TDBGrid.h"
#include "relationships/TDM_ListaCATEC.h"

#include <QLineEdit>

TFListaCATEC::TFListaCATEC(QWidget* parent) : PickListWindow(true, parent), _DM(new TDM_ListaCATEC(this))
{
    setObjectName(QStringLiteral("FListaCATEC"));
    resize(643, 448);
    DBGrid1->setColumns({{QStringLiteral("ELEMENTO"), QStringLiteral(" Elemento"), 70, true, true, false},
                         {QStringLiteral("SUB"), QStringLiteral("Desdobro"), 70, true, true, false},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 440, true, true, false}});
    DBGrid1->setTitleSort(true);
    bindTable(&_DM->cdsDados);
    connect(edCodigo, &QLineEdit::textChanged, this, [this] {
        // Code text set before the table is open starts no search; abrir() picks that text up
        // itself.
        if (_DM->cdsDados.isActive())
            protegido([this] { pesquisar(); });
    });
}

TFListaCATEC::~TFListaCATEC() = default;

void TFListaCATEC::abrir()
{
    _DM->_ARQUIVO = _ARQUIVO;
    _DM->_Show(edCodigo->text().trimmed(), ELEMENTO, DESDOBRO);
}

void TFListaCATEC::pesquisar()
{
    _DM->_Pesquisar(edCodigo->text().trimmed(), edPesquisa->text().trimmed(), ELEMENTO);
}

QString TFListaCATEC::subEscolhido() const
{
    const ClientDataSet& ds = _DM->cdsDados;
    // A list never opened gives the same empty answer as one without rows, so no field is read
    // without a current row.
    if (!ds.isActive() || ds.isEmpty())
        return QString();
    return ds.value(QStringLiteral("SUB")).asString().trimmed();
}
