#include "ExpenditureRun.h"

#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

QString elementsFile(int year)
{
    return gentest::codeTablesOf(year).elementosDespesa;
}

QString subElementsFile(int year)
{
    return gentest::codeTablesOf(year).subelementosDespesa;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + path).toStdString());
    f.write(bytes);
}

} // namespace

ExpenditureRun::ExpenditureRun(int year) : m_year(year), m_fx(year)
{
    seed();
    m_dm = createGeneratorDataModule(year, m_fx.host());
    m_dm->setCodeTablesFolder(m_fx.tablesFolder());
    m_setup.folder = m_out.path() + u'/';
    setPeriod(QDate(year, 3, 1), QDate(year, 3, 31));
    registerAllWriters();
}

ExpenditureRun::~ExpenditureRun() = default;

void ExpenditureRun::setPeriod(const QDate& first, const QDate& last, bool daily)
{
    m_setup.first = first;
    m_setup.last = last;
    m_setup.daily = daily;
    m_setup.index = daily ? -1 : last.month() + 1;
    gentest::prepareRun(*m_dm, m_setup);
}

void ExpenditureRun::seed()
{
    const QString y = QString::number(m_year);
    const QString d = QStringLiteral("'") + y + QStringLiteral("-03-%1'");
    const QStringList sql = {
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC) VALUES (1, 'PREFEITURA', 201001, '08.765.432/0001-10')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC) VALUES (2, 'CAMARA', 201002, '08.765.433/0001-54')",
        "INSERT INTO TABUNIDADE (CODLO) VALUES ('02001')",
        "INSERT INTO FONINDUSO (FONINDUSO) VALUES ('1')",
        "INSERT INTO FONGRUPO (FONGRUPO) VALUES ('500')",
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('1', '500', '1500')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONTE_STN, FONINDUSO,"
        " FONGRUPO, VINGRUPO, VINCODIGO, EXTRA, COMPFR_STN, FONCODIGO)"
        " VALUES (10, 1, '02001', '04', '122', '0002', '2001', '1.500', '1', '500', '1', '500', 'N', '1001', '1001')",
        "INSERT INTO DESFOR (CODIF, INSMF) VALUES (7, '123.456.789-09')",
        "INSERT INTO TABCATEC (CATEC, COD_TCE) VALUES ('339030', '3.3.90.30.01')",
        "INSERT INTO ZUDAZ_ORDENADOR (PK_ZUDAZ_ORDENADOR, UNIDADE, CODIGO, DTPRESTACAO, DTPRESTACAO_FIM)"
        " VALUES (1, 1, '111.222.333-44', '" + y + "-01-01', '" + y + "-12-31')",
        "INSERT INTO CADLIC (NUMLIC, MASCMOD, PROCESSO_ANO, ESPECIETCE) VALUES (50, '00012/" + y + "', '" + y + "', '01')",
        "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, MASCMOD, LICITACAO, PROCLIC, PROCESSO_ANO, ESPECIETCE, MODLIC, CARONA)"
        " VALUES (5, 50, '00012/" + y + "', '00012', '" + y + "', '" + y + "', '01', 'CON4', 'N')",
        "INSERT INTO CADOBRA (SEQUENCIAL, NUMEROTCE) VALUES (3, '" + y + "001')",
        "INSERT INTO DESCON (CONTA, AGENCIA, BANCO, VINGRUPO, VINCODIGO) VALUES ('77', '1234-5', '001', '1', '500')",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE, FONTE_STN) VALUES ('77', '1', '111111900', '1.500')",
        "INSERT INTO RECTAB (CODRE) VALUES ('1113.03.11')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO_TCE) VALUES (20, 1, '1113.03.11', '218810104')",
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO,"
        " PROCLIC, NUMLIC, TPEM, DATAE, VADEM, PRODU, CODOBRA, CONTRATO_TCE, VINGRUPO, VINCODIGO)"
        " VALUES (100, '123', 10, 7, '339030', '3', '3', '90', '30', '01', '12/" + y + "', 5, 'OR', " + d.arg("05")
            + ", 1234.50, 'Aquisição de material - 10%', 3, '1', '1', '500')",
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO,"
        " DESDOBRO, TPEM, DATAE, VADEM, PRODU, DTLIQ, VINGRUPO, VINCODIGO)"
        " VALUES (101, 100, '124', 10, 7, '339030', '3', '3', '90', '30', '01', 'OR', " + d.arg("06")
            + ", -200.00, 'Anulação - 50%', " + d.arg("06") + ", '1', '500')",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (100, 1, " + d.arg("10")
            + ", 1000.00, 'Liquidação parcial')",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (100, 2, 1, " + d.arg("12")
            + ", -250.00, 'Estorno da liquidação')",
        "INSERT INTO NOTA (PK_NOTA, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, TIPO_PB, NFE_CHAVE_ACESSO)"
        " VALUES (1, 100, 1, 'NF-00123', 'A1', " + d.arg("09")
            + ", 1000.00, '01', '25260312345678000190550010000045671000045670')",
        "INSERT INTO ORDPAG (ORDPG, VALOR, COMP, EMPRESA, PRODU) VALUES (500, 1000.00, 'N', 1, 'Pagamento')",
        "INSERT INTO ORDPAG (ORDPG, ORDPG_ANULA, VALOR, COMP, EMPRESA, PRODU)"
        " VALUES (501, 500, -400.00, 'N', 1, 'Devolução do pagamento')",
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG, ORDPGSEQ)"
        " VALUES (1, 100, '123', 1, " + d.arg("15") + ", '77', '1', '4567', 1000.00, 0, 500, 1)",
        "INSERT INTO RATEIO_PAGAMENTO (ITEM, PKEMP, NEMPG, NUMSUB, DTLAN, CONTA, CONTAD, CHEQN, VALOR, DESCO, ORDPG, ORDPGSEQ)"
        " VALUES (2, 100, '123', 3, " + d.arg("20") + ", '77', '1', '4568', -400.00, 0, 501, 1)",
        "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (1, 100, 1, 20, 100.00, " + d.arg("15") + ")",
        "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (2, 100, 1, 20, 50.25, " + d.arg("16") + ")",
        "INSERT INTO RECEIT (NLANC, PKEMP, NUMSUB, FICHA, VAREC, DTLAN) VALUES (3, 100, 2, 20, -30.00, " + d.arg("20") + ")",
    };
    for (const QString& s : sql)
        m_fx.exec(s);
}

