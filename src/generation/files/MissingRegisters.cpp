#include "generation/files/MissingRegisters.h"

#include "generation/CourtFileWriter.h"
#include "generation/SqlText.h"
#include "platform/db/Query.h"

#include "platform/db/DbValue.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace MissingRegisters {

namespace {

struct Register {
    const char* column;  // the record source's column
    const char* what;    // what the movement points at
    const char* where;   // where the user registers it
    bool feminine;       // the agreement of "cadastrado" and "informado"
    // The register row this one is read through: when that one is missing,
    // this one is not named (a commitment gone takes its supplier and
    // appropriation with it).
    const char* through = nullptr;
    // Where the user names it when it is not named at all.
    const char* namedIn = "NO LANÇAMENTO";
};

const Register kRegisters[] = {
    {"SEM_FORNECEDOR", "O CREDOR", "NO CADASTRO DE FORNECEDORES", false, "SEM_EMPENHO"},
    {"SEM_NATUREZA", "A NATUREZA DA DESPESA", "NA TABELA DE NATUREZAS DA DESPESA", true, "SEM_EMPENHO"},
    {"SEM_VINCULO", "O VÍNCULO DE APLICAÇÃO", "NA TABELA DE VÍNCULOS DE APLICAÇÃO", false, "SEM_EMPENHO"},
    {"SEM_CONTA", "A CONTA BANCÁRIA", "NO CADASTRO DE CONTAS BANCÁRIAS", true},
    {"SEM_CONTA_ORIGEM", "A CONTA BANCÁRIA DE ORIGEM", "NO CADASTRO DE CONTAS BANCÁRIAS", true},
    {"SEM_CONTA_DESTINO", "A CONTA BANCÁRIA DE DESTINO", "NO CADASTRO DE CONTAS BANCÁRIAS", true},
    {"SEM_RECEITA", "O CÓDIGO DE RECEITA", "NA TABELA DE CÓDIGOS DE RECEITA", false, "SEM_FICHA_RECEITA"},
    {"SEM_FICHA_RECEITA", "A FICHA DA RECEITA", "NO CADASTRO DE FICHAS DA RECEITA", true},
    {"SEM_DOTACAO", "A DOTAÇÃO (FICHA)", "NO CADASTRO DE DOTAÇÕES DA DESPESA", true, "SEM_EMPENHO"},
    {"SEM_ENTIDADE", "A ENTIDADE", "NO CADASTRO DE ENTIDADES", true},
    {"SEM_ENTIDADE_ORIGEM", "A ENTIDADE DE ORIGEM", "NO CADASTRO DE ENTIDADES", true},
    {"SEM_ENTIDADE_DESTINO", "A ENTIDADE DE DESTINO", "NO CADASTRO DE ENTIDADES", true},
    {"SEM_CLIENTE", "A BASE DE DADOS (CLIENTE)", "NO CADASTRO DE CLIENTES", true, nullptr, "NA LEI"},
    {"SEM_UNIDADE", "A UNIDADE ORÇAMENTÁRIA DA DOTAÇÃO", "NO CADASTRO DE UNIDADES ORÇAMENTÁRIAS", true, "SEM_DOTACAO"},
    {"SEM_EMPENHO", "O EMPENHO", "NO CADASTRO DE EMPENHOS", false},
    {"SEM_EMPENHO_ESTORNADO", "O EMPENHO ESTORNADO", "NO CADASTRO DE EMPENHOS", false},
    {"SEM_LIQUIDACAO", "A LIQUIDAÇÃO", "NAS LIQUIDAÇÕES DO EMPENHO", true},
    {"SEM_LIQUIDACAO_PAGA", "A LIQUIDAÇÃO PAGA DE CÓDIGO INTERNO", "NAS LIQUIDAÇÕES DO EMPENHO", true, "SEM_EMPENHO"},
    {"SEM_LIQUIDACAO_ESTORNADA", "A LIQUIDAÇÃO ESTORNADA", "NAS LIQUIDAÇÕES DO EMPENHO", true},
    {"SEM_ORDEM", "A ORDEM DE PAGAMENTO", "NO CADASTRO DE ORDENS DE PAGAMENTO", true},
    {"SEM_FICHA_DEDUZIDA", "A DEDUÇÃO DA FICHA DA RECEITA", "NO CADASTRO DE DEDUÇÕES DA RECEITA", true},
    {"SEM_ITEM_EXTRA", "O ITEM EXTRAORÇAMENTÁRIO", "NO CADASTRO DE ITENS EXTRAORÇAMENTÁRIOS DA ENTIDADE", false, nullptr,
     "NA FICHA DA RECEITA"},
    {"SEM_ITEM_EXTRA_DOTACAO", "O ITEM EXTRAORÇAMENTÁRIO", "NO CADASTRO DE ITENS EXTRAORÇAMENTÁRIOS DA ENTIDADE", false,
     "SEM_ENTIDADE", "NA DOTAÇÃO DA DESPESA"},
    {"SEM_LICITACAO", "A LICITAÇÃO", "NO CADASTRO DE LICITAÇÕES", true, "SEM_EMPENHO"},
    {"SEM_OBRA", "A OBRA", "NO CADASTRO DE OBRAS", true, "SEM_EMPENHO"},
};

const Register* registerOf(const char* column)
{
    for (const Register& r : kRegisters)
        if (qstrcmp(r.column, column) == 0)
            return &r;
    return nullptr;
}

// Whether a register row `r` is read through is missing (or the one that
// one is read through, and so on).
bool readThroughMissing(const Query& row, const Register& r)
{
    for (const Register* up = r.through ? registerOf(r.through) : nullptr; up;
         up = up->through ? registerOf(up->through) : nullptr) {
        const QString column = QString::fromLatin1(up->column);
        if (row.hasColumn(column) && !row.value(column).isNull())
            return true;
    }
    return false;
}

// A register row that is there but leaves empty (NULL) a column that
// decides which file a movement belongs to, or a key the court matches it
// by: the column names the row (its code), NULL when the row has the
// value. No default can stand in for these: a revenue line that does not
// say whether it is budget or extra-budget revenue, or whose ledger account
// is unknown, could be written in the wrong file or in none; an entity
// without its court unit would be written under unit 000000, which matches
// nothing at the court, or left out of its unit's file.
//
// A mark the row gives as none of its letters (and not blank) is named in
// the same column, as "<code>|<value>" (markRefusal in SqlText.h): the
// movement cannot be placed any more than when the mark is not given.
struct Unset {
    const char* column;    // the record source's column
    const char* falta;     // what is missing (%1: the row's code)
    const char* solucao;   // how the user puts it right (%1: the row's code)
    // For a mark: what the row says instead of one of its letters (%1: the
    // row's code, %2: the value as the row holds it).
    const char* invalido = nullptr;
};

const Unset kUnset[] = {
    {"FICHA_SEM_TIPO", "A FICHA DA RECEITA %1 NÃO INFORMA SE É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA",
     "INFORME NA FICHA DA RECEITA %1 SE ELA É ORÇAMENTÁRIA OU EXTRAORÇAMENTÁRIA",
     "A FICHA DA RECEITA %1 INFORMA \"%2\" NO CAMPO EXTRAORÇAMENTÁRIA, QUE ACEITA SÓ S (EXTRAORÇAMENTÁRIA) OU N (ORÇAMENTÁRIA)"},
    {"FICHA_SEM_ENTIDADE", "A FICHA DA RECEITA %1 NÃO INFORMA A ENTIDADE",
     "INFORME A ENTIDADE DA FICHA DA RECEITA %1 NO CADASTRO DE FICHAS DA RECEITA"},
    {"FICHA_SEM_CONTA_CONTABIL", "A FICHA DA RECEITA %1 NÃO INFORMA A CONTA CONTÁBIL",
     "INFORME A CONTA CONTÁBIL DA FICHA DA RECEITA %1"},
    {"FICHA_SEM_EXPORTACAO", "A FICHA DA RECEITA %1 NÃO INFORMA SE É EXPORTADA PARA O SAGRES",
     "INFORME NA FICHA DA RECEITA %1 SE ELA É EXPORTADA PARA O SAGRES",
     "A FICHA DA RECEITA %1 INFORMA \"%2\" NO CAMPO EXPORTADA PARA O SAGRES, QUE ACEITA SÓ S OU N"},
    {"RECEITA_SEM_TIPO", "O CÓDIGO DE RECEITA %1 NÃO INFORMA SE É ANALÍTICO OU SINTÉTICO",
     "INFORME NA TABELA DE CÓDIGOS DE RECEITA SE O CÓDIGO %1 É ANALÍTICO OU SINTÉTICO",
     "O CÓDIGO DE RECEITA %1 INFORMA \"%2\" NO CAMPO TIPO, QUE ACEITA SÓ A (ANALÍTICO) OU S (SINTÉTICO)"},
    {"RECEITA_SEM_VALIDADE", "O CÓDIGO DE RECEITA %1 NÃO INFORMA SE É VÁLIDO",
     "INFORME NA TABELA DE CÓDIGOS DE RECEITA SE O CÓDIGO %1 É VÁLIDO",
     "O CÓDIGO DE RECEITA %1 INFORMA \"%2\" NO CAMPO VÁLIDO, QUE ACEITA SÓ S OU N"},
    {"DOTACAO_SEM_ENVIO", "A DOTAÇÃO %1 NÃO INFORMA SE É ENVIADA AO SAGRES",
     "INFORME NA DOTAÇÃO %1 SE ELA É ENVIADA AO SAGRES",
     "A DOTAÇÃO %1 INFORMA \"%2\" NO CAMPO ENVIADA AO SAGRES, QUE ACEITA SÓ S OU N"},
    {"DOTACAO_TIPO_INVALIDO", "A DOTAÇÃO %1 NÃO INFORMA SE É EXTRAORÇAMENTÁRIA",
     "INFORME NA DOTAÇÃO %1 SE ELA É EXTRAORÇAMENTÁRIA (S) OU ORÇAMENTÁRIA (N)",
     "A DOTAÇÃO %1 INFORMA \"%2\" NO CAMPO EXTRAORÇAMENTÁRIA, QUE ACEITA SÓ S (EXTRAORÇAMENTÁRIA) OU N (ORÇAMENTÁRIA)"},
    {"ORIGEM_SEM_UNIDADE_GESTORA", "A ENTIDADE DE ORIGEM %1 NÃO TEM O CÓDIGO DE UNIDADE GESTORA DO SAGRES",
     "INFORME NO CADASTRO DE ENTIDADES O CÓDIGO DE UNIDADE GESTORA DO SAGRES DA ENTIDADE %1"},
    {"ENTIDADE_SEM_UNIDADE_GESTORA", "A ENTIDADE %1 NÃO TEM O CÓDIGO DE UNIDADE GESTORA DO SAGRES",
     "INFORME NO CADASTRO DE ENTIDADES O CÓDIGO DE UNIDADE GESTORA DO SAGRES DA ENTIDADE %1"},
    {"DOTACAO_SEM_ENTIDADE", "A DOTAÇÃO (FICHA) %1 NÃO INFORMA A ENTIDADE",
     "INFORME A ENTIDADE DA DOTAÇÃO (FICHA) %1 NO CADASTRO DE DOTAÇÕES DA DESPESA"},
    {"DESTINO_SEM_UNIDADE_GESTORA", "A ENTIDADE DE DESTINO %1 NÃO TEM O CÓDIGO DE UNIDADE GESTORA DO SAGRES",
     "INFORME NO CADASTRO DE ENTIDADES O CÓDIGO DE UNIDADE GESTORA DO SAGRES DA ENTIDADE %1"},
    {"LIQUIDACAO_SEM_PAGAMENTO", "A LIQUIDAÇÃO %1 NÃO TEM PAGAMENTO, CUJA SEQUÊNCIA IDENTIFICA O ESTORNO",
     "REGISTRE O PAGAMENTO DA LIQUIDAÇÃO %1 OU CORRIJA O LANÇAMENTO"},
    {"EMPENHO_SEM_NUMERO", "O EMPENHO DE CÓDIGO INTERNO %1 NÃO TEM NÚMERO",
     "INFORME O NÚMERO DO EMPENHO DE CÓDIGO INTERNO %1 NO CADASTRO DE EMPENHOS"},
    {"EMPENHO_SEM_DATA", "O EMPENHO %1 NÃO INFORMA A DATA, DE QUE SE TOMA O ANO DO EMPENHO",
     "INFORME A DATA DO EMPENHO %1 NO CADASTRO DE EMPENHOS"},
    {"EMPENHO_SEM_ANO_RESTO", "O EMPENHO DE CÓDIGO INTERNO %1 NÃO INFORMA O ANO DE INSCRIÇÃO EM RESTOS A PAGAR NEM A DATA",
     "INFORME NO EMPENHO DE CÓDIGO INTERNO %1 O ANO DE INSCRIÇÃO EM RESTOS A PAGAR OU A DATA DO EMPENHO"},
    {"DOTACAO_DE_RESTOS_ORCAMENTARIA", "A DOTAÇÃO %1 É DE RESTOS A PAGAR (CONTA CONTÁBIL 3211) SEM SER "
     "EXTRAORÇAMENTÁRIA: UM EMPENHO DELA É DE RESTOS A PAGAR, NÃO DO EXERCÍCIO",
     "EMPENHE A DESPESA DO EXERCÍCIO EM UMA DOTAÇÃO ORÇAMENTÁRIA OU, SE FOR DEVOLUÇÃO DE DEPÓSITO, MARQUE A "
     "DOTAÇÃO %1 COMO EXTRAORÇAMENTÁRIA (S)"},
    {"DOTACAO_SEM_CONTA_CONTABIL", "A DOTAÇÃO %1 NÃO INFORMA A CONTA CONTÁBIL, QUE DIZ SE ELA É DE RESTOS A PAGAR",
     "INFORME A CONTA CONTÁBIL DA DOTAÇÃO %1 NO CADASTRO DE DOTAÇÕES DA DESPESA"},
    {"DOTACAO_SEM_PROCESSAMENTO", "A DOTAÇÃO %1 NÃO INFORMA SE OS RESTOS A PAGAR DELA SÃO PROCESSADOS",
     "INFORME NA DOTAÇÃO %1 SE OS RESTOS A PAGAR SÃO PROCESSADOS OU NÃO PROCESSADOS",
     "A DOTAÇÃO %1 INFORMA \"%2\" NO CAMPO RESTOS A PAGAR PROCESSADOS, QUE ACEITA SÓ S (PROCESSADOS) OU N (NÃO PROCESSADOS)"},
    {"DOTACAO_FORA_DA_FAIXA", "A DOTAÇÃO %1 É DE RESTOS A PAGAR (CONTA CONTÁBIL 3211) E TEM NÚMERO ABAIXO DE 8000: "
     "NESTE LEIAUTE OS RESTOS A PAGAR EXTRAORÇAMENTÁRIOS SÃO ENVIADOS SÓ DAS DOTAÇÕES DE 8000 A 8999",
     "TRANSFIRA OS EMPENHOS DE RESTOS A PAGAR DA DOTAÇÃO %1 PARA UMA DOTAÇÃO DE RESTOS A PAGAR NUMERADA DE 8000 A "
     "8999 NO CADASTRO DE DOTAÇÕES DA DESPESA"},
    {"OBRA_SEM_NUMERO_TCE", "A OBRA %1 NÃO INFORMA O SEU NÚMERO NO TCE",
     "INFORME O NÚMERO NO TCE DA OBRA %1 NO CADASTRO DE OBRAS"},
    {"ESTORNO_SEM_SEQUENCIA", "O ESTORNO DA ORDEM DE PAGAMENTO %1 NÃO TEM A SEQUÊNCIA NA ORDEM",
     "INFORME A SEQUÊNCIA DO ESTORNO NA ORDEM DE PAGAMENTO %1"},
    {"DEDUCAO_SEM_FICHA", "A DEDUÇÃO DE CÓDIGO %1 NÃO INFORMA A FICHA DA RECEITA DE QUE DEDUZ",
     "INFORME NO CADASTRO DE DEDUÇÕES DA RECEITA A FICHA DA RECEITA DE QUE DEDUZ A DEDUÇÃO DE CÓDIGO %1"},
    {"DEDUCAO_SEM_REFERENCIA", "A DEDUÇÃO DE CÓDIGO %1 NÃO INFORMA A RECEITA DE REFERÊNCIA",
     "INFORME NO CADASTRO DE DEDUÇÕES DA RECEITA A RECEITA DE REFERÊNCIA DA DEDUÇÃO DE CÓDIGO %1"},
    {"DEDUCAO_SEM_CODIGO_TCE", "A DEDUÇÃO DE CÓDIGO %1 NÃO INFORMA O CÓDIGO DO TRIBUNAL",
     "INFORME NO CADASTRO DE DEDUÇÕES DA RECEITA O CÓDIGO DO TRIBUNAL DA DEDUÇÃO DE CÓDIGO %1"},
    {"DEDUCAO_CODIGO_INVALIDO", "A DEDUÇÃO DE CÓDIGO %1 ESTÁ MARCADA COMO NÃO VÁLIDA NA TABELA DE CÓDIGOS DE RECEITA",
     "LANCE A DEDUÇÃO EM UM CÓDIGO VÁLIDO OU, SE O CÓDIGO %1 FOR VÁLIDO, MARQUE-O COMO VÁLIDO NA TABELA DE CÓDIGOS "
     "DE RECEITA"},
    {"LEI_SEM_PUBLICACAO", "A LEI %1 NÃO INFORMA A DATA DE PUBLICAÇÃO, QUE DIZ EM QUE PERÍODO ELA É ENVIADA",
     "INFORME A DATA DE PUBLICAÇÃO DA LEI %1 NO CADASTRO DE LEIS"},
    {"LEI_SEM_VIGENCIA", "A LEI %1 NÃO INFORMA A DATA DE VIGÊNCIA, QUE DIZ EM QUE PERÍODO ELA É ENVIADA",
     "INFORME A DATA DE VIGÊNCIA DA LEI %1 NO CADASTRO DE LEIS"},
    {"LEI_SEM_TIPO", "A LEI %1 NÃO INFORMA O TIPO (LOA, LDO OU PPA), NEM É A LEI ORÇAMENTÁRIA OU LEI DE ALGUM DECRETO, "
     "QUE DIRIAM QUE ELA ALTERA O ORÇAMENTO",
     "INFORME O TIPO DA LEI %1 NO CADASTRO DE LEIS",
     "A LEI %1 INFORMA \"%2\" NO CAMPO TIPO, QUE ACEITA SÓ LOA, LDO OU PPA"},
    {"CLIENTE_DUPLICADO", "O CLIENTE DA BASE %1 ESTÁ CADASTRADO MAIS DE UMA VEZ, COM ENTIDADES DIFERENTES",
     "DEIXE UM SÓ CADASTRO DO CLIENTE DA BASE %1, COM A SUA ENTIDADE"},
    {"CLIENTE_SEM_ENTIDADE", "NENHUM CLIENTE DA BASE %1 INFORMA A ENTIDADE (NO CADASTRO DE CLIENTES NÃO HÁ A BASE %1, "
     "OU O SEU CLIENTE NÃO INFORMA A BASE OU A ENTIDADE)",
     "CADASTRE NO CADASTRO DE CLIENTES O CLIENTE DA BASE %1, INFORMANDO O NÚMERO DA BASE E A ENTIDADE"},
    {"CAIXA_SEM_MARCA", "A PARCELA PAGA PELA CONTA CAIXA %1 NÃO INFORMA SE É DESCONTO (RETENÇÃO) OU PAGAMENTO EM ESPÉCIE",
     "INFORME NO CHEQUE DA PARCELA DA CONTA %1 \"DESCONTO\", SE ELA FOR UMA RETENÇÃO, OU O DOCUMENTO DO PAGAMENTO EM "
     "ESPÉCIE"},
    {"CONTA_SEM_CONTA_CONTABIL", "A CONTA BANCÁRIA %1 NÃO INFORMA A CONTA CONTÁBIL, QUE DIZ SE ELA É CAIXA OU BANCO",
     "INFORME A CONTA CONTÁBIL DA CONTA BANCÁRIA %1 NO CADASTRO DE CONTAS BANCÁRIAS"},
    {"FICHA_COM_DEDUCOES", "A FICHA DA RECEITA %1 TEM MAIS DE UMA DEDUÇÃO CADASTRADA, E O LANÇAMENTO NÃO DIZ DE QUAL É",
     "DEIXE UMA SÓ DEDUÇÃO DA FICHA DA RECEITA %1 NO CADASTRO DE DEDUÇÕES DA RECEITA"},
    {"FICHA_REPETIDA", "A FICHA DA RECEITA %1 ESTÁ CADASTRADA MAIS DE UMA VEZ, E O SEU VALOR SERIA CONTADO UMA VEZ POR CADASTRO",
     "DEIXE UM SÓ CADASTRO DA FICHA DA RECEITA %1 NO CADASTRO DE FICHAS DA RECEITA"},
};

// The gaps that leave a payment in no one file: its commitment, or its
// appropriation, gone, or an appropriation of neither kind.
const char* const kUnplaced[] = {"SEM_EMPENHO", "SEM_DOTACAO", "DOTACAO_TIPO_INVALIDO"};

// The movement's own numbers that may not be NULL, when a writer names
// one: what it is and where the user informs it.
struct Number {
    const char* column;
    const char* what;
    const char* where;
};

const Number kNumbers[] = {
    {"NEMPG", "O NÚMERO DO EMPENHO", "NO CADASTRO DE EMPENHOS"},
    {"NUMSUBA", "O NÚMERO DA LIQUIDAÇÃO ESTORNADA", "NO ESTORNO DA LIQUIDAÇÃO"},
};

// The code a column of the record source names, when the row has the
// column and it is not NULL.
std::optional<QString> named(const Query& row, const char* name)
{
    const QString column = QString::fromLatin1(name);
    if (!row.hasColumn(column) || row.value(column).isNull())
        return std::nullopt;
    return row.value(column).asString().trimmed();
}

} // namespace

