/*
 * Locates, loads and checks the court's table files. carrega has to succeed before exigeCampos can
 * look at the fields, and both close the table before throwing, so a caller that catches AppError
 * is not left with a half-usable table.
 */
#include "relationships/CourtCodeTables.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"
#include "shell/ConfigPaths.h"

#include <QFile>

namespace CourtCodeTables {

QString pasta()
{
    return RetornaCaminho(QStringLiteral("TD"));
}

QString arquivoProcurado(const QString& path)
{
    return QStringLiteral("\r\rArquivo procurado: ") + path;
}

void carrega(ClientDataSet& ds, const QString& path, const QString& missingText)
{
    if (!QFile::exists(path)) {
        ds.close();
        throw AppError(missingText + arquivoProcurado(path));
    }
    try {
        ds.loadFromFile(path);
    } catch (const AppError& e) {
        ds.close();
        throw AppError(QStringLiteral("A tabela do TCE \"%1\" não pôde ser lida: ").arg(path) + e.message());
    }
}

void exigeCampos(ClientDataSet& ds, const QString& path, const QStringList& fields)
{
    QStringList missing;
    for (const QString& f : fields)
        if (!ds.hasField(f))
            missing << f;
    if (missing.isEmpty())
        return;
    ds.close();
    // Both values go in with one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    throw AppError(QStringLiteral("A tabela do TCE \"%1\" não pôde ser lida: faltam os campos %2.")
                       .arg(path, missing.join(QStringLiteral(", "))));
}

} // namespace CourtCodeTables
