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

private:
    const TTela& m_tela;
};
