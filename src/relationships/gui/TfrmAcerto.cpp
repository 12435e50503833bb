#include "relationships/gui/TfrmAcerto.h"

#include "relationships/TDM_Acerto.h"
#include "relationships/TDM_Consulta.h"
#include "relationships/gui/TfrmCosulta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TfrmAcerto::TfrmAcerto(Connection& connection, int exercicio, QWidget* parent)
    : ScreenWindow(parent), _DM(new TDM_Acerto(connection, exercicio, this))
{
    // The lookup: every row of the group's table at first, then what the
    // user searches; the chosen row's code, nothing after "&Cancela".
    Connection* conexao = &connection;
    _DM->abreConsulta = [this, conexao](const TDM_Acerto::Consulta& c) -> std::optional<QString> {
        TfrmCosulta consulta(*conexao, this);
        consulta.setCaption(c.titulo);
        consulta.dm()->SQL = c.sql;
        consulta.dm()->FiltroCodigo = c.filtroCodigo;
        consulta.dm()->FiltroDescricao = c.filtroDescricao;
        consulta.abrir();
        if (consulta.exec() != QDialog::Accepted)
            return std::nullopt;
        return consulta.escolhido(c.colunaCodigo);
    };
    setObjectName(QStringLiteral("frmAcerto"));
    setWindowTitle(QStringLiteral("Acerta Informações Gerais para Importação"));
    pNome->setText(QStringLiteral("  Acerta Informações Gerais para Importação"));
    auto grupo = [this](const QString& titulo, const QString& rotulo, QLineEdit*& edit, QComboBox*& combo,
                        QPushButton*& botao, QPushButton*& consulta, TDM_Acerto::Alvo alvo, const char* nomeEdit,
                        const char* nomeCombo, const char* nomeConsulta) {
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
        consulta = new QPushButton(g);
        consulta->setObjectName(QString::fromLatin1(nomeConsulta));
        consulta->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        consulta->setToolTip(QStringLiteral("Localizar"));
        consulta->setAutoDefault(false);
        auto* linhaCodigo = new QHBoxLayout;
        linhaCodigo->setSpacing(2);
        linhaCodigo->addWidget(edit, 1);
        linhaCodigo->addWidget(consulta);
        l->addWidget(new QLabel(rotulo, g), 0, 0);
        l->addLayout(linhaCodigo, 1, 0);
        l->addWidget(new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"), g), 0, 1);
        l->addWidget(combo, 1, 1);
        l->addWidget(botao, 1, 2);
        corpo()->addWidget(g);
        QLineEdit* e = edit;
        QComboBox* c = combo;
        // "OK" puts the chosen code into the edit, "&Cancela" leaves it; the
        // edit takes the focus in every case, and a lookup that cannot read
        // its table goes to the global handler.
        connect(consulta, &QPushButton::clicked, this, [this, e, alvo] {
            protegido([&] {
                struct Foco {
                    QLineEdit* e;
                    ~Foco() { e->setFocus(); }
                } foco{e};
                std::optional<QString> codigo;
                switch (alvo) {
                case TDM_Acerto::Alvo::Programa:
                    codigo = _DM->_ConsultaProgramas();
                    break;
                case TDM_Acerto::Alvo::Acao:
                    codigo = _DM->_ConsultaAcao();
                    break;
                case TDM_Acerto::Alvo::Unidade:
                    codigo = _DM->_ConsultaUnidOrc();
                    break;
                }
                if (codigo)
                    e->setText(*codigo);
            });
        });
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
          cboAno, BitBtn1, btnconsultaPrograma, TDM_Acerto::Alvo::Programa, "Edit1", "cboAno", "btnconsultaPrograma");
    grupo(QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"), QStringLiteral("Informe a Ação:"), Edit2, cboAno2,
          BitBtn2, BtnConsultaAcao, TDM_Acerto::Alvo::Acao, "Edit2", "cboAno2", "BtnConsultaAcao");
    grupo(QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias (Orçamento)"),
          QStringLiteral("Informe a Unidade:"), Edit3, cboAno3, BitBtn4, BtnConsultaUnidade, TDM_Acerto::Alvo::Unidade, "Edit3", "cboAno3",
          "BtnConsultaUnidade");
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
