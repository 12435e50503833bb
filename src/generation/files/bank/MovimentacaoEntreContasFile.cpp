#include "generation/files/bank/BankFiles.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/Fields.h"
#include "platform/db/Query.h"

namespace bank {

using namespace funcoes_tce;
using namespace Fields;

namespace {

// A number of which the field keeps the first `n` digits (document and
// transfer numbers longer than their fields).
FieldSource firstDigits(const QString& column, int n)
{
    return Src::fn([column, n](const RecordContext& ctx) {
        return DbValue(FormataNumero(text(ctx.row.value(column)), n).left(n));
    });
}

} // namespace

struct MovimentacaoEntreContasFile::Settings {
    FileEdition file;
};

namespace {

const YearTable<MovimentacaoEntreContasFile::Settings> kTransfers{"GerarMovimentacaoEntreContasBancarias", {
    {2025, kLastLayoutYear, {{"59. MOVIMENTACAOCONTABANCARIA"}}},
}};

} // namespace

MovimentacaoEntreContasFile::MovimentacaoEntreContasFile(GeneratorDataModule& dm)
    : CourtFileWriter(dm, kTransfers.at(dm.year()).file), m_s(kTransfers.at(dm.year())) {}

std::vector<int> MovimentacaoEntreContasFile::years()
{
    return kTransfers.years();
}

const RecordLayout& MovimentacaoEntreContasFile::record() const
{
    static const RecordLayout r{
        unidadeGestora("unidade gestora", KeyField),
        numero("banco de origem", 3, "BANCO_O", KeyField | ZeroKeyField),
        numero("agencia de origem", 6, "AGENCIA_O", KeyField | ZeroKeyField),
        numero("conta de origem", 13, "CONTA_O", KeyField | ZeroKeyField),
        numero("tipo da conta de origem", 1, "TIPO_O", KeyField),
        numero("banco de destino", 3, "BANCO_D", KeyField | ZeroKeyField),
        numero("agencia de destino", 6, "AGENCIA_D", KeyField | ZeroKeyField),
        numero("conta de destino", 13, "CONTA_D", KeyField | ZeroKeyField),
        numero("tipo da conta de destino", 1, "TIPO_D", KeyField),
        valor("valor", "VALOR", AmountField),
        data("data", "DTLAN", KeyField),
        literal("numero da transferencia", 7, firstDigits(QStringLiteral("NTRANSF"), 7), KeyField),
    };
    return r;
}

SqlText MovimentacaoEntreContasFile::recordSource() const
{
    // The bank, branch and type of both accounts are their registers': a
    // transfer whose account row is gone keeps its row and names the
    // account missing (SEM_CONTA_ORIGEM, SEM_CONTA_DESTINO), so that it is
    // refused instead of left out. The run is chosen by the origin's
    // entity; an origin that is not registered, or names no entity, has
    // none, and every run names it (SEM_ENTIDADE). An account registered
    // after the period's last day (DT_INSERIR) is not yet in the court's
    // register: the transfer names the day (ORIGEM_CADASTRADA_EM,
    // DESTINO_CADASTRADA_EM) and is refused.
    SqlText t(QStringLiteral(
        "SELECT DO.EMPRESA, T.NTRANSF, T.DTLAN, T.VALOR, DO.BANCO BANCO_O, DO.AGENCIA AGENCIA_O,"
        " RIGHT('0000000000000'||DO.CONTA,13) AS CONTA_O, {TIPOO} AS TIPO_O,"
        " DD.BANCO BANCO_D, DD.AGENCIA AGENCIA_D, RIGHT('0000000000000'||DD.CONTA,13) AS CONTA_D, {TIPOD} AS TIPO_D,"
        " IIF(DO.CONTA IS NULL, COALESCE(T.CONTAORIGEM, ''), NULL) AS SEM_CONTA_ORIGEM,"
        " IIF(DD.CONTA IS NULL, COALESCE(T.CONTADESTINO, ''), NULL) AS SEM_CONTA_DESTINO,"
        " IIF(DO.CONTA IS NOT NULL AND DO.EMPRESA IS NULL, '', NULL) AS SEM_ENTIDADE,"
        " T.CONTAORIGEM, T.CONTADESTINO,"
        " IIF(DO.DT_INSERIR >= :DIASEGUINTE, CAST(DO.DT_INSERIR AS DATE), NULL) AS ORIGEM_CADASTRADA_EM,"
        " IIF(DD.DT_INSERIR >= :DIASEGUINTE, CAST(DD.DT_INSERIR AS DATE), NULL) AS DESTINO_CADASTRADA_EM"
        " FROM TRANSFERENCIA T LEFT JOIN DESCON DO ON DO.CONTA = T.CONTAORIGEM"
        " LEFT JOIN DESCON DD ON DD.CONTA = T.CONTADESTINO"
        " WHERE (T.VALOR <> 0){ENTIDADES} AND (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE)"
        " ORDER BY T.NTRANSF"));
    t.fill(QStringLiteral("TIPOO"), typeCode(QStringLiteral("DO.BALCO_TCE"), TypeCodes::Prefix));
    t.fill(QStringLiteral("TIPOD"), typeCode(QStringLiteral("DD.BALCO_TCE"), TypeCodes::Prefix));
    t.fill(QStringLiteral("ENTIDADES"),
           run().wConsolidado ? QString()
                              : QStringLiteral(" AND (") + entityInList(QStringLiteral("DO.EMPRESA"), run().empresas, t.params)
                                    + QStringLiteral(" OR DO.CONTA IS NULL OR DO.EMPRESA IS NULL) "));
    t.bindPeriod(run());
    return t;
}

void MovimentacaoEntreContasFile::explainRepeatedKey(RepeatedKey& refused)
{
    if (refused.misfit && refused.row)
        refused.valor = refused.row->value(QStringLiteral("VALOR")).asDecimal();
}

void MovimentacaoEntreContasFile::checkRow(const Query& row, RowOutcome& out)
{
    const QString numero = text(row.value(QStringLiteral("NTRANSF"))).trimmed();
    const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString id = QStringLiteral("TRANSFERÊNCIA: ") + numero;
    const QString movimento = QStringLiteral("A TRANSFERÊNCIA %1 DE %2").arg(numero, data);
    const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
    if (MissingRegisters::refuse(row, out, id, movimento, valor))
        return;
    // An account the court is not yet told of: the transfer has no account
    // to go from or to, and is refused by its number and amount.
    const struct {
        const char* column;
        const char* account;
        const char* role;
    } ends[] = {{"ORIGEM_CADASTRADA_EM", "CONTAORIGEM", "DE ORIGEM"}, {"DESTINO_CADASTRADA_EM", "CONTADESTINO", "DE DESTINO"}};
    for (const auto& end : ends) {
        const DbValue& cadastrada = row.value(QString::fromLatin1(end.column));
        if (cadastrada.isNull())
            continue;
        const QString conta = text(row.value(QString::fromLatin1(end.account))).trimmed();
        refuseAccountRegisteredLater(out, conta, movimento,
                                     QStringLiteral("A CONTA BANCÁRIA %1 %2").arg(QLatin1String(end.role), conta),
                                     cadastrada.asDate(), QStringLiteral("A TRANSFERÊNCIA %1").arg(numero), false,
                                     valor, id);
        return;
    }
}

} // namespace bank
