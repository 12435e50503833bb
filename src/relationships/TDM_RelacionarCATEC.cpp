#include "relationships/TDM_RelacionarCATEC.h"

#include "platform/db/Connection.h"
#include "platform/dataset/DataSetError.h"
#include "platform/db/DbError.h"
#include "relationships/CourtCodeTables.h"
#include "shell/Funcoes.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A sub-element as a number: the court's tables write it with two digits
// up to 2020 and three later ("01", "001"), the categories with two.
QString numero(const QString& sub)
{
    bool ok = false;
    const int n = sub.trimmed().toInt(&ok);
    return ok ? QString::number(n) : sub.trimmed();
}

QString chave(const QString& elemento, const QString& sub)
{
    return elemento.trimmed() + u'|' + numero(sub);
}

QString campoTexto(const RecordView& r, const char* campo)
{
    return r[QString::fromLatin1(campo)].asString();
}

QString descreveCategoria(const RecordView& r)
{
    return QStringLiteral("Categoria %1 - %2").arg(campoTexto(r, "CATEC").trimmed(), campoTexto(r, "NOME").trimmed());
}

} // namespace

QString TDM_RelacionarCATEC::arquivoDoExercicio(int exercicio)
{
    if (exercicio <= 2020)
        return QStringLiteral("ZUDAZ_SUBELEMDESP_2019.XML");
    if (exercicio == 2021)
        return QStringLiteral("ZUDAZ_SUBELEMDESP_2021.XML");
    if (exercicio <= 2024)
        return QStringLiteral("ZUDAZ_SUBELEMDESP_2022.XML");
    return QStringLiteral("ZUDAZ_SUBELEMDESP_2025.XML");
}

QString TDM_RelacionarCATEC::sqlCATEC()
{
    return QStringLiteral(
        "SELECT DISTINCT TABCATEC.CATEC, TABCATEC.ELEMENTO, TABCATEC.DESDOBRO, TABCATEC.NOME, TABCATEC.COD_TCE "
        "FROM TABCATEC INNER JOIN DESPES ON DESPES.CATEC = TABCATEC.CATEC "
        "UNION "
        "SELECT DISTINCT TABCATEC.CATEC, TABCATEC.ELEMENTO, TABCATEC.DESDOBRO, TABCATEC.NOME, TABCATEC.COD_TCE "
        "FROM TABCATEC INNER JOIN DESPES ON DESPES.CATEC_ANT = TABCATEC.CATEC "
        "ORDER BY 1,2");
}

bool TDM_RelacionarCATEC::codigoVazio(const QString& codigo)
{
    const QString t = codigo.trimmed();
    return t.isEmpty() || codigo == QLatin1String(" . .  .  .") || t == QLatin1String(". .  .  .");
}

QString TDM_RelacionarCATEC::prefixoTCE(const QString& catec)
{
    static const QRegularExpression pontuado(QStringLiteral("^\\d\\.\\d\\.\\d\\d\\.\\d\\d\\.$"));
    const QString dez = catec.left(10);
    if (pontuado.match(dez).hasMatch())
        return dez;
    // A category written without its full stops ("339030"): the court's
    // form of its first six digits, so the code keeps the court's layout.
    QString digitos;
    for (const QChar c : catec)
        if (c.isDigit())
            digitos += c;
    if (digitos.size() < 6)
        return dez;
    return QStringLiteral("%1.%2.%3.%4.").arg(digitos.mid(0, 1), digitos.mid(1, 1), digitos.mid(2, 2), digitos.mid(4, 2));
}

QString TDM_RelacionarCATEC::subDoCodigo(const QString& codigo)
{
    return codigo.mid(10, 3).trimmed();
}

namespace {

// Two digits of a category from `inicio` (0-based, counting digits only);
// empty when the category has fewer.
QString digitosDaCategoria(const QString& catec, int inicio)
{
    QString digitos;
    for (const QChar c : catec)
        if (c.isDigit())
            digitos += c;
    return digitos.size() >= inicio + 2 ? digitos.mid(inicio, 2) : QString();
}

} // namespace

QString TDM_RelacionarCATEC::elementoDe(const QString& catec, const QString& elemento)
{
    const QString proprio = elemento.trimmed();
    return proprio.isEmpty() ? digitosDaCategoria(catec, 4) : proprio;
}

QString TDM_RelacionarCATEC::desdobroDe(const QString& catec, const QString& desdobro)
{
    const QString proprio = desdobro.trimmed();
    return proprio.isEmpty() ? digitosDaCategoria(catec, 6) : proprio;
}

QString TDM_RelacionarCATEC::elementoDaLinha(const RecordView& r)
{
    return elementoDe(campoTexto(r, "CATEC"), campoTexto(r, "ELEMENTO"));
}

