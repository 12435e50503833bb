/*
 * Reads the supplier's identification from the settings file on each call; SiaficResponsibleFile
 * calls it once, when constructed, and keeps the copy for its rows.
 */
#include "generation/files/registers/SiaficSupplier.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/ini/IniFile.h"

namespace registers {

SiaficSupplier siaficSupplier()
{
    IniFile ini(DatabaseSettings::settingsFilePath());
    const QString section = QStringLiteral("Siafic");
    auto read = [&](const char* key, const QString& fallback) {
        const QString v = ini.readString(section, QString::fromLatin1(key)).trimmed();
        // The value is already trimmed, so a setting holding only blanks takes the fallback too.
        return v.isEmpty() ? fallback : v;
    };
    SiaficSupplier s;
    s.cnpj = read("FornecedorCnpj", QStringLiteral("00000000000000"));
    s.name = read("FornecedorRazaoSocial", QString());
    s.phone = read("FornecedorTelefone", QStringLiteral("00000000000"));
    s.email = read("FornecedorEmail", QString());
    s.product = read("FornecedorProduto", QString());
    return s;
}

} // namespace registers
