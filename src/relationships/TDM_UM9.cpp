/*
 * Builds the SELECT of each relationship tab, loads its rows into one of three client tables for
 * editing, and writes the changes back by key. _Show and _Aplicar choose the statement, carrega
 * runs it through the tab's provider, and _Gravar sends the changed rows as UPDATEs. The member
 * m_aba steers tabela, carrega and _Gravar, so _Show sets it before anything else. The two RECDIS
 * tabs share one table and one provider, so loading one replaces the rows of the other. _Marcar,
 * alternaExportacao and _Classificar post to the client table, and the database sees their changes
 * at the next _Gravar.
 */
#include "relationships/TDM_UM9.h"

#include "generation/files/revenue/ExtraBudgetRelation.h"
#include "platform/dataset/DataSetError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "relationships/CourtCodeTables.h"
#include "shell/Funcoes.h"

#include <QFile>
#include <algorithm>

namespace {

// The entity condition of the filtered statements (empty for all).
QString condicao(const char* tabela, int empresa)
{
    // Entity 0, the consolidated item of the selector, adds no condition and so reads every
    // entity.
    if (empresa < 1)
        return QString();
    // The text starts with AND, so it can only follow a statement that already has a WHERE. Entity
    // 5 on RECDIS gives " AND RECDIS.EMPRESA =05 ".
    return QStringLiteral(" AND %1.EMPRESA =%2 ")
        .arg(QString::fromLatin1(tabela), QString::number(empresa).rightJustified(2, u'0'));
}

// Null and the empty string come out alike; ouNulo turns either back into null when a row is
// written.
QString texto(const RecordView& r, const char* campo)
{
    const DbValue& v = r[QString::fromLatin1(campo)];
    return v.isNull() ? QString() : v.asString();
}

// Blank text is stored as null, so a code the user empties is again a missing code for the tests
// on null. Text that is not blank keeps its outer spaces.
DbValue ouNulo(const QString& s)
{
    return s.trimmed().isEmpty() ? DbValue() : DbValue(s);
}

// The court account followed by the entity in two digits: the grids'
// order. The statements read no entity, so the suffix is "00".
FieldDef balcoEmp()
{
    FieldDef f = FieldDef::text(QStringLiteral("BALCOEMP"), 30).withLabel(QStringLiteral("CONTA"));
    f.calculatedBy([](const RecordView& r) -> DbValue {
        // A row without a court account gets a null key instead of a bare "00". Account
        // "451120200" with a null entity gives "45112020000".
        const QString balco = texto(r, "BALCO_TCE").trimmed();
        if (balco.isEmpty())
            return DbValue();
        const DbValue& e = r[QStringLiteral("EMPRESA")];
        return DbValue(balco + QString::number(e.isNull() ? 0 : e.asInt()).rightJustified(2, u'0'));
    });
    return f;
}

// A row whose UPDATE found nothing (deleted since the tab read it) is
// refused like one another user changed: the save never says it stored it.
void exigeGravada(std::int64_t linhas)
{
    if (linhas == 0)
        throw DbError(DataSetError::recordChanged().message(), {}, 0, QString());
}

// The rows stand for allocations that exist already and _Gravar has nothing but UPDATEs, so
// inserting and deleting are stopped in the table's own hooks by raising Abort.
void recusaInclusao(ClientDataSet& ds)
{
    ds.setOnNewRecord([](ClientDataSet&) { throw Abort(); });
    ds.setBeforeDelete([](ClientDataSet&) { throw Abort(); });
}

// The extra-budget statements read every allocation the extra-budget files
// need related (revenue::receitaExtraARelacionar, despesaExtraARelacionar),
// with or without an extra-budget register of its entity (EXTRA, joined
// only for its court account): the row a generator's warning speaks of is
// always on the tab it names.
const QString SelectReceitaExtra = QStringLiteral(
    "SELECT   RECDIS.COD_TCE,   RECDIS.FICHA,   RECDIS.CODRE,   RECTAB.NOMRE,   "
    "CASE WHEN RECDIS.BALCO LIKE '3237%' THEN '451120200' "
    "ELSE COALESCE(RECDIS.BALCO_TCE, EXTRA.BALCO_TCE) END AS \"BALCO_TCE\",   CAST(NULL AS INTEGER) AS EMPRESA,   "
    "RECDIS.EXP_TCE,   RECDIS.TIPO_RET_PB FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE "
    "LEFT JOIN EXTRA ON EXTRA.EXTRA = RECDIS.FICHA_EXTRA AND EXTRA.EMPRESA = RECDIS.EMPRESA WHERE     "
    "(RECDIS.EXTRA='S') ");

// The court account shown for an expense allocation: deposits (3237) and
// deposits returned (3211) have fixed ones, the returned ones by their
// processed mark once filtered ("2XXXXXXXX" at opening, and for a mark
// that is neither "S" nor "N").
QString contaDespesaExtra(bool filtrado)
{
    // CASE takes the first arm that matches, so the two arms on RPROC must stand before the
    // general 3211 arm. A 3211 row marked "S" shows 532200000 once filtered and 2XXXXXXXX at
    // opening; a null RPROC matches neither arm and falls to the general one.
    const QString devolvidos = filtrado
        ? QStringLiteral("WHEN DESDIS.BALCO LIKE '3211%' AND DESDIS.RPROC = 'S' THEN '532200000' "
                         "WHEN DESDIS.BALCO LIKE '3211%' AND DESDIS.RPROC = 'N' THEN '531200000' ")
        : QString();
    return QStringLiteral("CASE WHEN DESDIS.BALCO LIKE '3237%' THEN '351120100' ") + devolvidos
        + QStringLiteral("WHEN DESDIS.BALCO LIKE '3211%' THEN '2XXXXXXXX' "
                         "ELSE COALESCE(DESDIS.BALCO_TCE, EXTRA.BALCO_TCE) END AS \"BALCO_TCE\"");
}

// The WHERE is left open at its end: the callers append further AND conditions and the ORDER BY.
// The null EMPRESA column is there for the EMPRESA field that balcoEmp reads.
QString selectDespesaExtra(bool filtrado)
{
    return QStringLiteral("SELECT   DESDIS.COD_TCE,   DESDIS.FICHA,   DESDIS.CODLO,   TABUNIDADE.NOME,   ")
        + contaDespesaExtra(filtrado)
        + QStringLiteral(",   CAST(NULL AS INTEGER) AS EMPRESA,   DESDIS.EXP_TCE FROM   DESDIS   "
                         "INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO = DESDIS.CODLO   "
                         "LEFT JOIN EXTRA ON EXTRA.EXTRA = DESDIS.FICHA_EXTRA AND EXTRA.EMPRESA = DESDIS.EMPRESA "
                         "WHERE     (DESDIS.EXTRA = 'S') ");
}

// EXTRA='N' separates these rows from the extra-budget ones of the same table, which is what lets
// both tabs use the same fields and the same UPDATE.
const QString SelectOrcamentaria = QStringLiteral(
    "SELECT   RECDIS.COD_TCE,   RECDIS.FICHA,   RECDIS.CODRE,   RECTAB.NOMRE,   RECDIS.BALCO,   "
    "RECDIS.BALCO_TCE AS \"BALCO_TCE\",   CAST(NULL AS INTEGER) AS EMPRESA,   RECDIS.EXP_TCE,   "
    "RECDIS.TIPO_RET_PB FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE     (RECDIS.EXTRA='N') ");

// The code shown is the deduction's own with its first character replaced by 9 and at most ten
// more kept: 1112010100 becomes 9112010100. RECDIS is joined for the EXTRA test and for the entity
// condition, which is put on its EMPRESA.
const QString SelectDeducao = QStringLiteral(
    "SELECT    D.COD_TCE,    CAST('9'||SUBSTRING(D.CODRE FROM 2 FOR 10) AS VARCHAR(15)) AS CODRE,    D.FICHA,    "
    "D.CODRE_REF,    T.CODRE_ORIGEM,    T.NOMRE FROM RECORC_DEDUCOES D INNER JOIN RECDIS ON RECDIS.FICHA  = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE  = D.CODRE WHERE     (RECDIS.EXTRA = 'N') ");

} // namespace

