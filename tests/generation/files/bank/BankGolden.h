#pragma once

// Expected records of the bank-account and balance files over the exercise
// of tests/fixtures/seed/bank, and the comparison of a written file with
// them.

#include "BankRun.h"

#include <gtest/gtest.h>

namespace bankgolden {

// The CNPJs the records carry: the city hall (entity 1), its health fund
// (entity 3, same court unit), the chamber (entity 2), and the fund of
// account 77.
inline const QString kPrefeitura = QStringLiteral("08765432000110");
inline const QString kFundoSaude = QStringLiteral("11222333000181");
inline const QString kCamara = QStringLiteral("08765433000154");
inline const QString kFundo = QStringLiteral("11111111000191");

// How the file's records must follow each other: in no set order (the
// query sets none), the first record fixed and the others in no set order,
// or exactly in the order given.
enum class Order { None, FirstLine, Exact };

struct Golden {
    const char* writer;
    int width;
    Order order;
    QStringList lines;
};

inline QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// Runs each writer and compares its file with the expected records; the
// files are kept, with the state that fits, and nothing is logged.
inline void check(BankRun& run, const std::vector<Golden>& expected)
{
    for (const Golden& g : expected) {
        SCOPED_TRACE(g.writer);
        const QString writer = QString::fromLatin1(g.writer);
        QStringList got = run.run(writer);
        QStringList want = g.lines;
        ASSERT_EQ(got.size(), want.size());
        if (g.order == Order::FirstLine && !got.isEmpty()) {
            EXPECT_EQ(got.takeFirst().toStdString(), want.takeFirst().toStdString()) << "the first record";
        }
        if (g.order != Order::Exact) {
            got = sorted(got);
            want = sorted(want);
        }
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].size(), g.width) << "record " << i;
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "record " << i;
        }
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state,
                  g.lines.isEmpty() ? TStatusArquivo::stNenhumaInformacao : TStatusArquivo::stGeradoComSucesso);
        EXPECT_TRUE(run.fileExists(writer));
    }
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

// One record of the reconciliation file, field by field: unit, account,
// branch, bank, sequence, record type, description (150), date, document,
// eleven zeros, value, account type code, and the CNPJ (2022 on) or the
// period piece (2020, 2021).
inline QString reconciliationRecord(const char* unit, const char* account, const char* branch, const char* bank,
                                    const char* sequence, const char* type, const char* description,
                                    const char* date, const char* document, const char* value,
                                    const char* accountType, const QString& last)
{
    return QString::fromLatin1(unit) + QString::fromLatin1(account) + QString::fromLatin1(branch)
           + QString::fromLatin1(bank) + QString::fromLatin1(sequence) + QString::fromLatin1(type)
           + pad(QString::fromLatin1(description), 150) + QString::fromLatin1(date) + QString::fromLatin1(document)
           + QStringLiteral("00000000000") + QString::fromLatin1(value) + QString::fromLatin1(accountType) + last;
}

