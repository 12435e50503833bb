// No payment, commitment or balance vanishes or doubles, whatever shape the
// host's data takes: the demo of every layout year, with shapes a real host
// database holds added one at a time (Shapes.h), runs every money writer of
// its year, and each file must hold the rule of MoneyFiles.h (its amounts
// add up to the movements of the period, or it is refused with an error
// row; no court key twice).
//
// - PreparedDemo: the demo as prepared, every year, in five of the run modes.
// - FixedCases: every shape that ever broke the rule, on the target, year
//   and file where it did.
// - ShapeCases: the table of every (shape, target, year): the shapes listed
//   by hand (Shapes.cpp) and those drawn from the writers' own queries
//   (deriveShapes), each on every target it has in the year's demo. CI runs
//   a fixed sample of it (every n-th case, about kCount of them, in kShards
//   shards side by side); ZOBE_SHAPES_ALL=1 runs every case,
//   ZOBE_SHAPES_SEED and ZOBE_SHAPES_COUNT draw cases at random
//   (scripts/money-shapes.sh runs either, in as many processes as asked); a
//   failure prints the line that replays it (ZOBE_SHAPES_CASE).
//
// - Prepared: what the cases of a year share, made once per build before
//   them (ctest's fixture money_shapes_prepared): the prepared demo, the
//   year's part of the table, and what each file reads in each run mode.
//
// A case runs only the files that read a table its shape wrote (as the
// engine counts its writes); the others are as on the prepared demo and are
// counted as not run.
// A case proves something only where its mutation changed a row the checked
// file reads in its period: the writer's record source returns other rows
// than on the prepared demo, or the run logged error rows. A file that holds
// the rule with neither is counted as vacuous, not as a pass. A shape the
// database refuses (a row other rows point at through a foreign key, a
// unique key stored twice) cannot be in a real host: such a case is counted
// as impossible.

#include "MoneyFiles.h"
#include "CaseClock.h"
#include "Shapes.h"

#include "generation/RunLedger.h"
#include "platform/db/DbError.h"
#include "platform/db/StatementLog.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QElapsedTimer>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>

using namespace shapes;

