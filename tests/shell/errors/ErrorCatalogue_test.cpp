/*
 * Checks how a caught failure is turned into the messages the user sees and the step that follows
 * them. A table pairs a function that makes an exception with the exact notices and follow-up
 * expected from ErrorCatalogue::classify, and one test runs through it. Engine errors are
 * recognised by their codes or their text, other failures by their type or wording. Two further
 * tests call parts of the catalogue directly: the message for an engine code with a configured
 * contact, and the parser of range messages. Nothing here opens a database or shows a window.
 */
#include "platform/db/DbError.h"
#include "shell/ErrorCatalogue.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Message lines are parted by a bare carriage return, without a line feed. The comparisons are
// exact, so a line feed in its place would fail them.
const QString CR = QStringLiteral("\r");

// One row of the table. The failure is a function, so the exception is made only when the row is
// run. An empty expected list means that nothing is shown, and the follow-up defaults to none, so
// only the lost-connection rows name one.
struct CatalogueCase {
    const char* name;
    std::function<std::exception_ptr()> failure;
    std::vector<ErrorNotice> expected;
    ErrorFollowUp followUp = ErrorFollowUp::None;
};

// An error as the database engine reports it. The SQL code and the state are the same for all the
// rows, so only the text and the list of codes can tell these cases apart. The order of the codes
// is kept, which matters to the row whose telling code comes second.
std::exception_ptr engine(const QString& text, std::vector<long> codes)
{
    return std::make_exception_ptr(DbError(text, std::move(codes), -1, QStringLiteral("HY000")));
}

// A failure of the dataset layer. It carries no code, so the catalogue has only its English
// wording to go by; a changed wording there would no longer match.
std::exception_ptr appError(const QString& text)
{
    return std::make_exception_ptr(AppError(text));
}

// The commonest expected notice: the "Atenção" title with the information icon. Rows with another
// title or icon spell the notice out in full.
ErrorNotice info(const QString& text)
{
    return {QStringLiteral("Atenção"), text, MsgIcon::Information};
}

// Follows the dataset name directly, which is why it starts with the exclamation marks. When the
// error names no dataset the name is left empty and this text comes right after "na tabela ". The
// unknown-table row has a similar ending with different wording, so it cannot share this one.
const QString kFieldNotFoundTail = QStringLiteral("!! ") + CR + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR
    + QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!") + CR + CR
    + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"MORVEX\" pelo "
                     "\"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");

// The percent sign goes on the value and on the maximum but not on the minimum: 5 within 1 to 3
// reads <5%>, <1> and <3%>.
const QString kRangeTotal = QStringLiteral("O Valor Informado de: <5%> é Inválido!!  O Valor do Campo  <Total de tonelada>  "
                                           "deve estar entre  <1>  e  <3%>");

// The corruption message with the default contact.
ErrorNotice corruption()
{
    // Ends at the contact's name. The line with the e-mail appears only when an address is
    // configured, as a later test shows.
    return info(QStringLiteral("Foi detecado corrupção no Banco de Dados.") + CR
                + QStringLiteral(" Anote o módulo que está operando e contate Vadrimo"));
}

