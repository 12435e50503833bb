/*
 * Turns a caught failure into an ErrorReport: Portuguese notices for the user and, for a lost
 * connection, the follow-up the caller has to carry out. The exception's type picks the route:
 * database errors go by engine code and then by text, conversions by the form of their message,
 * other failures by text alone. The text tests run from top to bottom and the first match wins, so
 * their order is part of the behaviour. The two parsers cut field names and ranges out of English
 * messages for the notices to quote. Nothing is displayed or reconnected here.
 */
#include "shell/ErrorCatalogue.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/db/DbError.h"
#include "platform/ini/IniFile.h"

#include <QRegularExpression>

namespace {

// The line break inside a notice is a lone carriage return, whereas the engine's messages are
// split at line feeds (see lineFrom).
const QString kCR = QStringLiteral("\r");
const QString DQ = QStringLiteral("\"");

QString attention()
{
    return QStringLiteral("Atenção");
}

QString structureTitle()
{
    return QStringLiteral("ERRO DE ESTRUTURA");
}

// Builds a report with exactly one notice and leaves followUp at its default; lostConnection sets
// it afterwards. A caller that wants another title must also name the icon, since the title comes
// last.
ErrorReport one(const QString& text, MsgIcon icon = MsgIcon::Information, const QString& title = attention())
{
    ErrorReport r;
    r.notices.push_back({title, text, icon});
    return r;
}

// Case counts unless told otherwise. Callers that must ignore it pass text already in capitals or
// small letters, and then the part has to be written in that same case.
bool has(const QString& text, const QString& part, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return text.contains(part, cs);
}

// The text of one line, starting at `from`, up to the next line feed or the
// end; Firebird marks the continuation lines of its messages with "-".
QString lineFrom(const QString& text, qsizetype from)
{
    // Covers a message that ends right after the searched words, where the computed start lies
    // past the end.
    if (from < 0 || from >= text.size())
        return QString();
    qsizetype end = text.indexOf(u'\n', from);
    if (end < 0)
        end = text.size();
    QString line = text.mid(from, end - from);
    // Only a dash in the first column is dropped, so one inside a name stays. The trim comes
    // afterwards and also takes off the "\r" of a "\r\n" ending.
    if (line.startsWith(u'-'))
        line.remove(0, 1);
    return line.trimmed();
}

// The name the engine gives on the line after "<words> UNKNOWN": past the
// words and their line break.
QString nameAfter(const QString& message, const QString& words)
{
    // The search ignores case because callers may have recognised the message by its capitals.
    // When the words are absent the name is empty, and the notice then shows an empty pair of
    // quotes.
    const qsizetype p = message.indexOf(words, 0, Qt::CaseInsensitive);
    if (p < 0)
        return QString();
    const qsizetype lf = message.indexOf(u'\n', p + words.size());
    // Without a line break the name follows on the same line.
    return lineFrom(message, lf < 0 ? p + words.size() + 1 : lf + 1);
}

// Shared by the notices for a missing table and a missing column. It ends with two line breaks, so
// the text a caller adds starts after a blank line.
QString updateStructureAdvice()
{
    return QStringLiteral("Atualize a estrutura dos arquivos!!!") + kCR
        + QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!")
        + kCR + kCR;
}

ErrorReport tableUnknown(const QString& table)
{
    return one(QStringLiteral("A Tabela ") + DQ + table + DQ
                   + QStringLiteral(" não foi encontrada no banco de dados !! ") + kCR + updateStructureAdvice()
                   + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                    "tabelas\"-\"MORVEX\" pelo atualizador automático ou pela internet no site. "),
               MsgIcon::Information, structureTitle());
}

ErrorReport columnUnknown(const QString& column)
{
    return one(QStringLiteral("O Campo ") + DQ + column + DQ
                   + QStringLiteral(" não foi encontrado na tabela !! ") + kCR + updateStructureAdvice()
                   + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                    "tabelas\"-\"MORVEX\" através do módulo \"atualizador automático via "
                                    "internet\" ou pelo site."),
               MsgIcon::Information, structureTitle());
}

// The engine's message is appended directly to the Portuguese text. The follow-up is chosen by the
// caller, because it depends on the layer the failure came from.
ErrorReport lostConnection(const QString& message, ErrorFollowUp followUp)
{
    ErrorReport r = one(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + message);
    r.followUp = followUp;
    return r;
}

