/*
 * Builds the retention list in memory in place of what the table held, numbering the types by
 * position: 2025 gives codes "1" to "5", 2026 gives "1" to "8".
 */
#include "relationships/ListaRetencao.h"

#include "platform/dataset/ClientDataSet.h"

void preencheListaRetencao(ClientDataSet& ds, int exercicio)
{
    static const char* const tipos[] = {
        "ISS",
        "IRRF",
        "INSS",
        "Previdência Própria",
        "Outras Consignações",
        "Consignação de Empréstimos Consignados",
        "Consignação Pensão Alimentícia",
        "Consignação em Favor de Regime Próprio de Previdência de outro Ente da Federação",
    };
    const int quantos = exercicio >= 2026 ? 8 : 5;
    ds.close();
    ds.clearFields();
    ds.setPlain(true);
    // One character is enough only while the list has at most nine types.
    ds.addField(FieldDef::fixed(QStringLiteral("CODIGO"), 1));
    ds.addField(FieldDef::fixed(QStringLiteral("DESCRICAO"), 256));
    ds.createDataSet();
    for (int i = 0; i < quantos; ++i)
        ds.appendRecord({DbValue(QString::number(i + 1)), DbValue(QString::fromUtf8(tipos[i]))});
    ds.mergeChangeLog();
}
