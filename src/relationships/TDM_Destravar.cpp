#include "relationships/TDM_Destravar.h"

#include "generation/SqlText.h"
#include "platform/db/Connection.h"
#include "relationships/SaveTransaction.h"
#include "shell/Funcoes.h"
#include "platform/services/MessageService.h"

namespace {

// The commitments of the day with a value above 0 on budget appropriations
// whose appropriation, supplier, application link and expense classification
// exist (the ones the commitments file sends). The day is whole: a
// commitment's date holds its time of day.
const char* const EmpenhosDoDia = "SELECT A.PKEMP FROM DESPES A"
                                  " INNER JOIN DESDIS B ON B.FICHA = A.FICHA"
                                  " INNER JOIN DESFOR C ON C.CODIF = A.CODIF"
                                  " INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO"
                                  " INNER JOIN TABCATEC Y ON Y.CATEC = A.CATEC"
                                  " LEFT JOIN CADOBRA O ON O.SEQUENCIAL = A.CODOBRA"
                                  " LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO"
                                  " LEFT JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC"
                                  " WHERE (A.VADEM > 0) AND (B.EXTRA = 'N') AND (A.DATAE >= :DIA AND A.DATAE < :DIASEGUINTE)";

// The parameters of the day's statements.
SqlParams doDia(const QDate& d)
{
    return {{QStringLiteral("DIA"), d}, {QStringLiteral("DIASEGUINTE"), dayAfter(d)}};
}

} // namespace

TDM_Destravar::TDM_Destravar(Connection& connection, QObject* parent) : QObject(parent), m_conn(connection) {}

QDate TDM_Destravar::dia(int indice, const QDate& hoje)
{
    return hoje.addDays(-qBound(0, indice, 2));
}

TDM_Destravar::Linhas TDM_Destravar::conta(const QDate& d)
{
    const SqlParams p = doDia(d);
    Linhas l;
    l.empenhos = m_conn
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE PKEMP IN (%1)")
                                 .arg(QString::fromLatin1(EmpenhosDoDia)),
                             p)
                     .asInt();
    l.liquidacoes =
        m_conn.scalar(QStringLiteral("SELECT COUNT(*) FROM DESSUB WHERE DATAE >= :DIA AND DATAE < :DIASEGUINTE"), p)
            .asInt();
    return l;
}

bool TDM_Destravar::_Destravar(int indice, const QDate& hoje)
{
    const QDate d = dia(indice, hoje);
    const QString data = d.toString(QStringLiteral("dd/MM/yyyy"));
    const Linhas antes = conta(d);
    if (!messages().confirm(QStringLiteral("Retirar a trava dos registros de %1?\n\n"
                                           "Empenhos: %2\nLiquidações: %3")
                                .arg(data)
                                .arg(antes.empenhos)
                                .arg(antes.liquidacoes),
                            QStringLiteral("TCE-PB"), BtnNo))
        return false;

    const SqlParams p = doDia(d);
    Linhas feitas;
    {
        SaveTransaction t(m_conn);
        feitas.empenhos = m_conn.execute(QStringLiteral("UPDATE DESPES SET ENVIOU_TCE = 'N' WHERE PKEMP IN (%1)")
                                             .arg(QString::fromLatin1(EmpenhosDoDia)),
                                         p);
        feitas.liquidacoes = m_conn.execute(
            QStringLiteral("UPDATE DESSUB SET ENVIOU_TCE = 'N' WHERE DATAE >= :DIA AND DATAE < :DIASEGUINTE"), p);
        m_conn.execute(QStringLiteral("UPDATE VIEWLIQ SET ENVIOU_TCE = 'N' WHERE DATAE >= :DIA AND DATAE < :DIASEGUINTE"), p);
        t.commit();
    }
    MensagemOK(QStringLiteral("Arquivos Destravados Com Sucesso!\n\n"
                              "Dia: %1\nEmpenhos destravados: %2\nLiquidações destravadas: %3")
                   .arg(data)
                   .arg(feitas.empenhos)
                   .arg(feitas.liquidacoes),
               MsgIcon::Warning);
    return true;
}
