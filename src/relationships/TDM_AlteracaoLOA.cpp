#include "relationships/TDM_AlteracaoLOA.h"

#include "shell/Funcoes.h"

TDM_AlteracaoLOA::TDM_AlteracaoLOA(Connection& connection, QObject* parent)
    : ScreenDataModule(connection, parent),
      lei(connection, QStringLiteral("cdslei"), QStringLiteral("SELECT * FROM AUTORCAM WHERE TIPOLEI = 'LOA' ORDER BY DTLEI, LEI"),
          UpdateMode::WhereAll),
      cdslei(lei.dataSet)
{
    lei.setFieldLooks({{QStringLiteral("LEI"), QStringLiteral("Lei"), true, QString()},
                       {QStringLiteral("NOME"), QStringLiteral("Descrição"), true, QString()},
                       {QStringLiteral("DTLEI"), QStringLiteral("Data Lei"), true, QString()},
                       {QStringLiteral("CODTCE"), QStringLiteral("Protocolo TCE"), false,
                        QStringLiteral("000000\\/00;1;_")}});
}

void TDM_AlteracaoLOA::_Show()
{
    reabre(cdslei);
    if (cdslei.isEmpty())
        MensagemOK(mensagemVazia(), MsgIcon::Warning);
}

SaveOutcome TDM_AlteracaoLOA::_Salvar()
{
    SaveOptions o;
    o.successMessage = QStringLiteral("Salvo com sucesso!!!");
    o.failureMessage = QStringLiteral("Erro ao salvar!!!");
    o.describeRow = [](const RecordView& r) {
        return QStringLiteral("Lei ") + r[QStringLiteral("LEI")].asString().trimmed();
    };
    return salvar(cdslei, o);
}
