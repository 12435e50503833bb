#include "relationships/TDM_ListaOrc.h"

#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "relationships/CourtCodeTables.h"

TDM_ListaOrc::TDM_ListaOrc(const QString& pasta, QObject* parent) : QObject(parent), m_pasta(pasta)
{
    cdsDados.setPlain(true);
    cdsDados.setBeforeDelete([](ClientDataSet&) { throw Abort(); });
}

bool TDM_ListaOrc::sintetica(const RecordView& row)
{
    const DbValue& v = row[QStringLiteral("ESCRITURADA")];
    return !v.isNull() && v.asString().trimmed() == QLatin1String("N");
}

TDM_ListaOrc::Foco TDM_ListaOrc::_Pesquisar(const QString& codigo, const QString& descricao)
{
    const QString path = m_pasta + nomeArquivo();
    cdsDados.setFiltered(false);
    CourtCodeTables::carrega(cdsDados, path, QStringLiteral("Erro, Arquivo não Encontrado!"));
    CourtCodeTables::exigeCampos(cdsDados, path,
                                 {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("ESCRITURADA")});
    const QString desc = descricao.toUpper();
    const bool porCodigo = !codigo.isEmpty();
    const bool porDescricao = !descricao.isEmpty();
    // With a code alone of "9" the description condition stays, empty: the
    // codes beginning with 9 that have a description.
    const bool exigeDescricao = porDescricao || codigo == QLatin1String("9");
    if (porCodigo || porDescricao) {
        cdsDados.setFilter([codigo, desc, exigeDescricao](const RecordView& r) {
            if (!r[QStringLiteral("CODIGO")].asString().startsWith(codigo))
                return false;
            if (!exigeDescricao)
                return true;
            const DbValue& d = r[QStringLiteral("DESCRICAO")];
            return !d.isNull() && d.asString().toUpper().contains(desc);
        });
        cdsDados.setFiltered(true);
    }
    cdsDados.first();
    return codigo == QLatin1String("9") ? Foco::Descricao : Foco::Codigo;
}

bool TDM_ListaOrc::_Close()
{
    if (!cdsDados.isActive() || cdsDados.isEmpty())
        return true;
    const RecordView row(&cdsDados, &cdsDados.rowValues(cdsDados.currentRow()));
    if (!sintetica(row))
        return true;
    messages().warning(QStringLiteral("Conta Sintética não pode ser Relacionada!"));
    return false;
}