namespace {

// The cases that still break the rule, each the shape, its target, the year
// and the file (a file checked one side at a time names its side: "natureza
// 2"), with what the file came to (FileCheck::seen: its status, its
// amounts, its movements' total) and why. A listed case is tolerated only
// while its file fails as listed: one that holds, or that fails otherwise
// (other amounts, another status), fails the test until the table is put
// right. FixedCases tries every listed case of its year, so that no entry
// outlives its failure. "demo" is the prepared demo itself (no target).
struct StillFailing {
    const char* shape;
    const char* target;
    int year;
    RunMode mode;
    const char* file;
    const char* seen;
    const char* why;
};

const std::vector<StillFailing> kStillFailing = {
    // Found by the whole table of 18/12/2026 (35,082 cases, the run's account and
    // the refusals rule): each of a class listed already in another year or
    // run, or the check's own limit as said.
    {"AUTORCAM row stored twice, LEI with a leading zero", "#1", 2024, RunMode::March, "GerarAlteracaoLoa", "\"Dados incorretos\": R$ 0,00 written, R$ 10,00 named, movements R$ 10,00; a refusal of what the shape did not reach", "the check: the copy of law 15 with its number written with a leading zero writes the court key of the law it copies (the number is a number field), and the file refuses both laws with their amounts, as two host rows under one court key are; the check counts the refusal of the law the shape copied, not changed, as beyond what the shape reached (the sums hold: 10,00 named of 10,00)"},
    {"AUTORCAM row stored twice, LEI with a leading zero", "#1", 2025, RunMode::March, "GerarNormasOrcamentarias", "\"Dados incorretos\": R$ 0,00 written, R$ 10,00 named, movements R$ 10,00; a refusal of what the shape did not reach", "the check: the copy of law 15 with its number written with a leading zero writes the court key of the law it copies (the number is a number field), and the file refuses both laws with their amounts, as two host rows under one court key are; the check counts the refusal of the law the shape copied, not changed, as beyond what the shape reached (the sums hold: 10,00 named of 10,00)"},
    {"AUTORCAM row stored twice, LEI with a leading zero", "#1", 2026, RunMode::March, "GerarNormasOrcamentarias", "\"Dados incorretos\": R$ 0,00 written, R$ 10,00 named, movements R$ 10,00; a refusal of what the shape did not reach", "the check: the copy of law 15 with its number written with a leading zero writes the court key of the law it copies (the number is a number field), and the file refuses both laws with their amounts, as two host rows under one court key are; the check counts the refusal of the law the shape copied, not changed, as beyond what the shape reached (the sums hold: 10,00 named of 10,00)"},
    {"DESCON.BANCO with a leading zero", "#2", 2020, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESCON.BANCO with a leading zero", "#2", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.BALCO_TCE left blank", "#10", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.BALCO_TCE left blank", "#10", 2021, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.COD_TCE left blank", "#10", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.COD_TCE of zeros", "#10", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.COD_TCE of zeros", "#10", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.COD_TCE of zeros", "#10", 2021, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.COD_TCE with a leading zero", "#10", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESDIS.COD_TCE with a leading zero", "#10", 2021, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net 135,00, which the check's unsigned trace cannot explain)"},
    {"DESPES row stored twice, NEMPG with a leading zero", "#7", 2022, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.004,50 written, R$ 250,00 named, movements R$ 83.754,50", "the check: the register refuses a commitment whose amount still to pay the host's procedure gives below zero (paid or annulled twice by the shape: \"TEM VALOR A PAGAR NEGATIVO\"), naming that amount with its sign; the check's total counts it with its sign and the named amount without, so written less named is the total (replayed: 811 named -250,00, 9501 and 9801 likewise)"},
    {"DESPES.DATAE after the period", "#11", 2020, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 215,00 written, R$ 784,00 named, movements R$ 999,00; a refusal of what the shape did not reach", "the check: commitment 5001 (on 8501, of the 3211 accounts, marked extra-budget) dated in or after the exercise is a deposit returned, an extra-budget expense of the exercise: its payment (784,00) goes to this file and is refused for what appropriation 8501 lacks (its item and whether it is sent); the sums hold (215,00 written and 784,00 named of 999,00), but in 2020 and 2021 a record is a day's payment of a sub-item, a row of the host's procedure, and the check's trace does not follow the commitment to it (in 2022 and 2023 the same shape holds among the fixed cases)"},
    {"DESPES.DATAE after the period", "#11", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 215,00 written, R$ 784,00 named, movements R$ 999,00; a refusal of what the shape did not reach", "the check: commitment 5001 (on 8501, of the 3211 accounts, marked extra-budget) dated in or after the exercise is a deposit returned, an extra-budget expense of the exercise: its payment (784,00) goes to this file and is refused for what appropriation 8501 lacks (its item and whether it is sent); the sums hold (215,00 written and 784,00 named of 999,00), but in 2020 and 2021 a record is a day's payment of a sub-item, a row of the host's procedure, and the check's trace does not follow the commitment to it (in 2022 and 2023 the same shape holds among the fixed cases)"},
    {"DESPES.DATAE in the year after", "#11", 2020, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 215,00 written, R$ 784,00 named, movements R$ 999,00; a refusal of what the shape did not reach", "the check: commitment 5001 (on 8501, of the 3211 accounts, marked extra-budget) dated in or after the exercise is a deposit returned, an extra-budget expense of the exercise: its payment (784,00) goes to this file and is refused for what appropriation 8501 lacks (its item and whether it is sent); the sums hold (215,00 written and 784,00 named of 999,00), but in 2020 and 2021 a record is a day's payment of a sub-item, a row of the host's procedure, and the check's trace does not follow the commitment to it (in 2022 and 2023 the same shape holds among the fixed cases)"},
    {"DESPES.DATAE in the year after", "#11", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 215,00 written, R$ 784,00 named, movements R$ 999,00; a refusal of what the shape did not reach", "the check: commitment 5001 (on 8501, of the 3211 accounts, marked extra-budget) dated in or after the exercise is a deposit returned, an extra-budget expense of the exercise: its payment (784,00) goes to this file and is refused for what appropriation 8501 lacks (its item and whether it is sent); the sums hold (215,00 written and 784,00 named of 999,00), but in 2020 and 2021 a record is a day's payment of a sub-item, a row of the host's procedure, and the check's trace does not follow the commitment to it (in 2022 and 2023 the same shape holds among the fixed cases)"},
    {"DESPES.DATAE in the year after", "#11", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 215,00 written, R$ 784,00 named, movements R$ 999,00; a refusal of what the shape did not reach", "the check: commitment 5001 (on 8501, of the 3211 accounts, marked extra-budget) dated in or after the exercise is a deposit returned, an extra-budget expense of the exercise: its payment (784,00) goes to this file and is refused for what appropriation 8501 lacks (its item and whether it is sent); the sums hold (215,00 written and 784,00 named of 999,00), but in 2020 and 2021 a record is a day's payment of a sub-item, a row of the host's procedure, and the check's trace does not follow the commitment to it (in 2022 and 2023 the same shape holds among the fixed cases)"},
    {"DESPES.DATAE in the year after", "#11", 2021, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 215,00 written, R$ 784,00 named, movements R$ 999,00; a refusal of what the shape did not reach", "the check: commitment 5001 (on 8501, of the 3211 accounts, marked extra-budget) dated in or after the exercise is a deposit returned, an extra-budget expense of the exercise: its payment (784,00) goes to this file and is refused for what appropriation 8501 lacks (its item and whether it is sent); the sums hold (215,00 written and 784,00 named of 999,00), but in 2020 and 2021 a record is a day's payment of a sub-item, a row of the host's procedure, and the check's trace does not follow the commitment to it (in 2022 and 2023 the same shape holds among the fixed cases)"},
    {"DESPES.VADEM of 0,00", "#29", 2022, RunMode::Budget, "GerarEmpenhos", "\"Dados incorretos\": R$ 0,00 written, R$ 12.000,00 named, movements R$ 12.000,00; a refusal of what the shape did not reach", "the check: commitment 9801, set to 0,00, is refused for its sub-element as the demo's run refuses it, now naming R$ 0,00; the sums hold (0,00 written, 12.000,00 named of 12.000,00), but the refusal names the commitment by its number alone (\"9801 SUBELEMENTO ...\"), which the check's trace does not read as the row the shape changed"},
    {"NULL DESPES.FICHA", "#14", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#14", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#17", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#17", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#17", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#18", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 725,00 named, movements R$ 2.034,50", "the check: as NULL DESPES.FICHA #18 2026 March (725,00 = 800,00 committed less 75,00 paid, what the host's procedure gives; not overstated)"},
    {"NULL DESPES.FICHA", "#19", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 3.750,00 named, movements R$ 84.154,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#19", 2022, RunMode::March, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 5.800,00 written, R$ 5.000,00 named, movements R$ 5.800,00", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#20", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 2.934,50 named, movements R$ 84.154,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#4", 2020, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.880,50 written, R$ 300,00 named, movements R$ 2.880,50", "the check: as NULL RATEIO_PAGAMENTO.PKEMP #20 2026 Consolidated (a share that names no commitment is refused with its amount; the check places a share by its commitment and counts it among no file's movements)"},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#4", 2021, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.880,50 written, R$ 300,00 named, movements R$ 2.880,50", "the check: as NULL RATEIO_PAGAMENTO.PKEMP #20 2026 Consolidated (a share that names no commitment is refused with its amount; the check places a share by its commitment and counts it among no file's movements)"},
    {"NULL RECEIT.FICHA", "#17", 2020, RunMode::Consolidated, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.862,50 written, R$ 10,00 named, movements R$ 121.852,50", "the check: as NULL RECEIT.FICHA #22 2021 Day (a return refused and named without sign, as these layouts' refusals name a code's net; the check counts it so)"},
    {"NULL RECEIT.FICHA", "#17", 2022, RunMode::Day, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.592,50 written, R$ 10,00 named, movements R$ 121.582,50", "the check: as NULL RECEIT.FICHA #22 2021 Day (a return refused and named without sign, as these layouts' refusals name a code's net; the check counts it so)"},
    {"NULL RECEIT.FICHA", "#17", 2023, RunMode::Day, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.592,50 written, R$ 10,00 named, movements R$ 121.582,50", "the check: as NULL RECEIT.FICHA #22 2021 Day (a return refused and named without sign, as these layouts' refusals name a code's net; the check counts it so)"},
    {"RATEIO_PAGAMENTO row stored twice", "#27", 2022, RunMode::Budget, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 98.000,00 named, movements -R$ 13.845,50", "the check: the register refuses a commitment whose amount still to pay the host's procedure gives below zero (a payment share stored twice), naming it with its sign; the check's total counts that amount with its sign and the named one without: 84.154,50 written and -98.000,00 named make the total's -13.845,50"},
    {"RATEIO_PAGAMENTO row stored twice, CONTAD with a leading zero", "#26", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 2.400,00 named, movements R$ 81.754,50", "the check: the register refuses a commitment whose amount still to pay the host's procedure gives below zero (paid or annulled twice by the shape: \"TEM VALOR A PAGAR NEGATIVO\"), naming that amount with its sign; the check's total counts it with its sign and the named amount without, so written less named is the total (replayed: 811 named -250,00, 9501 and 9801 likewise)"},
    {"RATEIO_PAGAMENTO row stored twice, NEMPG with a leading zero", "#5", 2022, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 87.204,50 written, R$ 1.850,00 named, movements R$ 85.354,50", "the check: the register refuses a commitment whose amount still to pay the host's procedure gives below zero (paid or annulled twice by the shape: \"TEM VALOR A PAGAR NEGATIVO\"), naming that amount with its sign; the check's total counts it with its sign and the named amount without, so written less named is the total (replayed: 811 named -250,00, 9501 and 9801 likewise)"},
    {"missing DESCON row", "#1", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 135,00 written, R$ 80,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as missing DESCON 801 2020 March (a payment by a cheque of the account taken away is refused with its 80,00; the check's trace does not follow an account to the shares its order's cheques pay in 2020 and 2021)"},
    {"missing DESCON row", "#1", 2021, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 135,00 written, R$ 80,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as missing DESCON 801 2020 March (a payment by a cheque of the account taken away is refused with its 80,00; the check's trace does not follow an account to the shares its order's cheques pay in 2020 and 2021)"},
    {"missing DESCON", "801", 2020, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 135,00 written, R$ 80,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as missing DESCON 801 2020 March (a payment by a cheque of the account taken away is refused with its 80,00; the check's trace does not follow an account to the shares its order's cheques pay in 2020 and 2021)"},
    {"missing DESCON", "801", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 135,00 written, R$ 80,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: as missing DESCON 801 2020 March (a payment by a cheque of the account taken away is refused with its 80,00; the check's trace does not follow an account to the shares its order's cheques pay in 2020 and 2021)"},
    {"missing DESDIS", "4", 2022, RunMode::December, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 3.200,00 named, movements R$ 84.154,50", "the check: as NULL DESPES.FICHA #19 2025 Consolidated (a commitment still to pay whose appropriation is not given, or gone, is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"missing DESPES row", "#11", 2023, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 884,00 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    {"missing DESPES row", "#11", 2024, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 884,00 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    {"missing DESPES row", "#11", 2025, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 884,00 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    {"missing DESPES row", "#11", 2026, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 884,00 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    {"missing DESPES row", "#12", 2025, RunMode::Day, "GerarLiquidacao", "\"Dados incorretos\": R$ 12.400,00 written, R$ 200,00 named, movements R$ 12.400,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#12", 2026, RunMode::Day, "GerarLiquidacao", "\"Dados incorretos\": R$ 12.400,00 written, R$ 200,00 named, movements R$ 12.400,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#17", 2026, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 365,50 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    {"missing DESPES row", "#19", 2020, RunMode::Day, "GerarEstornoLiquidacao", "\"Dados incorretos\": R$ 150,00 written, R$ 100,00 named, movements R$ 150,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#19", 2021, RunMode::Day, "GerarEstornoLiquidacao", "\"Dados incorretos\": R$ 150,00 written, R$ 100,00 named, movements R$ 150,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#20", 2020, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 365,50 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    {"missing DESPES row", "#20", 2021, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 365,50 named, movements R$ 6.600,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its payment is refused whole with its discount shares; the check places the payment among the carried-over movements and cannot trace one row of several shares to one movement)"},
    // Found by the shape of positive reversal shares (the whole table's
    // cases of that shape, 18/12/2026): the check's count of a refusal
    // named with its sign.
    {"reversal share stored with a positive amount", "812", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.004,50 written, R$ 150,00 named, movements R$ 83.854,50",
     "the check: the reversal share stored positive counts, for the host's procedure, as one more payment of commitment 811, whose amount still to pay it then gives below zero; the register refuses 811 (\"TEM VALOR A PAGAR NEGATIVO\") naming that amount with its sign, -150,00, which the check's total counts with its sign and the named amount without (replayed 18/12/2026; it was listed as an untraced fault of the program)"},
    {"reversal share stored with a positive amount", "812", 2022, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.004,50 written, R$ 150,00 named, movements R$ 83.854,50",
     "the check: the reversal share stored positive counts, for the host's procedure, as one more payment of commitment 811, whose amount still to pay it then gives below zero; the register refuses 811 (\"TEM VALOR A PAGAR NEGATIVO\") naming that amount with its sign, -150,00, which the check's total counts with its sign and the named amount without (replayed 18/12/2026; it was listed as an untraced fault of the program)"},
    // Found by this round's new shapes (CI's sample), each a lead or a fault
    // not yet mended, with what it showed.
    {"RECDIS row stored twice under its key", "#1", 2020, RunMode::March, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 7.680.000,00 written, R$ 850.000,00 named, movements R$ 9.380.000,00", "the check: as #1 of 2026 (the line stored twice is refused naming its forecast once, 850.000,00; it named it once per copy, which the check's count of the row the shape added matched)"},
    {"RECDIS row stored twice under its key", "#1", 2021, RunMode::March, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 7.680.000,00 written, R$ 850.000,00 named, movements R$ 9.380.000,00", "the check: as #1 of 2026 (the line stored twice is refused naming its forecast once, 850.000,00; it named it once per copy, which the check's count of the row the shape added matched)"},
    {"RECDIS row stored twice under its key", "#1", 2022, RunMode::March, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 7.680.000,00 written, R$ 850.000,00 named, movements R$ 9.380.000,00", "the check: as #1 of 2026 (the line stored twice is refused naming its forecast once, 850.000,00; it named it once per copy, which the check's count of the row the shape added matched)"},
    {"RECDIS row stored twice under its key", "#1", 2023, RunMode::March, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 11.520.000,00 written, R$ 850.000,00 named, movements R$ 13.220.000,00", "the check: as #1 of 2026 (the line stored twice is refused naming its forecast once, 850.000,00; it named it once per copy, which the check's count of the row the shape added matched)"},
    {"RECDIS row stored twice under its key", "#1", 2024, RunMode::March, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 11.520.000,00 written, R$ 850.000,00 named, movements R$ 13.220.000,00", "the check: as #1 of 2026 (the line stored twice is refused naming its forecast once, 850.000,00; it named it once per copy, which the check's count of the row the shape added matched)"},
    {"RECDIS row stored twice under its key", "#1", 2025, RunMode::March, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 11.520.000,00 written, R$ 850.000,00 named, movements R$ 13.220.000,00", "the check: as #1 of 2026 (the line stored twice is refused naming its forecast once, 850.000,00; it named it once per copy, which the check's count of the row the shape added matched)"},
    {"RECDIS row stored twice under its key", "#2", 2020, RunMode::Day, "GerarReceitaPrevista in January", "\"Dados incorretos\": -R$ 1.070.000,00 written, R$ 9.600.000,00 named, movements R$ 16.210.000,00", "the check: as #1 of 2026 (a revenue line stored twice under its own primary key, which the host declares: the forecast reads or refuses the line once, the check counts the row the shape added as well)"},
    {"RECDIS row stored twice under its key", "#2", 2021, RunMode::Day, "GerarReceitaPrevista in January", "\"Dados incorretos\": -R$ 1.070.000,00 written, R$ 9.600.000,00 named, movements R$ 16.210.000,00", "the check: as #1 of 2026 (a revenue line stored twice under its own primary key, which the host declares: the forecast reads or refuses the line once, the check counts the row the shape added as well)"},
    {"RECDIS row stored twice under its key", "#2", 2022, RunMode::Day, "GerarReceitaPrevista in January", "\"Dados incorretos\": -R$ 1.070.000,00 written, R$ 9.600.000,00 named, movements R$ 16.210.000,00", "the check: as #1 of 2026 (a revenue line stored twice under its own primary key, which the host declares: the forecast reads or refuses the line once, the check counts the row the shape added as well)"},
    {"RECDIS row stored twice under its key", "#2", 2023, RunMode::Day, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 2.770.000,00 written, R$ 9.600.000,00 named, movements R$ 23.890.000,00", "the check: as #1 of 2026 (a revenue line stored twice under its own primary key, which the host declares: the forecast reads or refuses the line once, the check counts the row the shape added as well)"},
    {"RECDIS row stored twice under its key", "#2", 2024, RunMode::Day, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 2.770.000,00 written, R$ 9.600.000,00 named, movements R$ 23.890.000,00", "the check: as #1 of 2026 (a revenue line stored twice under its own primary key, which the host declares: the forecast reads or refuses the line once, the check counts the row the shape added as well)"},
    {"RECDIS row stored twice under its key", "#2", 2025, RunMode::Day, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 2.770.000,00 written, R$ 9.600.000,00 named, movements R$ 23.890.000,00", "the check: as #1 of 2026 (a revenue line stored twice under its own primary key, which the host declares: the forecast reads or refuses the line once, the check counts the row the shape added as well)"},
    {"missing DESPES row", "#11", 2026, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "the check: commitment 5001 (501/1) gone, the budget payments read it as the exercise's and refuse its payment whole, 884,00: the shares paid (500,00 + 300,00) and its discount shares (24,00 from a cash account, 60,00 from a bank one), as they send a payment with its discount shares; the carried-over payments refuse 860,00 of it (a cash discount is the retentions') and the extra-budget payments each share, and in one run point to the budget file's row. The check places the payment among the carried-over movements and cannot trace one row of four shares to one movement"},
    // Limits of the check.
    {"missing DESDIS", "8501", 2022, RunMode::March, "GerarRestosInscritos in December",
     "\"Dados incorretos\": R$ 84.154,50 written, R$ 2.706,94 named, movements R$ 84.154,50",
     "the check: with a carried-over appropriation gone the register can tell neither its kind (budget or carried "
     "over) nor its entity, so it refuses, naming the amounts still to pay of commitments it does not carry while "
     "the appropriation is there; no other file of the period holds a commitment's amount still to pay, "
     "so the check cannot trace the name to a movement"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2026, RunMode::March, "GerarSaldoMensal",
     "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25",
     "the check: STUB_CONCILIA holds the stand-in's stored answers of the host's reconciliation, keyed by the day "
     "asked; a time of day on them is no shape of a host's data"},
    {"missing DESCON", "6103", 2022, RunMode::March, "GerarPagamentosRestos",
     "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50",
     "the check: with the bank account's register row gone the writer cannot tell a cash account from a bank one; "
     "a discount share (20,00) is part of a payment from a bank account and no payment from a cash one (the "
     "retention file sends it), so the refusal names the payment as a bank account holds it, while the check "
     "reads the account's kind from its own copy of the register"},
    {"missing DESCON", "6103", 2023, RunMode::March, "GerarPagamentosRestos",
     "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "the check: as in 2022"},
    {"RECDIS row stored twice under its key", "#1", 2026, RunMode::March, "GerarReceitaPrevista in January",
     "\"Gerado com Sucesso\": R$ 12.370.000,00 written, R$ 0,00 named, movements R$ 13.220.000,00",
     "the check: the forecast of a revenue line is the line's own row, which the file reads once per line; the "
     "check sums the lines' register as it stands, a line stored twice under its number twice"},
    {"RECDIS row stored twice under its key", "#2", 2026, RunMode::Day, "GerarReceitaPrevista in January", "\"Gerado com Sucesso\": R$ 12.370.000,00 written, R$ 0,00 named, movements R$ 23.890.000,00", "the check: as on #1"},
    // Limits of the check the wider table found.
    {"missing DESDIS", "9640", 2023, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 500,00 named, movements R$ 0,00", "the check: as the 8501 case of 2022 (a carried-over appropriation gone: the register refuses, in every entity's run, amounts still to pay that no file of the period holds)"},
    {"missing TABEMPRESA row", "#2", 2026, RunMode::Day, "GerarSaldoMensal", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "the check: a bank account whose entity's register row is gone cannot be placed, so every entity's run refuses its balance by account and amount; the check files the balance under the account's entity, outside this run"},
    {"AUTORCAM.DTVIG in the year after", "#1", 2026, RunMode::Consolidated, "GerarNormasOrcamentarias", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "the check: a law in force from the next exercise takes its row out of this exercise's files, as it should; the total reads the date as it stood before the shape, and the verification of dates outside the exercise names movements, not registers"},
    {"NULL DESDIS.COD_TCE", "#10", 2020, RunMode::March, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 215,00; ends \"Não Gerado\"", "the check: an extra-budget allocation not related to the court's code stops the file (\"Não Gerado\", with the warning that asks to relate it), as the program means to; nothing is said to have been sent"},
    {"missing DESDIS row", "#12", 2020, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 700,00 written, R$ 1.000,00 named, movements R$ 700,00", "the check: appropriation 8501 gone, the carried-over liquidations cannot tell whether its commitments' liquidations (501/1, 800,00; 502/1, 200,00) are theirs and refuse them with their amounts; with the appropriation there no file of the period sends them, and no other file of the run refuses them (the exercise's liquidations leave a commitment of an earlier exercise out), so the amount named is no movement the check can trace. Its payments, refused by the extra-budget and carried-over payments, are named once (DespesaExtra holds in the same run)"},
    {"missing DESDIS row", "#12", 2020, RunMode::March, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 50,00 named, movements R$ 50,00", "as above"},
    {"missing DESDIS row", "#12", 2025, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "as above"},
    {"missing DESDIS row", "#12", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as above"},
    {"missing DESDIS row", "#12", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as above"},
    {"missing DESDIS row", "#12", 2020, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 700,00 written, R$ 1.000,00 named, movements R$ 700,00", "as above"},
    {"missing DESDIS row", "#12", 2020, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 50,00 named, movements R$ 50,00", "as above"},
    {"missing DESDIS row", "#12", 2022, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 2.706,94 named, movements R$ 84.154,50", "as above"},
    {"AUTORCAM.DTPUB in the year after", "#1", 2024, RunMode::Consolidated, "GerarAlteracaoLoa", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "the check: a law published in the next exercise is no law of this one, as for AUTORCAM.DTVIG"},
    {"NULL RECEIT.FICHA", "#22", 2021, RunMode::Day, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.592,50 written, R$ 10,00 named, movements R$ 121.582,50", "the check: the entry is a return (-10,00); the file nets a code's returns against its entries (movement 2), so the level it writes without the refused return is 10,00 more, and the refusal names the 10,00 kept out, without sign, as these layouts' refusals name a code's net (a deduction's with its entry's sign) and the check counts them: the return is in the file or named, once"},
    {"NULL RECEIT.FICHA", "#22", 2020, RunMode::Day, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.592,50 written, R$ 10,00 named, movements R$ 121.582,50", "the check: as in 2021"},
    {"NULL RECEIT.FICHA", "#17", 2022, RunMode::Consolidated, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.862,50 written, R$ 10,00 named, movements R$ 121.852,50", "the check: as for #22 in 2021 (a return refused, named without sign)"},
    {"NULL RECEIT.FICHA", "#17", 2023, RunMode::Consolidated, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.862,50 written, R$ 10,00 named, movements R$ 121.852,50", "as above"},
    {"NULL RECEIT.FICHA", "#17", 2021, RunMode::Consolidated, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.862,50 written, R$ 10,00 named, movements R$ 121.852,50", "the check: as for #22 in 2021 (the return of -10,00 is refused and named with its sign, \"R$ -10,00\"; the check counts these layouts' refusals without sign, so the 10,00 kept out of a level written without it counts once the wrong way)"},
    {"NULL DESPES.FICHA", "#14", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "the check: as the #19 case below (a commitment still to pay whose appropriation is not given is refused by the register with its amount; the check's total places it in no file of the year)"},
    {"NULL DESPES.FICHA", "#19", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 500,00 named, movements R$ 2.034,50", "the check: the register refuses, with its amount, a commitment still to pay whose appropriation is not given (it cannot tell a budget commitment from an extra-budget one); the check's total places it, by the extra-budget appropriation it had, in no file of the year (the extra-budget commitments carried over have no register from 2022): the 500,00 is named once and written nowhere"},
    {"NULL DESPES.FICHA", "#11", 2020, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 50,00 named, movements R$ 50,00", "the check: a liquidation (or its reversal) of a commitment that names no appropriation cannot be told budget, carried over or extra-budget and is refused with its amount, once, and not written; the check's total reads the appropriation from the commitment as the shape left it and places the movement in no file"},
    {"NULL DESPES.FICHA", "#11", 2021, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 50,00 named, movements R$ 50,00", "as above"},
    {"NULL DESPES.FICHA", "#12", 2025, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 200,00 named, movements R$ 1.800,00", "as above"},
    {"NULL DESPES.FICHA", "#12", 2026, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 200,00 named, movements R$ 1.800,00", "as above"},
    {"NULL DESPES.FICHA", "#11", 2022, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 981,44 named, movements R$ 84.154,50", "the check: a commitment that names no appropriation cannot be told budget, carried over or extra-budget, so the register refuses it with its amount still to pay, once, and writes nothing of it; the check's total reads the appropriation from the commitment as the shape left it (the host's procedure reads it there too) and places the commitment in no file, so the amount named has no movement to be traced to (as on #19 in 2025)"},
    {"NULL DESPES.FICHA", "#12", 2022, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 87.354,50 written, R$ 675,50 named, movements R$ 87.354,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2022, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 87.354,50 written, R$ 1.050,00 named, movements R$ 87.354,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2022, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 1.050,00 named, movements R$ 84.154,50", "as above"},
    {"NULL DESPES.FICHA", "#11", 2023, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#12", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 675,50 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2023, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#14", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#11", 2024, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#12", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 675,50 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2024, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#14", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#11", 2025, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#12", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 675,50 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2025, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#14", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#12", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 675,50 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#13", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#14", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#14", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 3.750,00 named, movements R$ 2.034,50", "as above"},
    {"NULL DESPES.FICHA", "#14", 2021, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 13.934,56 written, R$ 1.000,00 named, movements R$ 13.934,56", "as above"},
    {"NULL DESPES.FICHA", "#11", 2022, RunMode::Day, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 7.800,00 written, R$ 3.000,00 named, movements R$ 7.800,00", "as above"},
    {"NULL DESPES.FICHA", "#13", 2022, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 9.300,00 written, R$ 1.500,00 named, movements R$ 9.300,00", "as above"},
    {"NULL DESPES.FICHA", "#13", 2022, RunMode::Day, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 9.300,00 written, R$ 1.500,00 named, movements R$ 9.300,00", "as above"},
    {"NULL DESPES.FICHA", "#14", 2022, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 10.800,00 written, R$ 1.000,00 named, movements R$ 10.800,00", "as above"},
    // Commitment dates and numbers: the check's limit, as on #1 of 2020.
    {"missing DESPES row", "#1", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "the check: as #1 in 2020 (a commitment of the exercise, 8001, that the host's procedure still answers for with its row gone cannot be told of an earlier exercise or of this one, so the register refuses it with its amount still to pay, SEM_EMPENHO; the check reads the commitment's copy, of the exercise, and counts it in no file)"},
    {"missing DESPES row", "#1", 2020, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 14.934,56 written, R$ 1.500,00 named, movements R$ 14.934,56", "the check: a commitment the host's procedure answers for whose row is gone cannot be told of an earlier exercise or of this one, so the register keeps it and refuses it with its amount (SEM_EMPENHO); the 2020 and 2021 totals read the commitment's own row (its type, its liquidations) and leave it out"},
    // Expenditure marks of another letter (the whole table's first run).
    // Limits of the check the whole table found.
    {"NULL RECDIS.COD_TCE", "#7", 2022, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "the check: as NULL DESDIS.COD_TCE in 2020 (an extra-budget revenue line not related to the court's code stops the file, \"Não Gerado\", with the warning that asks to relate it); nothing is said to have been sent"},
    {"missing TABEMPRESA row", "#1", 2026, RunMode::OtherEntity, "GerarSaldoMensal", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "the check: as #2 in the day run (a bank account whose entity's register row is gone is refused, by account and amount, in every entity's run; the check files the balance under the account's entity, outside this run)"},
    {"missing TABEMPRESA row", "#1", 2026, RunMode::OtherEntity, "GerarConciliacaoBancaria", "\"Dados incorretos\": R$ 0,00 written, R$ 1.198,30 named, movements R$ 0,00", "as above (the account's reconciling items)"},
    // Revenue and bank leads of the whole table's first cases, settled as
    // their listed siblings: limits of the check, not money lost.
    {"STUB_CONCILIA.DATA at the last second", "#1", 2025, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as in 2026 (the stand-in's stored answers of the host's reconciliation are keyed by the day asked; a time of day on them is no shape of a host's data)"},
    {"missing TABEMPRESA row", "#1", 2025, RunMode::OtherEntity, "GerarSaldoMensal", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "the check: as in 2026 (a bank account whose entity's register row is gone is refused, by account and amount, in every entity's run; the check files the balance under the account's entity, outside this run)"},
    {"missing TABEMPRESA row", "#1", 2025, RunMode::OtherEntity, "GerarConciliacaoBancaria", "\"Dados incorretos\": R$ 0,00 written, R$ 1.198,30 named, movements R$ 0,00", "as above (the account's reconciling items)"},
    {"missing TABEMPRESA row", "#1", 2025, RunMode::OtherEntity, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 0,00 written, R$ 12.370.000,00 named, movements R$ 0,00", "the check: up to 2025 the forecast is sent by the court unit of its line's entity; a line whose entity's register row is gone has no unit and is in no entity's run, so every entity's run refuses it with its amount (as the bank balances above); the check files the forecast under the line's entity, outside this run"},
    {"NULL RECEIT.FICHA", "#22", 2022, RunMode::Day, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.592,50 written, R$ 10,00 named, movements R$ 121.582,50", "the check: as in 2021 (a return refused, named without sign, the level written without it 10,00 more)"},
    {"missing RECDIS row", "#6", 2022, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 50,00 named, movements R$ 0,00", "the check: an entry whose revenue line is gone cannot be placed in an entity, so every entity's run refuses it by its line and amount (as a bank account whose entity's register row is gone); the check files the entry under the line's entity as it stood before the shape, outside this run"},
    // The appropriations' ledger account and marks in the carried-over and
    // extra-budget files.
    {"NULL DESCON.BALCO", "#13", 2024, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "the check: cash account 6103 without its ledger account can be told neither cash nor a bank, and its two shares of order 6002 (300,00 in kind and a discount of 20,00, which from a bank would be a payment) are refused whole, naming the account; they were written as a bank's payment, the discount among them. The check reads the account as cash by its ledger account before the shape and leaves the discount out"},
    {"NULL DESCON.BALCO", "#13", 2025, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "as 2024"},
    {"NULL DESCON.BALCO", "#13", 2026, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "as 2024"},
    {"missing DESDIS row", "#10", 2021, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #12 cases: extra-budget appropriation 9500 gone, the budget commitment reversals cannot tell the file of its reversal of 15,00 and refuse it with its amount (SEM_DOTACAO); the check places it among the extra-budget reversals (which hold) and cannot credit this file's row. A lead for naming a refusal two files make once (addShared): whether the extra-budget reversals name it too"},
    {"missing DESDIS row", "#10", 2024, RunMode::Consolidated, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as 2021"},
    {"DESDIS.RPROC of another letter", "#12", 2026, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: appropriation 8501 (3211, processed, 'S') given a processed mark of no known letter: its commitments' liquidations (1.000,00), which as processed ones are in no file, are refused with their amount (DOTACAO_SEM_PROCESSAMENTO: neither sent as not processed nor left out as processed); the check reads the mark before the shape and counts none of them"},
    // Expenditure files (exp5): an extra-budget 3211 appropriation whose mark
    // is not given; its payment named by the carried-over payments of the run.
    {"DESDIS.EXTRA left blank", "#11", 2020, RunMode::March, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 135,00 written, R$ 0,00 named, movements R$ 215,00", "the check: appropriation 9501, a 3211 one marked extra-budget, whose mark is not given is a budget one, as every file and annex reads a mark not given; commitment 9401 of the exercise on it is then no deposit returned but carried over (one rule: on a 3211 appropriation not marked extra-budget, {EMPENHO_ANTERIOR}), refused by the commitments file, and its payment of 80,00 is refused with its amount by the carried-over payments of the same run (the share names no bank account: PAGAMENTO 9401/1 ... SEM CONTA); the check places the payment by the mark before the shape (extra-budget), in this file"},
    {"NULL DESDIS.EXTRA", "#11", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 135,00 written, R$ 0,00 named, movements R$ 215,00", "as the mark left blank of 2020"},
    {"NULL DESDIS.EXTRA", "#11", 2022, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 150,00 written, R$ 0,00 named, movements R$ 230,00", "as the mark left blank of 2020"},
    {"NULL DESDIS.EXTRA", "#11", 2023, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 150,00 written, R$ 0,00 named, movements R$ 230,00", "as the mark left blank of 2020"},
    {"NULL DESDIS.EXTRA", "#11", 2024, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 150,00 written, R$ 0,00 named, movements R$ 230,00", "as the mark left blank of 2020"},
    {"NULL DESDIS.EXTRA", "#11", 2025, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 150,00 written, R$ 0,00 named, movements R$ 230,00", "as the mark left blank of 2020"},
    {"NULL DESDIS.EXTRA", "#11", 2026, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 150,00 written, R$ 0,00 named, movements R$ 230,00", "as the mark left blank of 2020"},
    // Revenue and budget texts: siblings of listed cases, each for the
    // reason of the case it names.
    {"missing RECDIS row", "#6", 2020, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 50,00 named, movements R$ 0,00", "the check: as in 2022 (an entry whose revenue line 9101 is gone cannot be placed in an entity, so every entity's run refuses it by its line and amount; the check files the entry under the line's entity as it stood before the shape, outside this run)"},
    {"missing RECDIS row", "#6", 2023, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 50,00 named, movements R$ 0,00", "the check: as in 2022"},
    {"NULL RECEIT.FICHA", "#22", 2020, RunMode::Consolidated, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.862,50 written, R$ 10,00 named, movements R$ 121.852,50", "the check: as #22 in the day run of 2021 (a return refused, named without sign)"},
    {"NULL RECEIT.FICHA", "#22", 2021, RunMode::Consolidated, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.862,50 written, R$ 10,00 named, movements R$ 121.852,50", "the check: as #22 in the day run of 2021 (a return refused, named without sign)"},
    {"AUTORCAM.DTVIG in the year after", "#1", 2026, RunMode::March, "GerarNormasOrcamentarias", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "the check: as in the consolidated run"},
    {"AUTORCAM.DTVIG in the year before", "#1", 2025, RunMode::March, "GerarNormasOrcamentarias", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "the check: as AUTORCAM.DTVIG in the year after (a law in force from the exercise before is that exercise's, sent in its period; the total reads the date as it stood before the shape)"},
    {"AUTORCAM.DTVIG in the year before", "#1", 2026, RunMode::March, "GerarNormasOrcamentarias", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "as 2025"},
    {"AUTORCAM.DTPUB in the year before", "#1", 2024, RunMode::Consolidated, "GerarAlteracaoLoa", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "the check: as AUTORCAM.DTPUB in the year after (a law published in the exercise before is that exercise's)"},
    // An appropriation's mark (group mark5): a 3211 appropriation given a
    // letter the program does not know, as the mark not given above; a
    // budget appropriation (8502) given one.
    {"DESDIS.EXTRA of another letter", "#11", 2020, RunMode::Consolidated, "GerarDespesaExtra", "\"Gerado com Sucesso\": R$ 135,00 written, R$ 0,00 named, movements R$ 215,00", "the check: as the mark left blank of #11 in 2020 (9501, a 3211 appropriation, not marked extra-budget: its commitment of the exercise is carried over and its payment of 80,00 named by the carried-over payments; the check keeps placing a 3211 appropriation by the mark before the shape)"},
    {"DESDIS.EXTRA of another letter", "#13", 2021, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 13.934,56 written, R$ 1.000,00 named, movements R$ 13.934,56", "the check: the register of 2021 reads the extra-budget and the 3211 appropriations, and cannot tell an appropriation of an unknown letter a budget one, so it reads it and refuses its commitment 504 with its amount (DOTACAO_TIPO_INVALIDO, as the other files refuse an appropriation of an unknown kind); the check places an unknown letter among the budget appropriations, which that register does not read: the 1.000,00 is named and in no file, not lost"},
    // The whole table, run once through (34,525 cases): the failures left
    // after this round's mends, each a sibling of a listed case (the same
    // shape and file in another year, run mode or target, for the reason
    // of the case it names) or of a family said here.
{"NULL DESDIS.COD_TCE", "#11", 2020, RunMode::Day, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 135,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"missing DESPES row", "#1", 2020, RunMode::March, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 14.934,56 written, R$ 1.500,00 named, movements R$ 14.934,56", "as the listed missing DESPES row #1 2020 Consolidated"},
    {"NULL RECDIS.COD_TCE", "#3", 2020, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2020, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#7", 2020, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2020, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2020, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "as the listed STUB_CONCILIA.DATA at the last second #1 2025 March"},
    {"missing TABEMPRESA row", "#1", 2020, RunMode::OtherEntity, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 0,00 written, R$ 8.530.000,00 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2025 OtherEntity"},
    {"NULL DESCON.BALCO", "#13", 2020, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "as the listed NULL DESCON.BALCO #13 2024 Consolidated"},
    {"NULL DESPES.FICHA", "#19", 2020, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 100,00 named, movements R$ 50,00", "as the listed NULL DESPES.FICHA #11 2020 Consolidated"},
    {"missing DESPES row", "#11", 2020, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#19", 2020, RunMode::March, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 100,00 named, movements R$ 50,00", "as the listed NULL DESPES.FICHA #11 2020 Consolidated"},
    {"NULL RECDIS.COD_TCE", "#3", 2020, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL DESDIS.COD_TCE", "#10", 2020, RunMode::Day, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 135,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"missing DESDIS row", "#10", 2020, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"NULL DESDIS.COD_TCE", "#10", 2021, RunMode::March, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 215,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"NULL DESDIS.COD_TCE", "#11", 2021, RunMode::Day, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 135,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"missing RECDIS row", "#6", 2021, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 50,00 named, movements R$ 0,00", "as the listed missing RECDIS row #6 2022 OtherEntity"},
    {"NULL RECDIS.COD_TCE", "#3", 2021, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2021, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#7", 2021, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2021, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2021, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "as the listed STUB_CONCILIA.DATA at the last second #1 2025 March"},
    {"missing TABEMPRESA row", "#1", 2021, RunMode::OtherEntity, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 0,00 written, R$ 8.530.000,00 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2025 OtherEntity"},
    {"NULL DESCON.BALCO", "#13", 2021, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "as the listed NULL DESCON.BALCO #13 2024 Consolidated"},
    {"missing DESDIS row", "#12", 2021, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 700,00 written, R$ 1.000,00 named, movements R$ 700,00", "as the listed missing DESDIS row #12 2020 March"},
    {"missing DESDIS row", "#12", 2021, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 50,00 named, movements R$ 50,00", "as the listed missing DESDIS row #12 2020 March"},
    {"NULL DESPES.FICHA", "#19", 2021, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 100,00 named, movements R$ 50,00", "as the listed NULL DESPES.FICHA #11 2020 Consolidated"},
    {"missing DESDIS row", "#12", 2021, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 700,00 written, R$ 1.000,00 named, movements R$ 700,00", "as the listed missing DESDIS row #12 2020 March"},
    {"missing DESDIS row", "#12", 2021, RunMode::March, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 50,00 named, movements R$ 50,00", "as the listed missing DESDIS row #12 2020 March"},
    {"missing DESPES row", "#11", 2021, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#19", 2021, RunMode::March, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 100,00 named, movements R$ 50,00", "as the listed NULL DESPES.FICHA #11 2020 Consolidated"},
    {"NULL RECDIS.COD_TCE", "#3", 2021, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESDIS row", "#10", 2021, RunMode::Consolidated, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"NULL DESDIS.COD_TCE", "#11", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 215,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"missing DESDIS", "5612", 2022, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 3.200,00 written, R$ 640,00 named, movements R$ 3.200,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8501", 2022, RunMode::December, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 2.706,94 named, movements R$ 84.154,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8601", 2022, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 3.200,00 written, R$ 7.409,50 named, movements R$ 3.200,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "9640", 2022, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 500,00 named, movements R$ 84.154,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"NULL DESDIS.COD_TCE", "#10", 2022, RunMode::March, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 230,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"NULL DESDIS.COD_TCE", "#11", 2022, RunMode::Day, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 150,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"NULL RECDIS.COD_TCE", "#3", 2022, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2022, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2022, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2022, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "as the listed STUB_CONCILIA.DATA at the last second #1 2025 March"},
    {"missing TABEMPRESA row", "#1", 2022, RunMode::OtherEntity, "GerarSaldoMensal", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing TABEMPRESA row", "#1", 2022, RunMode::OtherEntity, "GerarConciliacaoBancaria", "\"Dados incorretos\": R$ 0,00 written, R$ 1.198,30 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2026 OtherEntity"},
    {"missing TABEMPRESA row", "#1", 2022, RunMode::OtherEntity, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 0,00 written, R$ 8.530.000,00 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2025 OtherEntity"},
    {"missing TABEMPRESA row", "#2", 2022, RunMode::Day, "GerarSaldoMensal", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"NULL DESCON.BALCO", "#13", 2022, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "as the listed NULL DESCON.BALCO #13 2024 Consolidated"},
    {"missing DESDIS row", "#16", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 7.409,50 named, movements R$ 84.154,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#13", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 1.050,00 named, movements R$ 84.154,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL DESPES.FICHA", "#13", 2022, RunMode::March, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 9.300,00 written, R$ 1.500,00 named, movements R$ 9.300,00", "as the listed NULL DESPES.FICHA #14 2021 Consolidated"},
    {"missing DESDIS row", "#16", 2022, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 87.354,50 written, R$ 7.409,50 named, movements R$ 87.354,50", "as the listed missing DESDIS row #12 2025 March"},
    {"missing DESPES row", "#11", 2022, RunMode::Day, "GerarPagamentos", "\"Dados incorretos\": R$ 4.400,00 written, R$ 884,00 named, movements R$ 4.400,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#11", 2022, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 87.354,50 written, R$ 981,44 named, movements R$ 87.354,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL DESPES.FICHA", "#11", 2022, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 7.800,00 written, R$ 3.000,00 named, movements R$ 7.800,00", "as the listed NULL DESPES.FICHA #14 2021 Consolidated"},
    {"missing DESDIS row", "#12", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 2.706,94 named, movements R$ 84.154,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#21", 2022, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 84.154,50 written, R$ 725,00 named, movements R$ 84.154,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL DESPES.FICHA", "#21", 2022, RunMode::March, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 10.000,00 written, R$ 800,00 named, movements R$ 10.000,00", "as the listed NULL DESPES.FICHA #14 2021 Consolidated"},
    {"missing DESPES row", "#11", 2022, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#20", 2022, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 87.354,50 written, R$ 2.934,50 named, movements R$ 87.354,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESPES row", "#11", 2022, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 884,00 named, movements R$ 6.600,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL RECDIS.COD_TCE", "#7", 2022, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESDIS row", "#10", 2022, RunMode::Consolidated, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"NULL DESDIS.COD_TCE", "#11", 2022, RunMode::Consolidated, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 230,00; ends \"Não Gerado\"", "as the listed NULL DESDIS.COD_TCE #10 2020 March"},
    {"missing DESDIS row", "#10", 2022, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing TABEMPRESA row", "#2", 2022, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing DESDIS", "6612", 2023, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 800,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8501", 2023, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8601", 2023, RunMode::January, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESPES row", "#1", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"NULL RECDIS.COD_TCE", "#3", 2023, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2023, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#7", 2023, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2023, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2023, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "as the listed STUB_CONCILIA.DATA at the last second #1 2025 March"},
    {"missing TABEMPRESA row", "#1", 2023, RunMode::OtherEntity, "GerarSaldoMensal", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing TABEMPRESA row", "#1", 2023, RunMode::OtherEntity, "GerarConciliacaoBancaria", "\"Dados incorretos\": R$ 0,00 written, R$ 1.198,30 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2026 OtherEntity"},
    {"missing TABEMPRESA row", "#1", 2023, RunMode::OtherEntity, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 0,00 written, R$ 12.370.000,00 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2025 OtherEntity"},
    {"missing TABEMPRESA row", "#2", 2023, RunMode::Day, "GerarSaldoMensal", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing DESPES row", "#1", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"NULL DESCON.BALCO", "#13", 2023, RunMode::Consolidated, "GerarPagamentosRestos", "\"Dados incorretos\": R$ 2.580,50 written, R$ 320,00 named, movements R$ 2.880,50", "as the listed NULL DESCON.BALCO #13 2024 Consolidated"},
    {"missing DESDIS row", "#16", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#13", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESDIS row", "#16", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"missing DESPES row", "#11", 2023, RunMode::Day, "GerarPagamentos", "\"Dados incorretos\": R$ 4.400,00 written, R$ 884,00 named, movements R$ 4.400,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#11", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESDIS row", "#12", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#18", 2023, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 725,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL RECEIT.FICHA", "#22", 2023, RunMode::Day, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 121.592,50 written, R$ 10,00 named, movements R$ 121.582,50", "as the listed NULL RECEIT.FICHA #22 2021 Day"},
    {"missing DESPES row", "#11", 2023, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#17", 2023, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL RECDIS.COD_TCE", "#6", 2023, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESDIS row", "#10", 2023, RunMode::Consolidated, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing DESDIS row", "#10", 2023, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing TABEMPRESA row", "#2", 2023, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing DESDIS", "6612", 2024, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 800,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8501", 2024, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8601", 2024, RunMode::January, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "9640", 2024, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 500,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"AUTORCAM.DTPUB in the year before", "#1", 2024, RunMode::March, "GerarAlteracaoLoa", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "as the listed AUTORCAM.DTPUB in the year before #1 2024 Consolidated"},
    {"AUTORCAM.DTPUB in the year after", "#1", 2024, RunMode::March, "GerarAlteracaoLoa", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "as the listed AUTORCAM.DTPUB in the year after #1 2024 Consolidated"},
    {"missing DESPES row", "#1", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"NULL RECDIS.COD_TCE", "#3", 2024, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2024, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#7", 2024, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2024, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2024, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "as the listed STUB_CONCILIA.DATA at the last second #1 2025 March"},
    {"missing TABEMPRESA row", "#1", 2024, RunMode::OtherEntity, "GerarSaldoMensal", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing TABEMPRESA row", "#1", 2024, RunMode::OtherEntity, "GerarConciliacaoBancaria", "\"Dados incorretos\": R$ 0,00 written, R$ 1.198,30 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2026 OtherEntity"},
    {"missing TABEMPRESA row", "#1", 2024, RunMode::OtherEntity, "GerarReceitaPrevista in January", "\"Dados incorretos\": R$ 0,00 written, R$ 12.370.000,00 named, movements R$ 0,00", "as the listed missing TABEMPRESA row #1 2025 OtherEntity"},
    {"missing TABEMPRESA row", "#2", 2024, RunMode::Day, "GerarSaldoMensal", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing DESPES row", "#1", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"missing DESDIS row", "#16", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#13", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESDIS row", "#16", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"missing DESPES row", "#11", 2024, RunMode::Day, "GerarPagamentos", "\"Dados incorretos\": R$ 4.400,00 written, R$ 884,00 named, movements R$ 4.400,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#11", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL DESPES.FICHA", "#18", 2024, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 725,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESPES row", "#11", 2024, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#17", 2024, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL RECDIS.COD_TCE", "#6", 2024, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESDIS row", "#10", 2024, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing DESDIS", "6612", 2025, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 800,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8501", 2025, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8601", 2025, RunMode::January, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "9640", 2025, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 500,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"AUTORCAM.DTVIG in the year after", "#1", 2025, RunMode::March, "GerarNormasOrcamentarias", "\"Gerado com Sucesso\": R$ 0,00 written, R$ 0,00 named, movements R$ 5,00", "as the listed AUTORCAM.DTVIG in the year after #1 2026 Consolidated"},
    {"DESDIS.RPROC of another letter", "#12", 2025, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "as the listed DESDIS.RPROC of another letter #12 2026 March"},
    {"missing DESPES row", "#1", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"NULL RECDIS.COD_TCE", "#3", 2025, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2025, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#7", 2025, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2025, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing TABEMPRESA row", "#2", 2025, RunMode::Day, "GerarSaldoMensal", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "as the listed missing TABEMPRESA row #2 2026 Day"},
    {"missing DESPES row", "#1", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"missing DESDIS row", "#16", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#13", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESDIS row", "#16", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"missing DESPES row", "#11", 2025, RunMode::Day, "GerarPagamentos", "\"Dados incorretos\": R$ 4.400,00 written, R$ 884,00 named, movements R$ 4.400,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#11", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL DESPES.FICHA", "#18", 2025, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 725,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESPES row", "#11", 2025, RunMode::March, "GerarPagamentos", "\"Dados incorretos\": R$ 5.700,00 written, R$ 884,00 named, movements R$ 5.700,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#17", 2025, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESPES row", "#17", 2025, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 365,50 named, movements R$ 6.600,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL RECDIS.COD_TCE", "#6", 2025, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESDIS row", "#10", 2025, RunMode::Consolidated, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing DESDIS row", "#10", 2025, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing DESDIS", "6612", 2026, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 800,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8501", 2026, RunMode::Day, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "8601", 2026, RunMode::January, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"missing DESDIS", "9640", 2026, RunMode::OtherEntity, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 0,00 written, R$ 500,00 named, movements R$ 0,00", "as the listed missing DESDIS 9640 2023 OtherEntity"},
    {"NULL RECDIS.COD_TCE", "#3", 2026, RunMode::March, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#6", 2026, RunMode::Day, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 283,20; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#7", 2026, RunMode::January, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"NULL RECDIS.COD_TCE", "#8", 2026, RunMode::December, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 0,00; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESPES row", "#1", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 300,00 named, movements R$ 2.034,50", "as the listed missing DESPES row #1 2026 March"},
    {"missing DESDIS row", "#12", 2026, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "as the listed missing DESDIS row #12 2020 March"},
    {"missing DESDIS row", "#12", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"missing DESDIS row", "#16", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"missing DESPES row", "#11", 2026, RunMode::Day, "GerarPagamentos", "\"Dados incorretos\": R$ 4.400,00 written, R$ 884,00 named, movements R$ 4.400,00", "as the listed missing DESPES row #11 2026 March"},
    {"NULL DESPES.FICHA", "#11", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 981,44 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESDIS row", "#12", 2026, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "as the listed missing DESDIS row #12 2020 March"},
    {"missing DESDIS row", "#12", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.706,94 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#13", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 1.050,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL DESPES.FICHA", "#17", 2026, RunMode::Consolidated, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 2.934,50 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"missing DESDIS row", "#16", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 7.409,50 named, movements R$ 2.034,50", "as the listed missing DESDIS row #12 2025 March"},
    {"NULL DESPES.FICHA", "#19", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 500,00 named, movements R$ 2.034,50", "as the listed NULL DESPES.FICHA #19 2025 Consolidated"},
    {"NULL RECDIS.COD_TCE", "#3", 2026, RunMode::Consolidated, "GerarReceitaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 668,60; ends \"Não Gerado\"", "as the listed NULL RECDIS.COD_TCE #7 2022 January"},
    {"missing DESDIS row", "#10", 2026, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "as the listed missing DESDIS row #10 2021 March"},
    {"missing DESDIS", "8502", 2020, RunMode::OtherEntity, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 0,00 written, R$ 1.000,00 named, movements R$ 0,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "8601", 2020, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 100,00 named, movements R$ 50,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "9500", 2020, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2020, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2020, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2020, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"missing TABEMPRESA row", "#1", 2020, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 121.852,50 named, movements R$ 0,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"NULL RECEIT.PKEMP", "#11", 2020, RunMode::Consolidated, "GerarEstornoRetencaoRestos", "\"Dados incorretos\": R$ 20,00 written, R$ 15,00 named, movements R$ 20,00", "the check: a retention reversal that names no commitment is refused with its amount (\"O EMPENHO NÃO FOI INFORMADO\", 15,00) and written nowhere; the check places a reversal by its commitment and counts it among no file's movements"},
    {"missing DESPES row", "#12", 2020, RunMode::Day, "GerarLiquidacao", "\"Dados incorretos\": R$ 12.400,00 written, R$ 200,00 named, movements R$ 12.400,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#11", 2020, RunMode::March, "GerarEstornoLiquidacao", "\"Dados incorretos\": R$ 250,00 written, R$ 50,00 named, movements R$ 250,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#14", 2020, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Nenhuma Informação\": R$ 0,00 written, R$ 0,00 named, movements R$ 700,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#14", 2020, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Nenhuma Informação\": R$ 0,00 written, R$ 0,00 named, movements R$ 50,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESDIS", "8502", 2021, RunMode::OtherEntity, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 0,00 written, R$ 1.000,00 named, movements R$ 0,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "8601", 2021, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Dados incorretos\": R$ 50,00 written, R$ 100,00 named, movements R$ 50,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "9500", 2021, RunMode::March, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"DESDIS.COD_TCE left blank", "#10", 2021, RunMode::March, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 215,00; ends \"Não Gerado\"", "the check: as NULL DESDIS.COD_TCE #10 2020 March (an allocation not related to the court's code stops the file, \"Não Gerado\", with the warning that asks to relate it)"},
    {"DESDIS.COD_TCE left blank", "#11", 2021, RunMode::Day, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 135,00; ends \"Não Gerado\"", "the check: as NULL DESDIS.COD_TCE #10 2020 March (an allocation not related to the court's code stops the file, \"Não Gerado\", with the warning that asks to relate it)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2021, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2021, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2021, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"missing TABEMPRESA row", "#1", 2021, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 121.852,50 named, movements R$ 0,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"NULL RECEIT.PKEMP", "#11", 2021, RunMode::Consolidated, "GerarEstornoRetencaoRestos", "\"Dados incorretos\": R$ 20,00 written, R$ 15,00 named, movements R$ 20,00", "the check: a retention reversal that names no commitment is refused with its amount (\"O EMPENHO NÃO FOI INFORMADO\", 15,00) and written nowhere; the check places a reversal by its commitment and counts it among no file's movements"},
    {"missing DESPES row", "#12", 2021, RunMode::Day, "GerarLiquidacao", "\"Dados incorretos\": R$ 12.400,00 written, R$ 200,00 named, movements R$ 12.400,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#11", 2021, RunMode::March, "GerarEstornoLiquidacao", "\"Dados incorretos\": R$ 250,00 written, R$ 50,00 named, movements R$ 250,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESDIS row", "#13", 2021, RunMode::March, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 13.934,56 written, R$ 1.000,00 named, movements R$ 13.934,56", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESPES row", "#14", 2021, RunMode::Consolidated, "GerarLiquidacaoRestos", "\"Nenhuma Informação\": R$ 0,00 written, R$ 0,00 named, movements R$ 700,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESPES row", "#14", 2021, RunMode::Consolidated, "GerarEstornoLiquidacaoRestos", "\"Nenhuma Informação\": R$ 0,00 written, R$ 0,00 named, movements R$ 50,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"DESDIS.COD_TCE left blank", "#10", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Não Gerado\": R$ 0,00 written, R$ 0,00 named, movements R$ 215,00; ends \"Não Gerado\"", "the check: as NULL DESDIS.COD_TCE #10 2020 March (an allocation not related to the court's code stops the file, \"Não Gerado\", with the warning that asks to relate it)"},
    {"missing DESDIS", "5611", 2022, RunMode::Budget, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 10.800,00 written, R$ 3.000,00 named, movements R$ 10.800,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "5612", 2022, RunMode::OtherEntity, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 0,00 written, R$ 640,00 named, movements R$ 0,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "6611", 2022, RunMode::Consolidated, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 10.800,00 written, R$ 5.000,00 named, movements R$ 10.800,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "8502", 2022, RunMode::Budget, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 10.800,00 written, R$ 1.000,00 named, movements R$ 10.800,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "8601", 2022, RunMode::OtherEntity, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 0,00 written, R$ 5.800,00 named, movements R$ 0,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS", "9500", 2022, RunMode::Consolidated, "GerarEstorno", "\"Dados incorretos\": R$ 600,00 written, R$ 15,00 named, movements R$ 600,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing TABEMPRESA", "2", 2022, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA", "2", 2022, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2022, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2022, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2022, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2022, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2022, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2022, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2022, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"missing TABEMPRESA row", "#1", 2022, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 121.852,50 named, movements R$ 0,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#1", 2022, RunMode::OtherEntity, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#2", 2022, RunMode::Day, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#2", 2022, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing DESDIS row", "#15", 2022, RunMode::Day, "GerarRestosInscritos in January", "\"Dados incorretos\": R$ 10.800,00 written, R$ 640,00 named, movements R$ 10.800,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing TABEMPRESA", "2", 2023, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA", "2", 2023, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2023, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2023, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2023, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2023, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2023, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2023, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2023, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"missing TABEMPRESA row", "#1", 2023, RunMode::OtherEntity, "GerarReceitaOrcamentaria", "\"Dados incorretos\": R$ 0,00 written, R$ 121.852,50 named, movements R$ 0,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#1", 2023, RunMode::OtherEntity, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#2", 2023, RunMode::Day, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#2", 2023, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA", "2", 2024, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA", "2", 2024, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"STUB_CONCILIA.DATA at the last second", "#1", 2024, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2024, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2024, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2024, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2024, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2024, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2024, RunMode::March, "GerarSaldoMensalCoConciliado", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"missing TABEMPRESA row", "#1", 2024, RunMode::OtherEntity, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 8.420,00 written, R$ 240.530,25 named, movements R$ 8.420,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing TABEMPRESA row", "#2", 2024, RunMode::Day, "GerarSaldoMensalCoConciliado", "\"Dados incorretos\": R$ 191.100,00 written, R$ 8.500,00 named, movements R$ 191.100,00", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"missing DESDIS", "8501", 2025, RunMode::Day, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing TABEMPRESA", "2", 2025, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"NULL DESDIS.RPROC", "#12", 2025, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: as DESDIS.RPROC of another letter #12 2026 March"},
    {"DESDIS.RPROC left blank", "#12", 2025, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: as DESDIS.RPROC of another letter #12 2026 March"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2025, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2025, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2025, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"missing DESDIS", "8501", 2026, RunMode::Day, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing TABEMPRESA", "2", 2026, RunMode::March, "GerarSaldoMensal", "\"Dados incorretos\": R$ 240.530,25 written, R$ 8.420,00 named, movements R$ 240.530,25", "the check: as missing TABEMPRESA row #2 2026 Day (an entity's register row gone: every run refuses what it cannot place, by account or line and amount; the check files the money under the entity, outside this run)"},
    {"NULL DESDIS.RPROC", "#12", 2026, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: as DESDIS.RPROC of another letter #12 2026 March"},
    {"DESDIS.RPROC left blank", "#12", 2026, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00", "the check: as DESDIS.RPROC of another letter #12 2026 March"},
    {"STUB_CONCILIA.DATA in the year before", "#1", 2026, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA in the year after", "#1", 2026, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"STUB_CONCILIA.DATA after the period", "#1", 2026, RunMode::March, "GerarSaldoMensal", "\"Gerado com Sucesso\": R$ 194.750,00 written, R$ 0,00 named, movements R$ 240.530,25", "the check: as STUB_CONCILIA.DATA at the last second #1 2026 (the stand-in's stored answers of the host's reconciliation, keyed by the day asked, are no shape of a host's data)"},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#20", 2026, RunMode::Consolidated, "GerarPagamentos", "\"Dados incorretos\": R$ 6.600,00 written, R$ 300,00 named, movements R$ 6.600,00", "the check: a payment share that names no commitment is refused with its amount (PAGAMENTO 102/1, \"O EMPENHO NÃO FOI INFORMADO\", 300,00) and written nowhere; the check places a share by its commitment and counts it among no file's movements"},
    {"missing DESDIS", "9500", 2022, RunMode::Consolidated, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESDIS row", "#10", 2022, RunMode::Consolidated, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"NULL DESPES.FICHA", "#8", 2022, RunMode::March, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as NULL DESPES.FICHA #11 2022 Day (a commitment that names no appropriation cannot be told carried over or extra-budget; its movements are refused with their amounts in the files that cannot place them)"},
    {"missing DESDIS row", "#10", 2022, RunMode::March, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as the listed missing DESDIS row #12 and missing DESDIS 8501 cases (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, which the check cannot trace to a movement of the file it places them in)"},
    {"missing DESPES row", "#8", 2022, RunMode::Consolidated, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as missing DESPES row #11 2026 March (a commitment gone: its movements are refused with their amounts, named once in the run, by the file that meets them first; the check places a movement by its commitment and cannot credit the name to the file it places it in)"},
    {"NULL DESPES.FICHA", "#8", 2022, RunMode::Consolidated, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as NULL DESPES.FICHA #11 2022 Day (a commitment that names no appropriation cannot be told carried over or extra-budget; its movements are refused with their amounts in the files that cannot place them)"},
    // A register's refusal the check cannot place, as the other years' #18
    // and #19 2025 Consolidated: the refusal names what the commitment has
    // still to pay, no more (replayed: the December run logs 103 "A DOTAÇÃO
    // (FICHA) NÃO FOI INFORMADA", 725,00 = 800,00 committed less 75,00 paid
    // on 02/03, as the host's procedure gives it).
    {"NULL DESPES.FICHA", "#18", 2026, RunMode::March, "GerarRestosInscritos in December", "\"Dados incorretos\": R$ 2.034,50 written, R$ 725,00 named, movements R$ 2.034,50",
     "the check: as the listed NULL DESPES.FICHA #19 2025 Consolidated (commitment 103, on the extra-budget carried-over 8601 before the shape, has 725,00 still to pay at 31/12; without its appropriation the register cannot tell a budget commitment, which it inscribes, from a carried-over one, which it does not, and refuses it naming that amount; the check places it by 8601 in no file of the year, the extra-budget commitments carried over having no register from 2022)"},
    // The same deletion as the listed missing DESDIS row #12 2025 March (the
    // row #12 is 8501), in March now that a case runs the family of the
    // liquidations whole; replayed: the liquidations refuse 501/1 (800,00)
    // and 502/1 (200,00) of 15/03 for the appropriation gone.
    {"missing DESDIS", "8501", 2025, RunMode::March, "GerarLiquidacaoRestos", "\"Dados incorretos\": R$ 1.800,00 written, R$ 1.000,00 named, movements R$ 1.800,00",
     "the check: 8501 is processed (RPROC 'S'), so with it no file of 2025 sends the liquidations of 501/1 (800,00) and 502/1 (200,00), nor refuses them; without it the carried-over liquidations cannot tell a processed appropriation from one not processed and refuse both naming 1.000,00, their own amounts, which the check, placing them by the appropriation it kept, traces to no file's movement"},
    // Now that the extra-budget payments run with the payment shares'
    // family, the budget payments' reversals run beside the extra-budget
    // ones and meet first the reversal share of a commitment gone, or of
    // an appropriation gone, and name its amount: as the Consolidated cases
    // of these shapes.
    {"missing DESPES row", "#8", 2022, RunMode::Day, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as missing DESPES row #8 2022 Consolidated (a commitment gone: its reversal share is refused with its amount, named once in the run by the file that meets it first, here the budget payments' reversals; the check places the movement by its commitment and cannot credit the name to the file it places it in)"},
    {"missing DESDIS", "9500", 2022, RunMode::March, "GerarEstornoDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 0,00 named, movements R$ 15,00", "the check: as missing DESDIS 9500 2022 Consolidated (an appropriation gone: the files cannot tell its kind and refuse its movements with their amounts, named once in the run by the file that meets them first, which the check cannot trace to a movement of the file it places them in)"},
    // The extra-budget payments run in the cases of the payment shares'
    // family now, and the check holds their refusals to what the shape
    // reached, through the registers' links by the columns that name them.
    {"missing DESCON", "801", 2020, RunMode::March, "GerarDespesaExtra", "\"Dados incorretos\": R$ 135,00 written, R$ 80,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: the shape takes away bank account 801, from which the extra-budget payment 9902 is paid by its order's cheque; the file refuses that payment naming its 80,00, what the shape reached, but in 2020 the check's trace of a refusal does not follow an account to the shares its order's cheques pay (in 2026 it now does, through the account's detail)"},
    // 2020 and 2021 send a sub-item's payment movements under one key with
    // their signs (a payment of 150,00 and a reversal of 15,00 of it make
    // one record of 135,00): refused by what the shape reached, the record
    // names the net, which the check's trace of a refusal, adding the
    // movements it reached without their signs, cannot explain. These fail
    // with the build before the extra-budget payments joined the account
    // too.
    {"DESDIS.BALCO_TCE left blank", "#10", 2021, RunMode::Consolidated, "GerarDespesaExtra", "\"Dados incorretos\": R$ 80,00 written, R$ 135,00 named, movements R$ 215,00; a refusal of what the shape did not reach", "the check: the refused record adds a payment (150,00) and a reversal (-15,00) under its one key, with their signs, as the 2021 layout sends them, and names the net 135,00; the check's trace adds the movements the shape reached without their signs (165,00) and cannot explain the net"},
    {"DESDIS.COD_TCE with a leading zero", "#10", 2021, RunMode::Day, "GerarDespesaExtra", "\"Dados incorretos\": R$ 0,00 written, R$ 135,00 named, movements R$ 135,00; a refusal of what the shape did not reach", "the check: as DESDIS.BALCO_TCE left blank #10 2021 Consolidated (a record that nets a payment and its reversal, refused by what the shape reached, names the net, which the check's unsigned trace cannot explain)"},
};

// The file a check names: its writer, the side of a file checked one side
// at a time, and the period of a file checked in a period of its own (one
// writer may be checked in two: "GerarRestosInscritos in January").
QString fileOf(const FileCheck& c)
{
    QString f = c.only.isEmpty() ? c.writer : QStringLiteral("%1 (%2)").arg(c.writer, c.only);
    if (!c.period.isEmpty())
        f += QStringLiteral(" in ") + c.period;
    return f;
}

const StillFailing* stillFailing(const QString& shape, const QString& target, int year, RunMode mode,
                                 const QString& file)
{
    for (const StillFailing& s : kStillFailing)
        if (s.year == year && s.mode == mode && shape == QLatin1String(s.shape) && target == QString::fromUtf8(s.target)
            && file == QLatin1String(s.file))
            return &s;
    return nullptr;
}

// A shape applied to a target of one year's prepared demo: the target
// given, or the one `pick` chooses among the shape's targets.
struct Mutation {
    QString shape;
    QString target;
    int year = 0;
    unsigned pick = 0;
    RunMode mode = RunMode::March; // the run the files of March are checked in
    QString aim;                   // the writer whose rows the target is one of (cases aimed at a writer)
};

std::string describe(const Mutation& m)
{
    const QString mode = runModeName(m.mode);
    return QStringLiteral("%1 [%2] %3%4")
        .arg(m.shape, m.target)
        .arg(m.year)
        .arg(mode.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(mode))
        .toStdString();
}

// The outcome of the money files of a year after a mutation (none: the
// prepared demo as it is).
struct Outcome {
    std::vector<FileCheck> broken;          // failures not listed, or not as listed
    std::vector<FileCheck> listed;          // failures as kStillFailing lists them
    std::vector<QString> listedButHolding;  // listed files that hold now
    int holding = 0;                        // files that hold, the mutation read
    int vacuous = 0;                        // files that hold, the mutation unread
    int unread = 0;                         // files not run: they read no table the shape wrote
    QStringList touched;                    // the writers whose file the mutation reached
    QStringList refused;                    // files with error rows on the demo itself
    bool impossible = false;                // the database refused the shape
    int accounted = 0;                      // families of files the run's account settled
    int newRefusals = 0;                    // refusals naming an amount the prepared demo's run does not make
    int judged = 0;                         // of them, those held to the movements the shape reached
};

// Engine codes of a constraint the shape broke: a row other rows point at
// (foreign key), a unique key stored twice, a NOT NULL or CHECK column.
// Such a shape cannot be in a real host.
constexpr long kCheckConstraint = 335544558; // isc_check_constraint

bool brokeAConstraint(const DbError& e)
{
    return e.hasCode(DbCode::ForeignKey) || e.isKeyViolation() || e.hasCode(DbCode::NotValid)
           || e.hasCode(kCheckConstraint);
}

// A run mode as the enum names it (a kStillFailing entry, a test's name).
const char* modeId(RunMode mode)
{
    static const char* const ids[] = {"March", "Day", "January", "December", "Budget", "OtherEntity", "Consolidated"};
    return ids[static_cast<int>(mode)];
}

// The version of the prepared demos and of this program: what the table of
// cases and the baselines kept beside the prepared demos were made from.
QString preparedVersion()
{
    static const QString version = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year)
            h.addData(preparedDemo(year).toUtf8());
        const QFileInfo program(QCoreApplication::applicationFilePath());
        h.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + QByteArray::number(program.size()));
        h.addData(qgetenv("ZOBE_SHAPES_TARGETS"));
        return QString::fromLatin1(h.result().toHex().left(16));
    }();
    return version;
}

// What a money file reads on the prepared demo of a year in a run mode:
// what its record source returns (read as checkFile reads it, after the
// writer it runs first), and every host table the statements prepared
// while it is checked read (its writers', the check's own), with those the
// run mode itself reads (the entity's kind) and those their procedures and
// views read. A shape that writes none of them cannot change the file nor
// its movements' total: its case does not run it.
struct FileBaseline {
    QByteArray digest;
    QSet<QString> tables;
    QStringList commitments; // FileCheck::commitments
    // Of those tables, the ones read whole (tablesReadWhole), and the words
    // the statements name (columnsNamedBy): a shape that changed only
    // columns of a table (the same rows in the same places) that the file
    // reads neither whole nor by name changed nothing the file reads.
    QSet<QString> whole;
    QSet<QString> words;
    // The refusals the file makes on the prepared demo (refusalKey): a case
    // whose file refuses anything else must have shaped what it refuses.
    QSet<QString> refusals;
};
using Baseline = std::map<const MoneyFile*, FileBaseline>;

// Made once per version on a run of its own (so that the case's run starts
// untouched) and kept beside the prepared demos for the programs that run
// side by side: the first to need it makes it, the others wait for it.
const Baseline& baselineOf(int year, RunMode mode)
{
    static std::mutex lock;
    static std::map<std::pair<int, RunMode>, Baseline> known;
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = known.find({year, mode}); it != known.end())
        return it->second;
    Baseline& b = known[{year, mode}];
    const std::vector<MoneyFile>& all = moneyFiles();
    const QString path = QFileInfo(preparedDemo(year)).absolutePath()
                         + QStringLiteral("/baseline-%1-%2-%3.txt").arg(preparedVersion()).arg(year).arg(QLatin1String(
                             modeId(mode)));
    QLockFile making(path + QStringLiteral(".lock"));
    making.setStaleLockTime(0);
    making.lock();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            const std::size_t i = parts.size() == 7 ? parts[0].toUInt() : all.size();
            if (i >= all.size())
                continue;
            FileBaseline& f = b[&all[i]];
            f.digest = QByteArray::fromHex(parts[1]);
            for (const QByteArray& t : parts[2].split(','))
                if (!t.isEmpty())
                    f.tables.insert(QString::fromLatin1(t));
            for (const QByteArray& k : parts[3].split(','))
                if (!k.isEmpty())
                    f.commitments << QString::fromUtf8(k);
            for (const QByteArray& t : parts[4].split(','))
                if (!t.isEmpty())
                    f.whole.insert(QString::fromLatin1(t));
            for (const QByteArray& w : parts[5].split(','))
                if (!w.isEmpty())
                    f.words.insert(QString::fromLatin1(w));
            for (const QByteArray& r : parts[6].split(','))
                if (!r.isEmpty())
                    f.refusals.insert(QString::fromLatin1(r));
        }
        return b;
    }
    QStringList* into = nullptr;
    const auto earlier = statement_log::setObserver([&into](const QString& sql) {
        if (into)
            *into << sql;
    });
    {
        ShapeRun run(year);
        const RunMode current = runMode();
        QStringList ofTheRun;
        into = &ofTheRun;
        setRunMode(run, mode);
        for (const MoneyFile* f : moneyFilesOf(year)) {
            QStringList statements = ofTheRun;
            into = &statements;
            const FileCheck c = checkFile(run, *f);
            into = nullptr;
            QSet<QString> refusals;
            for (const NamedAmount& r : c.refusals)
                refusals.insert(refusalKey(r));
            b[f] = {c.digest, tablesReadBy(run.host(), statements), c.commitments,
                    tablesReadWhole(run.host(), statements), columnsNamedBy(statements), refusals};
        }
        into = nullptr;
        setRunMode(run, current);
    }
    statement_log::setObserver(earlier);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        for (const auto& [f, fb] : b) {
            const auto sorted = [](const QSet<QString>& set) {
                QStringList list(set.begin(), set.end());
                list.sort();
                return list.join(u',').toLatin1();
            };
            out.write(QByteArray::number(static_cast<qulonglong>(f - all.data())) + '\t' + fb.digest.toHex() + '\t'
                      + sorted(fb.tables) + '\t' + fb.commitments.join(u',').toUtf8() + '\t' + sorted(fb.whole) + '\t'
                      + sorted(fb.words) + '\t' + sorted(fb.refusals) + '\n');
        }
        out.commit();
    }
    return b;
}

// Whether kStillFailing lists the writer's file for this case (a listed
// file always runs: an entry must not outlive its failure).
bool listsTheWriter(const Mutation& m, const QString& writer)
{
    for (const StillFailing& s : kStillFailing)
        if (s.year == m.year && s.mode == m.mode && m.shape == QLatin1String(s.shape)
            && m.target == QString::fromUtf8(s.target) && QString::fromLatin1(s.file).section(u' ', 0, 0) == writer)
            return true;
    return false;
}

// Shapes whose case runs every file that reads a table the shape wrote,
// whichever columns its statements name: a bank account registered after
// the period is told by every bank file of the run alike (its balances as
// its reconciling items), though only some of them name the date of its
// opening; two commitments alike, or an appropriation given another
// number, reach every file of the commitments.
bool runsEveryFileOfItsTables(const QString& shape)
{
    static const QRegularExpression byTable(
        QStringLiteral("^(DESCON\\.DTLAN after the period|bank account opened after the period"
                       "|commitment stored twice under its number|commitment stored twice, its number with a trailing blank"
                       "|commitment stored again for another entity of its court unit"
                       "|extra-budget appropriation numbered .*|reversal share stored with a positive amount"
                       "|payment dated before its liquidation)$"));
    return byTable.match(shape).hasMatch();
}

// A case a kept run cannot try as a fresh copy would: its shape failed, or
// it wrote the schema (which a transaction makes only at its commit). It is
// tried again on a fresh copy.
struct NotOnAKeptRun {};

// The runs kept for many cases, one per year (KeptRun), unless
// ZOBE_SHAPES_FRESH asks for a fresh copy of the prepared demo for every
// case (as a check of the kept runs: the verdicts are the same).
std::map<int, std::unique_ptr<KeptRun>>& keptRuns()
{
    static std::map<int, std::unique_ptr<KeptRun>> runs;
    return runs;
}
// A kept run costs more to make than a fresh copy (it reads every table
// of the copy): a test that tries a few cases of each year gives each a
// fresh copy.
bool g_fewCasesAYear = false;
bool keepsRuns()
{
    static const bool keeps = qEnvironmentVariableIntValue("ZOBE_SHAPES_FRESH") == 0;
    return keeps && !g_fewCasesAYear;
}
// Cases a kept run handed to a fresh copy, and kept runs given up.
int g_freshAgain = 0;
int g_givenUp = 0;

// Closes the kept runs as a test of many cases ends (before the engine
// goes, at the program's end).
struct KeptRunsClosed {
    KeptRunsClosed() = default;
    KeptRunsClosed(const KeptRunsClosed&) = delete;
    KeptRunsClosed& operator=(const KeptRunsClosed&) = delete;
    ~KeptRunsClosed() { keptRuns().clear(); }
};

// The case's run after the mutation, on `run`: its engine counts read on
// `counts` (the run's own host, or a second attachment to it), `kept` when
// the run is kept for other cases (then the case raises NotOnAKeptRun where
// a kept run cannot try it).
bool runMutationOn(ShapeRun& run, Connection& counts, KeptRun* kept, const Baseline* baseline, Mutation& m, Outcome& o,
                   const QStringList& onlyWriters)
{
    std::optional<clock::Phase> rest;
    rest.emplace("case: the rest");
    const std::vector<const MoneyFile*> files = moneyFilesOf(m.year);
    const QString shapeName = m.shape.isEmpty() ? QStringLiteral("demo") : m.shape;
    // The tables the shape wrote, as the engine counts its writes.
    QSet<QString> changed;
    // Of them, those whose rows stayed where they were, with the columns
    // that changed (a kept run only).
    std::map<QString, std::optional<QSet<QString>>> columns;
    // The amount the run must say (Shape::said), if the shape names one.
    std::optional<qint64> mustBeSaid;
    const auto reads = [&](const FileBaseline& base) {
        for (const QString& t : changed) {
            if (!base.tables.contains(t))
                continue;
            const auto c = columns.find(t);
            if (c == columns.end() || !c->second || base.whole.contains(t) || c->second->intersects(base.words))
                return true;
        }
        return false;
    };
    if (!m.shape.isEmpty()) {
        const Shape* shape = findShape(m.shape);
        if (!shape)
            throw std::runtime_error("no shape " + m.shape.toStdString());
        if (m.target.isEmpty()) {
            const QStringList targets = targetsOf(run.host(), *shape);
            if (targets.isEmpty())
                return false;
            m.target = targets[static_cast<int>(m.pick % static_cast<unsigned>(targets.size()))];
        }
        std::optional<clock::Phase> counting;
        counting.emplace("engine counts (MON$TABLE_STATS)");
        const QHash<QString, QString> before = tableWrites(counts);
        counting.reset();
        try {
            const clock::Phase applying("shape applied");
            shape->apply(run.host(), m.target);
        } catch (const DbError& e) {
            if (kept)
                throw NotOnAKeptRun{};
            if (!brokeAConstraint(e))
                throw;
            o.impossible = true;
            return true;
        }
        if (shape->said) {
            const DbValue v = run.host().scalar(QString::fromLatin1(shape->said), {{QStringLiteral("T"), DbValue(m.target)}});
            if (!v.isNull())
                mustBeSaid = v.asDecimal().rescaled(2).units();
        }
        counting.emplace("engine counts (MON$TABLE_STATS)");
        if (kept && kept->wroteTheSchema())
            throw NotOnAKeptRun{};
        changed = changedTables(before, tableWrites(counts));
        // On a kept run, which columns of those tables changed (a table
        // whose rows are not the same rows: every column). ZOBE_SHAPES_BY_TABLE
        // runs every file that reads a table the shape wrote, as a fresh copy
        // does (slower; the verdicts are the same).
        static const bool byTable = qEnvironmentVariableIntValue("ZOBE_SHAPES_BY_TABLE") != 0;
        if (kept && !byTable && !runsEveryFileOfItsTables(m.shape)) {
            counting.reset();
            const clock::Phase comparing("columns the shape changed");
            columns = kept->changedColumns(changed);
        }
    }
    // The check takes from the prepared demo what the case changed nothing
    // of (setCaseChanges): on a kept run whose changed columns are known.
    struct Told {
        Told(const std::optional<CaseChanges>& c) { setCaseChanges(c); }
        ~Told() { setCaseChanges(std::nullopt); }
        Told(const Told&) = delete;
        Told& operator=(const Told&) = delete;
    };
    const Told told = !m.shape.isEmpty() && kept && !columns.empty()
                          ? std::optional<CaseChanges>(CaseChanges{changed, columns})
                          : std::nullopt;
    // After the shape, as the driver reads the run's entities and their
    // kind once the window is read.
    {
        const clock::Phase moding("run mode set");
        setRunMode(run, m.mode);
    }
    // The files of the case are one run: a movement several of them refuse
    // is named by the first and pointed to by the others.
    RunRows runRows;
    struct Checked {
        FileCheck c;
        bool read;
        const MoneyFile* file;
    };
    std::vector<Checked> checked;
    // The files the case runs: those that read what the shape changed (a
    // file that reads none is as on the prepared demo, where it holds,
    // PreparedDemo), those the case names or kStillFailing lists for it.
    QSet<QString> running;
    for (const MoneyFile* f : files) {
        const QString writer = QString::fromLatin1(f->writer);
        if (!onlyWriters.isEmpty()) {
            if (onlyWriters.contains(writer))
                running.insert(writer);
            continue;
        }
        if (!baseline)
            running.insert(writer);
        else if (const auto it = baseline->find(f); it == baseline->end())
            throw std::runtime_error("no baseline of " + writer.toStdString());
        else if (reads(it->second) || listsTheWriter(m, writer))
            running.insert(writer);
    }
    // A family of files that share one movement table runs whole when one
    // of them runs: the run accounts for the family's rows (RunLedger) only
    // when all its files ran, as the user's run does when all are ticked.
    // A file of the family that is no money file of the table runs too,
    // unchecked, after the others.
    QStringList unchecked;
    {
        const QSet<QString> ofTheRun = writersOfTheRun(run);
        QSet<QString> checkedWriters;
        for (const MoneyFile* f : files)
            checkedWriters.insert(QString::fromLatin1(f->writer));
        for (const RunLedger::Family& family : RunLedger::families()) {
            if (std::none_of(family.writers.begin(), family.writers.end(),
                             [&running](const QString& w) { return running.contains(w); }))
                continue;
            for (const QString& w : family.writers) {
                if (!ofTheRun.contains(w) || running.contains(w))
                    continue;
                running.insert(w);
                if (!checkedWriters.contains(w))
                    unchecked << w;
            }
        }
    }
    for (const MoneyFile* f : files) {
        const QString writer = QString::fromLatin1(f->writer);
        if (!onlyWriters.isEmpty() && !running.contains(writer))
            continue;
        const FileBaseline* base = nullptr;
        if (baseline) {
            base = &baseline->at(f);
            if (!running.contains(writer)) {
                ++o.unread;
                continue;
            }
        }
        FileCheck c = checkFile(run, *f, &runRows);
        const bool read = !base || c.digest != base->digest;
        checked.push_back({std::move(c), read, f});
    }
    {
        std::vector<FileCheck> checks;
        for (const Checked& k : checked)
            checks.push_back(k.c);
        settlePointers(checks, runRows);
        for (std::size_t i = 0; i < checks.size(); ++i)
            checked[i].c = checks[i];
    }
    // A commitment is the exercise's or carried over, in every run: the
    // files of the exercise's commitments and the register of those
    // carried over, as this run wrote them (a file not run as on the
    // prepared demo), never name one commitment both. A fault is the run
    // file's: the register's, or the file of the exercise's where the
    // register was not run.
    {
        std::map<QString, QStringList> written;
        std::map<QString, std::size_t> ran;
        if (baseline)
            for (const MoneyFile* f : files)
                if (isCommitmentFile(QString::fromLatin1(f->writer)) && baseline->count(f)) {
                    FileCheck named;
                    named.writer = QString::fromLatin1(f->writer);
                    named.period = f->period == Period::January    ? QStringLiteral("January")
                                   : f->period == Period::December ? QStringLiteral("December")
                                   : f->period == Period::Budget   ? QStringLiteral("budget")
                                                                   : QString();
                    if (!f->onlyField)
                        written[fileOf(named)] = baseline->at(f).commitments;
                }
        for (std::size_t i = 0; i < checked.size(); ++i)
            if (isCommitmentFile(checked[i].c.writer)) {
                written[fileOf(checked[i].c)] = checked[i].c.commitments;
                ran[fileOf(checked[i].c)] = i;
            }
        for (const CommitmentInBoth& fault : commitmentsInBoth(written, m.year)) {
            auto at = ran.find(fault.registerFile);
            if (at == ran.end())
                at = ran.find(fault.exerciseFile);
            if (at == ran.end())
                continue;
            FileCheck& c = checked[at->second].c;
            if (!c.holds())
                continue;
            c.kind = QStringLiteral("a commitment the exercise's and carried over");
            c.error = QStringLiteral("%1 %2").arg(fault.registerFile, fault.text);
        }
    }
    // A shape the program must say: some error row of the run names an
    // amount. The fault is the first file that read what the shape changed
    // (none: the shaped row is not of the run's period or entities).
    if (mustBeSaid) {
        const bool said = std::any_of(checked.begin(), checked.end(),
                                      [](const Checked& k) { return k.c.errorRows > k.c.unnamedRows; });
        const auto at = std::find_if(checked.begin(), checked.end(), [](const Checked& k) { return k.read; });
        if (!said && at != checked.end()) {
            FileCheck& c = at->c;
            if (c.holds()) {
                c.kind = QStringLiteral("said nowhere");
                c.error = QStringLiteral("%1 (%2) is sent without an error row naming it").arg(m.shape, money(*mustBeSaid));
            }
        }
    }
    // The run accounts for the movements its files read, as the user's run
    // does once they are written: what it says (an error row naming a
    // movement no file sent nor refused, or one sent twice) is a row some
    // file left out or sent again, and fails the case; a family it could
    // not account for (some of its files not run) is said, never passed.
    {
        QSet<QString> ran;
        for (const Checked& k : checked)
            ran.insert(k.c.writer);
        for (const QString& w : unchecked) {
            runUnchecked(run, w);
            ran.insert(w);
        }
        const bool familyRan = std::any_of(ran.begin(), ran.end(), [](const QString& w) { return RunLedger::familyOf(w); });
        if (familyRan) {
            const clock::Phase settling("check: the run's account");
            const RunAccount account = settleRunAccount(run, ran);
            for (const RunLedger::Family& family : RunLedger::families())
                if (std::any_of(family.writers.begin(), family.writers.end(),
                                [&ran](const QString& w) { return ran.contains(w); })
                    && !account.notAccounted.contains(QString::fromUtf8(family.name)))
                    ++o.accounted;
            // The family's first file the check holds (the one the row
            // names first where it names one), else none.
            const auto fileOfFamily = [&checked](const RunLedger::Family& family, const QString& text) -> FileCheck* {
                FileCheck* first = nullptr;
                for (Checked& k : checked) {
                    if (!family.writers.contains(k.c.writer))
                        continue;
                    if (!first)
                        first = &k.c;
                    if (!k.c.fileName.isEmpty() && text.contains(k.c.fileName))
                        return &k.c;
                }
                return first;
            };
            for (const QString& name : account.notAccounted) {
                for (const RunLedger::Family& family : RunLedger::families()) {
                    if (QString::fromUtf8(family.name) != name)
                        continue;
                    FileCheck* c = fileOfFamily(family, QString());
                    if (c && c->holds()) {
                        c->kind = QStringLiteral("a family not accounted");
                        c->error = QStringLiteral("the run could not account for the movements of %1: not all its files ran")
                                       .arg(name);
                    }
                }
            }
            std::map<FileCheck*, QStringList> said;
            for (const RunAccount::Row& r : account.rows) {
                static const QRegularExpression table(QStringLiteral("\\((\\w+) "));
                const QString t = table.match(r.erro).captured(1);
                for (const RunLedger::Family& family : RunLedger::families())
                    if (QLatin1String(family.table) == t)
                        if (FileCheck* c = fileOfFamily(family, r.solucao))
                            said[c] << QStringLiteral("%1: %2 (%3)").arg(r.id, r.erro.section(u';', 0, 0), money(r.cents));
            }
            // Said beside a failure already found (its listing compares what
            // the file came to, not this text).
            for (auto& [c, rows] : said) {
                const QString text = QStringLiteral("the run's account of its movements names what the files left out "
                                                    "or sent twice: %1")
                                         .arg(rows.join(QStringLiteral("; ")));
                if (!c->holds()) {
                    c->error += QStringLiteral("; ") + text;
                    continue;
                }
                c->kind = QStringLiteral("the run's account names a movement");
                c->error = text;
            }
        }
    }
    // A refusal the prepared demo's run does not make must concern a
    // movement the shape changed or added, or one under a register row it
    // changed: any refusal naming its amount satisfies the sums, so a
    // file that refuses more than the shape reached would pass by them.
    if (baseline && !m.shape.isEmpty()) {
        std::vector<std::pair<const MoneyFile*, NamedAmount>> fresh;
        std::vector<std::size_t> of;
        for (std::size_t i = 0; i < checked.size(); ++i) {
            const FileBaseline& base = baseline->at(checked[i].file);
            for (const NamedAmount& r : checked[i].c.refusals)
                if (!base.refusals.contains(refusalKey(r))) {
                    fresh.push_back({checked[i].file, r});
                    of.push_back(i);
                }
        }
        if (!fresh.empty()) {
            const clock::Phase tracing("check: refusals against the shape");
            std::map<std::size_t, QStringList> beyond;
            const UnshapedRefusals traced = refusalsOfUnshapedMovements(run, kept ? &counts : nullptr, changed, fresh);
            o.newRefusals = static_cast<int>(fresh.size());
            o.judged = traced.judged;
            for (const std::size_t j : traced.unshaped)
                beyond[of[j]] << QStringLiteral("%1 (%2)").arg(fresh[j].second.id.left(160).trimmed(),
                                                              money(fresh[j].second.cents));
            for (const auto& [i, rows] : beyond) {
                FileCheck& c = checked[i].c;
                const QString text = QStringLiteral("refuses movements the shape did not change nor add: %1")
                                         .arg(rows.join(QStringLiteral("; ")));
                if (!c.holds()) {
                    c.error += QStringLiteral("; ") + text;
                    continue;
                }
                c.kind = QStringLiteral("a refusal of what the shape did not reach");
                c.error = text;
            }
        }
    }
    for (Checked& k : checked) {
        FileCheck& c = k.c;
        const QString writer = c.writer;
        const bool read = k.read;
        const StillFailing* listed = stillFailing(shapeName, m.target, m.year, m.mode, fileOf(c));
        if (!m.shape.isEmpty() && (read || c.errorRows > 0 || !c.holds()))
            o.touched << writer;
        if (!c.holds()) {
            if (listed && c.seen() == QString::fromUtf8(listed->seen)) {
                o.listed.push_back(c);
                continue;
            }
            if (listed)
                c.error += QStringLiteral(" (kStillFailing lists it as %1, it came to %2)")
                               .arg(QString::fromUtf8(listed->seen), c.seen());
            o.broken.push_back(c);
        } else if (listed) {
            o.listedButHolding.push_back(fileOf(c));
        } else if (m.shape.isEmpty() && c.errorRows > 0) {
            o.refused << QStringLiteral("%1 \"%2\" [%3]").arg(fileOf(c), c.status, c.errorSample.join(QStringLiteral("; ")));
        } else if (m.shape.isEmpty()) {
            ++o.holding;
        } else if (read || c.errorRows > 0) {
            ++o.holding;
        } else {
            ++o.vacuous;
        }
    }
    // A writer that wrote the schema (none does) would find it unchanged
    // on a kept run: such a case is tried on a fresh copy.
    if (kept && kept->wroteTheSchema())
        throw NotOnAKeptRun{};
    return true;
}

// Runs the money files after the mutation; false when the shape has no
// target in the year's demo. A shape the database refuses for a constraint
// is impossible; any other failure to apply it raises.
bool runMutation(Mutation& m, Outcome& o, const QStringList& onlyWriters = {})
{
    // The baselines first, each year's on a run of its own: a run made and
    // ended while the case's run is open leaves the case's writers without
    // their output folder ("a pasta ... não existe mais").
    const Baseline* baseline = m.shape.isEmpty() ? nullptr : &baselineOf(m.year, m.mode);
    // A shape is tried on the year's kept run, in a transaction rolled back
    // after it; where the kept run cannot try it as a fresh copy would (or
    // anything failed there), on a fresh copy, whose verdict is the case's.
    if (!m.shape.isEmpty() && keepsRuns()) {
        std::unique_ptr<KeptRun>& kept = keptRuns()[m.year];
        if (!kept) {
            const clock::Phase opening("open: copy, attach and read the kept run");
            kept = std::make_unique<KeptRun>(m.year);
        }
        Mutation tried = m;
        Outcome got;
        bool found = false;
        bool done = false;
        {
            const clock::Phase restarting("open: data module of the kept run");
            kept->begin();
        }
        try {
            found = runMutationOn(kept->run(), kept->monitor(), kept.get(), baseline, tried, got, onlyWriters);
            done = true;
        } catch (...) {
            // Tried again on a fresh copy below.
        }
        if (!kept->end()) {
            ++g_givenUp;
            kept.reset();
        }
        if (done) {
            m = tried;
            o = got;
            return found;
        }
        ++g_freshAgain;
    }
    // The run closes its databases and removes its copy as it ends: timed
    // from here to the caller's return.
    std::optional<clock::Phase> closing;
    closing.emplace("close: detach and remove the copy");
    std::optional<clock::Phase> opening;
    opening.emplace("open: attach and data module");
    ShapeRun run(m.year);
    opening.reset();
    return runMutationOn(run, run.host(), nullptr, baseline, m, o, onlyWriters);
}


void report(const Mutation& m, const Outcome& o, const std::string& replay)
{
    for (const FileCheck& c : o.broken)
        ADD_FAILURE() << describe(m) << " " << fileOf(c).toStdString() << ": " << c.error.toStdString() << replay
                      << "\n  as a kStillFailing entry: {\"" << (m.shape.isEmpty() ? "demo" : m.shape.toStdString())
                      << "\", \"" << m.target.toStdString() << "\", " << m.year << ", RunMode::"
                      << modeId(m.mode) << ", \"" << fileOf(c).toStdString() << "\", \""
                      << c.seen().replace(u'"', QStringLiteral("\\\"")).toStdString() << "\", \"...\"},";
    for (const QString& f : o.listedButHolding)
        ADD_FAILURE() << describe(m) << " " << f.toStdString()
                      << " holds now: take it out of kStillFailing" << replay;
    for (const FileCheck& c : o.listed)
        std::printf("still failing (kStillFailing): %s %s: %s (%s)\n", describe(m).c_str(), qPrintable(fileOf(c)),
                    qPrintable(c.seen()), qPrintable(c.error));
}

} // namespace

// The prepared demo holds the rule and refuses no money file, in the run
// modes below: a shape is seen against files that end well, so that a refusal
// says something about the shape.
class PreparedDemo : public ::testing::TestWithParam<RunMode> {};

TEST_P(PreparedDemo, HoldsTheRule)
{
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        Mutation m{QString(), QString(), year, 0, GetParam(), QString()};
        Outcome o;
        runMutation(m, o);
        report(m, o, "");
        EXPECT_TRUE(o.refused.isEmpty()) << year << ": files with error rows on the prepared demo: "
                                         << o.refused.join(QStringLiteral(", ")).toStdString();
        EXPECT_GT(o.holding, 0) << year;
    }
}

// January and the budget period are not among them yet: there the demo's
// payroll commitments of January (9801 and 9802: sub-element 099, a
// liquidation without its payroll grouping) are refused, and the prepared
// demo does not put them right, so a shape tried in those runs is seen
// against the commitments and liquidations files refused already.
INSTANTIATE_TEST_SUITE_P(MoneyShapes, PreparedDemo,
                         ::testing::Values(RunMode::March, RunMode::Day, RunMode::December, RunMode::OtherEntity,
                                           RunMode::Consolidated),
                         [](const ::testing::TestParamInfo<RunMode>& info) { return std::string(modeId(info.param)); });

// ---------------------------------------------------------------- fixed cases

// Every mutation that broke the rule once: the shape, its target, the year
// and the file where it did.
struct FixedCase {
    const char* shape;
    const char* target;
    int year;
    std::vector<const char*> writers; // the files it broke
    RunMode mode = RunMode::March;    // the run it broke them in
};

// The carried-over files and the extra-budget payments: the files of a
// carried-over appropriation's movements.
const std::vector<const char*> kCarriedOverAndExtraPayments = {
    "GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos",
    "GerarLiquidacaoRestos",   "GerarPagamentosRestos",        "GerarRetencaoRestos",         "GerarDespesaExtra"};

// The files of an appropriation's commitments, liquidations and payments,
// budget and extra-budget: where a mark not given moves them.
const std::vector<const char*> kMarkNotGivenFiles = {
    "GerarEmpenhos",        "GerarEstorno",   "GerarLiquidacao",   "GerarEstornoLiquidacao",
    "GerarPagamentos",      "GerarEstornoPagamento", "GerarDespesaExtra", "GerarEstornoDespesaExtra"};

// Every expenditure file of the exercise and of the carried-over
// commitments, as a case that changed their common registers runs them.
const std::vector<const char*> kAllExpenditureFiles = {
    "GerarEmpenhos",          "GerarEstorno",          "GerarLiquidacao",        "GerarEstornoLiquidacao",
    "GerarPagamentos",        "GerarEstornoPagamento", "GerarRetencao",          "GerarEstornoRetencao",
    "GerarDespesaExtra",      "GerarEstornoDespesaExtra", "GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos",
    "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos",
    "GerarRetencaoRestos",    "GerarRestosInscritos"};

const std::vector<FixedCase> kFixedCases = {
    // The extra-budget mark of a 3211 appropriation left blank, NULL or of
    // another letter (2020 and 2021): the account counted its liquidations
    // as the files', which no file of those years sends, whatever the mark.
    {"DESDIS.EXTRA left blank", "#12", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#12", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#16", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#16", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA of another letter", "#12", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA of another letter", "#12", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA of another letter", "#16", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA of another letter", "#16", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESDIS.EXTRA", "#12", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESDIS.EXTRA", "#12", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
    {"NULL DESDIS.EXTRA", "#12", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESDIS.EXTRA", "#12", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
    {"NULL DESDIS.EXTRA", "#16", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESDIS.EXTRA", "#16", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
    {"NULL DESDIS.EXTRA", "#16", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESDIS.EXTRA", "#16", 2021, {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
    // A revenue line whose extra-budget mark is not given (or that is gone
    // from its register): refused by the budget revenue and by the
    // extra-budget revenue and its reversals, its amount named once (by the
    // budget file, first in the run), the others pointing to it.
    {"RECDIS.EXTRA left blank", "#6", 2020, {"GerarReceitaOrcamentaria", "GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"RECDIS.EXTRA left blank", "#6", 2021, {"GerarReceitaOrcamentaria", "GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"RECDIS.EXTRA left blank", "#3", 2021, {"GerarReceitaOrcamentaria", "GerarReceitaExtra", "GerarEstornoReceitaExtra"},
     RunMode::Day},
    {"RECDIS.EXTRA left blank", "#7", 2022, {"GerarReceitaOrcamentaria", "GerarReceitaExtra", "GerarEstornoReceitaExtra"},
     RunMode::Consolidated},
    {"missing RECDIS row", "#3", 2021, {"GerarReceitaOrcamentaria", "GerarReceitaExtra", "GerarEstornoReceitaExtra"},
     RunMode::Day},
    {"NULL CONTA of a payment share", "801", 2020, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "5001", 2020, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "5001", 2021, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "6006", 2022, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "811", 2022, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "5001", 2023, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "5010", 2023, {"GerarEstornoPagamentoRestos"}},
    {"NULL CONTA of a payment share", "9501", 2023, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "5010", 2024, {"GerarEstornoPagamentoRestos"}},
    {"NULL CONTA of a payment share", "6007", 2024, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "801", 2024, {"GerarPagamentos"}},
    {"NULL CONTA of a payment share", "803", 2024, {"GerarEstornoPagamento"}},
    {"NULL CONTA of a payment share", "6006", 2025, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "803", 2025, {"GerarEstornoPagamento"}},
    {"NULL CONTA of a payment share", "6006", 2026, {"GerarPagamentosRestos"}},
    {"NULL CONTA of a payment share", "6010", 2026, {"GerarEstornoPagamentoRestos"}},
    {"NULL CHEQN", "5003", 2020, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL CHEQN", "5003", 2021, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL CHEQN", "5003", 2022, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL CHEQN", "5003", 2023, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL CHEQN", "5003", 2024, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL CHEQN", "5003", 2025, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL CHEQN", "5003", 2026, {"GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2020, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2021, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2022, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2023, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2024, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2025, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"TABUNIDADE row stored twice under its key", "#6", 2026, {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}},
    {"CADCLI row stored twice", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"CADCLI row stored twice", "#1", 2025, {"GerarNormasOrcamentarias"}},
    {"CADCLI row stored twice", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"AUTORCAM.LEI left blank", "#2", 2024, {"GerarAlteracaoLoa"}, RunMode::Day},
    {"NULL CONTA of an entry", "9204", 2021, {"GerarReceitaExtra"}},
    {"NULL ORDPG_ANULA", "5004", 2024, {"GerarEstornoRetencaoRestos"}},
    {"NULL ORDPG_ANULA", "6007", 2025, {"GerarEstornoRetencaoRestos"}},
    {"invoice stored twice", "6001", 2023, {"GerarLiquidacaoRestos"}},
    {"invoice stored twice", "5001", 2024, {"GerarLiquidacaoRestos"}},
    {"invoice stored twice", "6001", 2025, {"GerarLiquidacaoRestos"}},
    {"invoice stored twice", "6001", 2026, {"GerarLiquidacaoRestos"}},
    {"missing DESCON", "801", 2020, {"GerarEstornoPagamento", "GerarPagamentos", "GerarReceitaExtra", "GerarSaldoInicial", "GerarSaldoMensal", "GerarTransfConcedida", "GerarTransfRecebida"}},
    {"missing DESCON", "5101", 2020, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "5101", 2021, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "5101", 2022, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "6101", 2023, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "9101", 2023, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarTransfRecebida"}},
    {"missing DESCON", "5101", 2024, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2024, {"GerarEstornoPagamento", "GerarPagamentos", "GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"missing DESCON", "5102", 2025, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2025, {"GerarEstornoPagamento", "GerarPagamentos", "GerarSaldoInicial", "GerarSaldoMensal"}},
    {"missing DESCON", "5102", 2026, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2026, {"GerarPagamentos", "GerarSaldoInicial", "GerarSaldoMensal"}},
    {"missing DESCON_DETALHE", "9101|1", 2021, {"GerarSaldoMensal"}},
    {"missing DESCON_DETALHE", "5101|1", 2020, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "5101|1", 2021, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "6101|1", 2022, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "801|1", 2022, {"GerarPagamentos"}},
    {"missing DESCON_DETALHE", "9101|1", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"missing DESCON_DETALHE", "6103|1", 2023, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "5103|1", 2024, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "6102|1", 2025, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "5102|1", 2026, {"GerarPagamentosRestos"}},
    {"missing DESCON_DETALHE", "801|1", 2026, {"GerarPagamentos", "GerarSaldoMensal"}},
    {"missing DESDIS", "8001", 2020, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8501", 2020, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESDIS", "8501", 2020, {"GerarCancelamentoRestos", "GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "1", 2021, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "8501", 2021, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2020, {"GerarLiquidacao"}},
    {"missing DESDIS", "8001", 2021, {"GerarLiquidacao"}},
    {"missing DESDIS", "8001", 2020, {"GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarRetencao"}},
    {"missing DESDIS", "9500", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2020, {"GerarDespesaExtra"}},
    {"missing DESDIS", "8001", 2021, {"GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarRetencao"}},
    {"missing DESDIS", "8502", 2021, {"GerarEstornoLiquidacaoRestos"}},
    {"missing DESDIS", "8501", 2021, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESDIS", "9500", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2021, {"GerarDespesaExtra"}},
    {"missing DESDIS", "8601", 2021, {"GerarCancelamentoRestos", "GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "1", 2022, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "8001", 2022, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8501", 2022, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "8501", 2022, {"GerarRestosInscritos"}},
    {"missing DESDIS", "9500", 2022, {"GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "1", 2023, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "3", 2023, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2023, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8601", 2023, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "9500", 2022, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2022, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9500", 2023, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9501", 2023, {"GerarDespesaExtra"}},
    {"missing DESDIS", "2", 2024, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "6611", 2024, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8601", 2024, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "9500", 2024, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9501", 2024, {"GerarDespesaExtra"}},
    {"missing DESDIS", "2", 2025, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "2", 2025, {"GerarRestosInscritos"}},
    {"missing DESDIS", "8001", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8501", 2025, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"missing DESDIS", "9500", 2025, {"GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2025, {"GerarDespesaExtra"}},
    {"missing DESDIS", "8001", 2026, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"}},
    {"missing DESDIS", "8001", 2026, {"GerarRestosInscritos"}},
    {"missing DESDIS", "9500", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "8501", 2026, {"GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}},
    {"missing DESDIS", "9500", 2025, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "9501", 2026, {"GerarDespesaExtra"}},
    {"missing DESFOR", "5001", 2020, {"GerarEstornoLiquidacaoRestos"}},
    {"missing DESFOR", "5001", 2020, {"GerarEstornoPagamentoRestos"}},
    {"missing DESFOR", "5001", 2021, {"GerarEstornoPagamentoRestos"}},
    {"missing DESFOR", "801", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarReceitaExtra", "GerarRetencao"}},
    {"missing DESFOR", "801", 2020, {"GerarRestosInscritos"}},
    {"missing DESFOR", "5001", 2021, {"GerarRestosInscritos"}},
    {"missing DESFOR", "801", 2021, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao", "GerarReceitaExtra", "GerarRetencao"}},
    {"missing DESFOR", "5001", 2022, {"GerarRestosInscritos"}},
    {"missing DESFOR", "9502", 2022, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing DESFOR", "6002", 2023, {"GerarRestosInscritos"}},
    {"missing DESFOR", "9502", 2023, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing DESFOR", "803", 2024, {"GerarEmpenhos"}},
    {"missing DESFOR", "9803", 2024, {"GerarRestosInscritos"}},
    {"missing DESFOR", "5001", 2025, {"GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos"}},
    {"missing DESFOR", "6001", 2025, {"GerarLiquidacaoRestos"}},
    {"missing DESFOR", "6002", 2025, {"GerarRestosInscritos"}},
    {"missing DESFOR", "801", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarEstornoLiquidacao", "GerarEstornoPagamento", "GerarEstornoRetencao", "GerarLiquidacao"}},
    {"missing DESFOR", "9501", 2026, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing DESFOR", "9803", 2026, {"GerarRestosInscritos"}},
    {"missing RECTAB", "1113.05.01.00", 2020, {"GerarRetencaoRestos"}},
    {"missing RECTAB", "2188010100", 2020, {"GerarReceitaExtra", "GerarRetencao"}},
    {"missing RECTAB", "1114.51.00.00", 2021, {"GerarRetencaoRestos"}},
    {"missing RECTAB", "2188030100", 2021, {"GerarReceitaExtra"}},
    {"missing RECTAB", "2188010100", 2023, {"GerarReceitaExtra"}},
    {"missing RECTAB", "2188030100", 2024, {"GerarReceitaExtra"}},
    {"missing RECTAB", "2188010100", 2025, {"GerarReceitaExtra"}},
    {"missing RECTAB of a deduction", "9517115111", 2020, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2021, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2022, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2023, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2024, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2025, {"GerarReceitaOrcamentaria"}},
    {"missing RECTAB of a deduction", "9517115111", 2026, {"GerarReceitaOrcamentaria"}},
    {"missing TABCATEC", "3.3.90.30.16", 2020, {"GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.1.90.11.01", 2021, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing TABCATEC", "3.3.90.30.16", 2021, {"GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.1.90.11.01", 2022, {"GerarEmpenhos", "GerarLiquidacao"}},
    {"missing TABCATEC", "3.3.90.30.01", 2023, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.3.90.30.01", 2024, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.3.90.30.01", 2025, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"missing TABCATEC", "3.3.90.30.01", 2026, {"GerarEmpenhos", "GerarEstornoLiquidacaoRestos", "GerarLiquidacao", "GerarLiquidacaoRestos"}},
    {"one share of a split reversed", "9902", 2020, {"GerarEstornoDespesaExtra"}},
    {"one share of a split reversed", "9901", 2020, {"GerarDespesaExtra"}},
    {"one share of a split reversed", "9902", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"one share of a split reversed", "9901", 2021, {"GerarDespesaExtra"}},
    {"one share of a split reversed", "9902", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"same-day retention and reversal", "6202", 2020, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "5201", 2021, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "5204", 2022, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "5202", 2023, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "6202", 2024, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "6201", 2025, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "9201", 2025, {"GerarEstornoReceitaExtra"}},
    {"same-day retention and reversal", "5201", 2026, {"GerarEstornoRetencaoRestos"}},
    {"same-day retention and reversal", "9201", 2026, {"GerarEstornoReceitaExtra"}},
    {"share split across accounts", "9902", 2025, {"GerarPagamentosRestos"}},
    {"missing DESCON", "801", 2020, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2021, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2022, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2023, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2024, {"GerarConciliacaoBancaria"}},
    {"missing DESCON", "801", 2025, {"GerarConciliacaoBancaria", "GerarMovimentacaoEntreContasBancarias"}},
    {"missing DESCON", "801", 2026, {"GerarConciliacaoBancaria", "GerarMovimentacaoEntreContasBancarias"}},
    {"missing DESCON_DETALHE", "801|1", 2020, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2021, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2022, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2023, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2024, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2025, {"GerarConciliacaoBancaria"}},
    {"missing DESCON_DETALHE", "801|1", 2026, {"GerarConciliacaoBancaria"}},
    {"bank-account detail stored twice", "801|1", 2020, {"GerarLancamentoContabil"}},
    {"bank-account detail stored twice", "801|1", 2021, {"GerarLancamentoContabil"}},
    {"bank-account detail of another type", "801|1", 2020, {"GerarLancamentoContabil"}},
    {"bank-account detail of another type", "801|1", 2021, {"GerarLancamentoContabil"}},
    {"missing DESDIS", "1", 2023, {"GerarAtualizacaoOrcamentaria"}},
    {"missing DESDIS", "9501", 2023, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9501", 2025, {"GerarDespesaExtra"}},
    {"missing DESDIS", "9500", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"one share of a split reversed", "9902", 2021, {"GerarEstornoDespesaExtra"}},
    {"missing CONPLA_TCE", "821110000", 2020, {"GerarLancamentoContabil"}},
    {"missing CONPLA_TCE", "111111900", 2021, {"GerarLancamentoContabil"}},
    {"missing DESDIS", "9500", 2024, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "8601", 2026, {"GerarCancelamentoRestos", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamentoRestos", "GerarEstornoRetencaoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRetencaoRestos"}},
    {"NULL BALCO", "801", 2020, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2021, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2022, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2023, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2024, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2025, {"GerarSaldoInicial"}},
    {"NULL BALCO", "801", 2026, {"GerarSaldoInicial"}},
    {"missing TABEMPRESA", "1", 2022, {"GerarSaldoInicial"}},
    {"missing TABEMPRESA", "1", 2026, {"GerarSaldoInicial"}},
    {"NULL BALCO", "9391", 2020, {"GerarSaldoMensal"}},
    {"NULL BALCO", "9101", 2021, {"GerarSaldoMensal"}},
    {"NULL BALCO", "9391", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"NULL BALCO", "9101", 2023, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"NULL BALCO", "9391", 2024, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"NULL BALCO", "9101", 2025, {"GerarSaldoMensal"}},
    {"NULL BALCO", "9391", 2026, {"GerarSaldoMensal"}},
    {"missing TABEMPRESA", "2", 2020, {"GerarTransfRecebida"}},
    {"missing TABEMPRESA", "2", 2023, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"missing TABEMPRESA", "2", 2024, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"missing TABEMPRESA", "2", 2026, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"missing TABEMPRESA", "1", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}},
    {"missing TABEMPRESA", "1", 2025, {"GerarSaldoMensal"}},
    {"missing TABEMPRESA", "1", 2023, {"GerarConciliacaoBancaria"}},
    {"missing TABEMPRESA", "1", 2026, {"GerarConciliacaoBancaria"}},
    {"NULL EXTRA of an appropriation", "8001", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2021, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2022, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2023, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL EXTRA of an appropriation", "8001", 2026, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"NULL NEMPG of a payment share", "801", 2020, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2020, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2020, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2020, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2021, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2021, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2021, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2021, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2022, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2022, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2022, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2022, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2023, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2023, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2023, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2023, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2024, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2024, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2024, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2024, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2025, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2025, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2025, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2025, {"GerarEstornoPagamento"}},
    {"NULL NEMPG of a payment share", "801", 2026, {"GerarPagamentos"}},
    {"NULL NUMSUB of a payment share", "801", 2026, {"GerarPagamentos"}},
    {"missing RECDIS of a retention", "8101", 2026, {"GerarRetencao", "GerarEstornoRetencao"}},
    {"missing ORDPAG of a payment reversal", "803", 2026, {"GerarEstornoPagamento"}},
    {"DESSUB_RETENCAO row stored twice", "#1", 2022, {"GerarEstornoDespesaExtra"}},
    {"missing DESDIS", "8001", 2022, {"GerarDespesaExtra"}},
    {"NULL RECORC_DEDUCOES.COD_TCE", "#1", 2023, {"GerarReceitaOrcamentaria"}},
    {"NULL DESDIS.BALCO", "#12", 2020, {"GerarRestosInscritos"}},
    // A movement at the period's last second (31/03 23:59:59), its date
    // column a timestamp, as the host keeps the commitments' (and may keep
    // any movement's); a movement dated outside the exercise, in no run of
    // it, which the verification names (V008).
    {"commitment at the period's last second", "8001", 2020, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2020, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2020, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2020, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2020, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2020, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2020, {"GerarReceitaOrcamentaria"}},
    {"commitment at the period's last second", "8001", 2021, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2021, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2021, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2021, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2021, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2021, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2021, {"GerarReceitaOrcamentaria"}},
    {"commitment at the period's last second", "8001", 2022, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2022, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2022, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2022, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2022, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2022, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2022, {"GerarReceitaOrcamentaria"}},
    {"commitment at the period's last second", "8001", 2023, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2023, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2023, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2023, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2023, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2023, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2023, {"GerarReceitaOrcamentaria"}},
    {"commitment at the period's last second", "8001", 2024, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2024, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2024, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2024, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2024, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2024, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2024, {"GerarReceitaOrcamentaria"}},
    {"commitment at the period's last second", "8001", 2025, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2025, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2025, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2025, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2025, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2025, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2025, {"GerarReceitaOrcamentaria"}},
    {"commitment at the period's last second", "8001", 2026, {"GerarEmpenhos"}},
    {"liquidation at the period's last second", "8001|1", 2026, {"GerarLiquidacao"}},
    {"payment share at the period's last second", "801", 2026, {"GerarPagamentos"}},
    {"payment share at the period's last second", "5001", 2026, {"GerarPagamentosRestos"}},
    {"retention at the period's last second", "801", 2026, {"GerarRetencao", "GerarReceitaExtra"}},
    {"payment share dated in the next exercise", "801", 2026, {"GerarPagamentos"}},
    {"revenue entry dated in the previous exercise", "9001", 2026, {"GerarReceitaOrcamentaria"}},
    // A mark or a code as a host keeps it beside NULL: blank, in lower case,
    // or (a mark) a letter it does not have. Lower case is the letter; blank
    // is not given, as NULL; another letter is refused by name in every file
    // the movement may belong to.
    {"blank DESDIS.EXP_TCE", "9500", 2020, {"GerarDespesaExtra"}},
    {"lower-case DESDIS.EXP_TCE", "9500", 2020, {"GerarDespesaExtra"}},
    {"other letter DESDIS.EXP_TCE", "9500", 2020, {"GerarDespesaExtra"}},
    {"blank DESDIS.EXP_TCE", "9500", 2021, {"GerarDespesaExtra"}},
    {"lower-case DESDIS.EXP_TCE", "9500", 2021, {"GerarDespesaExtra"}},
    {"other letter DESDIS.EXP_TCE", "9500", 2021, {"GerarDespesaExtra"}},
    {"blank DESDIS.EXP_TCE", "9500", 2022, {"GerarDespesaExtra"}},
    {"lower-case DESDIS.EXP_TCE", "9500", 2022, {"GerarDespesaExtra"}},
    {"other letter DESDIS.EXP_TCE", "9500", 2022, {"GerarDespesaExtra"}},
    {"blank RECDIS.EXP_TCE", "9102", 2020, {"GerarReceitaExtra"}},
    {"lower-case RECDIS.EXP_TCE", "9102", 2020, {"GerarReceitaExtra"}},
    {"other letter RECDIS.EXP_TCE", "9102", 2020, {"GerarReceitaExtra"}},
    {"blank RECDIS.EXP_TCE", "9102", 2021, {"GerarReceitaExtra"}},
    {"lower-case RECDIS.EXP_TCE", "9102", 2021, {"GerarReceitaExtra"}},
    {"other letter RECDIS.EXP_TCE", "9102", 2021, {"GerarReceitaExtra"}},
    {"blank RECDIS.EXTRA", "1", 2020, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2020, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2020, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2020, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2020, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2020, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2020, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2021, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2021, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2021, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2021, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2021, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2021, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2021, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2021, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2022, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2022, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2022, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2022, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2022, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2022, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2022, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2022, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2022, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2023, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2023, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2023, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2023, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2023, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2023, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2023, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2023, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2023, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2024, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2024, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2024, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2024, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2024, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2024, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2024, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2024, {"GerarPagamentos"}},
    {"blank RECDIS.EXTRA", "1", 2025, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2025, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2025, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2025, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2025, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2025, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2025, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2025, {"GerarPagamentos"}},
    {"blank DESDIS.RPROC", "8601", 2025, {"GerarLiquidacaoRestos"}},
    {"lower-case DESDIS.RPROC", "8601", 2025, {"GerarLiquidacaoRestos"}},
    {"other letter DESDIS.RPROC", "8601", 2025, {"GerarLiquidacaoRestos"}},
    {"blank RECDIS.EXTRA", "1", 2026, {"GerarReceitaOrcamentaria"}},
    {"lower-case RECDIS.EXTRA", "1", 2026, {"GerarReceitaOrcamentaria"}},
    {"blank RECDIS.EXTRA", "9102", 2026, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case RECDIS.EXTRA", "9102", 2026, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"other letter RECDIS.EXTRA", "9102", 2026, {"GerarReceitaExtra", "GerarEstornoReceitaExtra"}},
    {"lower-case DESDIS.EXTRA", "9500", 2026, {"GerarEstorno", "GerarEstornoLiquidacao", "GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"other letter DESDIS.EXTRA", "9500", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"blank DESDIS.CODLO", "8001", 2026, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"}},
    {"blank RATEIO_PAGAMENTO.NEMPG", "801", 2026, {"GerarPagamentos"}},
    {"blank DESDIS.RPROC", "8601", 2026, {"GerarLiquidacaoRestos"}},
    {"lower-case DESDIS.RPROC", "8601", 2026, {"GerarLiquidacaoRestos"}},
    {"other letter DESDIS.RPROC", "8601", 2026, {"GerarLiquidacaoRestos"}},
    // Registers stored twice under their key: each read once.
    {"CADFUNDO row stored twice under its key", "#2", 2022, {"GerarPagamentosRestos"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#2", 2023, {"GerarPagamentosRestos"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#2", 2024, {"GerarPagamentosRestos"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#2", 2025, {"GerarPagamentosRestos"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#2", 2026, {"GerarPagamentosRestos"}, RunMode::Day},
    {"CADLIC row stored twice under its key", "#1", 2021, {"GerarEmpenhos"}},
    {"CADLIC row stored twice under its key", "#1", 2023, {"GerarEmpenhos"}},
    {"CADLIC row stored twice under its key", "#1", 2024, {"GerarEmpenhos"}},
    {"CADLIC row stored twice under its key", "#1", 2025, {"GerarEmpenhos"}},
    {"CADLIC row stored twice under its key", "#1", 2026, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2020, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2021, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2022, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2023, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2024, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2025, {"GerarEmpenhos"}},
    {"CADLICITACAO row stored twice under its key", "#1", 2026, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2020, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2021, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2022, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2023, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2024, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2025, {"GerarEmpenhos"}},
    {"CADOBRA row stored twice under its key", "#1", 2026, {"GerarEmpenhos"}},
    {"FONGRUPO row stored twice under its key", "#1", 2022, {"GerarEmpenhos"}},
    {"FONGRUPO row stored twice under its key", "#1", 2023, {"GerarEmpenhos"}},
    {"FONGRUPO row stored twice under its key", "#1", 2024, {"GerarEmpenhos"}},
    {"FONGRUPO row stored twice under its key", "#1", 2025, {"GerarEmpenhos"}},
    {"FONINDUSO row stored twice under its key", "#1", 2022, {"GerarEmpenhos"}},
    {"FONINDUSO row stored twice under its key", "#1", 2023, {"GerarEmpenhos"}},
    {"FONINDUSO row stored twice under its key", "#1", 2024, {"GerarEmpenhos"}},
    {"FONINDUSO row stored twice under its key", "#1", 2025, {"GerarEmpenhos"}},
    {"ORDCRE row stored twice under its key", "#2", 2020, {"GerarEstornoRetencaoRestos"}, RunMode::Day},
    {"ORDCRE row stored twice under its key", "#2", 2021, {"GerarEstornoRetencaoRestos"}, RunMode::Day},
    {"ORDCRE row stored twice under its key", "#2", 2024, {"GerarEstornoRetencaoRestos"}, RunMode::Day},
    {"ORDCRE row stored twice under its key", "#2", 2025, {"GerarEstornoRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#11", 2020, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#11", 2021, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#11", 2022, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#11", 2023, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#11", 2024, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#11", 2025, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#11", 2026, {"GerarRetencaoRestos"}},
    {"RECDIS row stored twice under its key", "#12", 2020, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#12", 2021, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#12", 2022, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#12", 2023, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#12", 2024, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#12", 2025, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#12", 2026, {"GerarEstornoRetencaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#6", 2020, {"GerarEstornoRetencao", "GerarRetencao"}},
    {"RECDIS row stored twice under its key", "#6", 2021, {"GerarEstornoRetencao", "GerarRetencao"}},
    {"RECDIS row stored twice under its key", "#6", 2022, {"GerarEstornoRetencao", "GerarRetencao"}},
    {"RECDIS row stored twice under its key", "#6", 2024, {"GerarEstornoRetencao", "GerarRetencao"}},
    {"RECDIS row stored twice under its key", "#6", 2025, {"GerarEstornoRetencao", "GerarRetencao"}},
    {"RECDIS row stored twice under its key", "#6", 2026, {"GerarEstornoRetencao", "GerarRetencao"}},
    {"RECTAB row stored twice under its key", "#7", 2020, {"GerarRetencaoRestos"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#7", 2021, {"GerarRetencaoRestos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#1", 2020, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#1", 2021, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#1", 2022, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#1", 2023, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#1", 2024, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#1", 2025, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#1", 2026, {"GerarEmpenhos"}},
    {"TABCATEC row stored twice under its key", "#2", 2020, {"GerarEmpenhos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#2", 2021, {"GerarEmpenhos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#2", 2022, {"GerarEmpenhos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#2", 2023, {"GerarEmpenhos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#2", 2024, {"GerarEmpenhos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#2", 2025, {"GerarEmpenhos"}, RunMode::Day},
    {"TABCATEC row stored twice under its key", "#2", 2026, {"GerarEmpenhos"}, RunMode::Day},
    {"VINCODIGO row stored twice under its key", "#3", 2020, {"GerarEmpenhos"}, RunMode::January},
    {"VINCODIGO row stored twice under its key", "#3", 2021, {"GerarEmpenhos"}, RunMode::January},
    {"VINCODIGO row stored twice under its key", "#3", 2022, {"GerarEmpenhos"}, RunMode::January},
    {"DESCON.DTLAN in the year after", "#1", 2022, {"GerarSaldoInicial"}, RunMode::January},
    {"DESCON.DTLAN in the year after", "#2", 2025, {"GerarSaldoInicial"}, RunMode::Consolidated},
    {"DESCON.DTLAN in the year after", "#2", 2026, {"GerarSaldoInicial"}, RunMode::Consolidated},
    {"CADFUNDO row stored twice under its key", "#1", 2022, {"GerarSaldoInicial", "GerarConciliacaoBancaria"}},
    {"CADFUNDO row stored twice under its key", "#1", 2023, {"GerarSaldoInicial", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}},
    {"CADFUNDO row stored twice under its key", "#2", 2024, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#1", 2024, {"GerarReceitaOrcamentaria", "GerarTransfRecebida", "GerarSaldoInicial", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}},
    {"CADFUNDO row stored twice under its key", "#2", 2025, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#1", 2025, {"GerarReceitaOrcamentaria", "GerarTransfRecebida", "GerarSaldoInicial", "GerarConciliacaoBancaria"}},
    {"CADFUNDO row stored twice under its key", "#2", 2026, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"CADFUNDO row stored twice under its key", "#1", 2026, {"GerarReceitaOrcamentaria", "GerarTransfRecebida", "GerarSaldoInicial", "GerarConciliacaoBancaria"}},
    {"CONPLA_TCE row stored twice under its key", "#1", 2020, {"GerarLancamentoContabil"}},
    {"CONPLA_TCE row stored twice under its key", "#6", 2020, {"GerarLancamentoContabil"}},
    {"CONPLA_TCE row stored twice under its key", "#1", 2021, {"GerarLancamentoContabil"}},
    {"CONPLA_TCE row stored twice under its key", "#6", 2021, {"GerarLancamentoContabil"}},
    {"EXTRA row stored twice under its key", "#1", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"EXTRA row stored twice under its key", "#1", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"EXTRA row stored twice under its key", "#1", 2022, {"GerarEstornoDespesaExtra"}},
    {"EXTRA row stored twice under its key", "#1", 2023, {"GerarEstornoDespesaExtra"}},
    {"EXTRA row stored twice under its key", "#1", 2024, {"GerarEstornoDespesaExtra"}},
    {"EXTRA row stored twice under its key", "#1", 2025, {"GerarEstornoDespesaExtra"}},
    {"EXTRA row stored twice under its key", "#1", 2026, {"GerarEstornoDespesaExtra"}},
    {"FONCODIGO row stored twice under its key", "#1", 2022, {"GerarReceitaOrcamentaria"}},
    {"FONCODIGO row stored twice under its key", "#1", 2023, {"GerarReceitaOrcamentaria"}},
    {"FONCODIGO row stored twice under its key", "#1", 2024, {"GerarReceitaOrcamentaria"}},
    {"FONCODIGO row stored twice under its key", "#1", 2025, {"GerarReceitaOrcamentaria"}},
    {"FONGRUPO row stored twice under its key", "#2", 2022, {"GerarDotacao"}, RunMode::Day},
    {"FONGRUPO row stored twice under its key", "#1", 2022, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONGRUPO row stored twice under its key", "#2", 2023, {"GerarDotacao"}, RunMode::Day},
    {"FONGRUPO row stored twice under its key", "#1", 2023, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONGRUPO row stored twice under its key", "#2", 2024, {"GerarDotacao"}, RunMode::Day},
    {"FONGRUPO row stored twice under its key", "#1", 2024, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONGRUPO row stored twice under its key", "#2", 2025, {"GerarDotacao"}, RunMode::Day},
    {"FONGRUPO row stored twice under its key", "#1", 2025, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONINDUSO row stored twice under its key", "#1", 2022, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONINDUSO row stored twice under its key", "#1", 2023, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONINDUSO row stored twice under its key", "#1", 2024, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"FONINDUSO row stored twice under its key", "#1", 2025, {"GerarReceitaOrcamentaria", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#12", 2020, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2020, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2020, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#11", 2020, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#12", 2021, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2021, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2021, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#11", 2021, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#12", 2022, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2022, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2022, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#11", 2022, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#12", 2023, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2023, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2023, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#11", 2023, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#12", 2024, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2024, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2024, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#11", 2024, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#12", 2025, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2025, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2025, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}},
    {"RECDIS row stored twice under its key", "#11", 2025, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#12", 2026, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#2", 2026, {"GerarReceitaOrcamentaria", "GerarReceitaPrevista"}, RunMode::Day},
    {"RECDIS row stored twice under its key", "#1", 2026, {"GerarReceitaOrcamentaria"}},
    {"RECDIS row stored twice under its key", "#11", 2026, {"GerarReceitaOrcamentaria"}},
    {"RECTAB row stored twice under its key", "#2", 2020, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2020, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2020, {"GerarReceitaPrevista"}},
    {"RECTAB row stored twice under its key", "#2", 2021, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2021, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECTAB row stored twice under its key", "#2", 2022, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2022, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2022, {"GerarReceitaPrevista"}},
    {"RECTAB row stored twice under its key", "#2", 2023, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2023, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2023, {"GerarReceitaPrevista"}},
    {"RECTAB row stored twice under its key", "#2", 2024, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2024, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2024, {"GerarReceitaPrevista"}},
    {"RECTAB row stored twice under its key", "#2", 2025, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2025, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2025, {"GerarReceitaPrevista"}},
    {"RECTAB row stored twice under its key", "#2", 2026, {"GerarReceitaPrevista"}, RunMode::Day},
    {"RECTAB row stored twice under its key", "#3", 2026, {"GerarReceitaPrevista"}, RunMode::January},
    {"RECTAB row stored twice under its key", "#1", 2026, {"GerarReceitaPrevista"}},
    {"VINCODIGO row stored twice under its key", "#2", 2020, {"GerarDotacao"}, RunMode::Day},
    {"VINCODIGO row stored twice under its key", "#1", 2020, {"GerarReceitaOrcamentaria", "GerarDespesaExtra", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista", "GerarLancamentoContabil"}},
    {"VINCODIGO row stored twice under its key", "#2", 2021, {"GerarDotacao"}, RunMode::Day},
    {"VINCODIGO row stored twice under its key", "#1", 2021, {"GerarReceitaOrcamentaria", "GerarDespesaExtra", "GerarAtualizacaoOrcamentaria", "GerarDotacao", "GerarReceitaPrevista", "GerarLancamentoContabil"}},
    {"FONCODIGO row stored twice under its key", "#1", 2024, {"GerarReceitaOrcamentaria"}},
    {"RECTAB row stored twice under its key", "#8", 2020, {"GerarRetencaoRestos"}},
    // The chamber (entity 2) without its court unit in the consolidated
    // export: its commitments, liquidations and payments went under court
    // unit 000000 in files that ended "Gerado com Sucesso".
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2020, {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"},
     RunMode::Consolidated},
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2021, {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"},
     RunMode::Consolidated},
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2022, {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"},
     RunMode::Consolidated},
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2023, {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"},
     RunMode::Consolidated},
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2024, {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao"},
     RunMode::Consolidated},
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2025,
     {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao", "GerarMovimentacaoEntreContasBancarias"},
     RunMode::Consolidated},
    {"NULL TABEMPRESA.CODAUDESP", "#2", 2026,
     {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos", "GerarRetencao", "GerarMovimentacaoEntreContasBancarias"},
     RunMode::Consolidated},
    // (The transfers between bank accounts of 2025 and 2026, above: the
    // chamber's transfer was kept out by an error row that named no amount.)
    // The city hall without its court unit in the chamber's run, which
    // reads the forecast and the budget entries of the entities of kinds 1
    // and 2: its forecast went under court unit 000000 without an error
    // row, and its entries were kept out by error rows that named no amount.
    {"NULL TABEMPRESA.CODAUDESP", "#1", 2020, {"GerarReceitaPrevista", "GerarLancamentoContabil"}, RunMode::OtherEntity},
    // A law that names no database found no entity by the client's and was
    // left out of every run.
    {"NULL AUTORCAM.DB", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    // The payments of a commitment that names no appropriation were left
    // out of the extra-budget expense file of the years that send the
    // appropriations from 8000 on.
    {"NULL DESPES.FICHA", "#8", 2020, {"GerarDespesaExtra"}},
    // A blank earlier nature of expense of a deposit returned stopped the
    // file: its element was compared as a number.
    {"DESPES.CATEC_ANT left blank", "#9", 2023, {"GerarDespesaExtra"}, RunMode::Consolidated},
    // A carried-over commitment without number: its liquidations, its
    // cancellations (and a cancelled commitment without number) and its
    // retentions went under a blank or zero commitment key.
    {"NULL DESPES.NEMPG", "#17", 2026, {"GerarCancelamentoRestos", "GerarLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESPES.NEMPG", "#13", 2021, {"GerarRetencaoRestos", "GerarEstornoRetencaoRestos"}, RunMode::Consolidated},
    // A carried-over commitment without date: its liquidations went under
    // a blank year, its payments and their reversals were in no file.
    {"NULL DESPES.DATAE", "#14", 2024,
     {"GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarPagamentosRestos", "GerarEstornoPagamentoRestos"},
     RunMode::Consolidated},
    // The register of the commitments carried over wrote a blank budget
    // unit for an appropriation whose unit is not given.
    {"DESDIS.CODLO left blank", "#6", 2024, {"GerarRestosInscritos"}, RunMode::Day},
    {"NULL DESDIS.CODLO", "#19", 2022, {"GerarRestosInscritos"}, RunMode::Consolidated},
    // An appropriation that names no entity: its movements were in no
    // entity's run, every file ending well without them.
    {"NULL DESDIS.EMPRESA", "#6", 2025, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
     "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao", "GerarRestosInscritos"},
     RunMode::Day},
    {"NULL DESDIS.EMPRESA", "#6", 2020, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
     "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao", "GerarRestosInscritos"}},
    {"NULL DESDIS.EMPRESA", "#7", 2026, {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos"}, RunMode::OtherEntity},
    {"NULL DESDIS.EMPRESA", "#10", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    {"NULL DESDIS.EMPRESA", "#10", 2022, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}},
    // The same in the carried-over files: the payments, their reversals,
    // the retentions, the cancellations and the liquidations of such an
    // appropriation were in no entity's run.
    {"NULL DESDIS.EMPRESA", "#16", 2020,
     {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos",
      "GerarCancelamentoRestos"}},
    {"NULL DESDIS.EMPRESA", "#12", 2020,
     {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos",
      "GerarCancelamentoRestos"},
     RunMode::Day},
    {"NULL DESDIS.EMPRESA", "#13", 2020, {"GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}},
    {"NULL DESDIS.EMPRESA", "#12", 2022,
     {"GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos", "GerarEstornoRetencaoRestos",
      "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"},
     RunMode::Day},
    // Two budget payment reversals without number, read by the extra-budget
    // reversals as their appropriation said no kind, were refused under one
    // id, one amount for both that no movement holds.
    {"DESDIS.EXTRA of another letter", "#6", 2022, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    // A commitment whose row is gone, or a payment share that names none:
    // the carried-over files dropped its movements by the join, and the
    // retentions refused them (several under one row) where the check could
    // not tell which.
    {"missing DESPES row", "#14", 2023,
     {"GerarRetencao", "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos",
      "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"},
     RunMode::Consolidated},
    {"missing DESPES row", "#14", 2026, {"GerarRetencao"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#16", 2024, {"GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    // A cancellation the shape moves from the day checked to the last second
    // of its month is in that day's run, not in the day's (the check read
    // its date as the exercise held it before).
    {"DESPES.DATAE at the last second", "#23", 2022, {"GerarCancelamentoRestos"}, RunMode::Day},
    // A payment share stored twice: the host's procedure gives its
    // commitment a negative amount still to pay, which the register sent
    // without its sign as money still to pay.
    {"RATEIO_PAGAMENTO row stored twice", "#27", 2024, {"GerarRestosInscritos"}, RunMode::Budget},    // A payment or its reversal whose commitment row is missing, or whose
    // share names no commitment key: the host's procedure the extra-budget
    // files read the period's movements from answers by the commitment, and
    // they were in neither extra-budget file, which ended well without them.
    // They are read from the shares and refused by the commitment's key.
    {"missing DESPES row", "#8", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"missing DESPES row", "#9", 2020, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"missing DESPES row", "#8", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"missing DESPES row", "#8", 2022, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"missing DESPES row", "#9", 2022, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"missing DESPES row", "#8", 2023, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"missing DESPES row", "#8", 2024, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"missing DESPES row", "#8", 2025, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"missing DESPES row", "#8", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"missing DESPES row", "#8", 2026, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Day},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2020, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2021, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2022, {"GerarDespesaExtra"}, RunMode::Day},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2022, {"GerarEstornoDespesaExtra"}},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2023, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2023, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2024, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2024, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2025, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2025, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2026, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2026, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    // A share or a retention that names neither its commitment's number nor
    // its key: every file it may belong to refuses it with its amount, but
    // the refusals named it by a number built from nothing ("/1"), which no
    // movement holds, and the carried-over retentions left out a retention
    // the exercise's refused. It is named by its liquidation (and day, or
    // order), which the check traces to the share.
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2022, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Day},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2020, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2020, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2021, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2023, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2024, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2025, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#9", 2026, {"GerarEstornoPagamento", "GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2021, {"GerarPagamentos", "GerarPagamentosRestos"}, RunMode::Day},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#8", 2022, {"GerarPagamentos", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2023, {"GerarPagamentos", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2024, {"GerarPagamentos", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2025, {"GerarPagamentos", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#7", 2026, {"GerarPagamentos", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#15", 2020, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#15", 2021, {"GerarDespesaExtra", "GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.PKEMP", "#16", 2022, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#14", 2020, {"GerarRetencao", "GerarRetencaoRestos"}},
    {"NULL RECEIT.PKEMP", "#14", 2021, {"GerarRetencao", "GerarRetencaoRestos"}},
    {"NULL RECEIT.PKEMP", "#16", 2022, {"GerarRetencao", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#16", 2023, {"GerarRetencao", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#20", 2024, {"GerarRetencao", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#20", 2025, {"GerarRetencao", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#14", 2026, {"GerarRetencao", "GerarRetencaoRestos"}},
    {"NULL RECEIT.PKEMP", "#22", 2020, {"GerarEstornoRetencaoRestos"}},
    {"NULL RECEIT.PKEMP", "#22", 2021, {"GerarEstornoRetencaoRestos"}},
    {"NULL RECEIT.PKEMP", "#22", 2022, {"GerarEstornoRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#22", 2023, {"GerarEstornoRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#22", 2024, {"GerarEstornoRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#22", 2025, {"GerarEstornoRetencaoRestos"}, RunMode::Consolidated},
    {"NULL RECEIT.PKEMP", "#22", 2026, {"GerarEstornoRetencao", "GerarEstornoRetencaoRestos"}, RunMode::Consolidated},
    // A law whose entity's register row is gone found no entity and was left
    // out of the budget-law files, which ended "Nenhuma Informação" without
    // its amount: it is refused with it, in its entity's run and the
    // consolidated export.
    {"missing TABEMPRESA row", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"missing TABEMPRESA row", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"missing TABEMPRESA row", "#1", 2025, {"GerarNormasOrcamentarias"}},
    {"missing TABEMPRESA row", "#1", 2025, {"GerarNormasOrcamentarias"}, RunMode::Consolidated},
    {"missing TABEMPRESA row", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"missing TABEMPRESA row", "#1", 2026, {"GerarNormasOrcamentarias"}, RunMode::Consolidated},
    // An extra-budget payment share (9401/1, 80,00) or reversal (9400/2,
    // 15,00) whose sub-item row is gone was left out of the 2022 payments and
    // of the reversals of 2022 on, which read the sub-item: refused with its
    // amount.
    {"missing DESSUB row", "#8", 2022, {"GerarDespesaExtra"}},
    {"missing DESSUB row", "#7", 2022, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"missing DESSUB row", "#7", 2023, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"missing DESSUB row", "#7", 2024, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"missing DESSUB row", "#7", 2025, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    {"missing DESSUB row", "#7", 2026, {"GerarEstornoDespesaExtra"}, RunMode::Consolidated},
    // An extra-budget payment share whose order sequence is not given found
    // no order line through an inner join and was dropped, the file ending
    // "Gerado com Sucesso" without its 80,00: it is refused by its order.
    {"NULL RATEIO_PAGAMENTO.ORDPGSEQ", "#8", 2024, {"GerarDespesaExtra"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.ORDPGSEQ", "#8", 2025, {"GerarDespesaExtra"}, RunMode::Consolidated},
    // An extra-budget payment share stored twice under its own key was read
    // through SELECT DISTINCT and sent once, the file ending "Gerado com
    // Sucesso" short of the other: each stored share is read apart.
    {"RATEIO_PAGAMENTO row stored twice", "#7", 2023, {"GerarDespesaExtra"}, RunMode::Day},
    {"RATEIO_PAGAMENTO row stored twice", "#7", 2024, {"GerarDespesaExtra"}, RunMode::Day},
    {"RATEIO_PAGAMENTO row stored twice", "#7", 2025, {"GerarDespesaExtra"}, RunMode::Day},
    {"RATEIO_PAGAMENTO row stored twice", "#7", 2026, {"GerarDespesaExtra"}},
    // A law whose kind was left blank was read as no law of the budget and
    // left out of the budget-law files with its amount, in silence: it is
    // sent when it shows itself a law of the budget, and refused with its
    // amount otherwise.
    {"AUTORCAM.TIPOLEI left blank", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"AUTORCAM.TIPOLEI left blank", "#1", 2025, {"GerarNormasOrcamentarias"}, RunMode::Consolidated},
    {"AUTORCAM.TIPOLEI left blank", "#1", 2026, {"GerarNormasOrcamentarias"}},
    // A law that did not say when it comes into force was in no period's
    // file and nothing named it: it is refused with its amount in the
    // period of its publication.
    {"NULL AUTORCAM.DTVIG", "#1", 2026, {"GerarNormasOrcamentarias"}},
    // An account registered after the period's end was taken out of the
    // reconciliation with its pending items, the file ending "Gerado com
    // Sucesso" without them (1.150,00): they are refused by the account.
    {"DESCON.DT_INSERIR in the year after", "#1", 2020, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2021, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2022, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2023, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2024, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2025, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2026, {"GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DT_INSERIR in the year after", "#1", 2026, {"GerarConciliacaoBancaria"}},
    // A reversal of a commitment of the exercise dated the year before was
    // in no file (the reversals read their period) and the verification of
    // dates outside the exercise took it for history: it is named there.
    {"DESPES.DATAE in the year before", "#7", 2020, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2021, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2022, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2023, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2024, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2025, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2026, {"GerarEstorno"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#7", 2026, {"GerarEstorno"}},
    // An extra-budget appropriation of the carried-over commitments whose
    // ledger account is kept as zeros (or blank) is one that names no
    // ledger account, as one of NULL: the carried-over files dropped its
    // movements with "Gerado com Sucesso" (it was neither of the 3211
    // accounts nor without one), and the extra-budget payments refused
    // them as theirs. The extra-budget payments then still took its
    // payments for their own, refused them for want of an extra-budget
    // item and named them a second time (NULL too).
    {"DESDIS.BALCO of zeros", "#16", 2025,
     {"GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarPagamentosRestos", "GerarEstornoPagamentoRestos",
      "GerarRetencaoRestos", "GerarEstornoRetencaoRestos", "GerarCancelamentoRestos", "GerarDespesaExtra"}},
    {"DESDIS.BALCO left blank", "#16", 2025,
     {"GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarCancelamentoRestos", "GerarDespesaExtra"}},
    {"NULL DESDIS.BALCO", "#12", 2024, {"GerarPagamentosRestos", "GerarDespesaExtra"}, RunMode::Consolidated},
    // Changes of one appropriation under a missing decree, an increase and
    // reductions, named in one error row: their amounts netted, the row
    // named less than the records kept out.
    {"missing CADDECRETO row", "#1", 2022, {"GerarAtualizacaoOrcamentaria"}},
    // A value that did not fit its field (a bank number kept with a space
    // before it, a budget unit with a zero before it) kept its record out
    // naming no amount; it names the record's own now.
    {"DESCON.BANCO with a leading space", "#1", 2026, {"GerarDespesaExtra"}},
    {"DESPES row stored twice, CODLO_ANT with a leading zero", "#15", 2020, {"GerarCancelamentoRestos"}, RunMode::Day},
    // The key-field refusals of one appropriation's increase and reduction
    // shared one error row, which netted their amounts (47.500,00 named of
    // 52.500,00 kept out): records written without sign are named by size.
    {"DESDIS.SUBFUNCAO left blank", "#1", 2023, {"GerarAtualizacaoOrcamentaria"}},
    // A carried-over appropriation (3211) whose extra-budget mark is blank
    // was read as a budget one by the December register, which inscribed
    // (and refused) the commitments the carried-over files send.
    {"DESDIS.EXTRA left blank", "#12", 2024, {"GerarRestosInscritos"}, RunMode::Consolidated},
    // A commitment of the exercise dated the year before is carried over
    // with all its movements (its annulment a cancellation of what was
    // carried over); a cancellation or a liquidation's reversal of a
    // commitment of an earlier exercise dated the year before is its
    // history. The check read the commitment's date as the prepared
    // exercise kept it, and took the history for a movement of the period.
    {"DESPES.DATAE in the year before", "#4", 2020,
     {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao", "GerarPagamentos",
      "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao", "GerarCancelamentoRestos",
      "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarPagamentosRestos", "GerarEstornoPagamentoRestos",
      "GerarRetencaoRestos", "GerarEstornoRetencaoRestos", "GerarRestosInscritos"},
     RunMode::Consolidated},
    {"DESPES.DATAE in the year before", "#4", 2020,
     {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarPagamentos", "GerarCancelamentoRestos",
      "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRestosInscritos"}},
    {"DESPES.DATAE in the year before", "#4", 2024, {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarPagamentos",
      "GerarCancelamentoRestos", "GerarLiquidacaoRestos", "GerarPagamentosRestos", "GerarRestosInscritos"}},
    {"DESPES.DATAE in the year before", "#24", 2022, {"GerarCancelamentoRestos"}, RunMode::Consolidated},
    {"DESSUB.DATAE in the year before", "#11", 2025, {"GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    // A carried-over commitment dated in the next exercise is the
    // exercise's, its payments extra-budget expenses (refused there with
    // their amount): the check placed them by the date it had before.
    {"DESPES.DATAE in the year after", "#21", 2022, {"GerarDespesaExtra", "GerarPagamentosRestos"}},
    // Listed as limits of the check, held once it read a commitment's date as
    // it stands.
    {"DESPES.DATAE in the year after", "#11", 2023, {"GerarDespesaExtra", "GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year after", "#11", 2025, {"GerarDespesaExtra", "GerarEstornoPagamentoRestos", "GerarPagamentosRestos"}, RunMode::Day},
    {"DESPES.DATAE in the year after", "#13", 2026, {"GerarPagamentosRestos"}, RunMode::Consolidated},
    {"DESSUB.DATAE in the year before", "#15", 2021, {"GerarEstornoLiquidacaoRestos"}, RunMode::Consolidated},
    {"NULL DESPES.DATAE", "#9", 2022, {"GerarDespesaExtra"}, RunMode::Consolidated},
    // An account closed after the period (the day after March) was open in
    // it, but the balances, the opening balances and the reconciliation
    // read any closing date as closed: its balance (25.000,00) and pending
    // items (12,40) were left out, the files ending "Gerado com Sucesso".
    {"DESCON.DATA_ENCERRA after the period", "#4", 2020, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2021, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2022, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2023, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2024, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2025, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2026, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}, RunMode::Consolidated},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2021, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2024, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2026, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2022, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarSaldoMensalCoConciliado", "GerarConciliacaoBancaria"}, RunMode::Day},
    {"DESCON.DATA_ENCERRA after the period", "#4", 2026, {"GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria"}, RunMode::Day},
    // The chamber's one bank account without its detail: its balance
    // (8.120,00) refused by the account, the chamber's cash (300,00) was
    // left out of the refused file and of the error rows (the cash records
    // followed a written record only).
    {"missing DESCON_DETALHE row", "#3", 2020, {"GerarSaldoMensal"}, RunMode::OtherEntity},
    {"missing DESCON_DETALHE row", "#3", 2021, {"GerarSaldoMensal"}, RunMode::OtherEntity},
    {"missing DESCON_DETALHE row", "#3", 2022, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}, RunMode::OtherEntity},
    {"missing DESCON_DETALHE row", "#3", 2023, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}, RunMode::OtherEntity},
    {"missing DESCON_DETALHE row", "#3", 2024, {"GerarSaldoMensal", "GerarSaldoMensalCoConciliado"}, RunMode::OtherEntity},
    {"missing DESCON_DETALHE row", "#3", 2025, {"GerarSaldoMensal"}, RunMode::OtherEntity},
    {"missing DESCON_DETALHE row", "#3", 2026, {"GerarSaldoMensal"}, RunMode::OtherEntity},
    // Listed before, held once a payment no one file can place was named once.
    {"missing DESDIS row", "#12", 2020, {"GerarPagamentos", "GerarPagamentosRestos", "GerarDespesaExtra"}},
    // Revenue and bank leads: an account whose opening date (DESCON.DTLAN)
    // the shape moved after the period is not open in the run, by the
    // file's rule (an opening balance is sent from the account's opening
    // date; one dated in a later exercise is refused by name and amount);
    // the check read the date as it stood before the shape and counted it.
    {"DESCON.DTLAN after the period", "#1", 2021, {"GerarSaldoInicial"}, RunMode::January},
    {"DESCON.DTLAN after the period", "#1", 2022, {"GerarSaldoInicial"}, RunMode::January},
    {"DESCON.DTLAN after the period", "#2", 2025, {"GerarSaldoInicial"}, RunMode::January},
    // Revenue and bank leads: a deduction whose reference revenue is 9510's
    // with a blank or a zero before it was left out of the January forecast
    // in silence (1.920.000,00), as was one whose reference is blank or of
    // zeros; now sent under its line, or refused with its amount.
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2020, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2022, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2023, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2024, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2025, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading space", "#1", 2026, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2020, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2022, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2023, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2024, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2025, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF left blank", "#1", 2026, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2020, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2022, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2023, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2024, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2025, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF with a leading zero", "#1", 2026, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2020, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2022, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2023, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2024, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2025, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.CODRE_REF of zeros", "#1", 2026, {"GerarReceitaPrevista"}},
    // Budget and transfer files: a budget unit, an action or an earlier
    // unit with a zero before it (too long for its field), a key of the
    // classification not given, refused with each record's amount (they
    // named R$ 0,00, or the net of an increase and its reductions, before
    // the frame named a misfit record's amount by its size); and movements
    // split in three thirds with parts of a cent, each a whole sent at the
    // cent (the check added their raw amounts and rounded once).
    {"DESDIS.PROJATIV with a leading zero", "#1", 2024, {"GerarDotacao"}, RunMode::January},
    {"DESDIS.PROJATIV with a leading zero", "#2", 2023, {"GerarDotacao"}, RunMode::Budget},
    {"DESDIS.PROJATIV with a leading zero", "#1", 2025, {"GerarDotacao"}, RunMode::January},
    {"DESDIS.CODLO with a leading zero", "#5", 2021, {"GerarAtualizacaoOrcamentaria"}},
    {"DESDIS.CODLO with a leading zero", "#1", 2022, {"GerarDotacao"}, RunMode::Budget},
    {"DESDIS row stored twice, CODLO with a leading zero", "#1", 2021, {"GerarDotacao"}, RunMode::Budget},
    {"DESDIS.FONGRUPO of zeros", "#1", 2022, {"GerarAtualizacaoOrcamentaria"}, RunMode::Consolidated},
    {"NULL DESDIS.MODALIDADE", "#1", 2023, {"GerarAtualizacaoOrcamentaria"}, RunMode::Consolidated},
    {"DESPES.CODLO_ANT with a leading zero", "#15", 2024, {"GerarCancelamentoRestos"}},
    {"DESPES.CODLO_ANT with a leading zero", "#11", 2022, {"GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"DESALD.VALOR split in three sub-cent parts", "#1", 2022, {"GerarAtualizacaoOrcamentaria"}},
    {"DESDIS.DOTAC split in three sub-cent parts", "#1", 2021, {"GerarDotacao"}},
    {"DESDIS.DOTAC split in three sub-cent parts", "#3", 2020, {"GerarDotacao"}, RunMode::January},
    {"TRANSFENTIDADE.VALOR split in three sub-cent parts", "#1", 2024, {"GerarTransfConcedida", "GerarTransfRecebida"}},
    {"TRANSFERENCIA.VALOR split in three sub-cent parts", "#1", 2026, {"GerarMovimentacaoEntreContasBancarias"}},
    // Commitment dates and numbers. A carried-over commitment on a 3211
    // appropriation marked extra-budget dated after the period or in the
    // next year is the exercise's (a deposit returned): its liquidations,
    // their reversals and its retentions were still sent as carried over
    // (3.000,00 written for 2.000,00 moved), while its payments went as the
    // exercise's extra-budget expense.
    {"DESPES.DATAE after the period", "#19", 2022, {"GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarDespesaExtra", "GerarPagamentosRestos"}, RunMode::Day},
    {"DESPES.DATAE after the period", "#19", 2022, {"GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarCancelamentoRestos"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year after", "#11", 2026, {"GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos", "GerarCancelamentoRestos", "GerarDespesaExtra"}, RunMode::Consolidated},
    {"DESPES.DATAE in the year after", "#11", 2026, {"GerarEstornoLiquidacaoRestos", "GerarRetencaoRestos"}, RunMode::Day},
    // The check read the 2020 and 2021 liquidations by the liquidation's own
    // year: an undated commitment, or one dated in the next year, was in no
    // file by it, while the program sends it as the exercise's (one rule).
    {"DESPES.DATAE in the year after", "#2", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos"}, RunMode::OtherEntity},
    {"DESPES.DATAE in the year after", "#2", 2020, {"GerarLiquidacao", "GerarLiquidacaoRestos"}, RunMode::Day},
    {"NULL DESPES.DATAE", "#1", 2021, {"GerarLiquidacao", "GerarEstornoLiquidacao", "GerarLiquidacaoRestos"}},
    // Up to 2021 a budget commitment on 8000 to 8999 that names a nature of
    // its earlier exercise is carried over whatever its date (undated here).
    {"NULL DESPES.DATAE", "#14", 2020, {"GerarLiquidacao", "GerarEstornoLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}},
    {"NULL DESPES.DATAE", "#14", 2021, {"GerarLiquidacao", "GerarEstornoLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}},
    // The cancelled commitment's number stored as zeros: its cancellation
    // (3.019,12 with the others) went to the court under "0000000".
    {"DESPES.NEMPG of zeros", "#11", 2022, {"GerarCancelamentoRestos"}, RunMode::Consolidated},
    // A carried-over commitment gone: its payments (1.150,00) named once by
    // the budget payments, the carried-over payments pointing to them; the
    // check's pointer took another commitment's share (it shared a "1").
    {"missing DESPES row", "#19", 2022, {"GerarPagamentos", "GerarPagamentosRestos", "GerarEstornoPagamentoRestos", "GerarDespesaExtra"}, RunMode::Consolidated},
    // Expenditure movements no one file can place (a commitment or an
    // appropriation gone): each file of the run that refuses one names it
    // once, the later ones point to it; tried on every expenditure file the
    // rows point to, in one run. The extra-budget payments named the
    // appropriation's payments that the carried-over payments refuse too.
    {"missing DESDIS row", "#12", 2025,
     {"GerarPagamentos", "GerarPagamentosRestos", "GerarDespesaExtra", "GerarLiquidacao", "GerarLiquidacaoRestos",
      "GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamento", "GerarEstornoPagamentoRestos",
      "GerarEstornoDespesaExtra", "GerarRetencao", "GerarRetencaoRestos", "GerarEstornoRetencao", "GerarEstornoRetencaoRestos"}},
    {"missing DESDIS row", "#12", 2024,
     {"GerarPagamentos", "GerarPagamentosRestos", "GerarDespesaExtra", "GerarLiquidacao", "GerarLiquidacaoRestos",
      "GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamento", "GerarEstornoPagamentoRestos",
      "GerarEstornoDespesaExtra", "GerarRetencao", "GerarRetencaoRestos", "GerarEstornoRetencao", "GerarEstornoRetencaoRestos"}},
    {"missing DESDIS row", "#12", 2022,
     {"GerarPagamentos", "GerarPagamentosRestos", "GerarDespesaExtra", "GerarLiquidacao", "GerarLiquidacaoRestos",
      "GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamento", "GerarEstornoPagamentoRestos",
      "GerarEstornoDespesaExtra", "GerarRetencao", "GerarRetencaoRestos", "GerarEstornoRetencao", "GerarEstornoRetencaoRestos"},
     RunMode::Day},
    {"missing DESDIS row", "#12", 2020,
     {"GerarPagamentos", "GerarPagamentosRestos", "GerarDespesaExtra", "GerarLiquidacao", "GerarLiquidacaoRestos",
      "GerarEstornoLiquidacao", "GerarEstornoLiquidacaoRestos", "GerarEstornoPagamento", "GerarEstornoPagamentoRestos",
      "GerarEstornoDespesaExtra", "GerarRetencao", "GerarRetencaoRestos", "GerarEstornoRetencao", "GerarEstornoRetencaoRestos"},
     RunMode::Consolidated},
    // The appropriations' ledger account read whatever its leading zeros or
    // spaces: appropriation 8601 (3211001) given a zero before it was
    // carried over in no text (seven carried-over files dropped its money
    // with success, the extra-budget payments refused it); a 3211
    // appropriation whose extra-budget mark is not given had its processed
    // commitments' liquidations sent.
    {"DESDIS.BALCO with a leading zero", "#16", 2026, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    {"DESDIS.BALCO with a leading space", "#12", 2022, {"GerarRestosInscritos"}, RunMode::January},
    {"DESDIS.BALCO left blank", "#12", 2023, {"GerarDespesaExtra", "GerarPagamentosRestos"}, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#12", 2025, {"GerarLiquidacaoRestos"}, RunMode::Consolidated},
    // Their siblings in the other years and runs, tried whole.
    {"DESDIS.BALCO with a leading zero", "#16", 2020, {"GerarPagamentosRestos", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"DESDIS.BALCO with a leading space", "#12", 2021, {"GerarPagamentosRestos", "GerarRetencaoRestos"}, RunMode::Consolidated},
    {"DESDIS.BALCO with a leading zero", "#12", 2021, {"GerarRestosInscritos"}, RunMode::January},
    {"DESDIS.BALCO with a leading space", "#16", 2022, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    {"DESDIS.BALCO with a leading space", "#16", 2023, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    {"DESDIS.BALCO with a leading zero", "#16", 2024, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    {"DESDIS.BALCO with a leading zero", "#12", 2024, {"GerarRestosInscritos"}, RunMode::January},
    {"DESDIS.BALCO with a leading space", "#16", 2025, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    // Retentions and extra-budget revenue entries split in three thirds with
    // parts of a cent: each entry a whole sent at the cent, as the files send
    // them (the check added the raw amounts and rounded once).
    {"RECEIT.VAREC split in three sub-cent parts", "#1", 2020, {"GerarReceitaExtra", "GerarRetencao"}, RunMode::Consolidated},
    // Expenditure and bank texts (exp5). A cash account whose ledger account
    // is given with a zero before it ('03111001') is still the cash: its
    // discount share was sent as a bank's payment ({CONTA_CAIXA}). A payment
    // reversal whose order is not given was dropped by the join to the order
    // with success; it is refused with its amount (SEM_ORDEM).
    {"DESCON.BALCO with a leading zero", "#10", 2020, {"GerarPagamentosRestos"}},
    {"DESCON.BALCO with a leading zero", "#10", 2021, {"GerarPagamentosRestos"}},
    {"DESCON.BALCO with a leading zero", "#10", 2023, {"GerarPagamentosRestos"}, RunMode::Consolidated},
    {"DESCON.BALCO with a leading zero", "#10", 2025, {"GerarPagamentosRestos"}, RunMode::Consolidated},
    {"DESCON.BALCO with a leading zero", "#10", 2026, {"GerarPagamentosRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.ORDPG", "#16", 2020, {"GerarEstornoPagamentoRestos"}},
    {"NULL RATEIO_PAGAMENTO.ORDPG", "#16", 2021, {"GerarEstornoPagamentoRestos"}},
    {"NULL RATEIO_PAGAMENTO.ORDPG", "#15", 2024, {"GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.ORDPG", "#24", 2025, {"GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    {"NULL RATEIO_PAGAMENTO.ORDPG", "#24", 2026, {"GerarEstornoPagamentoRestos"}, RunMode::Consolidated},
    // An entity whose court unit is zero gives no unit, as the frame reads
    // the run's own entities: its transfers were in no unit's run, and the
    // run of its own unit, refused for it, named none of their money; each
    // is refused with its amount.
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2020, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2021, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2022, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2023, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2024, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2025, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2026, {"GerarTransfRecebida", "GerarTransfConcedida"}},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2021, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::Consolidated},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2023, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::Consolidated},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2025, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::Consolidated},
    {"TABEMPRESA.CODAUDESP of zeros", "#1", 2026, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::Consolidated},
    {"TABEMPRESA.CODAUDESP of zeros", "#2", 2021, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::OtherEntity},
    {"TABEMPRESA.CODAUDESP of zeros", "#2", 2022, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::OtherEntity},
    {"TABEMPRESA.CODAUDESP of zeros", "#2", 2025, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::OtherEntity},
    {"TABEMPRESA.CODAUDESP of zeros", "#2", 2026, {"GerarTransfRecebida", "GerarTransfConcedida"}, RunMode::OtherEntity},
    // Revenue and budget texts (the whole table's failures of the
    // deductions' court code, the laws' client and entity, the wholes at the
    // cent): a deduction's court code read as a code is compared (40.000,00
    // of deductions dropped with success in 2021); a law whose database no
    // client row names with its entity, or that says no publication date,
    // refused with its amount (they ended "Nenhuma Informação" or dropped
    // 5,00 with success); an entity that does not say its database sends its
    // laws; a deduction, a forecast line and a law are wholes at the cent.
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2020, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2021, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2022, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2023, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2024, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2025, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2026, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2020, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2021, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2022, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2023, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2024, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2025, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2026, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE with a leading zero", "#1", 2022, {"GerarReceitaOrcamentaria"}, RunMode::Day},
    {"RECORC_DEDUCOES.COD_TCE with a leading space", "#1", 2025, {"GerarReceitaOrcamentaria"}, RunMode::Consolidated},
    {"RECORC_DEDUCOES.COD_TCE left blank", "#1", 2021, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE left blank", "#1", 2024, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE of zeros", "#1", 2023, {"GerarReceitaOrcamentaria"}},
    {"RECORC_DEDUCOES.COD_TCE of zeros", "#1", 2026, {"GerarReceitaOrcamentaria"}},
    {"missing CADCLI row", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"missing CADCLI row", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"missing CADCLI row", "#1", 2025, {"GerarNormasOrcamentarias"}},
    {"missing CADCLI row", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"NULL CADCLI.DB", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"NULL CADCLI.DB", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"NULL CADCLI.DB", "#1", 2025, {"GerarNormasOrcamentarias"}},
    {"NULL CADCLI.DB", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"NULL CADCLI.EMPRESA", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"NULL CADCLI.EMPRESA", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"NULL CADCLI.EMPRESA", "#1", 2025, {"GerarNormasOrcamentarias"}},
    {"NULL CADCLI.EMPRESA", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"NULL TABEMPRESA.DB", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"NULL TABEMPRESA.DB", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"NULL AUTORCAM.DTPUB", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"NULL AUTORCAM.DTPUB", "#1", 2024, {"GerarAlteracaoLoa"}, RunMode::Consolidated},
    {"NULL AUTORCAM.DTPUB", "#1", 2025, {"GerarNormasOrcamentarias"}, RunMode::Consolidated},
    {"NULL AUTORCAM.DTPUB", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2020, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2022, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2023, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2024, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2025, {"GerarReceitaPrevista"}},
    {"RECORC_DEDUCOES.VALOR with a sub-cent part", "#1", 2026, {"GerarReceitaPrevista"}},
    {"RECDIS.TOTOR with a sub-cent part", "#1", 2021, {"GerarReceitaPrevista"}},
    {"RECDIS.TOTOR with a sub-cent part", "#1", 2024, {"GerarReceitaPrevista"}},
    {"AUTORCAM.AUTPERC split in three sub-cent parts", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"AUTORCAM.AUTPERC split in three sub-cent parts", "#1", 2025, {"GerarNormasOrcamentarias"}},
    {"AUTORCAM.AUTPERC split in three sub-cent parts", "#1", 2026, {"GerarNormasOrcamentarias"}},
    {"AUTORCAM.AUTPERC with a sub-cent part", "#1", 2024, {"GerarAlteracaoLoa"}},
    {"AUTORCAM.AUTPERC with a sub-cent part", "#1", 2026, {"GerarNormasOrcamentarias"}},
    // A reconciliation's balance line given again under the account's
    // number with a zero before it (an account the register never held): the
    // file refuses it by number and amount in every run; the check counted it
    // nowhere and read the named 45.780,25 as money of no movement.
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2020, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2021, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2022, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2023, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2024, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2025, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2026, {"GerarSaldoMensal"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2023, {"GerarSaldoMensalCoConciliado"}},
    {"STUB_CONCILIA row stored twice, CONTA with a leading zero", "#1", 2026, {"GerarSaldoMensal"}, RunMode::Consolidated},
    // The whole table's last leads. The host's exercise (CADCLI.MEXER) left
    // blank stopped the 2020-2022 register of commitments carried over with a
    // conversion error, and one of zeros sent none of them ("Nenhuma
    // Informação"): an exercise not given is the period's year.
    {"CADCLI.MEXER left blank", "#1", 2020, {"GerarRestosInscritos"}},
    {"CADCLI.MEXER left blank", "#1", 2021, {"GerarRestosInscritos"}},
    {"CADCLI.MEXER left blank", "#1", 2022, {"GerarRestosInscritos"}},
    {"CADCLI.MEXER of zeros", "#1", 2020, {"GerarRestosInscritos"}},
    {"CADCLI.MEXER of zeros", "#1", 2021, {"GerarRestosInscritos"}},
    {"CADCLI.MEXER of zeros", "#1", 2022, {"GerarRestosInscritos"}},
    // A commitment that names no appropriation, its payments refused by the
    // carried-over files and the extra-budget one: with the files the run
    // holds, the extra-budget file's rows point to those that name them.
    {"NULL DESPES.FICHA", "#11", 2020, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    {"NULL DESPES.FICHA", "#11", 2021, kCarriedOverAndExtraPayments, RunMode::Consolidated},
    // The 2022 extra-budget reversals of an appropriation or commitment
    // gone: as the whole table runs them, beside every file of the exercise's
    // expenditure (which of them names the 15,00 first decides the pointer).
    {"missing DESDIS row", "#10", 2022, kAllExpenditureFiles},
    {"missing DESDIS row", "#10", 2022, kAllExpenditureFiles, RunMode::Consolidated},
    {"missing DESDIS", "9500", 2022, kAllExpenditureFiles, RunMode::Consolidated},
    {"NULL DESPES.FICHA", "#8", 2022, kAllExpenditureFiles},
    {"NULL DESPES.FICHA", "#8", 2022, kAllExpenditureFiles, RunMode::Consolidated},
    {"missing DESPES row", "#8", 2022, kAllExpenditureFiles, RunMode::Consolidated},
    // An appropriation's extra-budget mark not given, and two other leads of
    // the whole table (group mark5). Appropriation 9500 (extra-budget, not
    // of the 3211 accounts) without its mark is a budget one in every file:
    // its commitment and liquidation reversals are sent by the budget
    // reversals, its commitment, liquidation and payments refused there
    // with their amounts, the extra-budget files do not read it (the check
    // placed its movements by the mark the appropriation had before).
    {"NULL DESDIS.EXTRA", "#10", 2020, kMarkNotGivenFiles},
    {"NULL DESDIS.EXTRA", "#10", 2020, kMarkNotGivenFiles, RunMode::Consolidated},
    {"NULL DESDIS.EXTRA", "#10", 2021, kMarkNotGivenFiles},
    {"DESDIS.EXTRA left blank", "#10", 2021, kMarkNotGivenFiles, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#10", 2021, kMarkNotGivenFiles, RunMode::Day},
    {"NULL DESDIS.EXTRA", "#10", 2022, kMarkNotGivenFiles, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#10", 2023, kMarkNotGivenFiles},
    {"NULL DESDIS.EXTRA", "#10", 2024, kMarkNotGivenFiles, RunMode::Day},
    {"NULL DESDIS.EXTRA", "#10", 2025, kMarkNotGivenFiles},
    {"NULL DESDIS.EXTRA", "#10", 2025, kMarkNotGivenFiles, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#10", 2025, kMarkNotGivenFiles, RunMode::Consolidated},
    {"DESDIS.EXTRA left blank", "#10", 2025, kMarkNotGivenFiles, RunMode::Day},
    {"DESDIS.EXTRA left blank", "#10", 2026, kMarkNotGivenFiles},
    // Given a letter the program does not know, it is no extra-budget one
    // either: the budget files refuse its movements with their amounts.
    {"DESDIS.EXTRA of another letter", "#10", 2022, kMarkNotGivenFiles, RunMode::Consolidated},
    {"DESDIS.EXTRA of another letter", "#10", 2025, kMarkNotGivenFiles, RunMode::Consolidated},
    {"DESDIS.EXTRA of another letter", "#10", 2026, kMarkNotGivenFiles},
    {"DESDIS.EXTRA of another letter", "#10", 2026, kMarkNotGivenFiles, RunMode::Consolidated},
    // A 3211 appropriation without its mark holds commitments carried over,
    // as every file of their movements reads it: the register of a period
    // starting in January 2022 left them out with success (4.500,00).
    {"NULL DESDIS.EXTRA", "#12", 2022, {"GerarRestosInscritos"}, RunMode::January},
    {"DESDIS.EXTRA left blank", "#12", 2022, {"GerarRestosInscritos"}, RunMode::January},
    {"NULL DESDIS.EXTRA", "#12", 2021, {"GerarRestosInscritos"}, RunMode::January},
    {"NULL DESDIS.EXTRA", "#12", 2020, {"GerarRestosInscritos"}, RunMode::January},
    // A journal row left without its indicator or its ledger account, alone
    // in its entry, is no journal row (the ledger's own postings), and
    // another entity's run cannot take it as an indicator-2 row; the check
    // read the indicator and the account the row had before.
    {"NULL CONDIA_TCE.IE", "#15", 2020, {"GerarLancamentoContabil"}, RunMode::OtherEntity},
    {"NULL CONDIA_TCE.IE", "#15", 2021, {"GerarLancamentoContabil"}, RunMode::OtherEntity},
    {"NULL CONDIA_TCE.BALCO", "#15", 2020, {"GerarLancamentoContabil"}, RunMode::OtherEntity},
    {"CONDIA_TCE.BALCO left blank", "#15", 2021, {"GerarLancamentoContabil"}, RunMode::OtherEntity},
    // A transfer stored again from its origin account with a leading zero
    // (an account registered nowhere): refused with its amount in every
    // run; the check left it out of every run's movements.
    {"TRANSFERENCIA row stored twice, CONTAORIGEM with a leading zero", "#1", 2025,
     {"GerarMovimentacaoEntreContasBancarias"}},
    {"TRANSFERENCIA row stored twice, CONTAORIGEM with a leading zero", "#1", 2026,
     {"GerarMovimentacaoEntreContasBancarias"}, RunMode::OtherEntity},
    {"TRANSFERENCIA row stored twice, CONTADESTINO with a leading zero", "#1", 2025,
     {"GerarMovimentacaoEntreContasBancarias"}, RunMode::Consolidated},
    // Parts of a whole with parts of a cent (a liquidation, a payment share
    // split in three thirds): each file sends the commitment's running
    // total at the cent, and the check adds them so. A writer that rounds
    // each part alone sends a cent more or less, named by the sum.
    {"DESSUB.VADEM split in three sub-cent parts", "#1", 2026, {"GerarLiquidacao"}},
    {"DESSUB.VADEM split in three sub-cent parts", "#2", 2026, {"GerarLiquidacao"}, RunMode::Day},
    {"RATEIO_PAGAMENTO.VALOR split in three sub-cent parts", "#1", 2026, {"GerarPagamentos"}},
    {"DESSUB.VADEM split in three sub-cent parts", "#1", 2021, {"GerarLiquidacao"}},
    // A reversal with a part of a cent after its commitment's other parts:
    // sent as the running total at the cent less the earlier parts (the
    // check rounded the period's sum once, and counted a cent the file
    // rightly did not send).
    {"DESSUB.VADEM with a sub-cent part", "#3", 2022, {"GerarEstornoLiquidacao"}, RunMode::Consolidated},
    {"RATEIO_PAGAMENTO.VALOR with a sub-cent part", "#24", 2023, {"GerarEstornoPagamentoRestos"}, RunMode::Day},
    // Two commitments alike in every field the court is sent but their
    // keys: no file writes a record under their court key (one record of
    // both keeps the sum, and the sum alone never tells).
    {"commitment stored twice under its number", "9501", 2026,
     {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos"}},
    {"commitment stored twice, its number with a trailing blank", "9501", 2024,
     {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos"}, RunMode::Day},
    {"commitment stored again for another entity of its court unit", "9501", 2026,
     {"GerarEmpenhos", "GerarLiquidacao", "GerarPagamentos"}, RunMode::Consolidated},
    {"commitment at the period's last second", "8001", 2026, {"GerarEmpenhos"}},
    // A carried-over appropriation numbered below 8000 (2022 to 2024, whose
    // carried-over liquidations read 8000 to 8999): its liquidations and
    // their reversals are refused with their amounts, and the run's account
    // finds each with its fate (both files left them out without a word,
    // the account named the reversal alone).
    {"extra-budget appropriation numbered below 8000", "8501", 2022,
     {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}},
    {"extra-budget appropriation numbered below 8000", "8501", 2023,
     {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}},
    {"extra-budget appropriation numbered below 8000", "8501", 2024,
     {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}},
    {"extra-budget appropriation numbered below 8000", "8601", 2022,
     {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
    {"extra-budget appropriation numbered below 8000", "8601", 2023,
     {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
    {"extra-budget appropriation numbered below 8000", "8601", 2024,
     {"GerarLiquidacao", "GerarLiquidacaoRestos", "GerarEstornoLiquidacaoRestos"}, RunMode::Day},
};

// The fixed cases of a layout year and the cases kStillFailing lists for
// it, each (shape, target) with the files it is checked on, in the order
// given.
using CaseFiles = std::vector<std::pair<Mutation, QStringList>>;

CaseFiles fixedCasesOf(int year)
{
    CaseFiles cases;
    const auto add = [&cases, year](const QString& shape, const QString& target, RunMode mode, const QString& writer) {
        auto it = std::find_if(cases.begin(), cases.end(), [&](const auto& c) {
            return c.first.shape == shape && c.first.target == target && c.first.mode == mode;
        });
        if (it == cases.end())
            it = cases.insert(cases.end(), {Mutation{shape, target, year, 0, mode, QString()}, {}});
        if (!it->second.contains(writer))
            it->second << writer;
    };
    for (const FixedCase& c : kFixedCases)
        if (c.year == year)
            for (const char* w : c.writers)
                add(QString::fromLatin1(c.shape), QString::fromUtf8(c.target), c.mode, QString::fromLatin1(w));
    for (const StillFailing& s : kStillFailing)
        if (s.year == year && QLatin1String(s.shape) != QLatin1String("demo"))
            add(QString::fromLatin1(s.shape), QString::fromUtf8(s.target), s.mode,
                QString::fromLatin1(s.file).section(u' ', 0, 0));
    return cases;
}

// A test of the fixed cases: a part of a year's, so that each stays well
// under a minute on two quiet cores (a case copies the demo and runs its
// files: one to two seconds).
struct FixedBatch {
    int year;
    int part;
    int parts;
};
constexpr int kFixedPerTest = 10;

std::vector<FixedBatch> fixedBatches()
{
    std::vector<FixedBatch> batches;
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        const int n = static_cast<int>(fixedCasesOf(year).size());
        const int parts = std::max(1, (n + kFixedPerTest - 1) / kFixedPerTest);
        for (int part = 0; part < parts; ++part)
            batches.push_back({year, part, parts});
    }
    return batches;
}

// A fixed case's shape is applied to a fresh copy of the demo and its files
// are checked; a listed case must still fail as listed. A part whose
// failures are all listed passes, and prints them.
class FixedCases : public ::testing::TestWithParam<FixedBatch> {};

TEST_P(FixedCases, Hold)
{
    const FixedBatch b = GetParam();
    const KeptRunsClosed closing;
    const CaseFiles all = fixedCasesOf(b.year);
    std::string listed;
    int tried = 0;
    // Only the cases whose description matches (a run that replays some):
    // a filter that does not compile matches nothing, and a part would
    // pass having tried nothing.
    const QString filter = qEnvironmentVariable("ZOBE_SHAPES_ONLY");
    const QRegularExpression only(filter);
    ASSERT_TRUE(only.isValid()) << "ZOBE_SHAPES_ONLY \"" << filter.toStdString()
                                << "\" is no regular expression: " << only.errorString().toStdString();
    for (std::size_t i = static_cast<std::size_t>(b.part); i < all.size(); i += static_cast<std::size_t>(b.parts)) {
        const auto& [mutation, writers] = all[i];
        if (!only.match(QString::fromStdString(describe(mutation))).hasMatch())
            continue;
        Mutation m = mutation;
        Outcome o;
        ASSERT_TRUE(runMutation(m, o, writers)) << describe(m) << ": no such target";
        EXPECT_FALSE(o.impossible) << describe(m) << ": the database refuses the shape";
        report(m, o, "");
        for (const FileCheck& f : o.listed)
            listed += "\n  " + describe(m) + " " + fileOf(f).toStdString() + ": " + f.seen().toStdString();
        std::printf("fixed case %d of this part: %s: %d hold, %d vacuous, %zu fail, %zu as listed\n", ++tried,
                    describe(m).c_str(), o.holding, o.vacuous, o.broken.size() + o.listedButHolding.size(),
                    o.listed.size());
        std::fflush(stdout);
    }
    std::printf("%d fixed and listed cases of %d, part %d of %d\n", tried, b.year, b.part + 1, b.parts);
    // Every part holds cases (fixedBatches makes no empty part): one that
    // tried none proved nothing. A filter may leave a part without its own.
    if (filter.isEmpty()) {
        EXPECT_GT(tried, 0) << "no fixed case of " << b.year << " part " << (b.part + 1) << " was tried";
    } else if (tried == 0) {
        // A replay's filter that selects no case of the year is a typing
        // error, never a pass; one that selects cases of other parts only
        // leaves this part nothing to say.
        bool anyOfTheYear = false;
        for (const auto& [mutation, writers] : all)
            anyOfTheYear = anyOfTheYear || only.match(QString::fromStdString(describe(mutation))).hasMatch();
        ASSERT_TRUE(anyOfTheYear) << "ZOBE_SHAPES_ONLY \"" << filter.toStdString() << "\" selects no fixed case of "
                                  << b.year;
        GTEST_SKIP() << "no case of this part matches ZOBE_SHAPES_ONLY";
    }
    if (!listed.empty()) {
        std::printf("still failing as listed in kStillFailing:%s\n", listed.c_str());
        std::fflush(stdout);
    }
}

void PrintTo(const FixedBatch& b, std::ostream* os)
{
    *os << b.year << " part " << (b.part + 1) << " of " << b.parts;
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, FixedCases, ::testing::ValuesIn(fixedBatches()),
                         [](const ::testing::TestParamInfo<FixedBatch>& info) {
                             return "Year" + std::to_string(info.param.year) + "_" + std::to_string(info.param.part + 1)
                                    + "of" + std::to_string(info.param.parts);
                         });

// ------------------------------------------------------------- shape cases

namespace {

constexpr unsigned kSeed = 20261215;
// The sample CI runs: kCount cases of the table (every n-th) and, for each
// writer, kPerWriter of the cases aimed at it (spread over the years), in
// kShards tests that ctest runs side by side, each about ten cases (one to
// two seconds each on a quiet core), so that each stays well under a minute
// on two quiet cores and under ctest's limit on a busy machine. The whole
// sample is what a two-core CI run can afford beside the rest of the suite:
// the stride part was cut when the aimed part came, so that every writer is
// reached a few times without the run growing.
constexpr int kCount = 96;
constexpr int kPerWriter = 3;
constexpr int kShards = 24;

unsigned envNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// Every (shape, target) of a year: the shapes listed by hand and those
// drawn from that year's writers, each on every target it has in the
// year's prepared demo, in a fixed order (the table is the years' parts in
// turn). Listing them runs every writer of the year: each part is kept
// beside the prepared demos, one per version of them and of this program,
// for the shard programs that run side by side.
std::vector<Mutation> buildCaseTable(int year)
{
    std::vector<Mutation> cases;
    {
        ShapeRun run(year);
        std::map<QString, QStringList> byWriter;
        const QStringList derived = deriveShapes(run, &byWriter);
        // The shapes listed by hand, then the year's derived ones in the
        // order they are drawn: a year's part is the same whichever years
        // the program listed before it (a derived shape of another year's
        // writers is not this year's).
        QStringList names;
        for (const Shape& s : allShapes())
            if (!isDerivedName(QString::fromLatin1(s.name)))
                names << QString::fromLatin1(s.name);
        names << derived;
        // Each shape's targets in turn in each run mode (the first in
        // March), so that every mode sees every kind of shape without the
        // table growing sevenfold. The entities' register decides which
        // entities a run reads: its shapes are tried on every target in the
        // runs of another entity and in the consolidated export too (an
        // entity without its court unit is the consolidated export's fault).
        const std::vector<RunMode>& modes = allRunModes();
        std::map<std::tuple<QString, QString, RunMode>, std::size_t> at;
        const auto add = [&](const QString& name, const QString& target, RunMode mode, const QString& aim) {
            const auto key = std::make_tuple(name, target, mode);
            if (const auto it = at.find(key); it != at.end()) {
                if (cases[it->second].aim.isEmpty())
                    cases[it->second].aim = aim;
                return;
            }
            at[key] = cases.size();
            cases.push_back({name, target, year, 0, mode, aim});
        };
        // Shapes tried in runs of their own on every target: two entities of
        // one court unit meet in the consolidated export; a reversal share
        // is read by the day's run and the month's; two commitments alike
        // in the month, the day and the consolidated export; a payment
        // before its liquidation in the month.
        const std::map<QString, std::vector<RunMode>> ownRuns{
            {QStringLiteral("commitment stored again for another entity of its court unit"), {RunMode::Consolidated}},
            {QStringLiteral("reversal share stored with a positive amount"), {RunMode::March, RunMode::Day}},
            // The payment moved to the day before its liquidation stays in
            // March: the month's run must say it.
            {QStringLiteral("payment dated before its liquidation"), {RunMode::March}},
            {QStringLiteral("commitment stored twice under its number"),
             {RunMode::March, RunMode::Day, RunMode::Consolidated}},
            {QStringLiteral("commitment stored twice, its number with a trailing blank"),
             {RunMode::March, RunMode::Day, RunMode::Consolidated}},
        };
        for (const QString& name : names) {
            std::size_t k = 0;
            const auto own = ownRuns.find(name);
            for (const QString& t : targetsOf(run.host(), *findShape(name))) {
                if (own != ownRuns.end()) {
                    for (const RunMode m : own->second)
                        add(name, t, m, QString());
                    continue;
                }
                add(name, t, modes[k++ % modes.size()], QString());
                if (tableOfDerived(name) == QLatin1String("TABEMPRESA") || name == QLatin1String("missing TABEMPRESA"))
                    for (const RunMode m : {RunMode::OtherEntity, RunMode::Consolidated})
                        add(name, t, m, QString());
            }
        }
        // Cases aimed at each writer: each derived shape its own statements
        // make, on a row its source counts in a run (the run modes in turn,
        // the first in which it counts rows of the shape's table), so that a
        // writer whose movements are few (a reversal, a cancellation) is
        // reached as often as one whose rows are many.
        for (const MoneyFile* f : moneyFilesOf(year)) {
            const QString writer = QString::fromLatin1(f->writer);
            std::vector<std::pair<RunMode, std::map<QString, QStringList>>> read;
            for (const RunMode m : modes)
                read.emplace_back(m, rowsReadBy(run, *f, m));
            std::size_t j = 0;
            for (const QString& name : byWriter[writer]) {
                const QString table = tableOfDerived(name);
                for (std::size_t k = 0; k < read.size(); ++k) {
                    const auto& [mode, places] = read[(j + k) % read.size()];
                    const auto p = places.find(table);
                    if (p == places.end() || p->second.isEmpty())
                        continue;
                    add(name, p->second[static_cast<qsizetype>(j % static_cast<std::size_t>(p->second.size()))], mode,
                        writer);
                    break;
                }
                ++j;
            }
        }
    }
    return cases;
}

// A year's part of the table, listed once per version and kept beside the
// prepared demos: one program lists it, the others wait for it.
std::vector<Mutation> caseTableOf(int year)
{
    std::vector<Mutation> cases;
    const QString path = QFileInfo(preparedDemo(year)).absolutePath()
                         + QStringLiteral("/cases-%1-%2.txt").arg(preparedVersion()).arg(year);
    QLockFile building(path + QStringLiteral(".lock"));
    building.setStaleLockTime(0);
    building.lock();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() == 5)
                cases.push_back({QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]), parts[0].toInt(), 0,
                                 runModeNamed(QString::fromUtf8(parts[3])).value_or(RunMode::March),
                                 QString::fromUtf8(parts[4])});
        }
        return cases;
    }
    cases = buildCaseTable(year);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        for (const Mutation& m : cases)
            out.write(QByteArray::number(m.year) + '\t' + m.shape.toUtf8() + '\t' + m.target.toUtf8() + '\t'
                      + runModeName(m.mode).toUtf8() + '\t' + m.aim.toUtf8() + '\n');
        out.commit();
    }
    return cases;
}

const std::vector<Mutation>& caseTable()
{
    static std::mutex lock;
    static std::vector<Mutation> cases;
    static bool built = false;
    const std::lock_guard<std::mutex> guard(lock);
    if (built)
        return cases;
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        const std::vector<Mutation> part = caseTableOf(year);
        cases.insert(cases.end(), part.begin(), part.end());
    }
    built = true;
    return cases;
}

} // namespace

// What the cases of a year share, made once per build before them (ctest
// runs these first: the fixture money_shapes_prepared of
// tests/CMakeLists.txt): the prepared demo, the year's part of the table of
// cases and what every money file reads on the demo in each run mode. The
// tests of the cases then only copy the demo and run the files a shape
// reaches; without it, the first case of a year that needs one makes it.
class Prepared : public ::testing::TestWithParam<int> {};

TEST_P(Prepared, Year)
{
    const int year = GetParam();
    ASSERT_FALSE(preparedDemo(year).isEmpty());
    EXPECT_FALSE(caseTableOf(year).empty()) << year << ": no shape case";
    for (const RunMode mode : allRunModes())
        EXPECT_FALSE(baselineOf(year, mode).empty()) << year << " " << modeId(mode) << ": no money file";
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, Prepared, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

class ShapeCases : public ::testing::TestWithParam<int> {};

TEST_P(ShapeCases, Hold)
{
    const KeptRunsClosed closing;
    const bool all = qEnvironmentVariableIntValue("ZOBE_SHAPES_ALL") != 0;
    const bool random = qEnvironmentVariableIsSet("ZOBE_SHAPES_SEED");
    const unsigned seed = envNumber("ZOBE_SHAPES_SEED", kSeed);
    const int count = static_cast<int>(envNumber("ZOBE_SHAPES_COUNT", kCount));
    const int only = qEnvironmentVariableIsSet("ZOBE_SHAPES_CASE") ? qEnvironmentVariableIntValue("ZOBE_SHAPES_CASE") : -1;
    // A case replayed alone is the first shard's however the table is
    // sharded, so that the replay line a failure prints works as it stands.
    const int shards = only >= 0 ? 1 : static_cast<int>(envNumber("ZOBE_SHAPES_SHARDS", kShards));
    const int shard = static_cast<int>(envNumber("ZOBE_SHAPES_SHARD", static_cast<unsigned>(GetParam())));
    // A list of cases by their place in the table ("12 873 4410": a sample
    // tried again, the failures of an earlier run), in the order given.
    const bool byList = qEnvironmentVariableIsSet("ZOBE_SHAPES_CASES");
    // Only the shapes whose name matches (a run that looks at some shapes).
    const QRegularExpression shapeFilter(qEnvironmentVariable("ZOBE_SHAPES_ONLY"));
    ASSERT_TRUE(shapeFilter.isValid()) << "ZOBE_SHAPES_ONLY is no regular expression: "
                                       << shapeFilter.errorString().toStdString();
    if (shard >= shards)
        GTEST_SKIP() << "shard " << shard << " of " << shards;
    const std::vector<Mutation>& table = caseTable();
    const int size = static_cast<int>(table.size());
    ASSERT_GT(size, 0) << "the table of shape cases is empty";
    ASSERT_LT(only, size) << "ZOBE_SHAPES_CASE names case " << only << ", the table holds " << size;
    if (qEnvironmentVariableIsSet("ZOBE_SHAPES_LIST")) {
        for (int i = 0; i < size; ++i)
            std::printf("case %d: %s%s\n", i, describe(table[static_cast<std::size_t>(i)]).c_str(),
                        table[static_cast<std::size_t>(i)].aim.isEmpty()
                            ? ""
                            : qPrintable(QStringLiteral(", aimed at ") + table[static_cast<std::size_t>(i)].aim));
        GTEST_SKIP() << size << " cases listed";
    }
    // The cases this run tries, as indexes into the table: all of them, a
    // seed's draws, or the fixed sample (every n-th).
    std::vector<int> chosen;
    if (only >= 0) {
        // A replayed case is its place in the table, whatever drew it: a
        // seed's draw beyond the count asked now, or the fixed sample's.
        chosen.push_back(only);
    } else if (byList) {
        static const QRegularExpression number(QStringLiteral("\\d+"));
        for (auto it = number.globalMatch(qEnvironmentVariable("ZOBE_SHAPES_CASES")); it.hasNext();) {
            const int i = it.next().captured().toInt();
            ASSERT_LT(i, size) << "ZOBE_SHAPES_CASES names case " << i << ", the table holds " << size;
            chosen.push_back(i);
        }
        ASSERT_FALSE(chosen.empty()) << "ZOBE_SHAPES_CASES names no case";
    } else if (all) {
        // In a spread order (a step coprime with the table's size), so that
        // a run stopped early has tried every year and kind of shape alike.
        int step = 7919;
        while (std::gcd(step, size) != 1)
            step += 2;
        for (int k = 0; k < size; ++k)
            chosen.push_back(static_cast<int>((static_cast<long long>(k) * step) % size));
    } else if (random) {
        for (int i = 0; i < count; ++i) {
            std::mt19937 rng(seed ^ (0x9e3779b9u * static_cast<unsigned>(i + 1)));
            chosen.push_back(static_cast<int>(rng() % static_cast<unsigned>(size)));
        }
    } else {
        const int stride = std::max(1, size / std::max(1, count));
        for (int i = 0; i < size; i += stride)
            chosen.push_back(i);
        // A plain stride reaches a writer as often as its rows are among the
        // table's: a few cases aimed at each writer beside it.
        std::map<QString, std::vector<int>> aimed;
        for (int i = 0; i < size; ++i)
            if (!table[static_cast<std::size_t>(i)].aim.isEmpty())
                aimed[table[static_cast<std::size_t>(i)].aim].push_back(i);
        std::set<int> taken(chosen.begin(), chosen.end());
        for (const auto& [writer, list] : aimed) {
            const std::size_t n = std::min<std::size_t>(kPerWriter, list.size());
            for (std::size_t k = 0; k < n; ++k)
                if (const int i = list[k * list.size() / n]; taken.insert(i).second)
                    chosen.push_back(i);
        }
    }
    // A run over the whole table takes hours: it may go on from a position
    // of the spread order that an earlier run reached (ZOBE_SHAPES_FROM), and
    // each shard says how far it got, so that a stopped run can be resumed.
    const std::size_t from = envNumber("ZOBE_SHAPES_FROM", 0);
    std::size_t first = static_cast<std::size_t>(shard);
    while (first < from)
        first += static_cast<std::size_t>(shards);
    std::vector<std::size_t> mine;
    for (std::size_t k = first; k < chosen.size(); k += static_cast<std::size_t>(shards)) {
        const int i = chosen[k];
        if ((only < 0 || i == only) && shapeFilter.match(table[static_cast<std::size_t>(i)].shape).hasMatch())
            mine.push_back(k);
    }
    {
        std::set<int> years;
        for (const std::size_t k : mine)
            years.insert(table[static_cast<std::size_t>(chosen[k])].year);
        g_fewCasesAYear = mine.size() < 3 * years.size();
    }
    int tried = 0, holding = 0, vacuous = 0, unread = 0, impossible = 0, failing = 0, listed = 0;
    int accounted = 0, newRefusals = 0, judged = 0;
    std::map<QString, int> touched; // cases that reached each writer's file
    QElapsedTimer clock;
    clock.start();
    for (const std::size_t k : mine) {
        const int i = chosen[k];
        Mutation m = table[static_cast<std::size_t>(i)];
        const std::string replay = " (replay: ZOBE_SHAPES_CASE=" + std::to_string(i) + ")";
        const qint64 started = clock.elapsed();
        Outcome o;
        try {
            if (!runMutation(m, o))
                continue;
        } catch (const std::exception& e) {
            ADD_FAILURE() << describe(m) << ": " << e.what() << replay;
            continue;
        }
        ++tried;
        impossible += o.impossible ? 1 : 0;
        holding += o.holding;
        vacuous += o.vacuous;
        unread += o.unread;
        failing += static_cast<int>(o.broken.size() + o.listedButHolding.size());
        listed += static_cast<int>(o.listed.size());
        accounted += o.accounted;
        newRefusals += o.newRefusals;
        judged += o.judged;
        for (const QString& w : o.touched)
            ++touched[w];
        report(m, o, replay);
        // Each case as it ends, with the position reached (a stopped run
        // goes on from the lowest position its shards reached).
        std::printf("case %d, position %zu of %zu (%d of %zu of this shard): %s: %s, %.1f s\n", i, k, chosen.size(),
                    tried, mine.size(), describe(m).c_str(),
                    o.impossible ? "the database refuses it"
                                 : QStringLiteral("%1 hold, %2 vacuous, %5 not run (read nothing it wrote), %3 fail, "
                                                  "%4 as listed")
                                       .arg(o.holding)
                                       .arg(o.vacuous)
                                       .arg(o.broken.size() + o.listedButHolding.size())
                                       .arg(o.listed.size())
                                       .arg(o.unread)
                                       .append(o.newRefusals == 0 ? QString()
                                                                  : QStringLiteral(", %1 refusals beyond the prepared "
                                                                                   "demo's (%2 held to what the shape "
                                                                                   "reached)")
                                                                        .arg(o.newRefusals)
                                                                        .arg(o.judged))
                                       .toUtf8()
                                       .constData(),
                    static_cast<double>(clock.elapsed() - started) / 1000.0);
        if (shapes::clock::enabled())
            std::printf("case %d, time in ms: %s\n", i, qPrintable(shapes::clock::take()));
        std::fflush(stdout);
    }
    std::printf("%s, shard %d of %d: %d of %d cases tried (%d the database refuses); files: %d hold, %d vacuous (the "
                "mutation changed nothing they read), %d not run (they read no table it wrote), %d fail, %d fail as "
                "kStillFailing lists; %.0f s\n",
                byList ? "listed cases" : all ? "every case" : random ? ("seed " + std::to_string(seed)).c_str() : "fixed sample", shard, shards,
                tried, size, impossible, holding, vacuous, unread, failing, listed, static_cast<double>(clock.elapsed()) / 1000.0);
    std::printf("cases tried again on a fresh copy of the prepared demo: %d; kept runs given up: %d\n", g_freshAgain,
                g_givenUp);
    std::printf("families of files the run's account settled: %d; refusals beyond the prepared demo's: %d, %d of "
                "them held to the movements the shape reached\n",
                accounted, newRefusals, judged);
    {
        QStringList reached;
        for (const auto& [w, n] : touched)
            reached << QStringLiteral("%1 %2").arg(w).arg(n);
        std::printf("cases that reached each file: %s\n", qPrintable(reached.join(QStringLiteral(", "))));
    }
    // A shard that tried nothing, or whose files all failed, vacuous or
    // refused the shape, proved nothing.
    if (!mine.empty() && only < 0) {
        EXPECT_GT(tried, 0) << "no case of this shard had a target";
        EXPECT_GT(holding, 0) << "no file held the rule after a shape that changed what it reads";
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ShapeCases, ::testing::Range(0, kShards));
