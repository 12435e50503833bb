/*
 * Holds the SQL and the Portuguese texts of the checks made ahead of a generation run. Nothing is
 * executed or shown here: each function only returns a string, chosen by the relationship check or
 * by settings in the LayoutTable passed in. The SQL and message functions work in pairs, so a new
 * check needs a case in both switches. Most queries contain {…} pieces and must pass through
 * withRulePieces() before they are usable as SQL.
 */
#include "generation/layouts/LayoutMessages.h"

#include "generation/SqlText.h"
#include "platform/text/BrazilianFormat.h"

namespace LayoutMessages {

QString relationshipCheckSql(RelationshipCheck check)
{
    switch (check) {
    // The count is of joined appropriation rows, not of units: a unit without CODAUDESP that has
    // three ordinary appropriations adds 3. That is enough, since the caller only needs to know
    // whether the count is above zero. Appropriations with a null or empty CODLO are left out.
    case RelationshipCheck::BudgetUnits:
        // An appropriation that does not say it is extra-budget is an
        // ordinary one, whose unit must be related.
        return withRulePieces(QStringLiteral(
            " SELECT DISTINCT COUNT(*) AS TOT  FROM TABUNIDADE T  INNER JOIN DESDIS D ON D.CODLO   = T.CODLO "
            " INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = D.EMPRESA  WHERE {DOTACAO_ORDINARIA:D} AND ((NOT T.CODLO IS NULL) "
            "AND (T.CODLO <> ''))    AND T.CODAUDESP IS NULL"));
    case RelationshipCheck::RetentionTypes:
        return withRulePieces(QStringLiteral(
            " SELECT DISTINCT COUNT(*) AS TOT  FROM RECDIS R  WHERE {CODIGO:R.TIPO_RET_PB} IS NULL AND BALCO LIKE '3232%'"));
    // COALESCE makes a null CODTCE count as '/', so both forms mean that the protocol is absent. A
    // null LEI_ORCAMENTO mark likewise counts as 'N'.
    case RelationshipCheck::BudgetLawChanges:
        // The amendments the budget-law files send (a law whose kind is not
        // given included when it shows itself one, by the files' rule)
        // without their court protocol.
        return withRulePieces(QStringLiteral(
            " SELECT COUNT(*) AS TOT  FROM AUTORCAM A  WHERE {LEI_DO_ORCAMENTO:A} AND {LEI_SEM_TIPO:A} IS NULL"
            " AND COALESCE({MARCA:A.LEI_ORCAMENTO},'N') <> 'S' AND COALESCE(A.CODTCE,'/') = '/'"));
    // A vehicle counts when it has no VINCULO_TCE, or when it is rented ('LOCADO') and has no
    // CODIF_TERCEIRO. A missing BAIXADO mark is read as 'N', so the vehicle is still checked.
    case RelationshipCheck::Vehicles:
        return withRulePieces(QStringLiteral(
            " SELECT COUNT(*) AS TOT  FROM VEICULO V  WHERE NOT (UPPER(V.TIPO_MARCADOR) LIKE 'HOR%') AND "
            "(COALESCE({MARCA:V.BAIXADO},'N') = 'N') AND  ((V.VINCULO_TCE IS NULL) OR ({MARCA:V.VINCULO}='LOCADO' AND V.CODIF_TERCEIRO IS NULL))"));
    // Takes the rows whose TIPO_MARCADOR starts with HOR, which the vehicle query excludes. Here a
    // missing VINCULO_TCE is not tested, only the rented machine without CODIF_TERCEIRO.
    case RelationshipCheck::Machines:
        return withRulePieces(QStringLiteral(
            " SELECT COUNT(*) AS TOT  FROM VEICULO V  WHERE (UPPER(V.TIPO_MARCADOR) LIKE 'HOR%') AND "
            "(COALESCE({MARCA:V.BAIXADO},'N') = 'N')  AND ({MARCA:V.VINCULO}='LOCADO' AND V.CODIF_TERCEIRO IS NULL)"));
    // Returned without withRulePieces(), as it has no {…} pieces. IN keeps each cost centre to one
    // count however many requisitions it has, and COALESCE with TRIM treats null and blanks alike
    // as missing.
    case RelationshipCheck::Pharmacies:
        // Only the cost centres with pharmacy requisitions whose responsible
        // person lacks the CPF or the document stop the run.
        return QStringLiteral(
            " SELECT COUNT(*) AS TOT   FROM CENTROCUSTO C   WHERE C.PK_CENTROCUSTO IN "
            "  (SELECT R.FK_CENTROCUSTO FROM REQUI R    INNER JOIN ICADREQ I ON I.FK_REQUI = R.PK_REQUI "
            "   INNER JOIN CADEST E ON E.DB = I.DB AND E.CADPRO = I.CADPRO "
            "   WHERE E.BALCO_TCE LIKE '1156105%' AND E.BALCO_TCE_SAIDA LIKE '3311108%') "
            "  AND (COALESCE(TRIM(C.RESPONSA_CPF), '') = '' OR COALESCE(TRIM(C.RESPONSA_DOC), '') = '')");
    }
    return QString();
}

QString relationshipCheckMessage(RelationshipCheck check)
{
    // Shared middle of the messages: it starts a new line and ends in "> ", so each case only
    // appends its quoted menu entry.
    const QString menu = QStringLiteral("\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > ");
    switch (check) {
    case RelationshipCheck::BudgetUnits:
        return QStringLiteral("O Relacionamento de Undiades Orçamentárias Não Está Completo!") + menu
               + QStringLiteral("\"Relacionamento das Unidades Orçamentárias (ZOBE - SAGRES)\"");
    case RelationshipCheck::RetentionTypes:
        return QStringLiteral("O Relacionamento de Tipo de Retenção das Receitas Extras Não Está Completo!")
               + menu + QStringLiteral("\"Relacionamento Receita Extra (ZOBE - SAGRES)\"");
    case RelationshipCheck::BudgetLawChanges:
        return QStringLiteral("O Relacionamento das Alterações da LOA Não Está Completo!") + menu
               + QStringLiteral("\"Relacionamento Alterações LOA\"");
    case RelationshipCheck::Vehicles:
        return QStringLiteral("O Relacionamento dos Dados da Frota Não Está Completo!") + menu
               + QStringLiteral("\"Relacionamento Frota\"");
    case RelationshipCheck::Machines:
        return QStringLiteral("O Relacionamento dos Dados das Máquinas Não Está Completo!") + menu
               + QStringLiteral("\"Relacionamento Máquinas\"");
    case RelationshipCheck::Pharmacies:
        return QStringLiteral("O Relacionamento dos Dados das Farmácias Não Está Completo!") + menu
               + QStringLiteral("\"Relacionamento Farmácias\"");
    }
    return QString();
}

// Both variants are anti-joins: the LEFT JOIN keeps payments that have no RATEIO_PAGAMENTO row,
// and ID IS NULL keeps only those. The upper date bound is exclusive, so a payment stamped 15:30
// on the last day is still found. Both parameters must be bound before the query runs.
QString unsplitPaymentsSql(const LayoutTable& layout)
{
    if (layout.unsplitPaymentsMessage == UnsplitPaymentsMessage::MenuItem6WithList)
        return withRulePieces(QStringLiteral(
            "SELECT ORDPAG.ORDPG,ORDPAG.ORDPGSEQ,ORDPAG.EMPRESA,RP.NEMPG,ORDPAG.DTPAG FROM ORDPAG "
            "LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND {MARCA:ORDPAG.COMP}='S' "
            "AND ORDPAG.DTPAG>=:DATAINICIAL AND ORDPAG.DTPAG<:DIASEGUINTE"));
    return withRulePieces(QStringLiteral(
        " SELECT ORDPAG.ORDPG  FROM ORDPAG  LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG "
        " WHERE ID IS NULL AND {MARCA:ORDPAG.COMP}='S'    AND ORDPAG.DTPAG>=:DATAINICIAL   AND ORDPAG.DTPAG<:DIASEGUINTE"));
}

// The value printed after "ORDPG:" is ORDPGSEQ, not the ORDPG column that the list query also
// selects.
QString unsplitPaymentLine(const QString& empresa, const QString& ordpgseq, const QString& nempg,
                           const QDate& dtpag)
{
    return QStringLiteral("UG:") + empresa + QStringLiteral(" ORDPG:") + ordpgseq
           + QStringLiteral(" EMPENHO:") + nempg + QStringLiteral(" DATA PG:")
           + BrazilianFormat::date(dtpag);
}

QString unsplitPaymentsMessage(const LayoutTable& layout, const QStringList& lines)
{
    const QString head = QStringLiteral(
        "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo lavris, "
        "no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - ");
    switch (layout.unsplitPaymentsMessage) {
    case UnsplitPaymentsMessage::MenuItem8:
        return head + QStringLiteral("\"8-Efetuar Rateio dos cheques p/ empenhos\"");
    case UnsplitPaymentsMessage::MenuItem6:
        return head + QStringLiteral("\"6-Efetuar Rateio dos cheques p/ empenhos\"");
    case UnsplitPaymentsMessage::MenuItem6WithList: {
        // Each entry ends in its own carriage return, the last one included; with no lines the
        // text simply stops after the heading.
        QString text = head + QStringLiteral("\"6-Efetuar Rateio dos cheques p/ empenhos\" \r");
        for (const QString& l : lines)
            text += l + QLatin1Char('\r');
        return text;
    }
    }
    return QString();
}

QString missingCodeTableMessage(const LayoutTable& layout, const QString& folder, const QString& file)
{
    const QString head =
        QStringLiteral("Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi encontrado!\r");
    // Folder and file are joined with nothing between them, so the folder must already end in its
    // separator. The other settings give a text that ignores both arguments.
    if (layout.codeTableCheck == CodeTableCheck::AfterRelationships)
        return head + folder + file + QLatin1Char('\r')
               + QStringLiteral("Atualize o sistema baixando o módulo: \"ZOBE - Auxiliares (Morvex)\" "
                                "ou configure corretamente o caminho");
    return head + QStringLiteral("Atualize o sistema baixando o módulo: \"ZOBE - Auxiliares (Morvex)\"");
}

QString noBoxTickedMessage()
{
    return QStringLiteral("Selecione pelo menos um Arquivo para Gerar!");
}

} // namespace LayoutMessages
