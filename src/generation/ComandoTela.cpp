/*
 * Turns a command word into a call on the control passed in, one routine per kind of control, each
 * taking at most one branch of its if chain. Arguments arrive as QVariant and are converted in the
 * branch that uses them; words that read something hand the answer back the same way. The only
 * state is the reference to the control record, which ComandoDivisor alone consults. comboIndex
 * and splitterPercent go back through the word routines and turn a missing answer into -1.
 */
#include "generation/ComandoTela.h"

namespace {

bool is(const QString& cmd, const char* word)
{
    return cmd == QLatin1String(word);
}

} // namespace

// With v left at its default, an invalid QVariant, toBool() gives false, so an unknown word sent
// without a value hides the button.
void ComandoTela::ComandoBotao(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (!c)
        return;
    if (is(cmd, "TEXTO"))
        c->setText(v.toString());
    else if (is(cmd, "ATIVAR"))
        c->setEnabled(v.toBool());
    else if (is(cmd, "CLICK"))
        c->click();
    else
        c->setVisible(v.toBool());
}

QVariant ComandoTela::ComandoCheck(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    // isTicked() converts this invalid result to false, so an empty reference reads as unticked.
    if (!c)
        return QVariant();
    if (is(cmd, "PEGA_CHECK"))
        return c->isChecked();
    if (is(cmd, "ACAO"))
        c->setChecked(v.toBool());
    return QVariant();
}

QVariant ComandoTela::ComandoCombo(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    // Starts as text rather than invalid: comboIndex tells an index from no answer by the type of
    // the result.
    QVariant result = QString();
    if (!c)
        return result;
    if (is(cmd, "INSERIR_ITEM")) {
        c->addItem(v.toString());
    } else if (is(cmd, "INICIAR")) {
        c->clearItems();
        c->addItem(QStringLiteral("TODOS"));
        c->setCurrentIndex(0);
    } else if (is(cmd, "PEGA_TEXTO")) {
        result = c->text();
    } else if (is(cmd, "PEGA_INDEX")) {
        result = c->currentIndex();
    } else if (is(cmd, "HABILITAR")) {
        c->setEnabled(v.toBool());
    } else if (is(cmd, "MUDA_ITEMINDEX")) {
        c->setCurrentIndex(v.toInt());
    } else if (is(cmd, "FOCO")) {
        c->setFocus();
    }
    return result;
}

void ComandoTela::ComandoData(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (c && is(cmd, "HABILITAR"))
        c->setEnabled(v.toBool());
}

QVariant ComandoTela::ComandoGrade(const QString& cmd, TelaControl* c, const QString& arquivo) const
{
    if (!c)
        return QVariant();
    if (is(cmd, "PEGAR_NOME"))
        return c->name();
    if (is(cmd, "SALVAR"))
        c->saveLayout(arquivo);
    else if (is(cmd, "LOGFROMFILE"))
        c->loadLayout(arquivo);
    return QVariant();
}

QVariant ComandoTela::ComandoEdit(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (!c)
        return QVariant();
    if (is(cmd, "PEGAR_TEXTO"))
        return c->text().trimmed();
    if (is(cmd, "FOCO"))
        c->setFocus();
    else
        c->setText(v.toString());
    return QVariant();
}

void ComandoTela::ComandoPagina(const QString& cmd, TelaControl* c, int pagina) const
{
    if (c && is(cmd, "MUDAR_PG"))
        c->setPage(pagina);
}

void ComandoTela::ComandoPainel(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (c && is(cmd, "TEXTO"))
        c->setText(v.toString());
}

// Has no fallback, unlike ComandoBotao: "HABILITAR" sent here leaves the label as it is.
void ComandoTela::ComandoRotulo(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (!c)
        return;
    if (is(cmd, "TEXTO"))
        c->setText(v.toString());
    else if (is(cmd, "MOSTRAR"))
        c->setVisible(v.toBool());
}

void ComandoTela::ComandoLista(const QString& cmd, TelaControl* c) const
{
    if (!c)
        return;
    if (is(cmd, "LIMPAR"))
        c->clearItems();
    else if (is(cmd, "FOCO"))
        c->setFocus();
    else if (is(cmd, "ADD"))
        c->addEmptyItem();
}

void ComandoTela::ComandoMemo(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (!c)
        return;
    if (is(cmd, "ADICIONAR"))
        c->appendLine(v.toString());
    else if (is(cmd, "LIMPAR"))
        c->clearLines();
}

QVariant ComandoTela::ComandoDivisor(const QString& cmd, TelaControl* c, const QVariant& v) const
{
    if (!c)
        return QVariant();
    if (is(cmd, "MOSTRAR")) {
        c->setPercent(v.toInt());
        return QVariant();
    }
    if (is(cmd, "PEGAR_PORCENTAGEM"))
        return c->percent();
    // c is only tested for null on this path; the splitter collapsed is the record's, which may
    // itself be empty.
    if (m_tela.RzSplitter1)
        m_tela.RzSplitter1->collapse();
    return QVariant();
}

int ComandoTela::comboIndex(TelaControl* c) const
{
    const QVariant v = ComandoCombo(QStringLiteral("PEGA_INDEX"), c);
    // An empty reference yields an empty QString, whose toInt() would be 0, a valid first item;
    // testing the type gives -1 instead.
    return v.typeId() == QMetaType::Int ? v.toInt() : -1;
}

int ComandoTela::splitterPercent(TelaControl* c) const
{
    const QVariant v = ComandoDivisor(QStringLiteral("PEGAR_PORCENTAGEM"), c);
    // An invalid result would convert to 0 and pass for a real share, hence -1.
    return v.isValid() ? v.toInt() : -1;
}

void ComandoTela::ComandoProgresso(TelaControl* c, int feitas, int total) const
{
    if (c)
        c->setProgress(feitas, total);
}