namespace {

// The refusal of `refuse` and `refuseRelation`: with the movement's amount,
// or without one for a record that carries none.
bool refuseRow(const Query& row, RowOutcome& out, const QString& id, const QString& movimento,
               const std::optional<Decimal>& valor, const char* numero)
{
    QStringList falta;
    QStringList solucao;
    QString ident = id;
    const QString numberColumn = QString::fromLatin1(numero ? numero : "");
    const bool commitmentMissing = row.hasColumn(QStringLiteral("SEM_EMPENHO"))
                                   && !row.value(QStringLiteral("SEM_EMPENHO")).isNull();
    // A number left blank is not informed, as a NULL one.
    const bool noNumber = numero && row.hasColumn(numberColumn)
                          && (row.value(numberColumn).isNull() || row.value(numberColumn).asString().trimmed().isEmpty());
    if (noNumber && !commitmentMissing) {
        for (const Number& n : kNumbers) {
            if (qstrcmp(n.column, numero) != 0)
                continue;
            falta << QString::fromUtf8(n.what) + QStringLiteral(" NÃO FOI INFORMADO");
            solucao << QStringLiteral("INFORME ") + QString::fromUtf8(n.what) + u' ' + QString::fromUtf8(n.where);
        }
        QStringList tells;
        for (const char* c : {"FICHA", "DATAE", "DTLIQ", "NUMSUB"}) {
            const QString column = QString::fromLatin1(c);
            if (row.hasColumn(column) && !row.value(column).isNull())
                tells << column + u' ' + row.value(column).asString().trimmed();
        }
        // The amount is the row's own (its one form, at the end of the
        // text); two movements the id cannot tell apart share one row and
        // keep both amounts.
        ident += tells.isEmpty() ? QStringLiteral(" SEM NÚMERO")
                                 : QStringLiteral(" SEM NÚMERO (%1)").arg(tells.join(QStringLiteral(", ")));
    }
    for (const Register& r : kRegisters) {
        const std::optional<QString> code = named(row, r.column);
        if (!code || readThroughMissing(row, r))
            continue;
        const QString what = QString::fromUtf8(r.what);
        const QChar agreement = r.feminine ? u'A' : u'O';
        if (code->isEmpty()) {
            falta << what + QStringLiteral(" NÃO FOI INFORMAD") + agreement;
            solucao << QStringLiteral("INFORME ") + what + u' ' + QString::fromUtf8(r.namedIn);
        } else {
            falta << what + u' ' + *code + QStringLiteral(" NÃO ESTÁ CADASTRAD") + agreement;
            solucao << QStringLiteral("CADASTRE ") + what + u' ' + *code + u' ' + QString::fromUtf8(r.where)
                           + QStringLiteral(" OU CORRIJA O LANÇAMENTO");
        }
    }
    for (const Unset& u : kUnset) {
        if (const std::optional<QString> code = named(row, u.column)) {
            // "<code>|<value>": a mark given as none of its letters.
            const qsizetype bar = u.invalido ? code->indexOf(u'|') : -1;
            if (bar >= 0) {
                const QString own = code->left(bar);
                falta << QString::fromUtf8(u.invalido).arg(own, code->mid(bar + 1));
                solucao << QString::fromUtf8(u.solucao).arg(own);
            } else {
                falta << QString::fromUtf8(u.falta).arg(*code);
                solucao << QString::fromUtf8(u.solucao).arg(*code);
            }
        }
    }
    if (falta.isEmpty())
        return false;
    const QString erro =
        QStringLiteral("%1: %2; O REGISTRO NÃO FOI GRAVADO").arg(movimento, falta.join(QStringLiteral(", ")));
    if (valor)
        out.fail(ident, erro, solucao.join(QStringLiteral("; ")) + u'.', *valor);
    else
        out.fail(ident, erro, solucao.join(QStringLiteral("; ")) + u'.');
    out.skip();
    return true;
}

} // namespace