// Serves the dataset layer's wording, which names both field and dataset. The engine's own "Column
// unknown" gives no dataset in this form and goes through columnUnknown.
ErrorReport fieldNotFound(const QString& message)
{
    const auto parts = ErrorCatalogue::parseFieldMessage(message);
    return one(QStringLiteral("O Campo ") + DQ + parts.field + DQ
                   + QStringLiteral(" não foi encontrado na tabela ") + parts.dataset + QStringLiteral("!! ") + kCR
                   + updateStructureAdvice()
                   + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                    "tabelas\"-\"MORVEX\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site."),
               MsgIcon::Information, structureTitle());
}

ErrorReport fieldTypeChanged(const QString& message)
{
    const auto parts = ErrorCatalogue::parseFieldMessage(message);
    return one(QStringLiteral("O Tipo do Campo ") + DQ + parts.field + DQ + QStringLiteral(" foi modificado !!  ")
                   + kCR + QStringLiteral("Atualize a estrutura dos arquivos!!!") + kCR
                   + QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de "
                                    "Dados\" - \"Correção da Estrutura\"!!!")
                   + kCR + kCR
                   + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                    "tabelas\" pela internet no site."),
               MsgIcon::Information, structureTitle());
}

// Used for the range notice only. A field without an entry here keeps its database name.
QString friendlyFieldName(const QString& field)
{
    if (field == QLatin1String("PercConsumo"))
        return QStringLiteral("Percentual de Consumo");
    if (field == QLatin1String("PercPerda"))
        return QStringLiteral("Percentual da Perda");
    return field;
}

// A 1-based "Copy(text, start, count)" that never reads outside the text.
QString copy1(const QString& text, qsizetype start, qsizetype count)
{
    // The test for a count of zero or less is needed because QString::mid reads a negative length
    // as "to the end", which would return the rest of the text instead of nothing. A count that is
    // too large needs no test, since mid stops at the end: copy1("abc", 2, 5) gives "bc".
    if (count <= 0)
        return QString();
    if (start < 1)
        start = 1;
    if (start > text.size())
        return QString();
    return text.mid(start - 1, count);
}

// 1-based position of `part` in `text`, 0 when absent.
qsizetype pos1(const QString& part, const QString& text)
{
    // indexOf gives -1 for an absent part, so adding 1 yields both the 1-based position and the 0
    // that callers test for.
    return text.indexOf(part) + 1;
}

} // namespace

SupportContact SupportContact::load()
{
    // The values SupportContact starts with are passed as the defaults, so a key missing from the
    // settings file leaves them in place. The file is read at each call.
    SupportContact c;
    IniFile ini(DatabaseSettings::settingsFilePath());
    c.maker = ini.readString(QStringLiteral("Support"), QStringLiteral("Maker"), c.maker);
    // Trimmed so that an address of blanks only counts as empty, which makes engineCodeMessage
    // leave out its e-mail line.
    c.email = ini.readString(QStringLiteral("Support"), QStringLiteral("Email"), c.email).trimmed();
    return c;
}

