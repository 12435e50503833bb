#pragma once

#include "relationships/gui/ScreenWindow.h"

class DataSource;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class RegisterDataModule;
class TDBEdit;
class TDBGrid;
class TEvDBDateEdit;

// The window of a register kept per entity: the top bar ("&Inserir",
// "&Alterar", "&Excluir", "&Excluir Todos" where the register has it), the
// fields of the current row, the entity typed or searched with its name
// beside, the list (khaki, sorted by a click on a title), and the bottom bar
// "&Ok", "&Cancelar", "&Voltar". It alternates browse mode (ModoConsulta:
// fields closed, list free) and edit mode (ModoEdicao: fields open, list
// held on the row being typed) by the state of its list.
//
// In the fields Enter and the down arrow move to the next one, the up arrow
// to the previous one. Leaving the CPF field checks it (ValidaCPF).
class RegisterWindow : public ScreenWindow {
    Q_OBJECT
public:
    QPushButton* BitInserir;
    QPushButton* BitAlterar;
    QPushButton* BitExcluir;
    QPushButton* BitExcluirTodos = nullptr;
    QPushButton* BitCancelar;
    QPushButton* btnPasta1;
    QPushButton* btnPasta2 = nullptr;
    TDBEdit* DBEdit2; // the entity
    QLabel* lblEntidade;
    TDBGrid* DBGrid1;
    DataSource* dsLista;

    void abrir() override;
    bool emEdicao() const { return m_editando; }

protected:
    RegisterWindow(RegisterDataModule* dm, QWidget* parent);

    // Building, in order: fields, entity row, replication button, list.
    TDBEdit* campoTexto(const QString& nome, const QString& rotulo, const QString& campo, int maximo);
    TEvDBDateEdit* campoData(const QString& nome, const QString& rotulo, const QString& campo);
    void linhaEntidade();
    void botaoReplicar(const QString& texto);
    // `larguras`: the columns' widths in pixels, in order (the last column
    // takes the rest of the grid).
    void lista(const QString& titulo, const QList<QPair<QString, QString>>& colunas, const QList<int>& larguras = {});
    void excluirTodos(const QString& pergunta);
    // Only digits (and the keys that move) in this edit.
    static void soDigitos(TDBEdit* edit);
    // Checks the CPF when its edit is left.
    void validaCpfAoSair(TDBEdit* edit, TDBEdit* proximo);
    // What the CPF edit takes, by the width of the column that keeps it:
    // fourteen or more takes the CPF punctuated as well ("111.222.333-96"),
    // less its digits only.
    void formaCpf(int coluna);

    void modoConsulta();
    void modoEdicao();
    // The first field: the focus after insert and alter.
    QWidget* primeiroCampo() const { return m_campos.isEmpty() ? nullptr : m_campos.first(); }

    // The save; by default the data module's. True when saved.
    virtual bool gravar();
    virtual void replicar() {}
    void confirmar() override;
    void voltar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    RegisterDataModule* m_dm;

private:
    void inserir();
    void alterar();
    void excluir();
    void cancelar();
    void pesquisaEntidade();
    void mostraEntidade();
    QWidget* vizinho(QWidget* w, int passo) const;

    QGridLayout* m_form;
    int m_linha = 0;
    QList<QWidget*> m_campos;
    TDBEdit* m_cpf = nullptr;
    TDBEdit* m_depoisCpf = nullptr;
    bool m_editando = false;
    bool m_validando = false;
};
