#include "relationships/TDM_Lista.h"

#include "platform/services/Errors.h"
#include "relationships/CourtCodeTables.h"

#include <QFile>

const std::vector<TDM_Lista::Lista>& TDM_Lista::listas()
{
    static const std::vector<Lista> all{
        {QStringLiteral("01"), QStringLiteral("ZUDAZ_FONTE_RECURSO_2019.XML"),
         QStringLiteral("Não foi encontrado o arquivo \"ZUDAZ_FONTE_RECURSO_2019.XML\"! Verifique!"),
         {}},
        {QStringLiteral("09"), QStringLiteral("ZUDAZ_RECEITAEXT_2014.XML"), QString(),
         {{QStringLiteral("10000014"), QStringLiteral("Consignações")},
          {QStringLiteral("10000015"), QStringLiteral("Débitos de Tesouraria")},
          {QStringLiteral("10000016"), QStringLiteral("Depósitos")},
          {QStringLiteral("10000017"), QStringLiteral("Outras Operações")}}},
        {QStringLiteral("10"), QStringLiteral("ZUDAZ_DESPESAEXT_2014.XML"), QString(),
         {{QStringLiteral("20000010"), QStringLiteral("Restos a Pagar")},
          {QStringLiteral("20000011"), QStringLiteral("Serviços da Dívida")},
          {QStringLiteral("20000012"), QStringLiteral("Débitos de Tesouraria")},
          {QStringLiteral("20000017"), QStringLiteral("Consignações")},
          {QStringLiteral("20000018"), QStringLiteral("Depósitos")},
          {QStringLiteral("20000019"), QStringLiteral("Outras Operações")}}},
        {QStringLiteral("24"), QStringLiteral("ZUDAZ_VEICULO_2024.XML"),
         QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares (Morvex)\r\r"
                        "Instale a Atualização "),
         {}},
        {QStringLiteral("37"), QStringLiteral("ZUDAZ_OBJMILENIO_2014.XML"), QString(),
         {{QStringLiteral("1"), QStringLiteral("Acabar com a Fome e a Miséria")},
          {QStringLiteral("2"), QStringLiteral("Educação Básica de Qualidade para todos")},
          {QStringLiteral("3"), QStringLiteral("Igualdade entre Sexos e Valorização da Mulher")},
          {QStringLiteral("4"), QStringLiteral("Reduzir a Mortalidade Infantil")},
          {QStringLiteral("5"), QStringLiteral("Melhorar a Saúde das Gestantes")},
          {QStringLiteral("6"), QStringLiteral("Combater a Aids, a Malária e outras doenças")},
          {QStringLiteral("7"), QStringLiteral("Qualidade de Vida e Respeito ao Meio Ambiente")},
          {QStringLiteral("8"), QStringLiteral("Todo Mundo trabalhando pelo Desenvolvimento")},
          {QStringLiteral("9"), QStringLiteral("Outros Objetivos")}}},
    };
    return all;
}

const TDM_Lista::Lista* TDM_Lista::lista(const QString& numero)
{
    for (const Lista& l : listas())
        if (l.numero == numero)
            return &l;
    return nullptr;
}

TDM_Lista::TDM_Lista(const QString& pasta, QObject* parent) : QObject(parent), m_pasta(pasta)
{
    // The platform's own table: no client-database marks, no temporary keys.
    cdsDados.setPlain(true);
    cdsDados.setBeforeDelete([](ClientDataSet&) { throw Abort(); });
}

QString TDM_Lista::arquivo() const
{
    const Lista* l = lista(LISTA);
    return l ? m_pasta + l->arquivo : QString();
}

void TDM_Lista::criaTabela(ClientDataSet& ds, const Lista& l, const QString& arquivo)
{
    ds.close();
    ds.clearFields();
    ds.addField(FieldDef::fixed(QStringLiteral("CODIGO"), 256));
    ds.addField(FieldDef::fixed(QStringLiteral("DESCRICAO"), 256));
    ds.createDataSet();
    for (const auto& [codigo, descricao] : l.linhas)
        ds.appendRecord({DbValue(codigo), DbValue(descricao)});
    // The file holds plain rows, as the suite's own tables do.
    ds.mergeChangeLog();
    ds.first();
    ds.saveToFile(arquivo);
}

void TDM_Lista::_pesquisar(const QString& codigo, const QString& descricao)
{
    const Lista* l = lista(LISTA);
    if (!l)
        throw AppError(QStringLiteral("A lista de códigos \"%1\" não existe.").arg(LISTA));
    const QString path = arquivo();
    cdsDados.setFiltered(false);
    if (!l->linhas.empty() && !QFile::exists(path))
        criaTabela(cdsDados, *l, path);
    else
        CourtCodeTables::carrega(cdsDados, path, l->mensagemAusente);
    CourtCodeTables::exigeCampos(cdsDados, path, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});

    // A "9" alone in the code box lists the codes that begin with 9 (in the
    // millennium goals it is the code of a goal, searched as any other).
    const QString desc = descricao.toUpper();
    if (codigo == QLatin1String("9") && descricao.isEmpty() && LISTA != QLatin1String("37")) {
        cdsDados.setFilter([codigo](const RecordView& r) { return r[QStringLiteral("CODIGO")].asString().startsWith(codigo); });
    } else {
        cdsDados.setFilter([codigo, desc](const RecordView& r) {
            const DbValue& d = r[QStringLiteral("DESCRICAO")];
            return r[QStringLiteral("CODIGO")].asString().startsWith(codigo) && !d.isNull()
                && d.asString().toUpper().contains(desc);
        });
    }
    cdsDados.setFiltered(true);
    cdsDados.first();
}
