#pragma once

#include <QDialog>

class Connection;
class DataSource;
class PesquisaEntidade;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class TDBGrid;

// The entity search dialog of the registers ("Pesquisa Entidade Contábil"):
// by code, by the beginning of the name or by a part of it, over a query of
// its own. The chosen entity's code and name follow the list's current row
// (EmpresaSelecionada, NomeSelecionado); Enter or a double click on the list
// chooses it, "&Voltar" and Esc give up.
class TFrmPesqUnidadeOrc : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPesqUnidadeOrc(Connection& connection, QWidget* parent = nullptr);
    ~TFrmPesqUnidadeOrc() override;

    QString EmpresaSelecionada;
    QString NomeSelecionado;

    QRadioButton* opcao(int index) const;
    QButtonGroup* RadioGroup1;
    QLineEdit* MaskEdit1;
    QPushButton* BitBtn3;
    TDBGrid* DBGrid1;
    DataSource* dsEmpresa;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QStatusBar* StatusBar1;

    // Lists every entity; a failure goes to the caller.
    void abrir();
    // "&Pesquisar": the search by the chosen option and the text.
    void pesquisar();
    PesquisaEntidade& pesquisa() const { return *m_pesquisa; }

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void segueLinha();
    PesquisaEntidade* m_pesquisa;
};
