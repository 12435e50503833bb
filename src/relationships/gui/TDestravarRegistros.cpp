/*
 * Offers three days as radio buttons and passes the chosen one, as a number, to the data module's
 * unlock routine. The inherited confirm button starts it, so a failure there is reported by the
 * base window's handler.
 */
#include "relationships/gui/TDestravarRegistros.h"

#include "relationships/TDM_Destravar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDestravarRegistros::TDestravarRegistros(Connection& connection, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_Destravar(connection, this))
{
    setObjectName(QStringLiteral("DestravarRegistros"));
    setWindowTitle(QString());
    pNome->setText(QStringLiteral("  Retirar Trava dos Registros"));
    RGDestravar = new QGroupBox(this);
    RGDestravar->setObjectName(QStringLiteral("RGDestravar"));
    auto* l = new QVBoxLayout(RGDestravar);
    itens = new QButtonGroup(this);
    const QStringList textos{QStringLiteral("Hoje"), QStringLiteral("1 dia anterior"),
                             QStringLiteral("2 dias anteriores")};
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(textos[i], RGDestravar);
        // The button's id is its position in textos, and that id is what _Destravar() receives: 0
        // for "Hoje", 1 for "1 dia anterior", 2 for "2 dias anteriores". Reordering the texts
        // would change which number each one sends.
        itens->addButton(r, i);
        l->addWidget(r);
    }
    // With nothing checked, checkedId() would give -1; this first choice keeps itemIndex() within
    // 0 to 2.
    itens->button(0)->setChecked(true);
    corpo()->addWidget(RGDestravar);
    corpo()->addStretch(1);
    // The same button under a second name, so its click still runs confirmar().
    BtnDestravar = btnOK;
    BtnDestravar->setText(QStringLiteral("&Destravar"));
    btncancelar->setText(QStringLiteral("Voltar"));
    resize(380, 230);
}

int TDestravarRegistros::itemIndex() const
{
    return itens->checkedId();
}

void TDestravarRegistros::confirmar()
{
    _DM->_Destravar(itemIndex());
}
