#pragma once

#include "generation/GeneratorDialogs.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTreeView;
class QFileSystemModel;

// The entity search "Pesquisa de Empresas": the entities by name with their
// court unit code; "&Ok" (or a double click) chooses the row.
class TFrmPesquisaEmpresa : public QDialog {
    Q_OBJECT
public:
    TFrmPesquisaEmpresa(Connection& host, QWidget* parent = nullptr);
    bool escolhida(EmpresaEscolhida& out) const;

private:
    QTableWidget* m_grid;
};

// The folder chooser "Selecione o Diretório": DiretorioSelecionado is the
// chosen folder ending with a separator, or empty.
class TfrmOpenDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpenDiretorio(QWidget* parent = nullptr, const QString& inicial = QString());
    QString DiretorioSelecionado;

private:
    void selecionar();
    void novaPasta();
    void deletarPasta();
    QTreeView* m_tree;
    QFileSystemModel* m_model;
    QLabel* m_status;
};

// The text editor with which a generated file is opened, kept in the
// parameter file (also opened from the main window's utilities).
class TfrmCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    TfrmCaminhoNotas(const QString& dataFolder, QWidget* parent = nullptr);

private:
    QString m_dataFolder;
    QLineEdit* m_edCaminho;
};

// The generator's modal windows on screen.
class QtGeneratorDialogs : public GeneratorDialogs {
public:
    explicit QtGeneratorDialogs(QWidget* owner) : m_owner(owner) {}
    ~QtGeneratorDialogs() override;
    bool pesquisarEmpresa(Connection& host, EmpresaEscolhida& escolhida) override;
    void abrirAguarde() override;
    void liberarAguarde() override;
    void mostrarVerificacoes(const QStringList& linhas) override;
    QString escolherPasta(const QString& inicial) override;
    void escolherEditor(const QString& dataFolder) override;

private:
    QPointer<QWidget> m_owner;
    QPointer<QDialog> m_aguarde;
};