// At opening the deposits (3237) are left out unless the file needs them
// related; "Filtrar" lists every extra-budget allocation of the entity.
QString TDM_UM9::sqlReceitaExtra(bool filtrado, int empresa)
{
    // The OR pair needs its own brackets, since AND binds tighter and the second half would
    // otherwise escape the EXTRA='S' condition. The entity is ignored at opening.
    if (!filtrado)
        return SelectReceitaExtra + QStringLiteral("AND ((NOT RECDIS.BALCO LIKE '3237%') OR ")
            + revenue::receitaExtraARelacionar(QStringLiteral("RECDIS")) + QStringLiteral(") ORDER BY BALCO_TCE");
    return SelectReceitaExtra + condicao("RECDIS", empresa) + QStringLiteral(" ORDER BY BALCO_TCE");
}

QString TDM_UM9::sqlDespesaExtra(bool filtrado, int empresa)
{
    // The opening form also shows the 3211 accounts as 2XXXXXXXX, because the statement is built
    // without the RPROC arms.
    if (!filtrado)
        return selectDespesaExtra(false) + QStringLiteral("AND ((NOT DESDIS.BALCO LIKE '3237%') OR ")
            + revenue::despesaExtraARelacionar(QStringLiteral("DESDIS")) + QStringLiteral(") ORDER BY BALCO_TCE");
    return selectDespesaExtra(true) + condicao("DESDIS", empresa) + QStringLiteral(" ORDER BY BALCO_TCE");
}

