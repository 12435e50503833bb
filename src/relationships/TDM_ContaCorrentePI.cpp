#include "relationships/TDM_ContaCorrentePI.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "shell/Funcoes.h"


namespace {

const QString Contas = QStringLiteral(
    "SELECT C.DT_INSERIR, C.CONTA, C.BANCO, C.AGENCIA, C.RECUR, C.BALCO, C.EMPRESA, E.NOME "
    "FROM DESCON C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA "
    "WHERE (:EMPRESA = 0 OR C.EMPRESA = :EMPRESA) ORDER BY C.CONTA");

} // namespace

TDM_ContaCorrentePI::TDM_ContaCorrentePI(Connection& connection, QObject* parent)
    : ScreenDataModule(connection, parent), tabela(connection, QStringLiteral("cdsConta"), Contas, UpdateMode::WhereKeyOnly)
{
    tabela.provider.setTableName(QStringLiteral("DESCON"));
    // The date is typed as its digits: the mask puts in the slashes.
    tabela.setFieldLooks({{QStringLiteral("DT_INSERIR"), QStringLiteral("Data"), false, QStringLiteral("00/00/0000;1;_")},
                          {QStringLiteral("CONTA"), QStringLiteral("Conta")},
                          {QStringLiteral("BANCO"), QStringLiteral("Banco")},
                          {QStringLiteral("AGENCIA"), QStringLiteral("Agencia")},
                          {QStringLiteral("RECUR"), QStringLiteral("Título")},
                          {QStringLiteral("BALCO"), QStringLiteral("Plano")},
                          {QStringLiteral("EMPRESA"), QStringLiteral("EP")},
                          {QStringLiteral("NOME"), QStringLiteral("Entidade"), true}});
    cdsConta().setParam(QStringLiteral("EMPRESA"), 0);
}

int TDM_ContaCorrentePI::codigoDoItem(const QString& item)
{
    return entidadeDoItem(item);
}

QStringList TDM_ContaCorrentePI::_CarregarCombo()
{
    QStringList itens{QStringLiteral("00 - CONSOLIDADO")};
    Query q(conexao(), QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    for (q.open(); !q.eof(); q.next())
        itens << QStringLiteral("%1 - %2").arg(q.value(0).asInt(), 2, 10, QLatin1Char('0')).arg(q.value(1).asString().trimmed());
    cdsConta().setParam(QStringLiteral("EMPRESA"), 0);
    reabre(cdsConta());
    return itens;
}

bool TDM_ContaCorrentePI::_Aplicar(const QString& item)
{
    const int codigo = codigoDoItem(item);
    if (codigo < 0) {
        MensagemOK(QStringLiteral("Selecione uma Entidade ..."), MsgIcon::Warning);
        return false;
    }
    cancelar(cdsConta());
    cdsConta().setParam(QStringLiteral("EMPRESA"), codigo);
    reabre(cdsConta());
    return true;
}

bool TDM_ContaCorrentePI::_Alterar(const QDate& data)
{
    if (!data.isValid()) {
        MensagemOK(QStringLiteral("Data Inválida!"), MsgIcon::Warning);
        return false;
    }
    ClientDataSet& ds = cdsConta();
    if (ds.isEditing())
        ds.post();
    ds.first();
    while (!ds.eof()) {
        ds.edit();
        ds.fieldByName(QStringLiteral("DT_INSERIR")).setValue(data);
        ds.post();
        if (!ds.next())
            break;
    }
    return true;
}

SaveOutcome TDM_ContaCorrentePI::_Gravar()
{
    SaveOptions o;
    o.successMessage = QStringLiteral("Informações Salvas Com Sucesso!");
    o.describeRow = [](const RecordView& r) {
        return QStringLiteral("Conta %1").arg(r[QStringLiteral("CONTA")].asString().trimmed());
    };
    return salvar(cdsConta(), o);
}

void TDM_ContaCorrentePI::_Cancelar()
{
    cancelar(cdsConta());
    cdsConta().close();
}
