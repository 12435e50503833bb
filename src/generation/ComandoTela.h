#pragma once

#include "generation/TTela.h"

#include <QString>
#include <QVariant>

// The control commands: how a generator data module reads and changes the
// controls of its control record, by command word (compared exactly, case
// included) and kind of control. A word a routine does not handle does
// nothing unless the routine has a fallback; a command sent to an empty
// reference does nothing.
class ComandoTela {
public:
    explicit ComandoTela(const TTela& tela) : m_tela(tela) {}

    // "TEXTO", "ATIVAR" (enabled), "CLICK"; any other word sets the
    // button's visibility ("HABILITAR" and "MOSTRAR" show or hide it).
    void ComandoBotao(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "PEGA_CHECK" (ticked?), "ACAO" (tick or untick).
    QVariant ComandoCheck(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "INSERIR_ITEM", "INICIAR", "PEGA_TEXTO", "PEGA_INDEX", "HABILITAR",
    // "MUDA_ITEMINDEX", "FOCO"; the result is empty text unless the word
    // reads something.
    QVariant ComandoCombo(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "HABILITAR".
    void ComandoData(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "PEGAR_NOME", "SALVAR" and "LOGFROMFILE" (the column layout in the file).
    QVariant ComandoGrade(const QString& cmd, TelaControl* c, const QString& arquivo = QString()) const;
    // "PEGAR_TEXTO" (trimmed), "FOCO"; any other word sets the text.
    QVariant ComandoEdit(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "MUDAR_PG".
    void ComandoPagina(const QString& cmd, TelaControl* c, int pagina) const;
    // "TEXTO".
    void ComandoPainel(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "TEXTO", "MOSTRAR".
    void ComandoRotulo(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "LIMPAR", "FOCO", "ADD".
    void ComandoLista(const QString& cmd, TelaControl* c) const;
    // "ADICIONAR", "LIMPAR".
    void ComandoMemo(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // "MOSTRAR" (percentage), "PEGAR_PORCENTAGEM"; any other word collapses
    // the lower pane of the record's own splitter, whatever was passed.
    QVariant ComandoDivisor(const QString& cmd, TelaControl* c, const QVariant& v = QVariant()) const;
    // Progress bars: parts done of a total (not a word of the original
    // protocol; the original set the bars' properties directly).
    void ComandoProgresso(TelaControl* c, int feitas, int total) const;

    // --- Typed commands ----------------------------------------------------
    // One call per word and kind of control, each sending its word through
    // the routine of that kind, so that a word can neither be misspelt nor
    // go to a routine that reads it otherwise: "PEGA_TEXTO" is the combo's
    // word, ComandoEdit takes it for a text to set and clears the edit;
    // "HABILITAR" enables a combo or a date edit but shows or hides a
    // button. The driver uses these; its call sites name the word beside
    // each call, so that the word can still be searched for.

    // Buttons.
    void enableButton(TelaControl* c, bool on) const { ComandoBotao(QStringLiteral("ATIVAR"), c, on); }
    void showButton(TelaControl* c, bool on) const { ComandoBotao(QStringLiteral("HABILITAR"), c, on); }
    void clickButton(TelaControl* c) const { ComandoBotao(QStringLiteral("CLICK"), c); }
    // Check boxes.
    bool isTicked(TelaControl* c) const { return ComandoCheck(QStringLiteral("PEGA_CHECK"), c).toBool(); }
    void tick(TelaControl* c, bool on) const { ComandoCheck(QStringLiteral("ACAO"), c, on); }
    // Combos: the selected item (-1 for none, and for an empty reference).
    int comboIndex(TelaControl* c) const;
    void setComboIndex(TelaControl* c, int index) const { ComandoCombo(QStringLiteral("MUDA_ITEMINDEX"), c, index); }
    void enableCombo(TelaControl* c, bool on) const { ComandoCombo(QStringLiteral("HABILITAR"), c, on); }
    void focusCombo(TelaControl* c) const { ComandoCombo(QStringLiteral("FOCO"), c); }
    // Date edits.
    void enableDate(TelaControl* c, bool on) const { ComandoData(QStringLiteral("HABILITAR"), c, on); }
    // Grids.
    QString gridName(TelaControl* c) const { return ComandoGrade(QStringLiteral("PEGAR_NOME"), c).toString(); }
    void saveGridLayout(TelaControl* c, const QString& file) const { ComandoGrade(QStringLiteral("SALVAR"), c, file); }
    void loadGridLayout(TelaControl* c, const QString& file) const
    {
        ComandoGrade(QStringLiteral("LOGFROMFILE"), c, file);
    }
    // Edits (any text control): the text trimmed, a new text, the focus.
    QString editText(TelaControl* c) const { return ComandoEdit(QStringLiteral("PEGAR_TEXTO"), c).toString(); }
    void setEditText(TelaControl* c, const QString& text) const { ComandoEdit(QStringLiteral("TEXTO"), c, text); }
    void focusEdit(TelaControl* c) const { ComandoEdit(QStringLiteral("FOCO"), c); }
    // Panels and labels.
    void setPanelText(TelaControl* c, const QString& text) const { ComandoPainel(QStringLiteral("TEXTO"), c, text); }
    void setLabelText(TelaControl* c, const QString& text) const { ComandoRotulo(QStringLiteral("TEXTO"), c, text); }
    // List views.
    void clearList(TelaControl* c) const { ComandoLista(QStringLiteral("LIMPAR"), c); }
    void focusList(TelaControl* c) const { ComandoLista(QStringLiteral("FOCO"), c); }
    // Memos.
    void addMemoLine(TelaControl* c, const QString& line) const { ComandoMemo(QStringLiteral("ADICIONAR"), c, line); }
    void clearMemo(TelaControl* c) const { ComandoMemo(QStringLiteral("LIMPAR"), c); }
    // Splitters: the upper pane's share in percent (-1 for an empty
    // reference); collapsing hides the error pane of the record's own
    // splitter (any word but the two others does it; the driver sends
    // "FECHAR").
    void setSplitterPercent(TelaControl* c, int percent) const
    {
        ComandoDivisor(QStringLiteral("MOSTRAR"), c, percent);
    }
    int splitterPercent(TelaControl* c) const;
    void collapseErrorPane(TelaControl* c) const { ComandoDivisor(QStringLiteral("FECHAR"), c); }

private:
    const TTela& m_tela;
};