QString TDM_UM9::sqlOrcamentaria(bool filtrado, int empresa)
{
    // Revenue codes that begin with 9510 are left out here; sqlDeducao picks its rows by that same
    // prefix, in CODRE_REF.
    const QString r = filtrado ? condicao("RECDIS", empresa) : QString();
    return SelectOrcamentaria + r + QStringLiteral(" AND (SUBSTRING(RECDIS.CODRE FROM 1 FOR 4) <> '9510') ")
        + (filtrado ? QStringLiteral("order by RECDIS.BALCO_TCE") : QStringLiteral("order by RECDIS.CODRE"));
}

QString TDM_UM9::sqlDeducao(bool filtrado, int empresa)
{
    // The entity condition names RECDIS and not the deductions' alias D, as the entity is taken
    // from the allocation the deduction belongs to.
    const QString r = filtrado ? condicao("RECDIS", empresa) : QString();
    return SelectDeducao + r + QStringLiteral(" AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S')");
}

TDM_UM9::TDM_UM9(Connection& connection, const QString& pasta, QObject* parent)
    : ScreenDataModule(connection, parent), dspRECDIS(connection), dspDESDIS(connection), dspDEDUS(connection),
      m_pasta(pasta)
{
    // The statements come from setSql in carrega, so the client tables need no right to send
    // command text of their own.
    for (DataSetProvider* p : {&dspRECDIS, &dspDESDIS, &dspDEDUS})
        p->setAllowCommandText(false);
    // These fields serve both the extra-budget revenue tab and the budget revenue tab, so the
    // statements of both must return each stored column listed here. BALCOEMP is not read but
    // calculated.
    QRRECDIS.setFieldDefs({
        FieldDef::text(QStringLiteral("COD_TCE"), 18).withLabel(QStringLiteral("PLANO TCE [F2]")),
        FieldDef::integer(QStringLiteral("FICHA")).withRequired(),
        FieldDef::text(QStringLiteral("CODRE"), 13).withLabel(QStringLiteral("COD. RECEITA")),
        FieldDef::text(QStringLiteral("NOMRE"), 60).withLabel(QStringLiteral("NOME RECEITA")),
        FieldDef::text(QStringLiteral("EXP_TCE"), 1).withLabel(QStringLiteral("TCE")),
        FieldDef::integer(QStringLiteral("EMPRESA")),
        balcoEmp(),
        FieldDef::text(QStringLiteral("BALCO_TCE"), 21),
        FieldDef::text(QStringLiteral("TIPO_RET_PB"), 1).withLabel(QStringLiteral("TIPO RETENÇÃO [F3]")),
    });
    QRDESDIS.setFieldDefs({
        FieldDef::text(QStringLiteral("COD_TCE"), 18).withLabel(QStringLiteral("PLANO TCE [F2]")),
        FieldDef::integer(QStringLiteral("FICHA")).withRequired(),
        FieldDef::text(QStringLiteral("CODLO"), 7).withLabel(QStringLiteral("COD. DESPESA")),
        FieldDef::text(QStringLiteral("NOME"), 60),
        FieldDef::text(QStringLiteral("EXP_TCE"), 1).withLabel(QStringLiteral("TCE")),
        FieldDef::text(QStringLiteral("BALCO_TCE"), 21),
        FieldDef::integer(QStringLiteral("EMPRESA")),
        balcoEmp(),
    });
    // There is no EXP_TCE here, which is why _Marcar and alternaExportacao return at once on the
    // deductions tab.
    QRDEDUS.setFieldDefs({
        FieldDef::integer(QStringLiteral("FICHA")).withRequired(),
        FieldDef::text(QStringLiteral("CODRE_REF"), 26),
        FieldDef::text(QStringLiteral("CODRE"), 15).withLabel(QStringLiteral("REFERÊNCIA")),
        FieldDef::text(QStringLiteral("COD_TCE"), 25).withLabel(QStringLiteral("PLANO TCE [F2]")),
        FieldDef::text(QStringLiteral("CODRE_ORIGEM"), 25),
        FieldDef::text(QStringLiteral("NOMRE"), 60).withLabel(QStringLiteral("NOME RECEITA")),
    });
    // One list of names serves the three tables, hence the hasField test. COD_TCE, EXP_TCE and
    // TIPO_RET_PB stay editable, being the columns _Gravar writes. FICHA and CODRE_REF must stay
    // read-only because the UPDATEs find their row by them: an edited key would miss the row or
    // hit another.
    for (ClientDataSet* ds : {&QRRECDIS, &QRDESDIS, &QRDEDUS}) {
        for (const char* f : {"FICHA", "CODRE", "NOMRE", "CODLO", "NOME", "CODRE_REF", "CODRE_ORIGEM", "BALCO_TCE"})
            if (ds->hasField(QString::fromLatin1(f)))
                ds->fieldDef(QString::fromLatin1(f)).readOnly = true;
        recusaInclusao(*ds);
        instalaEventosDeErro(*ds);
    }
    QRRECDIS.setProvider(&dspRECDIS);
    QRDESDIS.setProvider(&dspDESDIS);
    QRDEDUS.setProvider(&dspDEDUS);
    // In the order of the court account.
    QRRECDIS.setIndexFieldNames(QStringLiteral("BALCOEMP"));
    // The deductions get no such index, as their table has no BALCOEMP field.
    QRDESDIS.setIndexFieldNames(QStringLiteral("BALCOEMP"));
}