bool refuse(const Query& row, RowOutcome& out, const QString& id, const QString& movimento, const Decimal& valor,
            const char* numero)
{
    return refuseRow(row, out, id, movimento, valor, numero);
}

bool refuseRelation(const Query& row, RowOutcome& out, const QString& id, const QString& movimento, const char* numero)
{
    return refuseRow(row, out, id, movimento, std::nullopt, numero);
}

QStringList revenueLineEntries(const Query& row, Entries which)
{
    QString line;
    for (const char* column : {"FICHA_SEM_TIPO", "SEM_FICHA_RECEITA"}) {
        if (const std::optional<QString> code = named(row, column)) {
            // "<code>|<value>": a mark given as none of its letters.
            line = code->section(u'|', 0, 0).trimmed();
            if (!line.isEmpty())
                break;
        }
    }
    if (line.isEmpty())
        return {};
    QStringList movimentos;
    if (which != Entries::Reversals)
        movimentos << QStringLiteral("FICHA DA RECEITA %1: ENTRADAS").arg(line);
    if (which != Entries::Incomes)
        movimentos << QStringLiteral("FICHA DA RECEITA %1: ESTORNOS").arg(line);
    return movimentos;
}

QStringList unplacedMovement(const Query& row, const QString& kind, const DbValue& pkemp, const DbValue& numsub,
                             const QDate& dia)
{
    const bool unplaced = std::any_of(std::begin(kUnplaced), std::end(kUnplaced),
                                      [&row](const char* column) { return named(row, column).has_value(); });
    if (!unplaced || pkemp.isNull())
        return {};
    QString movimento = QStringLiteral("%1 DO EMPENHO DE CÓDIGO %2, LIQUIDAÇÃO %3")
                            .arg(kind, pkemp.asString().trimmed(),
                                 numsub.isNull() ? QString() : numsub.asString().trimmed());
    if (dia.isValid())
        movimento += QStringLiteral(", EM ") + dia.toString(QStringLiteral("dd/MM/yyyy"));
    return {movimento};
}

