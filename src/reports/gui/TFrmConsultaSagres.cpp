/*
 * Offers the listings of sagresListings as radio buttons in two columns and opens the chosen one
 * through the data module. The group's click signal carries the listing's index to RgOpcoesClick,
 * which runs the listing, paints the option yellow and clears the selection. The visited mark
 * lives on the button itself as a dynamic property, which visitada reads back. The listing's index
 * serves as button id, grid position and position in m_opcoes, so the catalogue must number its
 * entries from 0 in order.
 */
#include "reports/gui/TFrmConsultaSagres.h"

#include "reports/SagresListingCatalogue.h"
#include "reports/gui/HeadingBand.h"
#include "reports/gui/TDM_ConsultaBaseSAGRES.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Shared by the code that sets the property and the code that reads it; a different spelling in
// one place would make visitada return false.
const char* const kVisitada = "visitada";
}

TFrmConsultaSagres::TFrmConsultaSagres(Connection* host, SagresServiceSettings settings, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConsultaSagres"));
    setWindowTitle(QStringLiteral("Consulta a base de dados do SAGRES"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(font().pointSize());
    setFont(f);
    _DM_ConsultaBaseSAGRES = new TDM_ConsultaBaseSAGRES(host, std::move(settings), this);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 8);

    QFrame* heading = makeHeadingBand(QStringLiteral(" Consulta aos Arquivos enviados ao Tribunal"), 13, this);
    heading->setMinimumHeight(27);
    lay->addWidget(heading);

    auto* group = new QGroupBox(QStringLiteral("Listagens"), this);
    group->setObjectName(QStringLiteral("RgOpcoes"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    RgOpcoes = new QButtonGroup(this);
    const auto& listings = sagresListings();
    // Rounded up so that the first column takes the odd entry: 17 listings give 9 per column,
    // index 8 ends the first column and index 9 lands in row 0 of the second.
    const int perColumn = static_cast<int>((listings.size() + 1) / 2);
    for (const SagresListing& l : listings) {
        auto* option = new QRadioButton(l.menuCaption, group);
        option->setObjectName(QStringLiteral("RgOpcoes%1").arg(l.index));
        RgOpcoes->addButton(option, l.index);
        grid->addWidget(option, l.index % perColumn, l.index / perColumn);
        m_opcoes << option;
    }
    auto* inner = new QHBoxLayout;
    inner->setContentsMargins(8, 4, 8, 0);
    inner->addWidget(group);
    lay->addLayout(inner, 1);

    BitSair = new QPushButton(QStringLiteral("&Fechar"), this);
    BitSair->setObjectName(QStringLiteral("BitSair"));
    BitSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Keeps Enter on this button's dialog from closing the menu by default.
    BitSair->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->addStretch();
    bottom->addWidget(BitSair);
    lay->addLayout(bottom);
    connect(BitSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(RgOpcoes, &QButtonGroup::idClicked, this, [this](int id) { RgOpcoesClick(id); });

    // The options are read whole whatever the font: at least the usual size.
    setFixedSize(sizeHint().expandedTo(QSize(438, 288)));
    // Needs at least one listing: first() may not be called on an empty list.
    m_opcoes.first()->setFocus();
}

// An index outside the list gives a null option and so false; an option without the property also
// reads as false.
bool TFrmConsultaSagres::visitada(int index) const
{
    const QRadioButton* o = opcao(index);
    return o && o->property(kVisitada).toBool();
}

void TFrmConsultaSagres::RgOpcoesClick(int index)
{
    // The mark comes after the listing returns, so an exception from it leaves the option
    // unmarked.
    _DM_ConsultaBaseSAGRES->_Imprimir(index);
    if (QRadioButton* o = opcao(index)) {
        o->setProperty(kVisitada, true);
        o->setStyleSheet(QStringLiteral("QRadioButton { background: yellow; }"));
    }
    // No option stays selected: the same one can be chosen again at once.
    RgOpcoes->setExclusive(false);
    // In an exclusive group the checked button refuses to be unchecked, hence the switch around
    // this loop. setChecked does not emit idClicked, so clearing opens no listing.
    for (QRadioButton* o : std::as_const(m_opcoes))
        o->setChecked(false);
    RgOpcoes->setExclusive(true);
}
