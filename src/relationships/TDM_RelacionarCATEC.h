#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "relationships/ScreenDataModule.h"

#include <QHash>
#include <QString>

// The data module of the sub-element relationship screen: the expense
// categories (TABCATEC) that a commitment uses, now or as its former
// category, beside the court's table of expense sub-elements of the
// exercise, and the court category of each (COD_TCE, "0.0.00.00.000": the
// first ten characters of the category followed by the court's sub-element).
//
// The save writes the code of each edited row by its own category (CATEC),
// so two categories of the same element and sub-element keep a code each,
// in one transaction: a row the database refuses, or a category no longer
// in TABCATEC, leaves every row as it was.
//
// A category stored without its element or sub-element (written without
// full stops, "339030") reads them from its own digits: the court's
// description, the pick list and the classification work for it too.
class TDM_RelacionarCATEC : public ScreenDataModule {
    Q_OBJECT
public:
    // The court's sub-element file of an exercise.
    static QString arquivoDoExercicio(int exercicio);
    static QString sqlCATEC();
    // Empty, or the mask's separators without digits.
    static bool codigoVazio(const QString& codigo);
    // The court code's part before the sub-element: the category's first
    // ten characters ("3.3.90.30."), or that form of its digits when the
    // category is written without full stops.
    static QString prefixoTCE(const QString& catec);
    // The sub-element part of a court code (characters 11 to 13).
    static QString subDoCodigo(const QString& codigo);
    // The element of a category: its ELEMENTO, or when that is empty the
    // fifth and sixth digits of the category ("3.3.90.30.16" -> "30").
    static QString elementoDe(const QString& catec, const QString& elemento);
    // The sub-element of a category: its DESDOBRO, or when that is empty
    // the seventh and eighth digits of the category (none for "339030").
    static QString desdobroDe(const QString& catec, const QString& desdobro);
    // The element and sub-element of a row of cdsCATEC, as above.
    static QString elementoDaLinha(const RecordView& row);
    static QString desdobroDaLinha(const RecordView& row);

    // `pasta`: the court tables' folder, ending with a separator.
    TDM_RelacionarCATEC(Connection& connection, const QString& pasta, int exercicio, QObject* parent = nullptr);

    DataSetProvider dspCATEC;
    ClientDataSet cdsCATEC{QStringLiteral("cdsCATEC")};
    // The court's sub-elements (ELEMENTO, SUB, DESCRICAO); empty when the
    // exercise's file is missing.
    ClientDataSet cdsXML_TCE{QStringLiteral("cdsXML_TCE")};
    QString _ARQUIVO;

    QString caminhoArquivo() const { return m_pasta + _ARQUIVO; }
    bool tabelaCarregada() const { return m_carregada; }
    // The court's description of a sub-element of an element; empty when
    // the table has none.
    QString descricaoTCE(const QString& elemento, const QString& sub) const;
    bool existeNoTCE(const QString& elemento, const QString& sub) const;
    // Whether the code of a row is to be shown as wrong: empty, or (with the
    // court table loaded) a sub-element the table lacks for its element.
    bool codigoInvalido(const QString& elemento, const QString& codigo) const;

    // Loads the court table when its file exists and reads the categories.
    void _Show();
    // The pick list's choice for the current row.
    void escolhe(const QString& sub);
    // Empties the current row's court code (left in edit state).
    void _Limpar();
    // Gives each row the court sub-element of its own sub-element, or the
    // only one of its element; the others keep what they had.
    void _Classificar();
    // Writes the code of every edited row by its category; "Arquivos
    // alterados com sucesso!" and the rows read again, or a message naming
    // the refused row and nothing written.
    SaveOutcome _Salvar();
    void _Cancelar() { cancelar(cdsCATEC); }

private:
    void avisaCodigoDesconhecido();
    void atribui(const QString& sub);

    QString m_pasta;
    bool m_carregada = false;
    bool m_atribuindo = false;
    QHash<QString, QString> m_descricoes;       // ELEMENTO + "|" + SUB -> DESCRICAO
    QHash<QString, QStringList> m_subsDoElemento; // ELEMENTO -> its SUBs, in the table's order
};