QStringList unplacedPayment(const Query& row, const DbValue& pkemp, const DbValue& numsub, const QDate& dia)
{
    return unplacedMovement(row, QStringLiteral("PAGAMENTO"), pkemp, numsub, dia);
}

QString commitmentOf(const Query& row, const char* column)
{
    const QString number = row.value(QString::fromLatin1(column)).asString().trimmed();
    if (!number.isEmpty())
        return number;
    const std::optional<QString> key = named(row, "SEM_EMPENHO");
    return key ? *key : QString();
}

QString shareOf(const Query& row, const char* column)
{
    const auto given = [&row](const char* c) {
        const QString name = QString::fromLatin1(c);
        return row.hasColumn(name) ? row.value(name).asString().trimmed() : QString();
    };
    const QString liquidacao = given("NUMSUB");
    const QString empenho = commitmentOf(row, column);
    if (!empenho.isEmpty())
        return empenho + u'/' + liquidacao;
    QStringList tells;
    if (const QString ordem = given("ORDPG"); !ordem.isEmpty())
        tells << QStringLiteral("OP ") + ordem;
    if (!liquidacao.isEmpty())
        tells << QStringLiteral("LIQ. ") + liquidacao;
    return tells.isEmpty() ? QStringLiteral("SEM EMPENHO") : tells.join(QStringLiteral(", "));
}