namespace ErrorCatalogue {

// Looks up one engine code. Nothing is returned for a code without a text, which lets
// engineMessageFor try the next code and classifyEngineError go on to its later tests. Some texts
// end with the engine's message m to keep its details, such as a server name; the others replace
// it entirely.
std::optional<QString> engineCodeMessage(long code, const QString& m, const SupportContact& contact)
{
    switch (code) {
    case 335544321:
        return QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte");
    case 335544324:
        return QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa") + m;
    case 335544346:
        return QStringLiteral("Tabelas de Sistema Corrompidas");
    case 335544363:
        return QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ");
    case 335544375:
        return QStringLiteral("O Serviço do Interbase está desligado.") + kCR + QStringLiteral("Causas prováveis:")
            + kCR + QStringLiteral("(*) O Interbase Server não foi instalado") + kCR
            + QStringLiteral("(*) O Interbase Server foi desinstalado do Servidor") + kCR
            + QStringLiteral("(*) O Serviço do Interbase Server não está sendo ativado na inicalização do Windows")
            + kCR + QStringLiteral("digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo");
    case 335544402:
    case 335544415:
        return QStringLiteral("Internal ERROR. ") + m;
    // A damaged page met in the middle of a run ("database file appears
    // corrupt", "wrong page type", "internal consistency check") is the
    // same news for the user as a database found damaged.
    case 335544335:
    case 335544333:
    // The braces give the local text a scope of its own. Without them the later case labels would
    // jump past its initialisation, which C++ does not allow.
    case 335544404: {
        QString text = QStringLiteral("Foi detecado corrupção no Banco de Dados.") + kCR
            + QStringLiteral(" Anote o módulo que está operando e contate ") + contact.maker;
        if (!contact.email.isEmpty())
            text += kCR + QStringLiteral("ou email ") + contact.email;
        return text;
    }
    case 335544765:
        return QStringLiteral("A Base de Dados está em modo somente leitura: nada pode ser gravado nela.") + kCR
            + QStringLiteral("Peça ao responsável pelo servidor que a coloque em modo de leitura e gravação.");
    case 335544451:
        return QStringLiteral("A atualização atual conflita com outro processo na rede") + kCR
            + QStringLiteral("O Registro pode estar sendo atualizado por outro Usuário");
    case 335544466:
        return QStringLiteral("Este registro não pode ser excluído porque") + kCR
            + QStringLiteral("Existem outros que dependem dele e que não foram excluídos");
    case 335544472:
        return QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador") + m;
    case 335544517:
        return QStringLiteral("Exceção encontrata no banco de dados. ") + m;
    case 335544531:
        return QStringLiteral("Voce não pode entrar com um Registro NULO.");
    case 335544665:
        return QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado");
    case 335544676:
        return QStringLiteral("Falta de Memória no Servidor Interbase");
    case 335544706:
        return QStringLiteral("O Nome do Servidor não foi Encontrado ") + m;
    case 335544721:
        return QStringLiteral("O servidor de rede selecionado no Tirvanel não foi encontrado ") + m;
    case 335544722:
        return QStringLiteral("Erro na Conexão de Rede Local ") + m;
    case 335544726:
        return QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede");
    case 335544741:
        return QStringLiteral("Base de Dados está fora do ar. Favor entrar") + kCR
            + QStringLiteral("em contato com o responsável pela rede na ") + kCR
            + QStringLiteral("localidade selecionada ou tente mais tarde.");
    case 335544751:
        return QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido");
    case 335544753:
        return QStringLiteral("Usuário Já Existente no Interbase");
    case 335544754:
        return QStringLiteral("Erro Adicionando Usuário");
    case 335544755:
        return QStringLiteral("Erro Modificando dados do Usuário");
    case 335544756:
        return QStringLiteral("Erro deletando Usuário do Servidor Interbase");
    default:
        return std::nullopt;
    }
}

std::optional<QString> engineMessageFor(const DbError& error, const SupportContact& contact)
{
    // One error can carry several codes. They are tried in the order the error lists them and
    // codes without a text are skipped: if the first is unknown here and the second is 335544665,
    // the duplicate key text is returned. The message passed along is that of the whole error,
    // whichever code matches.
    for (long code : error.codes())
        if (auto text = engineCodeMessage(code, error.message(), contact))
            return text;
    return std::nullopt;
}

// Tries the most telling evidence first: a lost connection, then codes with a fixed text, then an
// unknown table or column, and last the wording of the message.
ErrorReport classifyEngineError(const DbError& error, const SupportContact& contact)
{
    const QString& m = error.message();
    // A lost connection is reopened whatever code the engine used for it.
    if (error.isConnectionLost() || has(m.toUpper(), QStringLiteral("UNABLE TO COMPLETE")))
        return lostConnection(m, ErrorFollowUp::Reconnect);
    // Comes before the table and column tests, so an error that also carries a code with a fixed
    // text is reported by that text.
    if (auto text = engineMessageFor(error, contact))
        return one(*text);
    // The code decides that a table is missing; the message is read only to find its name.
    if (error.hasCode(DbCode::RelationUnknown))
        return tableUnknown(nameAfter(m, QStringLiteral("Table unknown")));
    if (error.hasCode(DbCode::FieldUnknown))
        return columnUnknown(nameAfter(m, QStringLiteral("Column unknown")));
    // No code was recognised. Passing true marks the text as coming from the access layer, which
    // turns on the client library test in matchDatasetText.
    return classifyDatasetMessage(m, true);
}

// Cuts dataset and field out of a message. For "qryDesp: Field 'VALOR' not found", "Field" is at
// 9, so the dataset is the first 7 characters, "qryDesp"; the name starts at 9 + 5 + 2 = 16 and
// ends before the apostrophe at 21, giving "VALOR". Parts that cannot be found stay empty.
FieldParts parseFieldMessage(const QString& message)
{
    FieldParts parts;
    const qsizetype p = message.indexOf(QLatin1String("Field"));
    if (p < 0)
        return parts;
    // "<dataset>: Field ..." — the dataset's name without ": ".
    parts.dataset = message.left(std::max<qsizetype>(0, p - 2));
    // "Field 'NAME' ...": past "Field", one blank and the opening apostrophe.
    const qsizetype start = p + 5 + 2;
    if (start >= message.size())
        return parts;
    qsizetype end = message.indexOf(u'\'', start);
    // Without a closing apostrophe the rest of the message is taken as the name.
    if (end < 0)
        end = message.size();
    parts.field = message.mid(start, end - start);
    return parts;
}

// Splits a range message into value, field and limits, or returns nothing when one of its three
// fixed phrases is missing, so the caller never gets half a result. "150 is not a valid value for
// field 'PercPerda'. The allowed range is 0 to 100" gives "150", "PercPerda", "0" and "100". All
// four stay text; no number is converted or compared.
std::optional<RangeParts> parseRangeMessage(const QString& message)
{
    static const QString notValid = QStringLiteral("is not a valid value for field");
    static const QString allowed = QStringLiteral("The allowed range is");
    const qsizetype p1 = message.indexOf(notValid);
    if (p1 < 0)
        return std::nullopt;
    // Searched from the end of the first phrase, which keeps p2 past it and the length of the
    // field part below from being negative.
    const qsizetype p2 = message.indexOf(allowed, p1 + notValid.size());
    if (p2 < 0)
        return std::nullopt;
    // The separator is looked for in the range only, so that a field whose
    // name contains "to" cannot move it.
    const qsizetype rangeStart = p2 + allowed.size();
    const qsizetype p3 = message.indexOf(QLatin1String("to"), rangeStart);
    if (p3 < 0)
        return std::nullopt;

    RangeParts r;
    r.value = message.left(p1).trimmed();
    QString field = message.mid(p1 + notValid.size(), p2 - p1 - notValid.size()).trimmed();
    // The full stop has to go before the apostrophes are tested: "'PercPerda'." does not end with
    // an apostrophe until it is removed. The size test keeps a lone apostrophe from being taken
    // for both quotes.
    if (field.endsWith(u'.'))
        field.chop(1);
    if (field.size() >= 2 && field.startsWith(u'\'') && field.endsWith(u'\''))
        field = field.mid(1, field.size() - 2);
    r.field = field.trimmed();
    r.minimum = message.mid(rangeStart, p3 - rangeStart).trimmed();
    r.maximum = message.mid(p3 + 2).trimmed();
    return r;
}

namespace {

// Steps of the dataset chain that recognise a text; nothing when none does.
std::optional<ErrorReport> matchDatasetText(const QString& m, bool accessLayer)
{
    // Used where the engine's capitals may vary. Tests on m itself depend on the exact case of the
    // wording, as does "Field" below.
    const QString upper = m.toUpper();

    // Tested ahead of the field messages and only for the access layer. Both phrases are required,
    // since a library can fail to load for reasons other than its architecture.
    if (accessLayer) {
        const QString lower = m.toLower();
        if (has(lower, QStringLiteral("cannot load vendor library")) && has(lower, QStringLiteral("architecture")))
            return one(QStringLiteral("DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de "
                                      "mesma versão e 32 bits (x86).")
                           + kCR + kCR + m,
                       MsgIcon::Error);
    }
    if (has(m, QStringLiteral("Field")) && has(upper, QStringLiteral("NOT FOUND")))
        return fieldNotFound(m);
    if (has(m, QStringLiteral("Field")) && has(upper, QStringLiteral("IS NOT OF THE EXPECTED TYPE")))
        return fieldTypeChanged(m);
    // Only the bare text matches here and gets a warning icon. A longer message that contains "Key
    // violation" goes on to the looser test further down, which also shows the original text;
    // swapping the two would make this one unreachable.
    if (m == QLatin1String("Key violation"))
        return one(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"), MsgIcon::Warning);
    if (m == QLatin1String("Master has detail records. Cannot delete or modify."))
        return one(QStringLiteral("Não é possivel deletar este registro.") + kCR
                   + QStringLiteral("Está sendo utilizado em outro(s) cadastro(s).") + kCR + kCR
                   + QStringLiteral("Verifique e tente novamente..."));
    if (has(m, QStringLiteral("a valid date")))
        return one(QStringLiteral("Data inválida, favor redigitá-la."));
    // In "Field 'NOME' must have a value" the phrase starts at 14, so 14 - 8 = 6 characters are
    // copied from position 7: 'NOME' with its apostrophes.
    if (const qsizetype p = pos1(QStringLiteral("must have a value"), m); p > 0)
        return one(QStringLiteral("O Campo ") + copy1(m, 7, p - 8) + QStringLiteral(" deve ser preenchido!!"));
    if (has(m, QStringLiteral("Record locked by another user")))
        return one(QStringLiteral("Acesso ao registro foi negado.") + kCR + kCR
                   + QStringLiteral("O mesmo esta em uso por outro usuário.") + kCR + kCR
                   + QStringLiteral("Verifique, ou tente mais tarde."));
    if (m == QLatin1String("Record/Key deleted"))
        return one(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    if (has(m, QStringLiteral("Field value required"))) {
        const qsizetype p = pos1(QStringLiteral("Field:"), m);
        return one(QStringLiteral("O Campo ") + copy1(m, p + 7, p + 27) + QStringLiteral(" deve ser preenchido!!"));
    }
    if (m == QLatin1String("Cannot perform this operation on a closed dataset"))
        return one(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (has(m, QStringLiteral("There is no default printer currently selected")))
        return one(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    if (has(m, QStringLiteral("Table does not exist"))) {
        // "File:" has five characters and a blank follows, so the name starts at p + 6. The whole
        // message length serves as the count, meaning "up to the end".
        const qsizetype p = pos1(QStringLiteral("File:"), m);
        return one(QStringLiteral("O Arquivo não existe. -> ") + copy1(m, p + 6, m.size()));
    }
    if (has(m, QStringLiteral("Dataset not in edit or insert mode")))
        return one(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    if (has(m, QStringLiteral("Cannot focus a disable")))
        return one(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    if (has(m, QStringLiteral("empty dataset")))
        return one(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    if (has(m, QStringLiteral("Circular datalinks are not")))
        return one(QStringLiteral("Ocorreu um Circular Datalink!!"));
    if (has(m, QStringLiteral("is not a valid floating point")))
        return one(QStringLiteral("Número inválido favor redigitá-lo!"));
    // Reached only by messages with more text than the bare "Key violation" handled above; m is
    // added because it may name the key.
    if (has(m, QStringLiteral("Key violation")))
        return one(QStringLiteral("Violação de chave primária! Código já existe! Verifique! ") + kCR + m);
    if (has(m, QStringLiteral("Invalid input value.")))
        return one(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                                  "retornar o conteúdo anterior"));
    if (has(m, QStringLiteral("is not a valid value for field"))) {
        // A text without the range part is shown as it is.
        if (auto r = parseRangeMessage(m))
            return one(QStringLiteral("O Valor Informado de: <") + r->value
                       + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + friendlyFieldName(r->field)
                       + QStringLiteral(">  deve estar entre  <") + r->minimum + QStringLiteral(">  e  <")
                       + r->maximum + QStringLiteral("%>"));
        return one(m);
    }
    // classifyEngineError has already caught this phrase for engine errors, so the access layer's
    // choice matters here to direct callers of classifyDatasetMessage. The other layer asks for
    // the connection to be shown while reconnecting.
    if (has(upper, QStringLiteral("UNABLE TO COMPLETE")))
        return lostConnection(m, accessLayer ? ErrorFollowUp::Reconnect : ErrorFollowUp::ReconnectShowingConnection);
    return std::nullopt;
}

} // namespace

// A text no step recognises is shown unchanged, without the heading classifyOtherMessage adds. An
// empty one gives a report with no notice, so the caller must accept an empty list.
ErrorReport classifyDatasetMessage(const QString& m, bool accessLayer)
{
    if (auto r = matchDatasetText(m, accessLayer))
        return *r;
    if (m.isEmpty())
        return {};
    return one(m);
}

// The last chain for failures without engine codes. Capitals are used only for the tests; the
// names are cut from m itself and keep their original case. Unlike classifyDatasetMessage, it
// produces a notice even for an empty message.
ErrorReport classifyOtherMessage(const QString& m)
{
    const QString upper = m.toUpper();
    if (has(upper, QStringLiteral("TABLE UNKNOWN")))
        return tableUnknown(nameAfter(m, QStringLiteral("Table unknown")));
    if (has(upper, QStringLiteral("COLUMN UNKNOWN")))
        return columnUnknown(nameAfter(m, QStringLiteral("Column unknown")));
    if (has(upper, QStringLiteral("UNABLE TO COMPLETE")))
        return lostConnection(m, ErrorFollowUp::ReconnectShowingConnection);
    return one(QStringLiteral("O seguinte erro ocorreu...") + kCR + QStringLiteral("Erro:") + m);
}

// Translates the failure of a typed value. "'12x' is not a valid integer value" becomes the
// heading and then "12x" não é um número inteiro válido. Other wordings fall through to the
// general text, which quotes the message as it came.
ErrorReport conversionMessage(const QString& m)
{
    // The conversions of a typed value say what was expected in Portuguese.
    static const QRegularExpression typed(
        QStringLiteral("^'(.*)' is not a valid (date|time|integer value|floating point value)$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch match = typed.match(m); match.hasMatch()) {
        const QString kind = match.captured(2);
        // The pattern admits four kinds, so the last branch can only be "floating point value". A
        // kind added to the pattern needs its own branch, or it would be described as a number.
        const QString expected = kind == QLatin1String("date") ? QStringLiteral("uma data válida: digite-a como dd/mm/aaaa")
            : kind == QLatin1String("time")                    ? QStringLiteral("uma hora válida: digite-a como hh:mm")
            : kind == QLatin1String("integer value")           ? QStringLiteral("um número inteiro válido")
                                                               : QStringLiteral("um número válido");
        // Both values go into one arg call, which replaces the markers in a single pass. With
        // chained calls a typed "%2" would itself be replaced.
        return one(QStringLiteral("Data ou Número Inválido.") + kCR + QStringLiteral("\"%1\" não é %2.")
                                                                    .arg(match.captured(1), expected));
    }
    return one(QStringLiteral("Data ou Número Inválido.") + kCR
               + QStringLiteral(" Verifique se os dados digitados estão dentro da faixa permitida! O seguinte "
                                "Erro Ocorreu:")
               + m);
}

namespace {

// A failure of the dataset layer is recognised by its text; anything else
// goes to the general chain.
ErrorReport classifyPlainMessage(const QString& m)
{
    // False because the text comes from outside the access layer: the client library test is
    // skipped and a lost connection asks for ReconnectShowingConnection.
    if (auto r = matchDatasetText(m, false))
        return *r;
    return classifyOtherMessage(m);
}

} // namespace

// Entry point for a failure already caught elsewhere. The report is built from copies of the
// texts, so it outlives the exception.
ErrorReport classify(std::exception_ptr failure, const SupportContact& contact)
{
    // A null pointer must be caught here, since rethrowing it is undefined. It means no failure
    // and gives an empty report.
    if (!failure)
        return {};
    try {
        // An exception_ptr does not reveal its type, so the failure is thrown again and sorted by
        // the handlers. They are tried in the order written: specific types have to stay above
        // std::exception, or those derived from it would lose their own treatment.
        std::rethrow_exception(failure);
    } catch (const Abort&) {
        // An Abort ends an operation without telling the user anything, hence no notice.
        return {};
    } catch (const DbError& e) {
        return classifyEngineError(e, contact);
    } catch (const ConversionError& e) {
        return conversionMessage(e.message());
    } catch (const AppError& e) {
        return classifyPlainMessage(e.message());
    } catch (const std::exception& e) {
        return classifyPlainMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        // An object of unknown type has no text to read. The empty message still yields the
        // general notice, so the failure does not pass unseen.
        return classifyOtherMessage(QString());
    }
}

} // namespace ErrorCatalogue
