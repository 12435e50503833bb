#include "relationships/TDM_SagresUnidade.h"

#include "platform/db/Connection.h"
#include "platform/services/Errors.h"
#include "shell/Funcoes.h"

#include <QDate>

TDM_SagresUnidade::TDM_SagresUnidade(Connection& connection, QObject* parent)
    : ScreenDataModule(connection, parent),
      unidade(connection, QStringLiteral("cdsUnidade"), sqlUnidades(), UpdateMode::WhereKeyOnly),
      cdsUnidade(unidade.dataSet)
{
    unidade.provider.setTableName(QStringLiteral("TABUNIDADE"));
    ScreenTable::FieldLook codigo{QStringLiteral("CODAUDESP"), QStringLiteral("SAGRES"), false, QString()};
    codigo.minValue = Decimal::fromInt(0);
    codigo.maxValue = Decimal::fromInt(99999);
    ScreenTable::FieldLook tipo{QStringLiteral("CODTCE"), QStringLiteral("Tipo"), false, QString()};
    tipo.maxSize = 20;
    ScreenTable::FieldLook ato{QStringLiteral("SAGRES_ATO"), QStringLiteral("Inst. Norm."), false, QString()};
    ato.maxSize = 10;
    unidade.setFieldLooks({{QStringLiteral("CODLO"), QStringLiteral("Unidade"), true, QString()},
                           {QStringLiteral("NOME"), QStringLiteral("Descrição da Unidade Orçamentária"), true,
                            QString()},
                           codigo,
                           {QStringLiteral("SAGRES_NOME"), QStringLiteral("Nome do Secretário"), false, QString()},
                           {QStringLiteral("SAGRES_CPF"), QStringLiteral("CPF"), false, QString()},
                           ato,
                           tipo});
}

const QStringList& TDM_SagresUnidade::tipos()
{
    static const QStringList list{QStringLiteral("1 Câmara Municipal"),
                                  QStringLiteral("2 Prefeitura Municipal/Secretarias"),
                                  QStringLiteral("3 Autarquia"),
                                  QStringLiteral("4 Fundação"),
                                  QStringLiteral("5 Sociedade de Economia Mista"),
                                  QStringLiteral("6 Fundos"),
                                  QStringLiteral("7 Empresas Públicas"),
                                  QStringLiteral("8 Autarquia Previdenciária"),
                                  QStringLiteral("9 Fundo Previdenciário")};
    return list;
}

const QStringList& TDM_SagresUnidade::atos()
{
    static const QStringList list{QStringLiteral("1 Lei"), QStringLiteral("2 Decreto"), QStringLiteral("3 Portaria"),
                                  QStringLiteral("4 Outros")};
    return list;
}

QString TDM_SagresUnidade::sqlUnidades()
{
    // One statement with the exercise's first day bound: the units in use
    // are a subquery, not a list of codes pasted into the text.
    return QStringLiteral(
        "SELECT T.* FROM TABUNIDADE T\n"
        "WHERE T.CODLO IN (\n"
        "  SELECT D.CODLO FROM DESDIS D\n"
        "    INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
        "  WHERE D.EXTRA = 'N' AND D.CODLO <> ''\n"
        "  UNION\n"
        "  SELECT D.CODLO FROM DESORC D\n"
        "    INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
        "  WHERE D.CODLO <> ''\n"
        "  UNION\n"
        "  SELECT P.CODLO_ANT FROM DESPES P\n"
        "    LEFT JOIN DESDIS D ON D.FICHA = P.FICHA\n"
        "    LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
        "  WHERE E.EMPRESA IS NOT NULL AND P.CODLO_ANT <> ''\n"
        "  UNION\n"
        "  SELECT P.CODLO_ANT FROM CALCULA_APAGAR(:DATA) C\n"
        "    INNER JOIN DESDIS D ON D.FICHA = C.FICHA\n"
        "    INNER JOIN DESPES P ON P.PKEMP = C.PKEMP\n"
        "  WHERE D.BALCO LIKE '3211%' AND C.VADEM > 0 AND P.CODLO_ANT <> '')\n"
        "ORDER BY T.CODLO");
}

void TDM_SagresUnidade::_Show()
{
    const QString exercicio =
        conexao().scalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI")).asString().trimmed();
    const QDate inicio(exercicio.toInt(), 1, 1);
    if (exercicio.toInt() <= 0 || !inicio.isValid())
        throw AppError(QStringLiteral("O exercício do cadastro do cliente (\"%1\") não é um ano válido.")
                           .arg(exercicio));
    cdsUnidade.close();
    cdsUnidade.setParam(QStringLiteral("DATA"), DbValue(inicio));
    reabre(cdsUnidade);
    if (cdsUnidade.isEmpty()) {
        cdsUnidade.close();
        MensagemOK(QStringLiteral("Nenhuma Unidade Orçamentária foi Encontrada Nessa Base de Dados!"),
                   MsgIcon::Warning);
    }
}

SaveOutcome TDM_SagresUnidade::_Salvar()
{
    SaveOptions o;
    o.describeRow = [](const RecordView& r) {
        return QStringLiteral("Unidade %1 - %2")
            .arg(r[QStringLiteral("CODLO")].asString().trimmed(), r[QStringLiteral("NOME")].asString().trimmed());
    };
    return salvar(cdsUnidade, o);
}