QString liquidationOf(const Query& row, const QString& liquidacao)
{
    const QString empenho = commitmentOf(row);
    return empenho.isEmpty() ? QStringLiteral("SEM EMPENHO, LIQUIDAÇÃO ") + liquidacao : empenho + u'/' + liquidacao;
}

bool refuseAccount(const Query& row, RowOutcome& out, const Decimal& valor)
{
    if (!row.hasColumn(QStringLiteral("NENHUMA_CONTA")))
        return false;
    const auto text = [&row](const char* column) { return row.value(QString::fromLatin1(column)).asString().trimmed(); };
    const QString conta = text("CONTA");
    const DbValue& subconta = row.value(QStringLiteral("SUBCONTA_SEM_CADASTRO"));
    QString falta;
    QString solucao;
    if (row.value(QStringLiteral("NENHUMA_CONTA")).asInt() != 0) {
        falta = QStringLiteral("NÃO INFORMA A CONTA BANCÁRIA");
        solucao = QStringLiteral("INFORME NA ORDEM DE PAGAMENTO A CONTA BANCÁRIA DE ONDE SAIU O PAGAMENTO.");
    } else if (row.value(QStringLiteral("CONTA_SEM_CADASTRO")).asInt() != 0) {
        falta = QStringLiteral("SAIU DA CONTA BANCÁRIA %1, QUE NÃO ESTÁ CADASTRADA").arg(conta);
        solucao = QStringLiteral("CADASTRE A CONTA BANCÁRIA %1 OU CORRIJA A CONTA NA ORDEM DE PAGAMENTO.").arg(conta);
    } else if (!subconta.isNull()) {
        const QString sub = subconta.asString().trimmed();
        falta = QStringLiteral("SAIU DA SUBCONTA %1 DA CONTA BANCÁRIA %2, QUE NÃO ESTÁ CADASTRADA").arg(sub, conta);
        solucao = QStringLiteral("CADASTRE A SUBCONTA %1 DA CONTA BANCÁRIA %2 (CONTA CONTÁBIL E FONTE DE "
                                 "RECURSOS) OU CORRIJA A SUBCONTA NA ORDEM DE PAGAMENTO.")
                      .arg(sub, conta);
    } else {
        return false;
    }
    // A share without its commitment number, of a commitment whose row is
    // gone, is told by the commitment's key; one that names neither, by its
    // order and liquidation.
    const QString empenho = commitmentOf(row);
    const QString pagamento = shareOf(row);
    const QString data = row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    out.fail(QStringLiteral("PAGAMENTO: %1 DE %2 %3")
                 .arg(pagamento, data, conta.isEmpty() ? QStringLiteral("SEM CONTA") : QStringLiteral("CONTA ") + conta),
             QStringLiteral("O PAGAMENTO %1%2 EM %3 %4; O REGISTRO NÃO FOI GRAVADO")
                 .arg(pagamento, empenho.isEmpty() ? QString() : QStringLiteral(" DO EMPENHO ") + empenho, data, falta),
             solucao, valor);
    out.skip();
    return true;
}

