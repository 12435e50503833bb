#pragma once

#include "generation/CourtFileWriter.h"
#include "generation/RecordLayout.h"
#include "generation/SqlText.h"

#include <QString>

class CourtCodeTable;
class FileWriter;
class GeneratorDataModule;

// Rules that more than one revenue, transfer or extra-budget file follows.
namespace revenue {

// Field sources.
namespace src {
// The CNPJ of the fund that owns the bank account (CGCFDO), else that of
// the entity (CGCEMP).
FieldSource cnpjOfAccount();
// The digits of a plan account, zeros in front, the last nine.
FieldSource planAccount(const QString& column);
// The four-digit year of a date column; blanks when the date is empty
// (Src::yearOf writes the platform's zero date, "1899").
FieldSource yearOrBlank(const QString& dateColumn);
// The month and year of the period ("mmyyyy").
FieldSource mesAno();
// The court unit of the run (the entity 0, never in the entity table).
FieldSource unidadeDaExecucao();
} // namespace src

// Formatter chains of these files beyond the usual ones.
namespace chain {
// Digits only, blanks on the right (a code the court reads left-aligned).
extern const std::vector<Fmt> numerals;
// Digits only, zeros on the left.
extern const std::vector<Fmt> digitsZeroFilled;
// The number with zeros in front, never cut.
extern const std::vector<Fmt> zeroFilled;
// A number, zeros in front to the width (no right alignment step).
extern const std::vector<Fmt> numberZeros;
// A court code right-aligned.
extern const std::vector<Fmt> codeRight;
} // namespace chain

// The count that precedes the extra-budget files: allocations marked for the
// court that are not related to its codes. When it counts any, the warning
// is shown (true), naming the main window's menu entry (`menuEntry`) where
// they are related. `plural` picks the text of the 2025 and later layouts.
bool warnsOfUnrelated(Connection& host, const SqlText& count, const char* relationship, const char* menuEntry,
                      const char* lastLine, bool plural);

// Gives the file being written up after such a warning: its status row
// "Não Gerado", no file of its name left, the run bar one step on; the
// other files' rows, the run's flags and a pending cancel stay.
void giveUp(GeneratorDataModule& dm, FileWriter& file);

// The columns that name what an extra-budget revenue entry's line (alias
// `line`, its register row `extra`) lacks to be placed and written: its
// kind, its ledger account, its register row (FICHA_SEM_TIPO,
// FICHA_SEM_CONTA_CONTABIL, SEM_ITEM_EXTRA of MissingRegisters).
QString extraBudgetLineGaps(const QString& line, const QString& extra);

// The extra-budget revenue files' rule (extraRevenueAccountsLeftOut,
// extraRevenueMovement) is generation/SqlText.h's: the run's ledger reads
// it too.
using ::extraRevenueAccountsLeftOut;
using ::extraRevenueMovement;

// The columns that name what an extra-budget allocation (alias
// `allocation`, its entity's row `entity`, its register row `extra`) lacks
// for its payments to be placed: its entity's row, its extra-budget
// register row, its mark of being sent to the court (SEM_ENTIDADE,
// SEM_ITEM_EXTRA_DOTACAO, DOTACAO_SEM_ENVIO of MissingRegisters). The
// record source keeps such a payment (its conditions let these through) so
// that it is refused by name and amount, never left out.
QString extraBudgetAllocationGaps(const QString& allocation, const QString& entity, const QString& extra);

// The condition that leaves out the payments of commitments carried over
// from earlier exercises on deposit allocations (ledger 3211): those go to
// the files of the commitments carried over; a deposit returned by a
// commitment of the exercise is an extra-budget expense. The commitment is
// of an earlier exercise or not by the one rule every file reads
// ({EMPENHO_ANTERIOR}): one without its date on such an allocation is
// carried over, and those files refuse it with its amount (its year is
// their key). The payments those files take by their rule piece
// ({DOTACAO_RESTOS} of an earlier exercise's commitment: an extra-budget
// appropriation whose ledger account is NULL, blank or all zeros) are left
// out as well.
// `allocation`: the
// alias of DESDIS; `commitment`: the commitment's key (PKEMP) in the
// statement. Reads :DATAINICIAL.
QString notCarriedOverDeposit(const QString& allocation, const QString& commitment);

// The payment movements of the period whose commitment row is missing, or
// whose payment share names no commitment key, in the columns of the host's
// procedure CALCULA_SITUACAO (PKEMP, NUMSUB, FICHA, CODIF, DATAE, VAPAG,
// ORDPG, ORDPGSEQ), one row per sub-item, order and day as it gives them.
// The procedure answers by the commitment's row and leaves them out: they
// are read from the shares themselves (no allocation nor creditor can be
// known), so that the extra-budget files, which cannot tell their kind
// without the commitment, keep them and refuse each with its amount
// (SEM_EMPENHO) instead of losing them. `total`: the condition on the
// movement's total ("> 0": payments, "< 0": reversals, "<> 0": both).
// Reads :DATAINICIAL and :DIASEGUINTE. `commitmentThere(alias)`: the
// condition that keeps the procedure's rows (alias `procedure`) to those of
// a commitment that is there, the exact complement, so that no movement is
// read twice whatever the host's procedure gives.
QString movementsWithoutCommitment(const QString& total);
QString commitmentThere(const QString& procedure);

// The column that names a movement's missing commitment (SEM_EMPENHO): the
// key it points at (alias `movement`), an empty text when it names none;
// NULL when the commitment row (alias `commitment`) is there.
QString missingCommitment(const QString& commitment, const QString& movement);

// The column that names a payment share's missing sub-item (SEM_LIQUIDACAO):
// the commitment's number and the sub-item the share (alias `share`) points
// at, when the commitment (alias `commitment`) is there and the sub-item's
// row (alias `subItem`, DESSUB looked up with a left join) is not; NULL
// otherwise (a missing commitment is named by missingCommitment alone). The
// layouts that read the sub-item (its number, the reversal's annulled one)
// refuse such a share with its amount instead of leaving it out in silence.
QString missingSubItem(const QString& subItem, const QString& commitment, const QString& share);

// The join condition of the retention a payment share pays over: of the
// retention rows its code names (alias `retention` of DESSUB_RETENCAO,
// `share` of RATEIO_PAGAMENTO), the first by code, and of a row stored
// twice, one, so that the share stays one row (the record carries the
// share's value, which one more row would count again).
QString shareRetention(const QString& retention, const QString& share);

// A mark of the court's plan of accounts ("Retencao", "Extra") for a plan
// account: "S" as stored (2022), or trimmed and in capitals (other years).
bool planMark(const CourtCodeTable& plan, const QString& account, const QString& field, bool asStored);

} // namespace revenue
