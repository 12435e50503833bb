/*
 * Sets DT_INSERIR of a programme, action or budget unit to the first day of a chosen month, and
 * supplies the search used to find its code. The Alvo value selects the table, column and messages
 * for the update, and the query pieces for the search. executa checks its input before touching
 * the database and reports each outcome in a message box.
 */
#include "relationships/TDM_Acerto.h"

#include "platform/db/Connection.h"
#include "platform/services/MessageService.h"
#include "shell/Funcoes.h"

#include <QDate>

namespace {

// Table and column names cannot be bound as parameters, so they are placed in the SQL text from
// these constants; the typed code is always bound.
struct Destino {
    const char* tabela;
    const char* coluna;
    const char* semCodigo;
    const char* naoEncontrado;
};

const Destino& destino(TDM_Acerto::Alvo alvo)
{
    static const Destino programa{"TABPROGRAMA", "PROGRAMA", "Digite um Programa Antes de Executar ...",
                                  "Programa Não Encontrada, Verifique a Existencia dessa Conta"};
    static const Destino acao{"TABPROJATIV", "PROJATIV", "Digite uma Ação Antes de Executar ...",
                              "Ação Não Encontrada, Verifique a Existencia dessa Conta"};
    static const Destino unidade{"TABUNIDADE", "CODLO", "Digite uma Unidade Antes de Executar ...",
                                 "Unidade Orçamentária Não Encontrada, Verifique a Existencia dessa Unidade"};
    switch (alvo) {
    case TDM_Acerto::Alvo::Programa:
        return programa;
    case TDM_Acerto::Alvo::Acao:
        return acao;
    case TDM_Acerto::Alvo::Unidade:
        // Falls to the return after the switch, so every path returns a target.
        break;
    }
    return unidade;
}

} // namespace

TDM_Acerto::TDM_Acerto(Connection& connection, int exercicio, QObject* parent)
    : QObject(parent), m_conn(connection), m_exercicio(exercicio)
{
}

QStringList TDM_Acerto::referencias() const
{
    QStringList l;
    // For the year 2024 this gives "01.2024" to "12.2024". The order matters: executa takes the
    // month from the position in this list.
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("%1.%2").arg(m, 2, 10, QLatin1Char('0')).arg(m_exercicio);
    return l;
}

// Returns the number of rows updated, or 0 when the input is refused, nothing is found or the
// database fails; the message box tells these cases apart.
int TDM_Acerto::executa(Alvo alvo, const QString& codigo, const QString& referencia)
{
    const Destino& d = destino(alvo);
    const QString ref = referencia.trimmed();
    if (ref.isEmpty()) {
        MensagemOK(QStringLiteral("Selecione um Referência Antes de Executar ..."), MsgIcon::Warning);
        return 0;
    }
    // indexOf is zero-based and gives -1 when absent, so adding 1 yields the month or 0: "03.2024"
    // is at index 2 and gives 3, while an unlisted text gives 0.
    const int mes = referencias().indexOf(ref) + 1;
    if (mes == 0) {
        MensagemOK(QStringLiteral("Referência inválida: escolha um dos meses da lista (01.%1 a 12.%1).")
                       .arg(m_exercicio),
                   MsgIcon::Warning);
        return 0;
    }
    if (codigo.isEmpty()) {
        MensagemOK(QString::fromUtf8(d.semCodigo), MsgIcon::Warning);
        return 0;
    }
    try {
        const SqlParams p{{QStringLiteral("CODIGO"), codigo}};
        const QString onde = QStringLiteral(" FROM %1 WHERE %2 = :CODIGO")
                                 .arg(QString::fromLatin1(d.tabela), QString::fromLatin1(d.coluna));
        // Counted first so that an unknown code gets its own message instead of a success with no
        // row changed.
        if (m_conn.scalar(QStringLiteral("SELECT COUNT(*)") + onde, p).asInt() == 0) {
            MensagemOK(QString::fromUtf8(d.naoEncontrado), MsgIcon::Warning);
            return 0;
        }
        // Every row with this code is updated. Reference "03.2024" writes 1 March 2024.
        const int n = static_cast<int>(
            m_conn.execute(QStringLiteral("UPDATE %1 SET DT_INSERIR = :DIA WHERE %2 = :CODIGO")
                               .arg(QString::fromLatin1(d.tabela), QString::fromLatin1(d.coluna)),
                           {{QStringLiteral("DIA"), QDate(m_exercicio, mes, 1)}, {QStringLiteral("CODIGO"), codigo}}));
        MensagemOK(QStringLiteral("Operação Efetuada Com Sucesso!"), MsgIcon::Information);
        return n;
    } catch (const std::exception&) {
        MensagemOK(QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada"), MsgIcon::Warning);
        return 0;
    }
}

// The description column is read through COALESCE so that a row without a
// name still matches an empty description, as every row does.
TDM_Acerto::Consulta TDM_Acerto::consulta(Alvo alvo)
{
    // Each result holds a title, the SELECT, two conditions and the code's column. Both conditions
    // stop right after LIKE, so a pattern must be added after each one, the code's first because
    // it carries the WHERE.
    switch (alvo) {
    case Alvo::Programa:
        // The LEFT JOIN keeps programmes that have no row in PPATABPROGRAMAS, with OBJETIVOS null.
        return {QStringLiteral("   Localizar Programa"),
                QStringLiteral(" SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, A.DT_INSERIR  FROM TABPROGRAMA A "
                               " LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA "),
                QStringLiteral(" where UPPER(A.PROGRAMA) LIKE "), QStringLiteral(" AND UPPER(COALESCE(A.NOME, '')) LIKE "),
                QStringLiteral("PROGRAMA")};
    case Alvo::Acao:
        return {QStringLiteral("   Localizar Ação"),
                QStringLiteral(" SELECT DISTINCT PROJATIV, NOME, DT_INSERIR  FROM TABPROJATIV "),
                QStringLiteral(" where UPPER(PROJATIV) LIKE "), QStringLiteral(" And UPPER(COALESCE(NOME, '')) LIKE "),
                QStringLiteral("PROJATIV")};
    case Alvo::Unidade:
        break;
    }
    // DESORC adds no column to the result; DISTINCT folds the repeats its join can produce.
    return {QStringLiteral("   Localizar Unidade Orçamentária"),
            QStringLiteral(" SELECT DISTINCT TABUNIDADE.CODLO AS CODLO, TABUNIDADE.NOME, TABUNIDADE.DT_INSERIR "
                           " FROM TABUNIDADE  LEFT JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO "),
            QStringLiteral(" where UPPER(TABUNIDADE.CODLO) LIKE "),
            QStringLiteral(" AND UPPER(COALESCE(TABUNIDADE.NOME, '')) LIKE "), QStringLiteral("CODLO")};
}

std::optional<QString> TDM_Acerto::consultar(Alvo alvo)
{
    // Calling an empty std::function would throw, so with no search window attached the answer is
    // that nothing was chosen.
    if (!abreConsulta)
        return std::nullopt;
    return abreConsulta(consulta(alvo));
}