namespace sql {

QString revenueLineWithoutKind(const QString& alias)
{
    return markRefusal(alias + QStringLiteral(".EXTRA"), alias + QStringLiteral(".FICHA"), QStringLiteral("SN"), true);
}

QString revenueLineWithoutLedgerAccount(const QString& alias)
{
    // Blank or zeros are no account either: such a line was sent as one
    // whose account says it is not a deposit.
    return withRulePieces(QStringLiteral("IIF({CONTA_CONTABIL_NAO_INFORMADA:%1}, %1.FICHA, NULL)").arg(alias));
}

QString extraRegisterMissing(const QString& line, const QString& extra)
{
    return QStringLiteral("IIF(%1 = 'S' AND %2.EXTRA IS NULL, COALESCE(CAST(%3.FICHA_EXTRA AS VARCHAR(20)), ''), NULL)")
        .arg(mark(line + QStringLiteral(".EXTRA")), extra, line);
}

QString appropriationWithoutEntity(const QString& alias)
{
    return ::appropriationWithoutEntity(alias);
}

QString revenueLineWithoutEntity(const QString& alias)
{
    return QStringLiteral("IIF(%1.FICHA IS NOT NULL AND %1.EMPRESA IS NULL, %1.FICHA, NULL)").arg(alias);
}

QString allocationWithoutCourtMark(const QString& alias)
{
    return markRefusal(alias + QStringLiteral(".EXP_TCE"), alias + QStringLiteral(".FICHA"), QStringLiteral("SN"), true);
}

QString lineWithoutExportMark(const QString& alias)
{
    return markRefusal(alias + QStringLiteral(".EXP_TCE"), alias + QStringLiteral(".FICHA"), QStringLiteral("SN"), true);
}

QString entityWithoutCourtUnit(const QString& alias)
{
    // A unit of zero is no unit, as for the run's own entities
    // (GeneratorDataModule::entidadesSemUnidadeGestora).
    return QStringLiteral("IIF(%1.EMPRESA IS NOT NULL AND (%1.CODAUDESP IS NULL OR %1.CODAUDESP <= 0), %1.EMPRESA, NULL)")
        .arg(alias);
}

QString revenueLineMissing(const QString& line, const QString& key)
{
    return QStringLiteral("IIF(%1.FICHA IS NULL, COALESCE(CAST(%2 AS VARCHAR(20)), ''), NULL)").arg(line, key);
}

QString revenueCodeOfType(const QString& alias)
{
    // The synthetic codes (TIPO 'S') are the only ones left out.
    return QStringLiteral("(%1 IS DISTINCT FROM 'S')").arg(mark(alias + QStringLiteral(".TIPO")));
}

QString revenueCodeValid(const QString& alias)
{
    // The codes no longer valid (VALIDO 'N') are the only ones left out.
    return QStringLiteral("(%1 IS DISTINCT FROM 'N')").arg(mark(alias + QStringLiteral(".VALIDO")));
}

QString revenueCodeWithout(const QString& alias, const char* column)
{
    const QString c = QLatin1String(column);
    return markRefusal(alias + u'.' + c, alias + QStringLiteral(".CODRE"),
                       c == QLatin1String("TIPO") ? QStringLiteral("AS") : QStringLiteral("SN"), true);
}

QString revenueLineWithoutCode(const QString& line)
{
    return QStringLiteral("IIF(%1.FICHA IS NOT NULL AND %1.CODRE IS NULL, CAST('' AS VARCHAR(20)), NULL)").arg(line);
}

} // namespace sql

} // namespace MissingRegisters