void ExpenditureRun::writeCodeTables(const QStringList& subElements)
{
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    QByteArray elements = head
                          + "<FIELD attrname=\"ELEMENTO\" fieldtype=\"string\" WIDTH=\"2\"/>"
                            "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"250\"/>"
                            "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                            "<ROW ELEMENTO=\"30\" DESCRICAO=\"MATERIAL DE CONSUMO\"/>"
                            "<ROW ELEMENTO=\"39\" DESCRICAO=\"OUTROS SERVICOS DE TERCEIROS\"/>"
                            "<ROW ELEMENTO=\"92\" DESCRICAO=\"DESPESAS DE EXERCICIOS ANTERIORES\"/>"
                            "</ROWDATA></DATAPACKET>\n";
    QByteArray subs = head
                      + "<FIELD attrname=\"ELEMENTO\" fieldtype=\"string\" WIDTH=\"2\"/>"
                        "<FIELD attrname=\"SUB\" fieldtype=\"string\" WIDTH=\"3\"/>"
                        "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"100\"/>"
                        "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const QString& s : subElements) {
        const QStringList parts = s.split(u'.');
        subs += "<ROW ELEMENTO=\"" + parts[0].toLatin1() + "\" SUB=\"" + parts[1].toLatin1() + "\" DESCRICAO=\"X\"/>";
    }
    subs += "</ROWDATA></DATAPACKET>\n";
    writeFile(m_fx.tablesFolder() + elementsFile(m_year), elements);
    writeFile(m_fx.tablesFolder() + subElementsFile(m_year), subs);
}

void ExpenditureRun::removeCodeTables()
{
    QFile::remove(m_fx.tablesFolder() + elementsFile(m_year));
    QFile::remove(m_fx.tablesFolder() + subElementsFile(m_year));
}

QString ExpenditureRun::path(const QString& fileName) const
{
    return m_dm->vars().wCaminhoPrefixo + fileName;
}

bool ExpenditureRun::fileExists(const QString& fileName) const
{
    return QFile::exists(path(fileName));
}

QByteArray ExpenditureRun::bytes(const QString& fileName) const
{
    return gentest::fileBytes(path(fileName));
}

QStringList ExpenditureRun::run(const QString& writer)
{
    const WriterFn* fn = WriterRegistry::instance().find(m_year, writer);
    if (!fn)
        throw std::runtime_error(("no writer " + writer).toStdString());
    (*fn)(*m_dm);
    return gentest::crlfRecordsOf(bytes(gentest::fileNameOf(*m_dm, writer)));
}