QString TDM_RelacionarCATEC::desdobroDaLinha(const RecordView& r)
{
    return desdobroDe(campoTexto(r, "CATEC"), campoTexto(r, "DESDOBRO"));
}

TDM_RelacionarCATEC::TDM_RelacionarCATEC(Connection& connection, const QString& pasta, int exercicio, QObject* parent)
    : ScreenDataModule(connection, parent), dspCATEC(connection, sqlCATEC()), _ARQUIVO(arquivoDoExercicio(exercicio)),
      m_pasta(pasta)
{
    cdsXML_TCE.setPlain(true);
    FieldDef codTce = FieldDef::text(QStringLiteral("COD_TCE"), 14).withLabel(QStringLiteral("Categoria TCE"));
    codTce.editMask = QStringLiteral("0.0.00.00.000;1;_");
    FieldDef descricao = FieldDef::text(QStringLiteral("NDESDO_TCE"), 256).withLabel(QStringLiteral("Descrição da Categoria TCE"));
    descricao.calculatedBy([this](const RecordView& r) -> DbValue {
        const QString codigo = campoTexto(r, "COD_TCE");
        if (!m_carregada || codigoVazio(codigo))
            return DbValue();
        const QString d = descricaoTCE(elementoDaLinha(r), subDoCodigo(codigo));
        return d.isEmpty() ? DbValue() : DbValue(d);
    });
    descricao.readOnly = true;
    cdsCATEC.setFieldDefs({
        FieldDef::text(QStringLiteral("CATEC"), 12).withLabel(QStringLiteral("Categoria ZOBE")),
        FieldDef::text(QStringLiteral("ELEMENTO"), 2).withRequired().withLabel(QStringLiteral("Elem.")),
        FieldDef::text(QStringLiteral("DESDOBRO"), 3).withRequired().withLabel(QStringLiteral("Desd.")),
        FieldDef::text(QStringLiteral("NOME"), 60).withLabel(QStringLiteral("Descrição da Categoria ZOBE")),
        codTce,
        descricao,
    });
    for (const char* f : {"CATEC", "ELEMENTO", "DESDOBRO", "NOME"})
        cdsCATEC.fieldDef(QString::fromLatin1(f)).readOnly = true;
    cdsCATEC.setProvider(&dspCATEC);
    instalaEventosDeErro(cdsCATEC);
    // The categories come from the commitments: none is added here.
    cdsCATEC.setOnNewRecord([](ClientDataSet&) { throw Abort(); });
    cdsCATEC.setBeforeDelete([](ClientDataSet&) { throw Abort(); });
    connect(&cdsCATEC, &ClientDataSet::fieldChanged, this, [this](int field) {
        if (cdsCATEC.fieldDef(field).name == QLatin1String("COD_TCE"))
            avisaCodigoDesconhecido();
    });
}

QString TDM_RelacionarCATEC::descricaoTCE(const QString& elemento, const QString& sub) const
{
    return m_descricoes.value(chave(elemento, sub));
}

bool TDM_RelacionarCATEC::existeNoTCE(const QString& elemento, const QString& sub) const
{
    return m_descricoes.contains(chave(elemento, sub));
}

bool TDM_RelacionarCATEC::codigoInvalido(const QString& elemento, const QString& codigo) const
{
    if (codigoVazio(codigo))
        return true;
    return m_carregada && !existeNoTCE(elemento, subDoCodigo(codigo));
}

void TDM_RelacionarCATEC::_Show()
{
    m_carregada = false;
    m_descricoes.clear();
    m_subsDoElemento.clear();
    cdsXML_TCE.close();
    const QString path = caminhoArquivo();
    if (QFile::exists(path)) {
        CourtCodeTables::carrega(cdsXML_TCE, path, QString());
        CourtCodeTables::exigeCampos(cdsXML_TCE, path,
                                     {QStringLiteral("ELEMENTO"), QStringLiteral("SUB"), QStringLiteral("DESCRICAO")});
        for (cdsXML_TCE.first(); !cdsXML_TCE.eof(); cdsXML_TCE.next()) {
            const QString elemento = cdsXML_TCE.fieldByName(QStringLiteral("ELEMENTO")).asString().trimmed();
            const QString sub = cdsXML_TCE.fieldByName(QStringLiteral("SUB")).asString().trimmed();
            m_descricoes.insert(chave(elemento, sub), cdsXML_TCE.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed());
            m_subsDoElemento[elemento] << sub;
        }
        cdsXML_TCE.first();
        m_carregada = true;
    }
    reabre(cdsCATEC);
}