// The number leads each item because _Aplicar gets the entity back from the item's text. Entity 3
// named "CAMARA" gives "03 - CAMARA"; the fixed first item stands for entity 0, every entity.
QStringList TDM_UM9::entidades()
{
    QStringList itens{QStringLiteral("00 - CONSOLIDADO")};
    Query q(conexao(), QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    for (q.open(); !q.eof(); q.next())
        itens << QString::number(q.value(0).asInt()).rightJustified(2, u'0') + QStringLiteral(" - ")
                + q.value(1).asString().trimmed();
    return itens;
}

ClientDataSet& TDM_UM9::tabelaDe(Aba aba)
{
    // The default covers both Receita and Orcamentaria, which share QRRECDIS.
    switch (aba) {
    case Aba::Despesa:
        return QRDESDIS;
    case Aba::Deducao:
        return QRDEDUS;
    default:
        return QRRECDIS;
    }
}

ClientDataSet& TDM_UM9::tabela()
{
    return tabelaDe(m_aba);
}

// Loads the tab named by m_aba, which must be set by then. The choice of provider repeats the
// choice made in tabelaDe, so a tab with a table of its own has to be added in both places. The
// table is closed before the statement is changed, so that opening it runs the new one.
void TDM_UM9::carrega(const QString& sql)
{
    ClientDataSet& ds = tabela();
    ds.close();
    (m_aba == Aba::Despesa ? dspDESDIS : m_aba == Aba::Deducao ? dspDEDUS : dspRECDIS).setSql(sql);
    ds.open();
    ds.first();
}

void TDM_UM9::carregaReceitaOrc()
{
    const QString path = m_pasta + arquivoReceitaOrc();
    if (!QFile::exists(path))
        return; // the table stays as it was (empty at first)
    // The file is read into a local table and its columns are checked before m_contasOrc is
    // cleared, so an exception on the way leaves the earlier list whole.
    ClientDataSet tabela(QStringLiteral("cdsXML_RECDIS"));
    tabela.setPlain(true);
    CourtCodeTables::carrega(tabela, path, QString());
    CourtCodeTables::exigeCampos(tabela, path, {QStringLiteral("CODIGO"), QStringLiteral("ESCRITURADA")});
    m_contasOrc.clear();
    for (tabela.first(); !tabela.eof(); tabela.next())
        m_contasOrc.emplace_back(tabela.value(QStringLiteral("CODIGO")).asString().trimmed(),
                                 tabela.value(QStringLiteral("ESCRITURADA")).asString().trimmed());
    // Pairs sort by code first, which makes the search in _Classificar meet the lowest matching
    // code first.
    std::stable_sort(m_contasOrc.begin(), m_contasOrc.end());
}

// Loads the tab unfiltered. The tab is recorded first because carrega and _Gravar work on whatever
// m_aba names, and the corrected mark is reset so that it doesn't carry over from an earlier
// opening. The budget tab is the one that also writes to the database here.
void TDM_UM9::_Show(Aba aba)
{
    m_aba = aba;
    m_corrigido = false;
    switch (aba) {
    case Aba::Deducao:
        m_caption = QStringLiteral("Relacionamento das Receitas de Dedução");
        carregaReceitaOrc();
        carrega(sqlDeducao(false, 0));
        break;
    case Aba::Orcamentaria:
        m_caption = QStringLiteral("Relacionamento da Receita Orçamentária");
        carregaReceitaOrc();
        carrega(sqlOrcamentaria(false, 0));
        corrigeOrcamentaria();
        break;
    case Aba::Receita:
        m_caption = QStringLiteral("Relacionamento da Receita Extra Orçamentária");
        carrega(sqlReceitaExtra(false, 0));
        break;
    case Aba::Despesa:
        m_caption = QStringLiteral("Relacionamento da Despesa Extra Orçamentária");
        carrega(sqlDespesaExtra(false, 0));
        break;
    }
}

// A budget account without a court code takes its own revenue code; a code
// written with full stops becomes the first eight of its digits. Stored at
// once.
void TDM_UM9::corrigeOrcamentaria()
{
    ClientDataSet& ds = QRRECDIS;
    // The table is ordered by BALCOEMP, which COD_TCE has no part in, so posting a row doesn't
    // move it and the walk isn't disturbed.
    for (ds.first(); !ds.eof(); ds.next()) {
        if (ds.value(QStringLiteral("COD_TCE")).isNull()) {
            ds.edit();
            ds.setValue(QStringLiteral("COD_TCE"), ds.value(QStringLiteral("CODRE")));
            ds.post();
        }
        // Read again after the fill above, so a revenue code just copied is also stripped of its
        // full stops: 1112.01.01.00 gives the digits 1112010100 and is stored as 11120101. Fewer
        // than eight digits are kept as they are. This case sets m_corrigido; a plain fill does
        // not.
        const QString codigo = ds.value(QStringLiteral("COD_TCE")).asString();
        if (codigo.contains(u'.')) {
            QString digitos;
            for (const QChar c : codigo)
                if (c >= u'0' && c <= u'9')
                    digitos += c;
            ds.edit();
            ds.setValue(QStringLiteral("COD_TCE"), DbValue(digitos.left(8)));
            ds.post();
            m_corrigido = true;
        }
    }
    ds.first();
    // Saves without a success message and reads the rows again once they are stored. With any
    // other outcome the table is left as it stands.
    if (_Gravar(false) == SaveOutcome::Saved)
        reabre(ds);
}

// Reloads the current tab for the chosen entity. Pending edits have to be settled before the call,
// since carrega closes the table.
void TDM_UM9::_Aplicar(const QString& textoCombo)
{
    // Every digit of the entity's number: entity 100 is not entity 10.
    const int empresa = entidadeDoItem(textoCombo);
    // Zero passes, as it means every entity; a negative number means that no entity could be read
    // from the text, and the rows shown stay.
    if (empresa < 0) {
        MensagemOK(QStringLiteral("Selecione uma Entidade ..."), MsgIcon::Warning);
        return;
    }
    switch (m_aba) {
    case Aba::Deducao:
        m_caption = QStringLiteral("Relacionamento das Receitas de Deduções");
        carregaReceitaOrc();
        carrega(sqlDeducao(true, empresa));
        break;
    case Aba::Orcamentaria: {
        carrega(sqlOrcamentaria(true, empresa));
        // Null codes are filled from CODRE as at opening, but here the code is copied as it is,
        // full stops included, and m_corrigido is not touched.
        ClientDataSet& ds = QRRECDIS;
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.value(QStringLiteral("COD_TCE")).isNull()) {
                ds.edit();
                ds.setValue(QStringLiteral("COD_TCE"), ds.value(QStringLiteral("CODRE")));
                ds.post();
            }
        ds.first();
        if (_Gravar(false) == SaveOutcome::Saved)
            reabre(ds);
        break;
    }
    case Aba::Receita:
        carrega(sqlReceitaExtra(true, empresa));
        break;
    case Aba::Despesa:
        carrega(sqlDespesaExtra(true, empresa));
        break;
    }
}

