#pragma once

#include <QString>

// Values of the installation's owner that the original system had built in.
// They live in the program's own settings file (the one that also holds the
// database account) and have no default: left empty, the rule that uses them
// never applies.
//
//   [Shell]
//   MakerDomain=...           the maker's own Windows domain (USERDOMAIN)
//   MgLegacyFundClient=...    registration number (CNPJ) of the one MG client
//                             whose fund expression up to 2017 differs
//   DesignSqlFile=...         where the accounting-entries file of the 2020
//                             and 2021 layouts writes its query in design
//                             mode (default: SQL_CC.TXT in the folder of
//                             the user's own settings file)
namespace ShellSettings {

QString makerDomain();
QString mgLegacyFundClient();

// The design-mode query file: the setting, or SQL_CC.TXT beside the user's
// own settings file when it is not set.
QString designSqlFile();

// True when USERDOMAIN, trimmed and in capitals, is the maker's domain.
bool userInMakerDomain();

} // namespace ShellSettings
