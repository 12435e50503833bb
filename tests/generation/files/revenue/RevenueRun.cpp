#include "RevenueRun.h"

#include "generation/WriterRegistry.h"

#include <QFile>
#include <stdexcept>

namespace {

// Records the status labels the writers show.
class LabelView : public GeneratorView {
public:
    void setStatusLabel(const QString& text) override
    {
        if (!text.isEmpty())
            labels << text;
    }
    QStringList labels;
};

QByteArray packet(const QList<QPair<QString, int>>& fields, const std::vector<QStringList>& rows)
{
    QByteArray s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const auto& f : fields)
        s += "<FIELD attrname=\"" + f.first.toUtf8() + "\" fieldtype=\"string\" WIDTH=\""
             + QByteArray::number(f.second) + "\"/>";
    s += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const QStringList& r : rows) {
        s += "<ROW";
        for (int i = 0; i < r.size() && i < fields.size(); ++i)
            s += " " + fields[i].first.toUtf8() + "=\"" + r[i].toUtf8() + "\"";
        s += "/>";
    }
    s += "</ROWDATA></DATAPACKET>\n";
    return s;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + path).toStdString());
    f.write(bytes);
}

} // namespace

QString pad(const QString& value, int n)
{
    return value + QString(n - value.size(), u' ');
}

QString right(const QString& value, int n)
{
    return QString(n - value.size(), u' ') + value;
}

QString blanks(int n)
{
    return QString(n, u' ');
}

RevenueRun::RevenueRun(int year) : m_year(year), m_fx(year)
{
    ExerciseFixture::runScriptFolder(m_fx.host(), QStringLiteral("seed/revenue"));
    writeCodeTables();
    m_view = std::make_unique<LabelView>();
    m_dm = createGeneratorDataModule(year, m_fx.host());
    m_dm->setView(m_view.get());
    m_dm->setDataFolder(m_out.path() + u'/');
    m_dm->setCodeTablesFolder(m_fx.tablesFolder());
    RunVariables& v = m_dm->vars();
    v.wCaminho = m_out.path() + u'/';
    v.wUnidadeGestora = QStringLiteral("201001");
    v.wEmpresa = QStringLiteral("1");
    v.wExercicio = QString::number(year);
    v.wConsolidado = false;
    v.wFormatoEmpenho = QStringLiteral("P");
    v.setEmpresas({1});
    v.clearRunFlags();
    m_dm->resetErrorLog();
    setPeriod(QDate(year, 3, 1), QDate(year, 3, 31));
    registerAllWriters();
}

RevenueRun::~RevenueRun()
{
    m_dm->setView(nullptr);
}

void RevenueRun::setPeriod(const QDate& first, const QDate& last, bool daily)
{
    RunVariables& v = m_dm->vars();
    v.wDiario = daily;
    v.setPeriodo(first, last, daily ? -1 : last.month() + 1);
    v.prepararPrefixo(m_dm->layout().ploaPeriodCodeIsMonthYear);
    v.wCaminhoPrefixo = v.wCaminho + v.wPrefixo;
}

std::vector<RevenueRun::PlanRow> RevenueRun::defaultPlan()
{
    return {{QStringLiteral("111115001"), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("211110101"), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("218810101"), QStringLiteral("S"), QStringLiteral("S")},
            {QStringLiteral("218820101"), QStringLiteral("N"), QStringLiteral("N")}};
}

QString RevenueRun::planFile(int year)
{
    if (year < 2022)
        return QString();
    return QStringLiteral("ZUDAZ_PLANOCONTAS_%1.XML").arg(std::min(year, 2025));
}

void RevenueRun::writeCodeTables(const QStringList& revenueCodes, const QStringList& expenseCodes,
                                 const std::vector<PlanRow>& plan)
{
    const QList<QPair<QString, int>> code{{QStringLiteral("CODIGO"), 256}, {QStringLiteral("DESCRICAO"), 256}};
    std::vector<QStringList> rev, exp, pl;
    for (const QString& c : revenueCodes)
        rev.push_back({c, QStringLiteral("RECEITA EXTRA ") + c});
    for (const QString& c : expenseCodes)
        exp.push_back({c, QStringLiteral("DESPESA EXTRA ") + c});
    for (const PlanRow& r : plan)
        pl.push_back({r.codigo, QStringLiteral("CONTA ") + r.codigo, r.retencao, r.extra});
    const QString folder = m_fx.tablesFolder();
    writeFile(folder + QStringLiteral("ZUDAZ_RECEITAEXT_2014.XML"), packet(code, rev));
    writeFile(folder + QStringLiteral("ZUDAZ_DESPESAEXT_2014.XML"), packet(code, exp));
    if (!planFile(m_year).isEmpty())
        writeFile(folder + planFile(m_year),
                  packet({{QStringLiteral("Codigo"), 30}, {QStringLiteral("Descricao"), 300},
                          {QStringLiteral("Retencao"), 10}, {QStringLiteral("Extra"), 10}},
                         pl));
}

void RevenueRun::removeCodeTable(const QString& fileName)
{
    QFile::remove(m_fx.tablesFolder() + fileName);
}

QStringList RevenueRun::run(const QString& writer)
{
    const WriterFn* fn = WriterRegistry::instance().find(m_year, writer);
    if (!fn)
        throw std::runtime_error(("no writer " + writer).toStdString());
    (*fn)(*m_dm);
    return lines(writer);
}

GeneratorDataModule::RunOutcome RevenueRun::runBoxes(const QStringList& writers)
{
    std::set<int> boxes;
    for (const QString& w : writers)
        boxes.insert(m_dm->layout().boxOfWriter(w));
    return m_dm->runWriters(boxes);
}

QString RevenueRun::fileName(const QString& writer) const
{
    const FileBox* box = m_dm->layout().box(m_dm->layout().boxOfWriter(writer));
    if (!box)
        throw std::runtime_error(("no box for " + writer).toStdString());
    return box->fileName;
}

QString RevenueRun::path(const QString& writer) const
{
    return m_dm->vars().wCaminhoPrefixo + fileName(writer);
}

bool RevenueRun::fileExists(const QString& writer) const
{
    return QFile::exists(path(writer));
}

QByteArray RevenueRun::bytes(const QString& writer) const
{
    QFile f(path(writer));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList RevenueRun::lines(const QString& writer) const
{
    const QByteArray data = bytes(writer);
    if (data.isEmpty())
        return {};
    QString text = QString::fromLatin1(data);
    if (!text.endsWith(QStringLiteral("\r\n")))
        throw std::runtime_error("the file does not end with CR LF");
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

const StatusRow* RevenueRun::statusRow(const QString& writer) const
{
    const QString base = m_dm->vars().wPrefixo + fileName(writer).section(u'.', 0, 0) + u'.';
    for (const StatusRow& r : m_dm->statusList().rows())
        if (r.caption.startsWith(base))
            return &r;
    return nullptr;
}

QStringList RevenueRun::messages() const
{
    return const_cast<ScopedScriptedMessages&>(m_messages)->texts();
}

const QStringList& RevenueRun::labels() const
{
    return static_cast<const LabelView*>(m_view.get())->labels;
}