void TDM_RelacionarCATEC::avisaCodigoDesconhecido()
{
    const QString codigo = cdsCATEC.value(QStringLiteral("COD_TCE")).asString();
    if (m_atribuindo || !m_carregada || codigoVazio(codigo))
        return;
    const QString elemento = elementoDe(cdsCATEC.value(QStringLiteral("CATEC")).asString(),
                                        cdsCATEC.value(QStringLiteral("ELEMENTO")).asString());
    if (existeNoTCE(elemento, subDoCodigo(codigo)))
        return;
    MensagemOK(QStringLiteral("A Categoria TCE %1 não existe na tabela de subelementos do TCE para o elemento %2.\r\r"
                              "Use F2 para escolher um subelemento da tabela.")
                   .arg(codigo.trimmed(), elemento),
               MsgIcon::Warning);
}

void TDM_RelacionarCATEC::atribui(const QString& sub)
{
    const QString catec = cdsCATEC.value(QStringLiteral("CATEC")).asString();
    if (!cdsCATEC.isEditing())
        cdsCATEC.edit();
    // A code taken from the court's table is not questioned as a typed one.
    m_atribuindo = true;
    try {
        cdsCATEC.setValue(QStringLiteral("COD_TCE"), DbValue(prefixoTCE(catec) + sub));
    } catch (...) {
        m_atribuindo = false;
        throw;
    }
    m_atribuindo = false;
    cdsCATEC.post();
}

void TDM_RelacionarCATEC::escolhe(const QString& sub)
{
    if (cdsCATEC.isEmpty() || sub.trimmed().isEmpty())
        return;
    atribui(sub.trimmed());
}

void TDM_RelacionarCATEC::_Limpar()
{
    if (cdsCATEC.isEmpty())
        return;
    if (!cdsCATEC.isEditing())
        cdsCATEC.edit();
    cdsCATEC.setValue(QStringLiteral("COD_TCE"), DbValue());
}

void TDM_RelacionarCATEC::_Classificar()
{
    if (cdsCATEC.isEditing())
        cdsCATEC.post();
    if (m_carregada) {
        for (cdsCATEC.first(); !cdsCATEC.eof(); cdsCATEC.next()) {
            const QString catec = cdsCATEC.value(QStringLiteral("CATEC")).asString();
            const QString elemento = elementoDe(catec, cdsCATEC.value(QStringLiteral("ELEMENTO")).asString());
            const QStringList subs = m_subsDoElemento.value(elemento);
            // The category's own sub-element, whatever the digits the court
            // writes it with.
            const QString desdobro = desdobroDe(catec, cdsCATEC.value(QStringLiteral("DESDOBRO")).asString());
            const QString proprio = desdobro.isEmpty() ? QString() : numero(desdobro);
            QStringList iguais;
            for (const QString& s : subs)
                if (numero(s) == proprio)
                    iguais << s;
            if (iguais.size() == 1)
                atribui(iguais.first());
            else if (subs.size() == 1)
                atribui(subs.first());
        }
    }
    cdsCATEC.first();
    MensagemOK(QStringLiteral("Relacionamento Automático Concluído com Sucesso!"), MsgIcon::Information);
}

SaveOutcome TDM_RelacionarCATEC::_Salvar()
{
    if (cdsCATEC.isEditing())
        cdsCATEC.post();
    if (!cdsCATEC.isActive() || cdsCATEC.isEmpty())
        return SaveOutcome::Saved;
    SaveOptions o;
    o.failureMessage = QStringLiteral("Erro ao salvar!!!");
    o.describeRow = descreveCategoria;
    // Each edited row by its own category: two categories of the same
    // element and sub-element keep a code each, and a row left as it was
    // writes nothing over another's edit.
    const SaveOutcome resultado = salvarLinhas(cdsCATEC, linhasAlteradas(cdsCATEC), [this](const RecordView& r) {
        const QString codigo = campoTexto(r, "COD_TCE");
        const std::int64_t gravadas =
            conexao().execute(QStringLiteral("UPDATE TABCATEC SET COD_TCE = :COD_TCE WHERE CATEC = :CATEC"),
                              {{QStringLiteral("COD_TCE"), codigoVazio(codigo) ? DbValue() : DbValue(codigo)},
                               {QStringLiteral("CATEC"), r[QStringLiteral("CATEC")]}});
        // A category deleted since the screen read it: refused like a row
        // another user changed, so nothing is reported saved.
        if (gravadas != 1)
            throw DbError(DataSetError::recordChanged().message(), {}, 0, QString());
    }, o);
    cdsCATEC.first();
    if (resultado != SaveOutcome::Saved)
        return resultado;
    MensagemOK(QStringLiteral("Arquivos alterados com sucesso!"), MsgIcon::Information);
    reabre(cdsCATEC);
    return resultado;
}
