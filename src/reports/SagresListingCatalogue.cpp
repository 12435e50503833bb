/*
 * Describes seventeen listings of the court's data as plain values: the resource to ask for, the
 * fields expected, the grids that show them and the layout that prints them. Small helpers turn
 * short literals into fields, grid columns and printed columns; flat() assembles a one-grid
 * listing from them, and build() fills in the listings with nested tables by hand. The result is
 * built once, on first use, and shared read-only through sagresListings() and sagresListing().
 * Fields, grids and printed columns are tied together only by name and by nested-table number, so
 * a renamed field must be renamed in each of them. A listing's place in the vector is also its
 * lookup key, so the order of the entries matters.
 */
#include "reports/SagresListingCatalogue.h"

namespace {

using K = SagresFieldKind;

// Text is the only kind given a width here; the other helpers pass 0. The six values are matched
// to SagresField's members by position, so a member added or moved there must be followed in all
// five of these helpers. The final -1 marks a field that has no nested table.
SagresField T(const QString& name, int width, const QString& label)
{
    return SagresField{name, K::Text, width, label, {}, -1};
}
// courtName is a second name for the value, for when the service's name differs from the one used
// by the grids and the report. Two fields pass it: numRestosInscritos in listing 1 and
// anoEmissaoEmpenho in listing 9. Elsewhere it stays empty and the field has a single name.
SagresField I(const QString& name, const QString& label, const QString& courtName = {})
{
    return SagresField{name, K::Integer, 0, label, courtName, -1};
}
// Amounts get their own kind instead of Text or Integer, so the kind alone tells a value such as
// valorInscrito from a number such as numero. No width is given.
SagresField C(const QString& name, const QString& label)
{
    return SagresField{name, K::Currency, 0, label, {}, -1};
}
// Used just for competencia and the invoices' dataEmissao in listing 0. Other dates, such as
// dataEmissaoNotaFiscal in listing 4, are declared as text of width 10, so code that handles a
// date field must look at its kind and not at its name.
SagresField D(const QString& name, const QString& label)
{
    return SagresField{name, K::Date, 0, label, {}, -1};
}
// The number is a position in the same listing's nested vector, so the push_back calls there must
// follow the numbers given here: in listing 9, dotacao has 0 and is pushed first, licitacao has 1
// and is pushed second. The field has no label because it never becomes a column of the main grid.
SagresField N(const QString& name, int nested)
{
    return SagresField{name, K::Nested, 0, {}, {}, nested};
}

// Members most listings share.
SagresField UG() { return T(QStringLiteral("codUnidadeGestora"), 6, QStringLiteral("Unid. Gestora")); }
// Carries no court name, which is why listing 9, where the service uses anoEmissao, spells the
// field out instead of calling this.
SagresField ANO() { return I(QStringLiteral("anoEmissaoEmpenho"), QStringLiteral("Ano Empenho")); }
SagresField UO() { return T(QStringLiteral("codUnidadeOrcamentaria"), 10, QStringLiteral("Unid. Orçamentária")); }
// Text of width 10, not a date. Listing 0 needs competencia as a Date and declares it itself, so
// changing the kind here would not reach that listing.
SagresField COMP() { return T(QStringLiteral("competencia"), 10, QStringLiteral("Competência")); }
SagresField VALOR() { return C(QStringLiteral("valor"), QStringLiteral("Valor")); }
// Listing 1 declares its own motivo, with the same width but an empty label, and names the column
// in its grid instead.
SagresField MOTIVO() { return T(QStringLiteral("motivo"), 255, QStringLiteral("Motivo")); }

// Grid columns, each "field" or "field|title"; a leading "-" hides it.
std::vector<SagresGridColumn> cols(std::initializer_list<const char*> specs)
{
    // The columns keep the order of the specs, which is the order of the grid and may differ from
    // the order of the fields. Nothing here checks that a field exists, so a misspelt name goes
    // through unnoticed.
    std::vector<SagresGridColumn> out;
    for (const char* s : specs) {
        // The titles hold accented letters such as "Situação", so the bytes must be read as UTF-8;
        // reading them as Latin-1 would garble them.
        QString spec = QString::fromUtf8(s);
        SagresGridColumn c;
        // The hyphen is taken off before the bar is looked for, otherwise it would stay in the
        // field name and match no field. "-diaCompetencia|Dia Competência" becomes hidden, field
        // diaCompetencia, title "Dia Competência".
        if (spec.startsWith(QLatin1Char('-'))) {
            c.hidden = true;
            spec.remove(0, 1);
        }
        // The first bar splits the spec. "numero|Número" gives field numero with title "Número";
        // plain "numero" gives bar = -1, so the whole spec is the field and the title stays empty,
        // just as allColumns() leaves it.
        const int bar = spec.indexOf(QLatin1Char('|'));
        c.field = bar < 0 ? spec : spec.left(bar);
        if (bar >= 0)
            c.title = spec.mid(bar + 1);
        out.push_back(c);
    }
    return out;
}

// Every field of the main table but the nested ones, in table order.
std::vector<SagresGridColumn> allColumns(const std::vector<SagresField>& fields)
{
    std::vector<SagresGridColumn> out;
    // A nested field stands for a whole table, not a single value, so it gets no column; its rows
    // have a grid of their own. In listing 15 the sixteen fields therefore give fifteen columns,
    // without restosInscritodotacao. The titles are left empty and nothing is hidden.
    for (const SagresField& f : fields)
        if (f.kind != K::Nested)
            out.push_back(SagresGridColumn{f.name, {}, false});
    return out;
}

// Printed columns, each "heading|field" or "heading|a/b/c".
std::vector<SagresReportColumn> rep(std::initializer_list<const char*> specs)
{
    // The order inside a spec is the reverse of cols(): the heading comes first here and the field
    // second. Copying a spec from one helper to the other swaps the two without an error.
    std::vector<SagresReportColumn> out;
    for (const char* s : specs) {
        const QString spec = QString::fromUtf8(s);
        // A spec without a bar gives -1, and then both left(-1) and mid(0) return the whole text,
        // so it would serve as heading and as field name alike. The specs in this catalogue all
        // have a bar.
        const int bar = spec.indexOf(QLatin1Char('|'));
        // Only the part after the bar is split, so a slash in a heading is kept.
        // "Competência|dia/mes/ano" becomes one column headed "Competência" with the fields dia,
        // mes and ano; "Valor|valor" gives a list of one.
        out.push_back(SagresReportColumn{spec.left(bar), spec.mid(bar + 1).split(QLatin1Char('/'))});
    }
    return out;
}

// The caption of the consultation these windows are opened from.
const QString kCaption = QStringLiteral("Consulta a base de dados do SAGRES");

// A flat listing: one grid of every field, the usual caption.
SagresListing flat(int index, const char* dm, const char* window, const char* resource, const char* heading,
                   const char* menu, std::vector<SagresField> fields, SagresReport report,
                   const char* filter = "numero = -1")
{
    // Flags, nested tables and the printed sub-table are not parameters, so a listing that needs
    // one sets it on the returned value before it goes into the catalogue, as listing 12 does with
    // periodCheckOnStart.
    SagresListing l;
    l.index = index;
    l.dataModule = QString::fromUtf8(dm);
    l.windowClass = QString::fromUtf8(window);
    l.resource = QString::fromUtf8(resource);
    l.heading = QString::fromUtf8(heading);
    l.caption = kCaption;
    l.menuCaption = QString::fromUtf8(menu);
    // The fields must be in place before the grid is made: after this move the parameter no longer
    // holds them, and allColumns() reads l.fields on the next line.
    l.fields = std::move(fields);
    // The -1 ties the grid to the main table, where 0 or more would pick a nested one. Exactly one
    // grid is made, so callers may rewrite grids[0].columns, as listings 1 and 14 do.
    l.grids.push_back(SagresGrid{QStringLiteral("DBGrid1"), {}, -1, allColumns(l.fields)});
    l.report = std::move(report);
    // The default filter is on numero. Listings 8, 12 and 14 have no field of that name and pass a
    // filter on one they do have, so a new listing without numero must do the same.
    l.layoutFilter = QString::fromUtf8(filter);
    return l;
}

// Sets up the main table's part of the layout only. Listings 0 and 3 print their nested rows too
// and add subDataSet and subColumns afterwards. The total is the name of a field, not a heading;
// an empty one names no field to sum, as in listings 0, 1, 3 and 6.
SagresReport report(const char* title, std::vector<SagresReportColumn> columns, const char* total)
{
    SagresReport r;
    r.title = QString::fromUtf8(title);
    r.columns = std::move(columns);
    r.totalField = QString::fromUtf8(total);
    return r;
}

// Flat listings go straight from flat() into the vector. Those that need changes, or have nested
// tables, are prepared in a block of their own, so that each can use the name l without clashing.
std::vector<SagresListing> build()
{
    // Entries must be added in the order of their index, from 0 to 16 without gaps, because
    // sagresListing() looks them up by position and does not read the index member. An entry put
    // in the middle would shift all the later ones. No pointer to an element is kept while the
    // vector grows, so its reallocations do no harm.
    std::vector<SagresListing> all;

    // 0: liquidations, each with its invoices.
    {
        SagresListing l;
        l.index = 0;
        l.dataModule = QStringLiteral("Liquidacoes");
        l.windowClass = QStringLiteral("TFrmSagres_Liquidacoes");
        l.resource = QStringLiteral("liquidacoes");
        l.heading = QStringLiteral(" Listagem de liquidações");
        l.caption = QStringLiteral("Consulta na Base de Dados do Tribunal");
        l.menuCaption = QStringLiteral("Liquidações");
        l.nestedLoading = true;
        // competencia is declared as a Date here instead of through COMP(). notaFiscal points to
        // nested table 0, the invoices added just below.
        l.fields = {UG(), UO(), ANO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Empenho")),
                    I(QStringLiteral("numero"), QStringLiteral("Liquidação")),
                    D(QStringLiteral("competencia"), QStringLiteral("Competência")),
                    N(QStringLiteral("notaFiscal"), 0), VALOR()};
        // The invoices have their own numero and valor, apart from the liquidation's fields of the
        // same names. Which one is meant depends on the table a grid or printed column belongs to,
        // not on the name.
        l.nested.push_back(SagresNested{
            QStringLiteral("notaFiscal"), QStringLiteral("CDSNota"),
            {I(QStringLiteral("codTipoNotaFiscal"), QStringLiteral("Tipo Nota Fiscal")),
             T(QStringLiteral("numChaveAcesso"), 50, QStringLiteral("Chave de Acesso")),
             T(QStringLiteral("numero"), 100, QStringLiteral("Número")),
             T(QStringLiteral("numSerie"), 100, QStringLiteral("Núm. Série")),
             D(QStringLiteral("dataEmissao"), QStringLiteral("Data Emissão")), VALOR()}});
        // The third value of each grid picks its table: -1 for the liquidations, 0 for nested[0].
        // The column names are looked for in that table, so "numero" is the liquidation's number
        // in the first grid and the invoice's in the second.
        l.grids = {
            {QStringLiteral("DBGrid1"), QStringLiteral("Liquidação"), -1,
             cols({"codUnidadeGestora", "codUnidadeOrcamentaria", "anoEmissaoEmpenho", "numEmpenho", "numero",
                   "competencia", "valor"})},
            {QStringLiteral("GridNotas"), QStringLiteral("Nota Fiscal"), 0,
             cols({"codTipoNotaFiscal|Tipo Nota Fiscal", "numChaveAcesso", "numero", "numSerie", "dataEmissao",
                   "valor"})}};
        l.gridsSideBySide = true;
        l.report = report("LISTAGEM DE LIQUIDAÇÕES",
                          rep({"Unid. Gestora|codUnidadeGestora", "Unid. Orç.|codUnidadeOrcamentaria",
                               "Ano Emp.|anoEmissaoEmpenho", "Num. Emp|numEmpenho", "Núm. Liq.|numero",
                               "Competência|competencia", "Valor|valor"}),
                          "");
        // Picks nested[0] for the printed sub-rows, so the columns set next are invoice fields:
        // "Número|numero" is the invoice number here, while "Núm. Liq.|numero" above is the
        // liquidation's. The two settings go together and must change together.
        l.report.subDataSet = 0;
        l.report.subColumns = rep({"Tipo Nota Fiscal|codTipoNotaFiscal", "Chave de Acesso|numChaveAcesso",
                                   "Número|numero", "Série|numSerie", "Valor|valor"});
        l.layoutFilter = QStringLiteral("numero = -1");
        all.push_back(std::move(l));
    }

    // 1: cancellations of carried-over commitments. The court answers
    // numRestosInscrito; numRestosInscritos is read when it is missing.
    {
        // The grid and the report use the first name, numRestosInscritos, even when the value came
        // under the court's name. Listings 4, 6, 8, 10, 11 and 16 have numRestosInscrito as the
        // field name itself, so the two spellings can't be exchanged between listings.
        SagresField insc = I(QStringLiteral("numRestosInscritos"), QStringLiteral("Núm. Restos Inscritos"),
                             QStringLiteral("numRestosInscrito"));
        SagresListing l = flat(
            1, "RestosCancelados", "TFrmSAGRES_RestosCancelados", "restos-cancelamentos",
            " Listagem de restos cancelados", "Restos Cancelamentos",
            {UG(), ANO(), UO(), insc, I(QStringLiteral("numero"), QStringLiteral("Núm")), COMP(), VALOR(),
             T(QStringLiteral("motivo"), 255, QString())},
            report("LISTAGEM DE CANCELAMENTO DE RESTOS",
                   rep({"Unid. Gestora|codUnidadeGestora", "Unid. Orç.|codUnidadeOrcamentaria",
                        "Ano Emp.|anoEmissaoEmpenho", "Número|numero", "Cód. Restos Insc.|numRestosInscritos",
                        "Competência|competencia", "Motivo|motivo", "Valor|valor"}),
                   ""));
        // Replaces the caption that flat() has just set, so it must come after that call.
        l.caption = QStringLiteral(" Consulta na base de dados o tribunal");
        // Replaces the generated columns to give two of them titles: motivo, whose field has an
        // empty label, and numero, whose label is the shorter "Núm". The order is still that of
        // the fields, but a field added to this listing must now be added here as well.
        l.grids[0].columns = cols({"codUnidadeGestora", "anoEmissaoEmpenho", "codUnidadeOrcamentaria",
                                   "numRestosInscritos", "numero|Número", "competencia", "valor", "motivo|Motivo"});
        all.push_back(std::move(l));
    }

    // 2: payments.
    all.push_back(flat(
        2, "Pagamentos", "TFrmSAGRES_Pagamentos", "pagamentos", " Listagem de Pagamentos", "Pagamentos",
        {UG(), ANO(), UO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Empenho")),
         I(QStringLiteral("numero"), QStringLiteral("Núm. Pgto")), COMP(), VALOR(),
         T(QStringLiteral("codBancoDebito"), 5, QStringLiteral("Banco Conta Débito")),
         T(QStringLiteral("numAgenciaDebito"), 10, QStringLiteral("Agência Conta Débito")),
         T(QStringLiteral("numContaDebito"), 50, QStringLiteral("Conta Débito")),
         I(QStringLiteral("tipoContaDebito"), QStringLiteral("Tipo de Conta")),
         I(QStringLiteral("tipoFonteRecurso"), QStringLiteral("Fonte Recurso")),
         T(QStringLiteral("chequeEmitido"), 20, QStringLiteral("Cheque")),
         T(QStringLiteral("documentoDebitoAutomatico"), 20, QStringLiteral("Doc. Debito Aut.")),
         T(QStringLiteral("codBancoCredito"), 10, QStringLiteral("Banco Crédito")),
         T(QStringLiteral("numAgenciaCredito"), 20, QStringLiteral("Ag. Banco Crédito")),
         T(QStringLiteral("numContaCredito"), 50, QStringLiteral("Conta Crédito"))},
        report("LISTAGEM DE PAGAMENTOS",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Empenho|numEmpenho", "Pagamento|numero", "Competência|competencia",
                    "Banco Débito|codBancoDebito", "Conta Débito|numContaDebito", "Banco Crédito|codBancoCredito",
                    "Conta Crédito|numContaCredito", "Valor|valor"}),
               "valor")));

    // 3: the sendings, each with the files it carried.
    {
        // Built by hand because flat() makes neither nested tables nor a second grid.
        SagresListing l;
        l.index = 3;
        l.dataModule = QStringLiteral("Envios");
        l.windowClass = QStringLiteral("TFrmSAGRES_Envio");
        l.resource = QStringLiteral("envios");
        l.heading = QStringLiteral(" Listagem de arquivos enviados");
        l.caption = kCaption;
        l.menuCaption = QStringLiteral("Envios");
        l.nestedLoading = true;
        // The day, month and year of a sending are three separate integers, with no competencia
        // field as in most other listings. The grid shows them in three columns and the report
        // joins them in one.
        l.fields = {T(QStringLiteral("codUnidadeGestora"), 6, QStringLiteral("Unid. Gestora")),
                    T(QStringLiteral("tipoEnvio"), 10, QStringLiteral("Tipo Envio")),
                    T(QStringLiteral("situacao"), 50, QStringLiteral("Situação")),
                    I(QStringLiteral("ano"), QStringLiteral("Ano")), I(QStringLiteral("mes"), QStringLiteral("Mês")),
                    I(QStringLiteral("dia"), QStringLiteral("Dia")), N(QStringLiteral("arquivosEnviados"), 0)};
        // Each file has its own period, in anoCompetencia, mesCompetencia and diaCompetencia. The
        // longer names keep it apart from the ano, mes and dia of the sending that carried it.
        l.nested.push_back(SagresNested{
            QStringLiteral("arquivosEnviados"), QStringLiteral("CDSArquivos"),
            {T(QStringLiteral("nome"), 255, QStringLiteral("Nome")),
             I(QStringLiteral("anoCompetencia"), QStringLiteral("Ano")),
             I(QStringLiteral("mesCompetencia"), QStringLiteral("Mês")),
             I(QStringLiteral("diaCompetencia"), QStringLiteral("Dia")),
             I(QStringLiteral("numeroLinhas"), QStringLiteral("Qtde LInhas")),
             C(QStringLiteral("somaDosValores"), QStringLiteral("Soma dos valores")),
             T(QStringLiteral("semMovimentacao"), 3, QStringLiteral("Tem Movimentação")),
             T(QStringLiteral("enviadoEm"), 10, QStringLiteral("Data de Envio")),
             T(QStringLiteral("atualizadoEm"), 30, QStringLiteral("Atualizado Em"))}});
        // The files' three period columns start with a hyphen, so they are in the grid but hidden;
        // the report still prints them, joined in one column. Dropping them here would leave no
        // way to show them in the grid.
        l.grids = {{QStringLiteral("GridEnvio"), QStringLiteral("Envio"), -1,
                    cols({"codUnidadeGestora|Unid. Gestora", "tipoEnvio|Tipo Envio", "situacao|Situação", "dia",
                          "mes", "ano"})},
                   {QStringLiteral("GridArqEnviados"), QStringLiteral("Arquivos Enviados"), 0,
                    cols({"enviadoEm|Enviado Em", "atualizadoEm|Atualizado Em", "nome|Nome",
                          "numeroLinhas|Qtde Linhas", "semMovimentacao|Sem movimentação?",
                          "somaDosValores|Soma dos Valores", "-diaCompetencia|Dia Competência",
                          "-mesCompetencia|Mês Competência", "-anoCompetencia|Ano Competência"})}};
        l.gridsSideBySide = true;
        // dia/mes/ano prints three fields of the main table under the one heading "Competência",
        // in the order written.
        l.report = report("LISTAGEM DE ARQUIVOS ENVIADOS",
                          rep({"U. Gest.|codUnidadeGestora", "Tipo Envio|tipoEnvio", "Situação|situacao",
                               "Competência|dia/mes/ano"}),
                          "");
        // Sub-rows come from nested[0], the files. Their "Competência" joins the files' own three
        // fields, so it can differ from the one printed on the sending's line.
        l.report.subDataSet = 0;
        l.report.subColumns = rep({"Nome|nome", "Competência|diaCompetencia/mesCompetencia/anoCompetencia",
                                   "Sem movimentação?|semMovimentacao", "Enviado Em|enviadoEm",
                                   "Soma dos Valores|somaDosValores"});
        // Filters on tipoEnvio because a sending has no numero field for the usual filter.
        l.layoutFilter = QStringLiteral("tipoEnvio = ''");
        // Set for this listing alone, which is also the only one with a tipoEnvio field.
        l.sendKind = true;
        // Listing 9 sets this as well; the others leave it as it is.
        l.unitKeysLikeDates = true;
        all.push_back(std::move(l));
    }

    // 4: liquidations of carried-over commitments. The printed layout's
    // debit-account column has no member here: it prints the invoice series.
    all.push_back(flat(
        4, "RestosLiquidacoes", "TFrmSAGRES_RestosLiquidacoes", "restos-liquidacoes",
        " Listagem de Restos de Liquidações", "Restos de Liquidações",
        {UG(), ANO(), UO(), I(QStringLiteral("numRestosInscrito"), QStringLiteral("Cod. Restos Inscrito")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(),
         I(QStringLiteral("tipoNotaFiscalId"), QStringLiteral("Tipo Nota Fiscal")),
         T(QStringLiteral("numChaveAcessoNfe"), 255, QStringLiteral("Chave Acesso Nfe")),
         T(QStringLiteral("numNotaFiscal"), 255, QStringLiteral("Núm. Nota Fiscal")),
         T(QStringLiteral("serieNotaFiscal"), 255, QStringLiteral("Série Nota Fiscal")),
         T(QStringLiteral("dataEmissaoNotaFiscal"), 10, QStringLiteral("Data Nota Fiscal")),
         C(QStringLiteral("valorNotaFiscal"), QStringLiteral("Valor Nota Fiscal")),
         C(QStringLiteral("valorLiquidacao"), QStringLiteral("Valor Liquidacao"))},
        report("LISTAGEM RESTOS LIQUIDAÇÃO",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Núm. Restos|numRestosInscrito", "Número|numero", "Competência|competencia",
                    "Núm. Nota F.|numNotaFiscal", "Série|serieNotaFiscal", "Data|dataEmissaoNotaFiscal",
                    "Valor Nota F.|valorNotaFiscal", "Valor Liquidação|valorLiquidacao"}),
               "valorLiquidacao")));

    // 5: liquidation reversals.
    all.push_back(flat(
        5, "EstornoLiquidacoes", "TFrmSAGRES_EstornosLiquidacoes", "estornos-liquidacoes",
        " Listagem de Estornos de Liquidações", "Estornos de Liquidações",
        {UG(), ANO(), UO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Núm. Empenho")),
         I(QStringLiteral("numLiquidacao"), QStringLiteral("Núm. Liquidação")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(), MOTIVO(), VALOR()},
        report("LISTAGEM DE ESTORNOS LIQUIDAÇÕES",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Empenho|numEmpenho", "Liquidação|numLiquidacao", "Competência|competencia", "Número|numero",
                    "Motivo|motivo", "Valor|valor"}),
               "valor")));

    // 6: payment reversals of carried-over commitments.
    all.push_back(flat(
        6, "RestosEstPgtos", "TFrmSAGRES_RestosEstPgtos", "restos-estornos-pagamentos",
        " Listagem de Restos Estornos Pagamentos", "Restos de Estornos de Pagamentos",
        {UG(), UO(), ANO(), I(QStringLiteral("numRestosInscrito"), QStringLiteral("Num. Restos Inscritos")),
         I(QStringLiteral("numRestosPagamento"), QStringLiteral("Núm. Restos Pagamento")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(), MOTIVO(), VALOR()},
        report("LISTAGEM DE RESTOS DE ESTORNOS DE PAGAMENTOS",
               rep({"Unid. Gestora|codUnidadeGestora", "Unid. Orç.|codUnidadeOrcamentaria",
                    "Restos I.|numRestosInscrito", "Numero|numero", "Comp.|competencia", "Motivo|motivo",
                    "Valor|valor"}),
               "")));

    // 7: commitment reversals.
    all.push_back(flat(
        7, "Estornos", "TFrmSAGRES_Estornos", "estornos", " Listagem de Estornos", "Estornos",
        {UG(), ANO(), UO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Núm. Empenho")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(), MOTIVO(), VALOR()},
        report("LISTAGEM DE ESTORNOS",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Empenho|numEmpenho", "Competência|competencia", "Número|numero", "Motivo|motivo",
                    "Valor|valor"}),
               "valor")));

    // 8: withholdings of carried-over commitments.
    all.push_back(flat(
        8, "RestosRetencoes", "TFrmSAGRES_RestosRetencoes", "restos-retencoes", " Listagem de Restos de Retenções",
        "Restos de Retenções",
        {UG(), ANO(), UO(), I(QStringLiteral("numRestosInscrito"), QStringLiteral("Restos Inscritos")),
         I(QStringLiteral("numRestosPagamento"), QStringLiteral("Núm. Pgto Restos")),
         C(QStringLiteral("valorRetencao"), QStringLiteral("Valor Retenção")),
         I(QStringLiteral("tipoRetencao"), QStringLiteral("Tipo Retenção"))},
        report("LISTAGEM DE RESTOS RETENÇÕES",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Restos Insc.|numRestosInscrito", "Núm. Pgto|numRestosPagamento",
                    "Tipo de Retenção|tipoRetencao", "Valor|valorRetencao"}),
               "valorRetencao"),
        "numRestosInscrito = -1"));

    // 9: commitments, each with its appropriation and its bidding. The
    // court answers anoEmissao; anoEmissaoEmpenho is read when it is missing.
    {
        // Built by hand because it has two nested tables and three grids, where flat() makes one
        // grid and none nested.
        SagresListing l;
        l.index = 9;
        l.dataModule = QStringLiteral("Empenho");
        l.windowClass = QStringLiteral("TFrmSAGRES_Empenhos");
        l.resource = QStringLiteral("empenhos");
        l.heading = QStringLiteral(" Listagem de empenhos");
        l.caption = kCaption;
        l.menuCaption = QStringLiteral("Empenhos");
        l.nestedLoading = true;
        // The year is written out instead of using ANO() so that it can carry the court's name,
        // anoEmissao. The commitment's own number is numero here, while listings that refer to a
        // commitment, such as payments, call it numEmpenho.
        l.fields = {UG(),
                    I(QStringLiteral("anoEmissaoEmpenho"), QStringLiteral("Ano Empenho"),
                      QStringLiteral("anoEmissao")),
                    UO(),
                    I(QStringLiteral("numero"), QStringLiteral("Número")),
                    N(QStringLiteral("dotacao"), 0),
                    T(QStringLiteral("codSubElemento"), 255, QStringLiteral("Sub Elemento")),
                    N(QStringLiteral("licitacao"), 1),
                    I(QStringLiteral("tipo"), QStringLiteral("Tipo")),
                    COMP(),
                    VALOR(),
                    T(QStringLiteral("historico"), 255, QStringLiteral("Histórico")),
                    T(QStringLiteral("cpfCnpjFornecedor"), 20, QStringLiteral("Documento")),
                    I(QStringLiteral("tipoMeta"), QStringLiteral("Tipo Meta")),
                    T(QStringLiteral("numeroObra"), 20, QStringLiteral("Núm. Obra")),
                    T(QStringLiteral("cpfOrdenador"), 20, QStringLiteral("Doc. Ordenador"))};
        // Must be added first: the dotacao field and GridDotac both refer to it as table 0, and
        // the loop below reads nested[0].
        l.nested.push_back(SagresNested{
            QStringLiteral("dotacao"), QStringLiteral("CDSDotac"),
            {T(QStringLiteral("codFuncao"), 5, QStringLiteral("Função")),
             T(QStringLiteral("codSubFuncao"), 5, QStringLiteral("Sub Função")),
             T(QStringLiteral("codPrograma"), 5, QStringLiteral("Programa")),
             T(QStringLiteral("codAcao"), 5, QStringLiteral("Ação")),
             T(QStringLiteral("codCategoriaEconomica"), 1, QStringLiteral("Categoria Econômica")),
             I(QStringLiteral("codNaturezaDespesa"), QStringLiteral("Natureza Despesa")),
             I(QStringLiteral("codModalidadeDespesa"), QStringLiteral("Modalidade Despesa")),
             T(QStringLiteral("codElementoDespesa"), 3, QStringLiteral("Elemento Despesa")),
             I(QStringLiteral("tipoFonteRecurso"), QStringLiteral("Fonte de Recurso"))}});
        // Table 1, as the licitacao field and GridLicit expect. Added before the appropriation, it
        // would put the bidding's columns under the appropriation's title.
        l.nested.push_back(SagresNested{QStringLiteral("licitacao"), QStringLiteral("CDSLicit"),
                                        {T(QStringLiteral("numero"), 10, QStringLiteral("Número")),
                                         I(QStringLiteral("modalidade"), QStringLiteral("Modalidade"))}});
        // Takes all nine appropriation fields in table order, so a field added to that table
        // appears in its grid without a change here. No test for nested fields is needed as none
        // of them is one. It must run after nested[0] has been filled.
        std::vector<SagresGridColumn> dotacao;
        for (const SagresField& f : l.nested[0].fields)
            dotacao.push_back(SagresGridColumn{f.name, {}, false});
        // The main grid lists thirteen of the fifteen fields; the two left out, dotacao and
        // licitacao, are shown by the second and third grids. gridsSideBySide is not set, unlike
        // in listings 0 and 3.
        l.grids = {{QStringLiteral("GridEmp"), QStringLiteral("Empenho"), -1,
                    cols({"codUnidadeGestora", "anoEmissaoEmpenho", "codUnidadeOrcamentaria", "numero",
                          "codSubElemento", "tipo", "competencia", "valor", "historico", "cpfCnpjFornecedor",
                          "tipoMeta", "numeroObra", "cpfOrdenador"})},
                   {QStringLiteral("GridDotac"), QStringLiteral("Dotação do empenho selecionado"), 0, dotacao},
                   {QStringLiteral("GridLicit"), QStringLiteral("Dados da licitação"), 1,
                    cols({"numero", "modalidade"})}};
        // Prints and totals the commitments only. Without a subDataSet, the appropriation and the
        // bidding are seen on screen but are not given to the report.
        l.report = report("LISTAGEM DE EMPENHOS",
                          rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria",
                               "Ano Emp.|anoEmissaoEmpenho", "Empenho|numero", "Competência|competencia",
                               "Ordenador|cpfOrdenador", "Histórico|historico", "Valor|valor"}),
                          "valor");
        l.layoutFilter = QStringLiteral("numero = -1");
        l.unitKeysLikeDates = true;
        all.push_back(std::move(l));
    }

    // 10: payments of carried-over commitments.
    all.push_back(flat(
        10, "RestosPagamentos", "TFrmSAGRES_RestosPagamentos", "restos-pagamentos", " Restos Pagamentos",
        "Restos de Pagamentos",
        {UG(), ANO(), UO(), I(QStringLiteral("numRestosInscrito"), QStringLiteral("Núm. Restos Inscritos")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(), VALOR(),
         T(QStringLiteral("codBancoDebito"), 50, QStringLiteral("Banco Debito")),
         T(QStringLiteral("numAgenciaDebito"), 50, QStringLiteral("Agência Débito")),
         T(QStringLiteral("numContaDebito"), 50, QStringLiteral("Conta Débito")),
         I(QStringLiteral("tipoContaDebito"), QStringLiteral("Tipo Conta Débito")),
         I(QStringLiteral("tipoFonteRecurso"), QStringLiteral("Fonte de Recurso")),
         T(QStringLiteral("chequeEmitido"), 50, QStringLiteral("Cheque Emitido")),
         T(QStringLiteral("documentoDebitoAutomatico"), 50, QStringLiteral("Doc. Débito automático")),
         T(QStringLiteral("codBancoCredito"), 50, QStringLiteral("Banco Crédito")),
         T(QStringLiteral("numAgenciaCredito"), 50, QStringLiteral("Agência Crédito")),
         T(QStringLiteral("numContaCredito"), 50, QStringLiteral("Conta Crédito"))},
        report("LISTAGEM DE RESTOS PAGAMENTOS",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Núm. Restos Inscritos|numRestosInscrito", "competencia|competencia",
                    "Conta Débito|numContaDebito", "Conta Crédito|numContaCredito", "Valor|valor"}),
               "valor")));

    // 11: withholding reversals of carried-over commitments.
    all.push_back(flat(
        11, "RestosEstRetencoes", "TFrmSAGRES_RestosEstRetencoes", "restos-estornos-retencoes",
        " Listagem de Restos de Estornos de Rerenções", "Restos de Estornos de Retenção",
        {UG(), ANO(), UO(), I(QStringLiteral("numRestosInscrito"), QStringLiteral("Núm. Restos Inscritos")),
         I(QStringLiteral("numRestosPagamento"), QStringLiteral("Núm. Restos Pagamentos")),
         I(QStringLiteral("tipoRetencao"), QStringLiteral("Tipo Retenção")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(), MOTIVO(), VALOR()},
        report("LISTAGEM DE RESTOS ESTORNOS RETENÇÕES",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Emp.|anoEmissaoEmpenho",
                    "Núm. Restos Inscritos|numRestosInscrito", "competencia|competencia", "Motivo|motivo",
                    "Valor|valor"}),
               "valor")));

    // 12: withholdings.
    {
        // The filter names numPagamento because a withholding has no numero field.
        SagresListing l = flat(
            12, "Retencoes", "TFrmSAGRES_Retencoes", "retencoes", " Listagem de Retenções", "Retenções",
            {UG(), ANO(), UO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Núm. Empenho")),
             I(QStringLiteral("numPagamento"), QStringLiteral("Núm. Pagamento")),
             I(QStringLiteral("tipoRetencao"), QStringLiteral("Tipo Retenção")), COMP(), VALOR()},
            report("LISTAGEM DE RETENÇÕES",
                   rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria",
                        "Ano Emp.|anoEmissaoEmpenho", "Núm Empenho|numEmpenho", "Núm. Pagamento|numPagamento",
                        "Competência|competencia", "Tipo Retenção|tipoRetencao", "Valor|valor"}),
                   "valor"),
            "numPagamento = -1");
        // Set for this listing only. flat() has no parameter for it, so it is set before the entry
        // is moved into the catalogue.
        l.periodCheckOnStart = true;
        all.push_back(std::move(l));
    }

    // 13: withholding reversals.
    all.push_back(flat(
        13, "EstornosRetencoes", "TFrmSAGRES_EstornosRetencoes", "estornos-retencoes",
        " Listagem de Estornos de Retenções", "Estornos de Retenções",
        {UG(), ANO(), UO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Núm. Empenho")),
         I(QStringLiteral("numPagamento"), QStringLiteral("Núm. Pagamento")),
         I(QStringLiteral("tipoRetencao"), QStringLiteral("Tipo Retenção")), COMP(),
         I(QStringLiteral("numero"), QStringLiteral("Número")), VALOR()},
        report("LISTAGEM DE ESTORNO DE RETENÇÕES",
               rep({"Número|numero", "U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria",
                    "Ano Emp.|anoEmissaoEmpenho", "Núm Empenho|numEmpenho", "Núm. Pagamento|numPagamento",
                    "Competência|competencia", "Tipo Retenção|tipoRetencao", "Valor|valor"}),
               "valor")));

    // 14: payment reversals.
    {
        // The last argument filters on numEmpenho, since this listing has no numero field.
        SagresListing l = flat(
            14, "EstornosPagamentos", "TFrmSAGRES_EstornosPagamentos", "estornos-pagamentos",
            " LISTAGEM DE ESTORNOS DE PAGAMENTOS", "Estornos de Pagamentos",
            {UG(), ANO(), UO(), I(QStringLiteral("numEmpenho"), QStringLiteral("Empenho")),
             I(QStringLiteral("numPagamento"), QStringLiteral("Núm. Pagamento")), MOTIVO(), VALOR(), COMP()},
            report("LISTAGEM DE ESTORNOS DE PAGAMENTOS",
                   rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria",
                        "Ano Emp.|anoEmissaoEmpenho", "Empenho|numEmpenho", "Pagamento|numPagamento",
                        "Competência|competencia", "Motivo|motivo", "Valor|valor"}),
                   "valor"),
            "numEmpenho = -1");
        // The field list ends with motivo, valor, competencia; here competencia moves ahead of
        // motivo so that the amount is the last column, as in the printed layout. The titles stay
        // empty, so only the order changes.
        l.grids[0].columns = cols({"codUnidadeGestora", "anoEmissaoEmpenho", "codUnidadeOrcamentaria", "numEmpenho",
                                   "numPagamento", "competencia", "motivo", "valor"});
        all.push_back(std::move(l));
    }

    // 15: commitments carried over, each with its appropriation. The
    // printed value column has no member "valor": it prints and sums the
    // amount carried over.
    {
        SagresListing l;
        l.index = 15;
        l.dataModule = QStringLiteral("RestosInscritos");
        l.windowClass = QStringLiteral("TFrmSAGRES_RestosInscritos");
        l.resource = QStringLiteral("restos-inscritos");
        l.heading = QStringLiteral(" Listagem de Restos Inscritos");
        l.caption = kCaption;
        l.menuCaption = QStringLiteral("Restos Inscritos");
        l.nestedLoading = true;
        // Names are compared exactly, capitals included: this listing has codSubelemento where
        // listing 9 has codSubElemento. Making the two alike would change the name under which the
        // value is looked up.
        l.fields = {UG(),
                    ANO(),
                    UO(),
                    T(QStringLiteral("descUnidadeGestora"), 255, QStringLiteral("Desc. Unid. Gestora")),
                    T(QStringLiteral("descUnidadeOrcamentaria"), 255, QStringLiteral("Des. Unid. Orç.")),
                    T(QStringLiteral("codSubelemento"), 10, QStringLiteral("Sub Elemento")),
                    T(QStringLiteral("descSubelemento"), 255, QStringLiteral("Descrição Sub Elemento")),
                    N(QStringLiteral("restosInscritodotacao"), 0),
                    I(QStringLiteral("numero"), QStringLiteral("Número")),
                    COMP(),
                    T(QStringLiteral("codCredor"), 10, QStringLiteral("Cód. Credor")),
                    T(QStringLiteral("nomeCredor"), 255, QStringLiteral("Nome Credor")),
                    T(QStringLiteral("historico"), 255, QStringLiteral("Histórico")),
                    C(QStringLiteral("valorInscrito"), QStringLiteral("Valor Inscrito")),
                    C(QStringLiteral("valorProcessado"), QStringLiteral("Valor Processado")),
                    C(QStringLiteral("valorNaoProcessado"), QStringLiteral("Valor não processado"))};
        // Not the same table as listing 9's appropriation, although both use the name CDSDotac:
        // this one has nineteen fields, with descriptions beside the codes, and tipoFonteRecurso
        // is text here but an integer there. Field lists can't be shared between the two.
        l.nested.push_back(SagresNested{
            QStringLiteral("restosInscritodotacao"), QStringLiteral("CDSDotac"),
            {T(QStringLiteral("codFuncao"), 5, QStringLiteral("Função")),
             T(QStringLiteral("descFuncao"), 255, QStringLiteral("Descrição Função")),
             T(QStringLiteral("codSubfuncao"), 5, QStringLiteral("Sub Função")),
             T(QStringLiteral("descSubfuncao"), 255, QStringLiteral("Descrição SubFunção")),
             T(QStringLiteral("codPrograma"), 5, QStringLiteral("Programa")),
             T(QStringLiteral("descPrograma"), 255, QStringLiteral("Descrição do programa")),
             T(QStringLiteral("codAcao"), 5, QStringLiteral("Ação")),
             T(QStringLiteral("descAcao"), 255, QStringLiteral("Descrição da Ação")),
             T(QStringLiteral("codClassificacao"), 10, QStringLiteral("Classificação")),
             T(QStringLiteral("codCategoriaEconomica"), 10, QStringLiteral("Categoria Econômica")),
             T(QStringLiteral("descCategoriaEconomica"), 255, QStringLiteral("Descrição Categoria Econômica")),
             T(QStringLiteral("codNaturaDespesa"), 10, QStringLiteral("Natureza da Despesa")),
             T(QStringLiteral("descNaturezaDespesa"), 255, QStringLiteral("Descrição da Natureza da Despesa")),
             T(QStringLiteral("codModalidade"), 10, QStringLiteral("Modalidade")),
             T(QStringLiteral("descModalidade"), 255, QStringLiteral("Descrição da modalidade")),
             T(QStringLiteral("codElemento"), 10, QStringLiteral("Elemento")),
             T(QStringLiteral("descricaoElemento"), 255, QStringLiteral("Descrição do Elemento")),
             T(QStringLiteral("tipoFonteRecurso"), 10, QStringLiteral("Fonte de Recurso")),
             T(QStringLiteral("descTipoRecurso"), 255, QStringLiteral("Descrição da fonte de recurso"))}});
        // The same copy as in listing 9, giving nineteen columns from nested[0], which must
        // already be filled.
        std::vector<SagresGridColumn> dotacao;
        for (const SagresField& f : l.nested[0].fields)
            dotacao.push_back(SagresGridColumn{f.name, {}, false});
        // The main grid is generated from the fields, so it follows any change to them; the nested
        // restosInscritodotacao is skipped there and shown by the second grid.
        l.grids = {{QStringLiteral("GridRestos"), QStringLiteral("Restos Inscritos"), -1, allColumns(l.fields)},
                   {QStringLiteral("GridDotacao"), QStringLiteral("Dotação"), 0, dotacao}};
        // Prints five columns, the last being the amount carried over. valorProcessado and
        // valorNaoProcessado are shown in the grid but not printed.
        l.report = report("LISTAGEM DE RESTOS INSCRITOS",
                          rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria",
                               "Desc. Unid Gestora|descUnidadeGestora",
                               "Desc. Unid. Orçamentária|descUnidadeOrcamentaria", "Valor|valorInscrito"}),
                          "valorInscrito");
        // Filters on the commitment's year, although this listing does have a numero field.
        l.layoutFilter = QStringLiteral("anoEmissaoEmpenho = -1");
        all.push_back(std::move(l));
    }

    // 16: liquidation reversals of carried-over commitments.
    all.push_back(flat(
        16, "RestosEstornosLiq", "TFrmSAGRES_RestosEstornosLiq", "restos-estornos-liquidacoes",
        " Restos de Estornos de Liquidação", "Restos de Estornos de Liquidações",
        {UG(), ANO(), UO(), I(QStringLiteral("numRestosInscrito"), QStringLiteral("Núm. Restos Inscritos")),
         I(QStringLiteral("numRestosLiquidacao"), QStringLiteral("Núm. Restos Liquidação")),
         I(QStringLiteral("numero"), QStringLiteral("Número")), COMP(), MOTIVO(), VALOR()},
        report("LISTAGEM DE RESTOS ESTORNO LIQUIDAÇÃO",
               rep({"U. Gest.|codUnidadeGestora", "U. Orç.|codUnidadeOrcamentaria", "Ano Empenho|anoEmissaoEmpenho",
                    "Restos Insc.|numRestosInscrito", "Restos Liquid.|numRestosLiquidacao", "Motivo|motivo",
                    "Valor|valor"}),
               "valor")));

    return all;
}

} // namespace

