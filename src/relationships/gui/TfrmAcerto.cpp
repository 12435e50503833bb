#include "relationships/gui/TfrmAcerto.h"

#include "relationships/TDM_Acerto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAcerto::TfrmAcerto(Connection& connection, int exercicio, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_Acerto(connection, exercicio, this))
{
    setObjectName(QStringLiteral("frmAcerto"));
    setWindowTitle(QStringLiteral("Acerta Informações Gerais para Importação"));
    pNome->setText(QStringLiteral("  Acerta Informações Gerais para Importação"));
    auto grupo = [this](const QString& titulo, const QString& rotulo, QLineEdit*& edit, QComboBox*& combo,
                        QPushButton*& botao, TDM_Acerto::Alvo alvo, const char* nomeEdit, const char* nomeCombo) {
        auto* g = new QGroupBox(titulo, this);
        auto* l = new QGridLayout(g);
        edit = new QLineEdit(g);
        edit->setObjectName(QString::fromLatin1(nomeEdit));
        combo = new QComboBox(g);
        combo->setObjectName(QString::fromLatin1(nomeCombo));
        combo->setEditable(true);
        combo->setMinimumWidth(110);
        botao = new QPushButton(QStringLiteral("Executar"), g);
        botao->setAutoDefault(false);
        l->addWidget(new QLabel(rotulo, g), 0, 0);
        l->addWidget(edit, 1, 0);
        l->addWidget(new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"), g), 0, 1);
        l->addWidget(combo, 1, 1);
        l->addWidget(botao, 1, 2);
        corpo()->addWidget(g);
        QLineEdit* e = edit;
        QComboBox* c = combo;
        connect(botao, &QPushButton::clicked, this, [this, e, c, alvo] {
            protegido([&] {
                if (c->currentText().trimmed().isEmpty()) {
                    _DM->executa(alvo, e->text(), QString());
                    c->setFocus();
                    return;
                }
                _DM->executa(alvo, e->text(), c->currentText());
                e->setFocus();
            });
        });
    };
    grupo(QStringLiteral(" Acerto de Cadastro de Programas (Orçamento) "), QStringLiteral("Informe o Programa:"), Edit1,
          cboAno, BitBtn1, TDM_Acerto::Alvo::Programa, "Edit1", "cboAno");
    grupo(QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"), QStringLiteral("Informe a Ação:"), Edit2, cboAno2,
          BitBtn2, TDM_Acerto::Alvo::Acao, "Edit2", "cboAno2");
    grupo(QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias (Orçamento)"),
          QStringLiteral("Informe a Unidade:"), Edit3, cboAno3, BitBtn4, TDM_Acerto::Alvo::Unidade, "Edit3", "cboAno3");
    corpo()->addStretch(1);
    btnOK->hide();
    setAjuda(1800);
    resize(560, 360);
}

void TfrmAcerto::abrir()
{
    for (QComboBox* c : {cboAno, cboAno2, cboAno3}) {
        c->clear();
        c->addItems(_DM->referencias());
        c->setCurrentIndex(-1);
    }
}
