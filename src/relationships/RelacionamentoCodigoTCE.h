#pragma once

#include "relationships/ScreenDataModule.h"

#include <QHash>
#include <optional>

// The data module of a screen that relates the rows of one host table to a
// code of one of the court's code tables (application links to sources of
// funds, programmes to millennium goals): the edited table, the court table
// read from its file when the file exists, the lookup of a row's code by its
// digits alone (for the description panel and the grid's marks) and the save
// that says "Informações Salvas Com Sucesso!". Without the court file the
// screen still works, with no marks for unknown codes and no descriptions.
class RelacionamentoCodigoTCE : public ScreenDataModule {
    Q_OBJECT
public:
    struct Definition {
        QString tableName; // the client dataset's name ("cdsPrograma")
        QString sql;
        QString hostTable; // the table the save writes
        QList<ScreenTable::FieldLook> looks;
        QString codeField; // the court code's column
        QString courtFile; // the court table's file, in the code tables' folder
        std::function<QString(const RecordView&)> describeRow;
    };

    // `pasta`: the code tables' folder, ending with a separator.
    RelacionamentoCodigoTCE(Connection& connection, const QString& pasta, Definition definition,
                            QObject* parent = nullptr);

    ScreenTable tabela;
    ClientDataSet& dados() { return tabela.dataSet; }
    const QString& campoCodigo() const { return m_def.codeField; }
    const QString& pasta() const { return m_pasta; }

    // Reads the rows and, when its file exists, the court table.
    void _Show();
    // The court table read again from its file, when the file exists (a file
    // that is there but cannot be read raises, naming it).
    void carregaTabelaTCE();
    bool temTabelaTCE() const { return m_temTabela; }
    // The court description of a code, looked up by its digits alone; empty
    // when not found.
    QString descricaoTCE(const QString& codigo) const;
    // Whether a row's court code is marked: empty, or not in the court table
    // while its file exists.
    bool codigoInvalido(const RecordView& row) const;
    bool codigoInvalido(const QString& codigo) const;
    // The same for the current row.
    bool codigoAtualInvalido();
    // The description panel's text for the current row (the court
    // description of its code, empty when not found); nothing when the court
    // file is missing, and the panel keeps what it shows.
    std::optional<QString> textoPainel();

    SaveOutcome _Salvar();
    // "Voltar": drops every pending change and closes the table.
    void _Cancelar();

private:
    QString m_pasta;
    Definition m_def;
    bool m_temTabela = false;
    QHash<QString, QString> m_tce;
};