// Looks through the main table in order and returns the first field of that name, or null. Nested
// tables and court names are not searched: in listing 9 "codFuncao" gives null, and so does
// "anoEmissao", while "anoEmissaoEmpenho" is found. Callers must test the result, since a name
// valid in one listing may be absent in another, such as "valor" in listing 15. The pointer refers
// to this listing's own vector and lasts as long as that is unchanged.
const SagresField* SagresListing::field(const QString& name) const
{
    for (const SagresField& f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Gives every caller the same catalogue by reference, so nothing is copied after the first call.
const std::vector<SagresListing>& sagresListings()
{
    // Built on the first call, which C++ guarantees to run once even if several threads arrive
    // together. build() reads kCaption, so that call must come after this file's globals are set
    // up, not from a static initialiser elsewhere. Being const, the vector never moves its
    // elements, and pointers into it stay valid until the program ends.
    static const std::vector<SagresListing> all = build();
    return all;
}

// The index is the position in the catalogue, which build() keeps equal to each entry's index
// member. The caller gets a borrowed pointer and must not delete it.
const SagresListing* sagresListing(int index)
{
    const auto& all = sagresListings();
    // The index is tested as a signed number, with the size cast to int; compared directly with
    // size(), -1 would turn into a huge unsigned value. With seventeen entries, 0 to 16 give a
    // listing, and -1 or 17 give null.
    return index >= 0 && index < static_cast<int>(all.size()) ? &all[static_cast<size_t>(index)] : nullptr;
}