// Each tab supplies two functions: describeRow, which names a row as in "Ficha 12 - name", and
// grava, which writes one row. salvarLinhas then applies them to the changed rows of the tab's
// table.
SaveOutcome TDM_UM9::_Gravar(bool exibirMsg)
{
    ClientDataSet& ds = tabela();
    SaveOptions o;
    // Without exibirMsg just the success text is missing; the failure text is set in both cases.
    if (exibirMsg)
        o.successMessage = QStringLiteral("Informações Salvas Com Sucesso!");
    o.failureMessage = QStringLiteral("Erro ao salvar!!!");
    std::function<void(const RecordView&)> grava;
    switch (m_aba) {
    case Aba::Receita:
    case Aba::Orcamentaria:
        o.describeRow = [](const RecordView& r) {
            return QStringLiteral("Ficha %1 - %2").arg(texto(r, "FICHA"), texto(r, "NOMRE").trimmed());
        };
        // An emptied code is stored as null, so on the budget tab the next opening fills it with
        // the revenue code again. The number of rows updated goes to exigeGravada, which raises
        // when it is zero.
        grava = [this](const RecordView& r) {
            exigeGravada(conexao().execute(QStringLiteral("UPDATE RECDIS SET COD_TCE = :COD_TCE, EXP_TCE = :EXP_TCE, "
                                                          "TIPO_RET_PB = :TIPO WHERE FICHA = :FICHA"),
                                           {{QStringLiteral("COD_TCE"), ouNulo(texto(r, "COD_TCE"))},
                                            {QStringLiteral("EXP_TCE"), ouNulo(texto(r, "EXP_TCE"))},
                                            {QStringLiteral("TIPO"), ouNulo(texto(r, "TIPO_RET_PB"))},
                                            {QStringLiteral("FICHA"), r[QStringLiteral("FICHA")]}}));
        };
        break;
    case Aba::Despesa:
        o.describeRow = [](const RecordView& r) {
            return QStringLiteral("Ficha %1 - %2").arg(texto(r, "FICHA"), texto(r, "NOME").trimmed());
        };
        // The same as for revenue without TIPO_RET_PB, a field the expense table doesn't have.
        grava = [this](const RecordView& r) {
            exigeGravada(conexao().execute(QStringLiteral("UPDATE DESDIS SET COD_TCE = :COD_TCE, EXP_TCE = :EXP_TCE "
                                                          "WHERE FICHA = :FICHA"),
                                           {{QStringLiteral("COD_TCE"), ouNulo(texto(r, "COD_TCE"))},
                                            {QStringLiteral("EXP_TCE"), ouNulo(texto(r, "EXP_TCE"))},
                                            {QStringLiteral("FICHA"), r[QStringLiteral("FICHA")]}}));
        };
        break;
    case Aba::Deducao:
        o.describeRow = [](const RecordView& r) {
            return QStringLiteral("Ficha %1 - %2").arg(texto(r, "FICHA"), texto(r, "NOMRE").trimmed());
        };
        // The key is FICHA together with CODRE_REF, because one allocation may have several
        // deductions and FICHA alone would give them all the same code.
        grava = [this](const RecordView& r) {
            exigeGravada(conexao().execute(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = :COD_TCE "
                                                          "WHERE FICHA = :FICHA AND CODRE_REF = :CODRE_REF"),
                                           {{QStringLiteral("COD_TCE"), ouNulo(texto(r, "COD_TCE"))},
                                            {QStringLiteral("FICHA"), r[QStringLiteral("FICHA")]},
                                            {QStringLiteral("CODRE_REF"), r[QStringLiteral("CODRE_REF")]}}));
        };
        break;
    }
    return salvarLinhas(ds, linhasAlteradas(ds), grava, o);
}

