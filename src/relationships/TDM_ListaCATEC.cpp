#include "relationships/TDM_ListaCATEC.h"

#include "platform/services/Errors.h"
#include "relationships/CourtCodeTables.h"

namespace {

QString campo(const RecordView& r, const char* nome)
{
    const DbValue& v = r[QString::fromLatin1(nome)];
    return v.isNull() ? QString() : v.asString().trimmed();
}

} // namespace

TDM_ListaCATEC::TDM_ListaCATEC(QObject* parent) : QObject(parent)
{
    cdsDados.setPlain(true);
    cdsDados.setBeforeDelete([](ClientDataSet&) { throw Abort(); });
    cdsDados.setOnNewRecord([](ClientDataSet&) { throw Abort(); });
}

void TDM_ListaCATEC::_Show(const QString& codigo, const QString& elemento, const QString& desdobro)
{
    cdsDados.setFiltered(false);
    CourtCodeTables::carrega(cdsDados, _ARQUIVO, mensagemAusente());
    CourtCodeTables::exigeCampos(cdsDados, _ARQUIVO,
                                 {QStringLiteral("ELEMENTO"), QStringLiteral("SUB"), QStringLiteral("DESCRICAO")});
    _Pesquisar(codigo, QString(), elemento);
    // On the category's own sub-element, written with two digits or three.
    bool ok = false;
    const int proprio = desdobro.trimmed().toInt(&ok);
    if (!ok)
        return;
    for (cdsDados.first(); !cdsDados.eof(); cdsDados.next())
        if (cdsDados.value(QStringLiteral("SUB")).asString().trimmed().toInt() == proprio)
            return;
    cdsDados.first();
}

void TDM_ListaCATEC::_Pesquisar(const QString& codigo, const QString& descricao, const QString& elemento)
{
    const QString e = elemento.trimmed();
    const QString c = codigo.trimmed();
    const QString d = descricao.trimmed().toUpper();
    cdsDados.setFilter([e, c, d](const RecordView& r) {
        if (campo(r, "ELEMENTO") != e)
            return false;
        if (!c.isEmpty())
            return campo(r, "SUB").startsWith(c);
        return d.isEmpty() || campo(r, "DESCRICAO").toUpper().contains(d);
    });
    cdsDados.setFiltered(true);
    cdsDados.first();
}