std::vector<CatalogueCase> cases()
{
    // Rows with similar text show what decides. "Unable to complete network request" asks for a
    // plain reconnection as an engine error, and for one that shows the connection as a dataset
    // error. "Key violation" alone has a warning of its own, while more text after it gives
    // another message with the original appended. An engine code the catalogue does not know falls
    // back to the engine's text, and an engine error with neither code nor text shows nothing.
    return {
        {"empty engine error shows nothing", [] { return engine(QString(), {}); }, {}},
        {"unknown engine code shows the engine's text",
         [] { return engine(QStringLiteral("arithmetic exception"), {335544999}); },
         {info(QStringLiteral("arithmetic exception"))}},
        {"engine code found past the first one of the vector",
         [] { return engine(QStringLiteral("violation"), {DbCode::DsqlError, DbCode::UniqueKeyViolation}); },
         {info(QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado"))}},
        {"engine code with its text appended",
         [] { return engine(QStringLiteral("invalid database handle"), {335544324}); },
         {info(QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativainvalid database handle"))}},
        {"foreign key code",
         [] { return engine(QStringLiteral("violation of FOREIGN KEY"), {DbCode::ForeignKey}); },
         {info(QStringLiteral("Este registro não pode ser excluído porque") + CR
               + QStringLiteral("Existem outros que dependem dele e que não foram excluídos"))}},
        {"corruption names the maker and leaves the e-mail out when none is set",
         [] { return engine(QStringLiteral("database file appears corrupt"), {335544404}); },
         {corruption()}},
        {"a damaged page found in the middle of a run",
         [] {
             // The engine's text has a file path and a second line. Neither reaches the user,
             // because the code selects a fixed message that replaces the text.
             return engine(QStringLiteral("database file appears corrupt (/dados/ZOBE2026.FDB)\n-wrong page type"),
                           {DbCode::Corrupt});
         },
         {corruption()}},
        {"an internal consistency check of the engine",
         [] { return engine(QStringLiteral("internal Firebird consistency check (decompression overran buffer (179))"),
                            {DbCode::BugCheck}); },
         {corruption()}},
        {"a database set read-only",
         [] { return engine(QStringLiteral("attempted update on read-only database"), {335544765}); },
         {info(QStringLiteral("A Base de Dados está em modo somente leitura: nada pode ser gravado nela.") + CR
               + QStringLiteral("Peça ao responsável pelo servidor que a coloque em modo de leitura e gravação."))}},
        {"lost connection reconnects without showing the connection",
         [] {
             // The host name stands in double quotes within the engine's text. The text is
             // appended to the notice unchanged and with no space before it.
             return engine(QStringLiteral("Unable to complete network request to host \"srv\""),
                           {DbCode::NetworkError, 335544734});
         },
         {info(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\""))},
         ErrorFollowUp::Reconnect},
        {"lost connection of the dataset layer shows the connection first",
         [] { return appError(QStringLiteral("Unable to complete network request")); },
         {info(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request"))},
         ErrorFollowUp::ReconnectShowingConnection},
        {"vendor library of the wrong architecture",
         [] { return engine(QStringLiteral("Cannot load vendor library [fbclient]. Wrong ARCHITECTURE"), {}); },
         {{QStringLiteral("Atenção"),
           QStringLiteral("DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma versão e 32 "
                          "bits (x86).")
               + CR + CR + QStringLiteral("Cannot load vendor library [fbclient]. Wrong ARCHITECTURE"),
           MsgIcon::Error}}},
        {"field not found names the field and the dataset",
         [] { return appError(QStringLiteral("cdsempresa: Field 'NOME' not found")); },
         {{QStringLiteral("ERRO DE ESTRUTURA"),
           QStringLiteral("O Campo \"NOME\" não foi encontrado na tabela cdsempresa") + kFieldNotFoundTail,
           MsgIcon::Information}}},
        {"field not found of a query without a dataset name",
         [] { return appError(QStringLiteral("Field 'CODAUDESP' not found")); },
         {{QStringLiteral("ERRO DE ESTRUTURA"),
           QStringLiteral("O Campo \"CODAUDESP\" não foi encontrado na tabela ") + kFieldNotFoundTail,
           MsgIcon::Information}}},
        {"field of another type",
         [] { return appError(QStringLiteral("cdsCli: Field 'MEXER' is not of the expected type")); },
         {{QStringLiteral("ERRO DE ESTRUTURA"),
           QStringLiteral("O Tipo do Campo \"MEXER\" foi modificado !!  ") + CR
               + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR
               + QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                                "\"Correção da Estrutura\"!!!")
               + CR + CR
               + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" pela "
                                "internet no site."),
           MsgIcon::Information}}},
        {"key violation alone",
         [] { return appError(QStringLiteral("Key violation")); },
         {{QStringLiteral("Atenção"), QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
           MsgIcon::Warning}}},
        {"key violation among other text",
         [] { return appError(QStringLiteral("Key violation. Duplicate value in index")); },
         {info(QStringLiteral("Violação de chave primária! Código já existe! Verifique! ") + CR
               + QStringLiteral("Key violation. Duplicate value in index"))}},
        {"required field names the field with its quotes",
         [] { return appError(QStringLiteral("Field 'NOME' must have a value")); },
         {info(QStringLiteral("O Campo 'NOME' deve ser preenchido!!"))}},
        {"required field of the access layer",
         [] { return appError(QStringLiteral("Field value required. Field: CODIGO")); },
         {info(QStringLiteral("O Campo CODIGO deve ser preenchido!!"))}},
        {"master with details",
         [] { return appError(QStringLiteral("Master has detail records. Cannot delete or modify.")); },
         {info(QStringLiteral("Não é possivel deletar este registro.") + CR
               + QStringLiteral("Está sendo utilizado em outro(s) cadastro(s).") + CR + CR
               + QStringLiteral("Verifique e tente novamente..."))}},
        {"closed dataset",
         [] { return appError(QStringLiteral("Cannot perform this operation on a closed dataset")); },
         {info(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"))}},
        {"missing table file",
         [] { return appError(QStringLiteral("Table does not exist. File: DADOS.DB")); },
         {info(QStringLiteral("O Arquivo não existe. -> DADOS.DB"))}},
        {"range message",
         [] {
             // The field name is replaced by a readable label, PercConsumo becoming "Percentual de
             // Consumo". The value 150 and the limits 0 and 100 are cut out of the English
             // sentence and set into the Portuguese one.
             return appError(
                 QStringLiteral("150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"));
         },
         {info(QStringLiteral("O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  "
                              "deve estar entre  <0>  e  <100%>"))}},
        {"range message of a field whose name holds \"to\"",
         [] {
             // The limits are parted by the word "to", which is also found inside "Total" and
             // "tonelada". The parser must split at the one in the range phrase, giving 1 and 3,
             // and must leave the field name whole.
             return appError(
                 QStringLiteral("5 is not a valid value for field 'Total de tonelada'. The allowed range is 1 to 3"));
         },
         {info(kRangeTotal)}},
        {"range message without its range is shown as it is",
         [] { return appError(QStringLiteral("x is not a valid value for field 'A'")); },
         {info(QStringLiteral("x is not a valid value for field 'A'"))}},
        // A value typed that does not convert says, in Portuguese, what was
        // expected (a date typed as its digits in a grid cell said
        // "'01012026' is not a valid date").
        {"conversion error of a number",
         [] { return std::make_exception_ptr(ConversionError(QStringLiteral("'3,x' is not a valid floating point value"))); },
         {info(QStringLiteral("Data ou Número Inválido.") + CR + QStringLiteral("\"3,x\" não é um número válido."))}},
        {"conversion error of a date",
         [] { return std::make_exception_ptr(ConversionError(QStringLiteral("'01012026' is not a valid date"))); },
         {info(QStringLiteral("Data ou Número Inválido.") + CR
               + QStringLiteral("\"01012026\" não é uma data válida: digite-a como dd/mm/aaaa."))}},
        {"conversion error of a time",
         [] { return std::make_exception_ptr(ConversionError(QStringLiteral("'25:99' is not a valid time"))); },
         {info(QStringLiteral("Data ou Número Inválido.") + CR
               + QStringLiteral("\"25:99\" não é uma hora válida: digite-a como hh:mm."))}},
        {"conversion error of a whole number",
         [] { return std::make_exception_ptr(ConversionError(QStringLiteral("'7a' is not a valid integer value"))); },
         {info(QStringLiteral("Data ou Número Inválido.") + CR + QStringLiteral("\"7a\" não é um número inteiro válido."))}},
        {"conversion error of another kind keeps its text",
         [] { return std::make_exception_ptr(ConversionError(QStringLiteral("Data inválida: mês 13 do ano 2026."))); },
         {info(QStringLiteral("Data ou Número Inválido.") + CR
               + QStringLiteral(" Verifique se os dados digitados estão dentro da faixa permitida! O seguinte Erro "
                                "Ocorreu:Data inválida: mês 13 do ano 2026."))}},
        {"abort is silent", [] { return std::make_exception_ptr(Abort()); }, {}},
        {"anything else",
         [] { return std::make_exception_ptr(std::runtime_error("disco cheio")); },
         {info(QStringLiteral("O seguinte erro ocorreu...") + CR + QStringLiteral("Erro:disco cheio"))}},
        {"table unknown outside the engine layer",
         [] { return std::make_exception_ptr(std::runtime_error("Table unknown\nZUDAZ_ORDENADOR\nAt line 3")); },
         {{QStringLiteral("ERRO DE ESTRUTURA"),
           QStringLiteral("A Tabela \"ZUDAZ_ORDENADOR\" não foi encontrada no banco de dados !! ") + CR
               + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR
               + QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!")
               + CR + CR
               + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                                "\"MORVEX\" pelo atualizador automático ou pela internet no site. "),
           MsgIcon::Information}}},
    };
}

} // namespace

TEST(ErrorCatalogue, EveryFailureKindGivesItsMessagesAndFollowUp)
{
    // Shared by all the rows, so the corruption rows expect the default name and no e-mail line.
    SupportContact contact; // the defaults: no e-mail configured
    for (const auto& c : cases()) {
        // Adds the row's name to a failed check, which would otherwise point only at the shared
        // lines below.
        SCOPED_TRACE(c.name);
        // The exception is handed over as a pointer and is never thrown by the test itself;
        // classify returns a report and shows nothing.
        const ErrorReport r = ErrorCatalogue::classify(c.failure(), contact);
        // The sizes must agree before the loop indexes both lists. A mismatch ends the whole test,
        // so the rows after it are not run.
        ASSERT_EQ(r.notices.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(r.notices[i].title, c.expected[i].title);
            EXPECT_EQ(r.notices[i].text, c.expected[i].text);
            EXPECT_EQ(r.notices[i].icon, c.expected[i].icon);
        }
        // Compared for all the rows, so a reconnection asked for by an unrelated failure is caught
        // too.
        EXPECT_EQ(r.followUp, c.followUp);
    }
}

TEST(ErrorCatalogue, CorruptionMessageTakesTheConfiguredContact)
{
    // The name comes first and the address second; the message uses them in that order.
    SupportContact contact{QStringLiteral("Suporte Municipal"), QStringLiteral("suporte@prefeitura.pb.gov.br")};
    // Asks for the message of one code without building an exception. The engine's text is passed
    // empty and the message is still complete, since the corruption text does not quote it.
    const auto text = ErrorCatalogue::engineCodeMessage(335544404, QString(), contact);
    // The result can be empty, so it is checked before it is dereferenced.
    ASSERT_TRUE(text);
    // With an address configured, a carriage return and the e-mail line follow the name; the
    // corruption rows of the table end at the name.
    EXPECT_EQ(*text, QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e "
                                    "contate Suporte Municipal\rou email suporte@prefeitura.pb.gov.br"));
}

TEST(ErrorCatalogue, RangeParserNeverReadsOutsideItsText)
{
    // Cut-off and odd texts: each either parses or is refused, never garbles.
    const char* texts[] = {
        "is not a valid value for field",
        "is not a valid value for fieldThe allowed range is",
        "1 is not a valid value for field 'A'. The allowed range is",
        "1 is not a valid value for field 'A'. The allowed range is to",
        "The allowed range is 1 to 2 is not a valid value for field 'A'",
    };
    // The texts lack the field, the limits or the second limit, or have the two phrases in reverse
    // order. In the last one the range comes first, so a length worked out from the two positions
    // would be negative.
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const auto r = ErrorCatalogue::parseRangeMessage(QString::fromUtf8(t));
        // Refusing the text is as good as parsing it with both limits empty. What must not happen
        // is a limit filled with a piece of some other part of the sentence, such as the field
        // name.
        if (r) {
            EXPECT_TRUE(r->minimum.isEmpty());
            EXPECT_TRUE(r->maximum.isEmpty());
        }
    }
    // A complete text with the awkward parts together: a negative value with a decimal comma, a
    // field name holding "to" in "total", and a negative minimum.
    const auto ok = ErrorCatalogue::parseRangeMessage(
        QStringLiteral("-2,5 is not a valid value for field 'Custo total'. The allowed range is -1 to 10"));
    ASSERT_TRUE(ok);
    // The parts come back as text, so the sign and the comma are kept as typed and no number
    // conversion can fail here.
    EXPECT_EQ(ok->value, QStringLiteral("-2,5"));
    EXPECT_EQ(ok->field, QStringLiteral("Custo total"));
    EXPECT_EQ(ok->minimum, QStringLiteral("-1"));
    // No percent sign here: the parser returns the bare limit, and the signs seen in the range
    // messages are added when the notice is written.
    EXPECT_EQ(ok->maximum, QStringLiteral("10"));
}
