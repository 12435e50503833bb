#pragma once

#include "generation/CourtFileWriter.h"
#include "generation/RecordLayout.h"
#include "platform/text/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <map>
#include <set>
#include <vector>

struct RunVariables;

// The bank-account and balance files: the register of the accounts, their
// relation to the sources of funds, the opening and monthly balances (the
// latter also by complementary code, 2022 to 2024), the bank reconciliation
// and the transfers between accounts (from 2025). One writer a file, its
// layout years' differences in its table of editions; what they share
// beyond the writer frame (CourtFileWriter.h) is here: the account type
// codes, the refusal of a balance no record can hold, and the fields and
// conditions several of them write alike.
namespace bank {

// The writer ids of the family, in the order of their boxes.
const std::vector<QString>& bankWriterIds();

// How a layout year turns the court ledger code of an account into the
// account type code of its records: exact codes up to 2021 and in 2022
// (two tables), prefixes from 2023.
enum class TypeCodes { Exact2020, Exact2022, Prefix };

// The type code of the ledger code `column`, as a query's expression.
QString typeCode(const QString& column, TypeCodes codes);

// The accounts whose details (W, of account B) carry more than one type
// code `tipo`: the statement balance and the reconciliation of such an
// account are one amount of the account, which no detail row splits, so
// writing it once per type would count it twice. Both the account as
// stored and as the by-code file pads it. `openDetailsOnly`: only the
// details open in the run's period count. Read once in a run (onceInRun).
std::map<QString, QString> accountsOfTwoTypes(GeneratorDataModule& dm, const QString& tipo, bool openDetailsOnly,
                                              const RunVariables& run);

// An account of two types is one error row, by its number, and written in
// no record of the file. The row keeps out the amount `valor` of each line
// of the account (the log adds a line's amount to the account's row):
// every line where each is one item (`eachLine`), else each distinct
// amount once, as the query repeats a balance line once per type.
void refuseAccountOfTwoTypes(const std::map<QString, QString>& twoTypes, std::set<QString>& logged, const Query& row,
                             RowOutcome& out, const Decimal& valor, bool eachLine);

// The balances no record can hold: of an account whose register row is
// gone (SEM_CONTA: the bank, branch and type are the register's), or whose
// register has no detail (SEM_DETALHE: the type is the detail's). The row
// gives the two columns; a balance that is not zero is refused by its
// account and amount, so that the file is refused instead of sent short of
// it.
extern const char* const kBalanceWithoutDetail;
void refuseBalanceWithoutRegister(const Query& row, RowOutcome& out, const QString& conta, const Decimal& valor,
                                  const QString& saldo, const char* withoutDetail = kBalanceWithoutDetail);

// An account registered after the period's last day (DESCON.DT_INSERIR):
// the court is told of an account by the register of the period it was
// entered in, so no money of an earlier period can go under it, in any
// bank file. `movimento` names what is refused ("O SALDO DA CONTA BANCÁRIA
// 77 EM 31/03/2026"), `aConta` the account as the text says it ("A
// CONTA", "A CONTA DE DESTINO 88"), `tem` what the account has in the
// period ("SALDO NA CONCILIAÇÃO DE 31/03/2026"); `varios`: the refusal
// keeps several records out. The file is refused with the amount named.
void refuseAccountRegisteredLater(RowOutcome& out, const QString& conta, const QString& movimento,
                                  const QString& aConta, const QDate& cadastradaEm, const QString& tem, bool varios,
                                  const Decimal& valor, const QString& id = QString());

// A column's text, empty when NULL.
QString text(const DbValue& v);

// The CNPJ of the account's fund when it has one, else its entity's.
FieldSource accountCnpj();

// The court unit of records that belong to no entity: the unit typed on
// the screen.
FieldSource unitWithoutEntity();

// The last field of the records: the entity's CNPJ from 2022, the period
// piece before.
// The CNPJ is part of the court's key of every file that has it.
RecordField lastField(bool withCnpj, FieldSource source = accountCnpj());

// The balance records of the opening and monthly balances.
RecordLayout balanceRecord(const QString& valueColumn, bool cnpj, bool signedMoney);

// The period condition of the register and the relation: the accounts
// entered in the period, every account when the period starts in January.
void enteredInPeriod(SqlText& t, const RunVariables& run);

// The entity's and the fund's registers of an account (alias `account`),
// looked up, not required: from 2022 a record takes their CNPJ, and an
// account whose entity is missing is refused by name.
QString entityAndFundJoins(const QString& account);

// An account (alias `account`) that belongs to no run's entity: it names
// none, or from 2022 (the records carry the entity's CNPJ, read through the
// join of entityAndFundJoins) one missing from the entities' register.
// Every run names its money.
QString withoutEntity(bool cnpj, const QString& account);

// The kinds of line a query sorts its rows into (its ESPECIE column): each
// slot "{NAME}" of the text filled with its kind's number, so that the
// text names the kinds and the writer compares them by the same constants.
void fillKinds(SqlText& t, std::initializer_list<std::pair<const char*, int>> kinds);

// The columns of the lines K (a query's derived table) that a record is
// made of, as they are on the lines of the kinds `kinds` (slots: "{BANCO},
// {CAIXA}") and NULL on the others, so that a line no record holds is
// grouped and named by its account alone: "IIF(K.ESPECIE IN ({BANCO},
// {CAIXA}), K.AGENCIA, NULL) AS AGENCIA, ...".
QString recordColumns(const QString& kinds, const QStringList& columns);

// An account of the run's entities ({ENTIDADES}), or one without entity.
QString ofTheRunOrWithoutEntity(bool cnpj, const QString& account);

} // namespace bank