// The reconciliation of 31/03/2026 of the unit's open accounts: per entity
// and account, by date and then record type from "5" down to "1"; the
// statement balance line is written with zero; items without date take the
// period's last day, without description "SEM DESCRICAO", without document
// "000000"; a cash account has no number but its branch and bank.
inline QStringList reconciliation2026()
{
    const char* z = "0000000000000,00";
    return {
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000001", "5", "CHEQUE NAO COMPENSADO",
                             "28032026", "000123", "0000000000250,00", "7", kFundo),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000002", "4", "SEM DESCRICAO", "29032026",
                             "123456", "0000000000045,00", "7", kFundo),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000003", "2",
                             "DEPOSITO NAO CREDITADO PELO BANCO", "30032026", "000000", "0000000000300,00", "7",
                             kFundo),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000004", "3", "TARIFA BANCARIA",
                             "31032026", "000000", "0000000000012,50", "7", kFundo),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000005", "1", "SEM DESCRICAO", "31032026",
                             "000000", z, "7", kFundo),
        reconciliationRecord("201001", "0000000000088", "000042", "104", "00000006", "3", "ESTORNO DE TARIFA",
                             "20032026", "000000", "0000000000020,00", "1", kPrefeitura),
        reconciliationRecord("201001", "0000000000088", "000042", "104", "00000007", "1", "SEM DESCRICAO", "31032026",
                             "000000", z, "1", kPrefeitura),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000008", "1", "SEM DESCRICAO", "31032026",
                             "000000", z, "1", kPrefeitura),
        reconciliationRecord("201001", "0000000000055", "012345", "001", "00000009", "5", "CHEQUE 77", "31032026",
                             "000077", "0000000000100,00", "7", kFundoSaude),
        reconciliationRecord("201001", "0000000000055", "012345", "001", "00000010", "1", "SEM DESCRICAO", "31032026",
                             "000000", z, "7", kFundoSaude),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000011", "1", "SEM DESCRICAO", "31032026",
                             "000000", z, "1", kFundoSaude),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000012", "1", "SEM DESCRICAO", "31032026",
                             "000000", z, "1", kFundoSaude),
    };
}

// The same in the 2021 layout: the 2020-2021 type codes, signed money, the
// period piece in place of the CNPJ.
inline QStringList reconciliation2021()
{
    const char* z = "0000000000000,00";
    const QString p = QStringLiteral("000000");
    return {
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000001", "5", "CHEQUE NAO COMPENSADO",
                             "28032021", "000123", "0000000000250,00", "3", p),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000002", "4", "SEM DESCRICAO", "29032021",
                             "123456", "0000000000045,00", "3", p),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000003", "2",
                             "DEPOSITO NAO CREDITADO PELO BANCO", "30032021", "000000", "0000000000300,00", "3", p),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000004", "3", "TARIFA BANCARIA",
                             "31032021", "000000", "0000000000012,50", "3", p),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000005", "1", "SEM DESCRICAO", "31032021",
                             "000000", z, "3", p),
        reconciliationRecord("201001", "0000000000088", "000042", "104", "00000006", "3", "ESTORNO DE TARIFA",
                             "20032021", "000000", "-000000000020,00", "1", p),
        reconciliationRecord("201001", "0000000000088", "000042", "104", "00000007", "1", "SEM DESCRICAO", "31032021",
                             "000000", z, "1", p),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000008", "1", "SEM DESCRICAO", "31032021",
                             "000000", z, "1", p),
        reconciliationRecord("201001", "0000000000055", "012345", "001", "00000009", "5", "CHEQUE 77", "31032021",
                             "000077", "0000000000100,00", "4", p),
        reconciliationRecord("201001", "0000000000055", "012345", "001", "00000010", "1", "SEM DESCRICAO", "31032021",
                             "000000", z, "4", p),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000011", "1", "SEM DESCRICAO", "31032021",
                             "000000", z, "1", p),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000012", "1", "SEM DESCRICAO", "31032021",
                             "000000", z, "1", p),
    };
}

// The reconciliation of the day 15/03/2026.
inline QStringList reconciliationOfTheDay2026()
{
    const char* z = "0000000000000,00";
    return {
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000001", "5", "CHEQUE NAO COMPENSADO",
                             "14032026", "000120", "0000000000080,00", "7", kFundo),
        reconciliationRecord("201001", "0000000000077", "012345", "001", "00000002", "1", "SEM DESCRICAO", "15032026",
                             "000000", z, "7", kFundo),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000003", "1", "SEM DESCRICAO", "15032026",
                             "000000", z, "1", kPrefeitura),
        reconciliationRecord("201001", "0000000000055", "012345", "001", "00000004", "1", "SEM DESCRICAO", "15032026",
                             "000000", z, "7", kFundoSaude),
        reconciliationRecord("201001", "0000000000000", "000000", "000", "00000005", "1", "SEM DESCRICAO", "15032026",
                             "000000", z, "1", kFundoSaude),
    };
}

} // namespace bankgolden
