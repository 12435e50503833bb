/*
 * Searches the revenue accounts through its data module, paints the synthetic rows differently and
 * lets the module decide whether the window may close.
 */
#include "relationships/gui/TFListaOrc.h"

#include "controls/TDBGrid.h"
#include "platform/services/MessageService.h"
#include "relationships/TDM_ListaOrc.h"

#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

namespace {
// $808000 (teal) as the platform writes colours, blue-green-red.
const QColor SyntheticRow(0x00, 0x80, 0x80);
} // namespace

TFListaOrc::TFListaOrc(const QString& pasta, QWidget* parent)
    : PickListWindow(true, parent), _DM_ListaOrc(new TDM_ListaOrc(pasta, this))
{
    setObjectName(QStringLiteral("FListaOrc"));
    bindTable(&_DM_ListaOrc->cdsDados);
    // The court's revenue codes have ten digits and more.
    DBGrid1->setColumns({{QStringLiteral("CODIGO"), QStringLiteral(" Código"), 110, true, true, false},
                         {QStringLiteral("DESCRICAO"), QStringLiteral(" Descrição"), 598, true, true, false}});
    // Rows that are not synthetic keep the grid's own look. On a synthetic row the text is black;
    // where `current` is set it turns bold and the background is left alone, elsewhere the
    // background becomes teal.
    DBGrid1->setCellPainter([](const RecordView& row, const QString&, bool current, TDBGrid::CellLook& look) {
        if (!TDM_ListaOrc::sintetica(row))
            return;
        if (current)
            look.bold = true;
        else
            look.background = SyntheticRow;
        look.text = Qt::black;
    });
    setAjuda([] { messages().warning(textoAjudaListas()); });
}

TFListaOrc::~TFListaOrc() = default;

void TFListaOrc::pesquisar()
{
    // The module's search also says which box the user should go on typing in: the description box
    // for Foco::Descricao, the code box for any other answer.
    const TDM_ListaOrc::Foco foco = _DM_ListaOrc->_Pesquisar(edCodigo->text().trimmed(), edPesquisa->text().trimmed());
    (foco == TDM_ListaOrc::Foco::Descricao ? edPesquisa : edCodigo)->setFocus(Qt::OtherFocusReason);
}

// The result is ignored, so the module is asked on cancelling as well as on confirming.
bool TFListaOrc::podeFechar(int)
{
    return _DM_ListaOrc->_Close();
}
