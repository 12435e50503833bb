#pragma once

#include <QString>
#include <QStringList>

class Connection;

// An entity chosen in the entity search.
struct EmpresaEscolhida {
    int empresa = 0;
    QString nome;
    QString codaudesp;      // empty when the entity has no court unit code
};

// The modal windows a generator opens: the entity search, the wait window,
// the verification window, the folder chooser and the text-editor choice.
// The generator window supplies real ones (generation/gui/GeneratorDialogsQt.h);
// tests supply scripted ones, so nothing ever blocks.
class GeneratorDialogs {
public:
    virtual ~GeneratorDialogs() = default;
    // The entity search ("Pesquisa de Empresas"); true with the chosen row
    // when the user pressed "&Ok".
    virtual bool pesquisarEmpresa(Connection& host, EmpresaEscolhida& escolhida) = 0;
    // The wait window, shown from before the daily verifications until the
    // writers start.
    virtual void abrirAguarde() {}
    virtual void liberarAguarde() {}
    // The verification window ("Verificações") with the findings, modal.
    virtual void mostrarVerificacoes(const QStringList& linhas) = 0;
    // The folder chooser ("Selecione o Diretório") opened on `inicial`: the
    // chosen folder ending with a separator, or empty when none was chosen.
    virtual QString escolherPasta(const QString& inicial) { (void)inicial; return {}; }
    // The text-editor choice ("TfrmCaminhoNotas"), which keeps the editor in
    // the parameter file of the data folder.
    virtual void escolherEditor(const QString& dataFolder) { (void)dataFolder; }
};
