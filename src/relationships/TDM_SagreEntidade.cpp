#include "relationships/TDM_SagreEntidade.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "generation/UnidadeGestora.h"
#include "shell/Funcoes.h"

TDM_SagreEntidade::TDM_SagreEntidade(Connection& connection, ClientDataSet& empresas, QObject* parent)
    : ScreenDataModule(connection, parent), cdsempresa(empresas)
{
    // A court unit code the generator would refuse is refused where it is
    // typed, with the generator's own message; the cell gets its value back.
    cdsempresa.setBeforePost([](ClientDataSet& ds) {
        const int f = ds.findField(QStringLiteral("CODAUDESP"));
        if (f < 0)
            return;
        const DbValue& v = ds.value(f);
        if (v.isNull())
            return;
        const QString codigo = v.asString().trimmed();
        if (!unidade_gestora::valida(codigo)) {
            MensagemOK(unidade_gestora::mensagemInvalida(codigo), MsgIcon::Warning);
            throw Abort();
        }
    });
}

TDM_SagreEntidade::~TDM_SagreEntidade()
{
    // The entity table is the shell's: other screens post to it with their
    // own rules.
    cdsempresa.setBeforePost({});
}

void TDM_SagreEntidade::_Show()
{
    cdsempresa.setCommandText(QString());
    reabre(cdsempresa);
}

QList<qlonglong> TDM_SagreEntidade::entidadesDaGravacao()
{
    QList<qlonglong> list;
    const int f = cdsempresa.findField(QStringLiteral("EMPRESA"));
    if (f < 0 || !cdsempresa.isActive())
        return list;
    if (!cdsempresa.isEmpty()) {
        const DbValue& v = cdsempresa.value(f);
        if (!v.isNull())
            list << v.asInt();
    }
    for (const ChangeEntry& c : cdsempresa.changes()) {
        // A changed key: the row in the database is the one read.
        const auto& values = c.original.empty() ? c.values : c.original;
        const DbValue& v = values[static_cast<size_t>(f)];
        if (!v.isNull() && !list.contains(v.asInt()))
            list << v.asInt();
    }
    return list;
}

void TDM_SagreEntidade::limpaTravas()
{
    m_travas.clear();
    for (qlonglong empresa : entidadesDaGravacao()) {
        const SqlParams p{{QStringLiteral("EMPRESA"), DbValue(empresa)}};
        Query q(conexao(), QStringLiteral("select trava, travadiario from tabempresa where empresa = :EMPRESA"));
        q.setParams(p);
        q.open();
        if (q.eof())
            continue;
        m_travas.push_back({empresa, q.value(0), q.value(1)});
        q.close();
        conexao().execute(
            QStringLiteral("update tabempresa set travadiario = Null, trava = Null where empresa = :EMPRESA"), p);
    }
}

void TDM_SagreEntidade::restauraTravas()
{
    for (const Travas& t : m_travas) {
        if (t.travaDiario.isNull() && t.trava.isNull())
            continue;
        conexao().execute(
            QStringLiteral("update tabempresa set travadiario = :TRAVADIARIO, trava = :TRAVA where empresa = :EMPRESA"),
            {{QStringLiteral("TRAVADIARIO"), t.travaDiario},
             {QStringLiteral("TRAVA"), t.trava},
             {QStringLiteral("EMPRESA"), DbValue(t.empresa)}});
    }
}

SaveOutcome TDM_SagreEntidade::_Trava_diario()
{
    if (!cdsempresa.isActive())
        return SaveOutcome::Failed;
    SaveOptions o;
    o.beforeApply = [this] { limpaTravas(); };
    o.afterApply = [this] { restauraTravas(); };
    o.describeRow = [](const RecordView& r) {
        return QStringLiteral("Entidade %1 - %2")
            .arg(r[QStringLiteral("EMPRESA")].asString(), r[QStringLiteral("NOME")].asString().trimmed());
    };
    const SaveOutcome outcome = salvar(cdsempresa, o);
    m_travas.clear();
    return outcome;
}

void TDM_SagreEntidade::_Cancelar()
{
    cancelar(cdsempresa);
}