void TDM_UM9::_Cancelar()
{
    // Goes through the three tables, not just the one the tab shows.
    for (ClientDataSet* ds : {&QRRECDIS, &QRDESDIS, &QRDEDUS})
        cancelar(*ds);
}

void TDM_UM9::_Marcar(bool marcar)
{
    if (m_aba == Aba::Deducao)
        return;
    ClientDataSet& ds = tabela();
    if (!ds.isActive())
        return;
    // A row still being edited is posted first, so that what was typed there is kept before the
    // cursor moves.
    if (ds.isEditing())
        ds.post();
    const DbValue valor(marcar ? QStringLiteral("S") : QStringLiteral("N"));
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        ds.setValue(QStringLiteral("EXP_TCE"), valor);
        ds.post();
    }
    ds.first();
}

void TDM_UM9::alternaExportacao()
{
    if (m_aba == Aba::Deducao)
        return;
    ClientDataSet& ds = tabela();
    if (!ds.isActive() || ds.isEmpty())
        return;
    // An empty mark is shown unticked, as "N" is: the click ticks both, so
    // that the same click gives every row the same mark.
    const bool marcada = ds.value(QStringLiteral("EXP_TCE")).asString().trimmed() == QLatin1String("S");
    // If the row is already being edited, that edit is continued, and the post below stores its
    // other typed values along with the mark.
    if (!ds.isEditing())
        ds.edit();
    ds.setValue(QStringLiteral("EXP_TCE"), DbValue(marcada ? QStringLiteral("N") : QStringLiteral("S")));
    ds.post();
}

