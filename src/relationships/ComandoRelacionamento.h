#pragma once

#include <QSet>
#include <QString>
#include <QVariant>

class TelaControl;

// The command routine through which a screen's data module reads and changes
// the controls of its control record (Tela), by command word and kind of
// control, both compared exactly (case included). Each data module knows its
// own set of words and kinds (Vocabulario): a word or kind it does not know
// does nothing and raises nothing, and only the reading words set the result.
//
//   word          kinds                     effect
//   PEGA_TEXTO    EDIT, COMBOBOX, DATE      result: the control's text
//   PEGA_VISIBLE  TAB                       result: whether the page is on view
//   PEGA_INDEX    RADIOGROUP                result: the chosen item (-1: none)
//   COUNT         COMBOBOX                  result: the number of items
//   ITEM          COMBOBOX                  result: the text of item <value>
//   TEXTO         FORM, LABEL               the caption becomes the value
//   CLICK         BOTAO, BITBTN             presses the button
//   FOCO          EDIT, COMBOBOX, DATE      moves the focus there
//   LIMPA/LIMPAR  COMBOBOX                  empties the items
//   LIMPAR        EDIT                      empties the text
//   ADD/ADICIONAR COMBOBOX                  appends the value as an item
//   ADICIONAR     EDIT                      the text becomes the value
//   ITEMINDEX     COMBOBOX                  chooses item <value>
//   MOSTRAR       LABEL                     shows the label (whatever the value)
class ComandoRelacionamento {
public:
    // The words of each data module that has a control record.
    enum class Vocabulario {
        TDM_UM9,
        TDM_Acerto,
        TDM_ContaCorrentePI,
        Tdm_AgPoliticoOrdenador,
        TDMResponsavelSiafic,
        TDM_TipoFolha,
        TDM_Destravar,
    };

    explicit ComandoRelacionamento(Vocabulario vocabulario);

    void Comando(const QString& palavra, const QString& tipo, TelaControl* controle, const QVariant& valor,
                 QVariant& resultado) const;
    // Whether the data module knows the word for the kind.
    bool conhece(const QString& palavra, const QString& tipo) const;

private:
    QSet<QString> m_known; // "PALAVRA/TIPO"
};
