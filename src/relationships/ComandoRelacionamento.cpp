#include "relationships/ComandoRelacionamento.h"

#include "generation/TelaControl.h"

namespace {

QSet<QString> pairs(std::initializer_list<const char*> list)
{
    QSet<QString> s;
    for (const char* p : list)
        s.insert(QString::fromLatin1(p));
    return s;
}

QSet<QString> known(ComandoRelacionamento::Vocabulario v)
{
    using V = ComandoRelacionamento::Vocabulario;
    switch (v) {
    case V::TDM_UM9:
        return pairs({"PEGA_TEXTO/EDIT", "PEGA_TEXTO/COMBOBOX", "PEGA_VISIBLE/TAB", "TEXTO/FORM", "TEXTO/LABEL",
                      "CLICK/BOTAO", "LIMPA/COMBOBOX", "ADD/COMBOBOX", "ITEMINDEX/COMBOBOX", "MOSTRAR/LABEL"});
    case V::TDM_Acerto:
        return pairs({"PEGA_TEXTO/EDIT", "PEGA_TEXTO/COMBOBOX", "CLICK/BITBTN", "FOCO/EDIT", "FOCO/COMBOBOX",
                      "LIMPAR/COMBOBOX", "LIMPAR/EDIT", "ADICIONAR/COMBOBOX", "ADICIONAR/EDIT"});
    case V::TDM_ContaCorrentePI:
        return pairs({"PEGA_TEXTO/EDIT", "PEGA_TEXTO/COMBOBOX", "PEGA_TEXTO/DATE", "COUNT/COMBOBOX",
                      "ITEM/COMBOBOX", "CLICK/BITBTN", "FOCO/EDIT", "FOCO/COMBOBOX", "FOCO/DATE", "LIMPAR/COMBOBOX",
                      "LIMPAR/EDIT", "ADICIONAR/COMBOBOX", "ADICIONAR/EDIT"});
    case V::Tdm_AgPoliticoOrdenador:
    case V::TDMResponsavelSiafic:
        return pairs({"PEGA_TEXTO/EDIT", "FOCO/EDIT", "CLICK/BOTAO"});
    case V::TDM_TipoFolha:
        return pairs({"FOCO/EDIT", "CLICK/BOTAO"});
    case V::TDM_Destravar:
        return pairs({"PEGA_INDEX/RADIOGROUP"});
    }
    return {};
}

} // namespace

ComandoRelacionamento::ComandoRelacionamento(Vocabulario vocabulario) : m_known(known(vocabulario)) {}

bool ComandoRelacionamento::conhece(const QString& palavra, const QString& tipo) const
{
    return m_known.contains(palavra + u'/' + tipo);
}

void ComandoRelacionamento::Comando(const QString& palavra, const QString& tipo, TelaControl* c,
                                    const QVariant& valor, QVariant& resultado) const
{
    if (!c || !conhece(palavra, tipo))
        return;
    if (palavra == QLatin1String("PEGA_TEXTO"))
        resultado = c->text();
    else if (palavra == QLatin1String("PEGA_VISIBLE"))
        resultado = c->isShown();
    else if (palavra == QLatin1String("PEGA_INDEX"))
        resultado = c->currentIndex();
    else if (palavra == QLatin1String("COUNT"))
        resultado = c->itemCount();
    else if (palavra == QLatin1String("ITEM"))
        resultado = c->itemText(valor.toInt());
    else if (palavra == QLatin1String("TEXTO"))
        c->setText(valor.toString());
    else if (palavra == QLatin1String("CLICK"))
        c->click();
    else if (palavra == QLatin1String("FOCO"))
        c->setFocus();
    else if (palavra == QLatin1String("LIMPA") || palavra == QLatin1String("LIMPAR"))
        tipo == QLatin1String("EDIT") ? c->setText(QString()) : c->clearItems();
    else if (palavra == QLatin1String("ADD") || palavra == QLatin1String("ADICIONAR"))
        tipo == QLatin1String("EDIT") ? c->setText(valor.toString()) : c->addItem(valor.toString());
    else if (palavra == QLatin1String("ITEMINDEX"))
        c->setCurrentIndex(valor.toInt());
    else if (palavra == QLatin1String("MOSTRAR"))
        c->setVisible(true);
}