// Opening and filtering fill null codes from CODRE, so a row still blank here is, for example, one
// the user has emptied since. Codes already present are skipped.
void TDM_UM9::_Classificar()
{
    if (m_aba != Aba::Orcamentaria)
        return;
    ClientDataSet& ds = QRRECDIS;
    if (ds.isEditing())
        ds.post();
    // The file's presence is the condition, but the accounts compared are those carregaReceitaOrc
    // put in m_contasOrc when the tab was loaded; nothing is read again here.
    if (QFile::exists(m_pasta + arquivoReceitaOrc())) {
        for (ds.first(); !ds.eof(); ds.next()) {
            if (!ds.value(QStringLiteral("COD_TCE")).asString().trimmed().isEmpty())
                continue;
            // The cut to ten characters comes before the full stops are removed, so the key's
            // length depends on how the code is written: 1112.01.01.00 gives 11120101, while
            // 1112010100 keeps its ten digits.
            const QString chave = ds.value(QStringLiteral("CODRE")).asString().left(10).remove(u'.');
            // Accounts whose ESCRITURADA doesn't begin with a capital S are passed over. With
            // 1112010101 and 1112010102 both fitting, the sorted list yields the first.
            const auto achada = std::find_if(m_contasOrc.begin(), m_contasOrc.end(), [&chave](const auto& c) {
                return c.first.startsWith(chave) && c.second.startsWith(u'S');
            });
            if (achada == m_contasOrc.end())
                continue;
            ds.edit();
            ds.setValue(QStringLiteral("COD_TCE"), DbValue(achada->first));
            ds.post();
        }
    }
    ds.first();
    MensagemOK(QStringLiteral("Relacionamento Automático Concluído com Sucesso!"), MsgIcon::Information);
}
