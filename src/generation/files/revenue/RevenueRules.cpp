/*
 * Supplies the parts that the writers combine into a file: field sources evaluated against each
 * record's row, formatter chains, SQL fragments, and the steps for warning the user and giving a
 * file up. The SQL functions run nothing. They return text in which the caller's aliases are
 * already placed, and the caller must still bind the parameters that text names. The gap columns
 * written out here are NULL when nothing is lacking and a text, possibly empty, when something is,
 * so they have to be tested for NULL and not for blankness.
 */
#include "generation/files/revenue/RevenueRules.h"

#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/SqlText.h"
#include "generation/CourtCodeTable.h"
#include "generation/files/MissingRegisters.h"
#include "platform/db/Query.h"
#include "shell/Funcoes.h"
#include "shell/MenuRules.h"

#include <QFile>

namespace revenue {

namespace src {

FieldSource cnpjOfAccount()
{
    // Only a null CGCFDO falls back to the entity's number; any other value in it is used as it
    // stands.
    return [](const RecordContext& c) {
        const DbValue fundo = c.row.value(QStringLiteral("CGCFDO"));
        return fundo.isNull() ? c.row.value(QStringLiteral("CGCEMP")) : fundo;
    };
}

FieldSource planAccount(const QString& column)
{
    return [column](const RecordContext& c) { return DbValue(CompletaZeros(c.row.value(column).asString(), 9)); };
}

FieldSource yearOrBlank(const QString& dateColumn)
{
    // The column name is captured by value because the returned source outlives this call.
    return [dateColumn](const RecordContext& c) {
        const DbValue v = c.row.value(dateColumn);
        // A date of 15 March 2024 gives "2024".
        return v.isNull() ? DbValue(QString()) : DbValue(QString::number(v.asDate().year()));
    };
}

FieldSource mesAno()
{
    return [](const RecordContext& c) { return DbValue(c.vars->mesAno()); };
}

FieldSource unidadeDaExecucao()
{
    return [](const RecordContext& c) { return DbValue(c.dm->CodigoUnidadeGestora(0)); };
}

} // namespace src

namespace chain {
// The extern declarations in the header make these constants visible to other units; without them,
// a const at namespace scope would stay private to this one.
const std::vector<Fmt> numerals{Fmt::SomenteNumeros, Fmt::AlinhaEsquerda};
const std::vector<Fmt> digitsZeroFilled{Fmt::SomenteNumeros, Fmt::ZerosEsquerda};
const std::vector<Fmt> zeroFilled{Fmt::FormataNumero};
const std::vector<Fmt> numberZeros{Fmt::FormataNumero, Fmt::ZerosEsquerda};
const std::vector<Fmt> codeRight{Fmt::FormataNumero, Fmt::AlinhaDireita};
} // namespace chain

// Shows the message and reports it, but leaves the file alone: the caller has to act on a true
// result, for example through giveUp.
bool warnsOfUnrelated(Connection& host, const SqlText& count, const char* relationship, const char* menuEntry,
                      const char* lastLine, bool plural)
{
    if (host.scalar(count.sql, count.params).asInt() <= 0)
        return false;
    MensagemOK((plural ? QStringLiteral("Existem Registros") : QStringLiteral("Existem Registro"))
                   + QStringLiteral(" Sem Relacionamento de ") + QString::fromUtf8(relationship)
                   + QStringLiteral(" \r\rCaso tenha Efetuado o Relacionamento Anteriormente basta acessar o Menu >>\r")
                   + QString::fromUtf8(MenuRules::RelationshipsButton) + QStringLiteral(" >>\r        ")
                   + QString::fromUtf8(menuEntry)
                   + QStringLiteral("\rentão Será Exibido a Mensagem: \r        Informações Salvas Com Sucesso!\r\r")
                   + QString::fromUtf8(lastLine),
               MsgIcon::Warning);
    return true;
}

void giveUp(GeneratorDataModule& dm, FileWriter& file)
{
    // The row is found through wItemStatus as it stands now, so this must run while that index
    // still belongs to the file being given up.
    dm.statusList().setState(dm.vars().wItemStatus, TStatusArquivo::stNaoGerado);
    // Whatever an earlier run left under this name is not this period's file.
    if (QFile::exists(file.path()))
        QFile::remove(file.path());
    dm.ProgressoGeral(QStringLiteral("INCREMENTA"));
    dm.AtualizarTela();
}

// Returns three select columns with commas between them but none at either end, so the caller adds
// the separators around the fragment.
QString extraBudgetLineGaps(const QString& line, const QString& extra)
{
    using namespace MissingRegisters::sql;
    return revenueLineWithoutKind(line) + QStringLiteral(" AS FICHA_SEM_TIPO,\n       ")
           + revenueLineWithoutLedgerAccount(line) + QStringLiteral(" AS FICHA_SEM_CONTA_CONTABIL,\n       ")
           + extraRegisterMissing(line, extra) + QStringLiteral(" AS SEM_ITEM_EXTRA");
}

QString extraBudgetAllocationGaps(const QString& allocation, const QString& entity, const QString& extra)
{
    using namespace MissingRegisters::sql;
    // The test on FICHA comes first so that a left join that found no allocation is not reported
    // as a missing entity. An allocation whose own EMPRESA is NULL gives an empty text, which
    // still counts as a gap.
    return QStringLiteral("IIF(%1.FICHA IS NOT NULL AND %2.EMPRESA IS NULL, COALESCE(CAST(%1.EMPRESA AS VARCHAR(20)), ''), "
                          "NULL) AS SEM_ENTIDADE,\n       ")
               .arg(allocation, entity)
           + extraRegisterMissing(allocation, extra) + QStringLiteral(" AS SEM_ITEM_EXTRA_DOTACAO,\n       ")
           + allocationWithoutCourtMark(allocation) + QStringLiteral(" AS DOTACAO_SEM_ENVIO,\n       ")
           + appropriationOfUnknownKind(allocation) + QStringLiteral(" AS DOTACAO_TIPO_INVALIDO");
}

// The aliases go in before withRulePieces sees the text, so with allocation D it receives
// {EMPENHO_ANTERIOR:X,D} and not a bare %1. A key without a DESPES row makes both EXISTS false, so
// the payment passes this condition.
QString notCarriedOverDeposit(const QString& allocation, const QString& commitment)
{
    // The carried-over files take their appropriations by one rule piece
    // ({DOTACAO_RESTOS} of an earlier exercise's commitment: a 3211 account,
    // or an extra-budget appropriation whose ledger account is NULL, blank or
    // all zeros) and a commitment is of an earlier exercise by one rule
    // ({EMPENHO_ANTERIOR}); reading them here too keeps the two kinds of file
    // from both taking (and both refusing) one payment.
    return withRulePieces(QStringLiteral("NOT (({CONTA_DE_RESTOS:%1} AND EXISTS(SELECT 1 FROM DESPES X"
                                         " WHERE X.PKEMP = %2\n          AND {EMPENHO_ANTERIOR:X,%1}))\n"
                                         "       OR EXISTS(SELECT 1 FROM DESPES X WHERE X.PKEMP = %2\n"
                                         "          AND {DOTACAO_RESTOS:X,%1} AND {EMPENHO_ANTERIOR:X,%1}))")
                              .arg(allocation, commitment));
}

QString movementsWithoutCommitment(const QString& total)
{
    // NOT EXISTS also keeps shares whose PKEMP is NULL, since that comparison matches no row. The
    // upper bound is exclusive, so a movement late on the day before :DIASEGUINTE is still
    // counted. Each share is rounded before the sum: two of 10.004 make 20.00, not 20.01. With "<>
    // 0", a payment and a reversal in the same group that cancel out give no row.
    return QStringLiteral("SELECT RP.PKEMP, RP.NUMSUB, CAST(NULL AS INTEGER) AS FICHA, CAST(NULL AS INTEGER) AS CODIF,\n"
                          "       CAST(RP.DTLAN AS DATE) AS DATAE, SUM(ROUND(RP.VALOR, 2)) AS VAPAG, RP.ORDPG, RP.ORDPGSEQ\n"
                          "  FROM RATEIO_PAGAMENTO RP\n"
                          " WHERE RP.DTLAN >= :DATAINICIAL AND RP.DTLAN < :DIASEGUINTE\n"
                          "   AND NOT EXISTS(SELECT 1 FROM DESPES X WHERE X.PKEMP = RP.PKEMP)\n"
                          " GROUP BY RP.PKEMP, RP.NUMSUB, CAST(RP.DTLAN AS DATE), RP.ORDPG, RP.ORDPGSEQ\n"
                          "HAVING SUM(ROUND(RP.VALOR, 2)) %1")
        .arg(total);
}

QString commitmentThere(const QString& procedure)
{
    // A NULL PKEMP fails this test, which leaves such a movement to movementsWithoutCommitment.
    return QStringLiteral("EXISTS(SELECT 1 FROM DESPES X WHERE X.PKEMP = %1.PKEMP)").arg(procedure);
}

QString missingCommitment(const QString& commitment, const QString& movement)
{
    return QStringLiteral("IIF(%1.PKEMP IS NULL, COALESCE(CAST(%2.PKEMP AS VARCHAR(20)), ''), NULL) AS SEM_EMPENHO")
        .arg(commitment, movement);
}

QString missingSubItem(const QString& subItem, const QString& commitment, const QString& share)
{
    // Commitment number 120 and sub-item 3 give "120/3". A blank NEMPG is replaced by the key, and
    // a NULL NUMSUB gives "120/"; without the COALESCE the whole text would turn NULL and hide the
    // gap.
    return QStringLiteral("IIF(%2.PKEMP IS NOT NULL AND %1.PKEMP IS NULL,\n"
                          "           COALESCE(NULLIF(TRIM(%2.NEMPG), ''), CAST(%2.PKEMP AS VARCHAR(20))) || '/' || "
                          "COALESCE(CAST(%3.NUMSUB AS VARCHAR(20)), ''), NULL) AS SEM_LIQUIDACAO")
        .arg(subItem, commitment, share);
}

QString shareRetention(const QString& retention, const QString& share)
{
    // Keeps the row that has no other before it. Of codes 5, 7 and 7, the row with 5 stays; of two
    // rows that both hold 7, the one with the lower RDB$DB_KEY, Firebird's own row key, stays.
    // This belongs in the ON clause of a left join if shares without a retention are to remain.
    return QStringLiteral("%1.PKEMP = %2.PKEMP AND %1.NUMSUB = %2.NUMSUB AND %1.CODRETPAGO = %2.CODRETPAGO\n"
                          "            AND NOT EXISTS(SELECT 1 FROM DESSUB_RETENCAO X WHERE X.PKEMP = %1.PKEMP"
                          " AND X.NUMSUB = %1.NUMSUB\n"
                          "                             AND X.CODRETPAGO = %1.CODRETPAGO AND (X.CODRETENCAO < %1.CODRETENCAO"
                          "\n                             OR (X.CODRETENCAO = %1.CODRETENCAO"
                          " AND X.RDB$DB_KEY < %1.RDB$DB_KEY)))")
        .arg(retention, share);
}

// A plan that is not loaded, an account it does not hold and an account without the mark all give
// false, so a caller cannot tell them apart from the result.
bool planMark(const CourtCodeTable& plan, const QString& account, const QString& field, bool asStored)
{
    if (!plan.isLoaded())
        return false;
    // The account is reduced to its digits before the lookup, so "1.1.2" is searched as "112".
    const DbValue mark = plan.valueOf(funcoes_tce::SomenteNumeros(account), field);
    if (mark.isNull())
        return false;
    // A stored " s " counts as marked in the trimmed comparison but not when asStored is set.
    return asStored ? mark.asString() == QLatin1String("S") : mark.asString().trimmed().toUpper() == QLatin1String("S");
}

} // namespace revenue
