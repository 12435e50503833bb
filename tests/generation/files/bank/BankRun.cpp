/*
 * Runs court file writers against a seeded exercise and reads back what they leave: the file, its
 * status row and the progress labels. The constructor prepares the data module, an output folder
 * and the month of March, after which a test may choose another period. That choice sets the
 * prefix from which file paths and status captions are built, so it must come before the run and
 * stay unchanged while results are read. A single writer is called straight from the registry,
 * while runBoxes goes through the data module's own sequence.
 */
#include "BankRun.h"

#include "generation/WriterRegistry.h"

#include <QFile>
#include <set>
#include <stdexcept>

namespace {

// Records the status labels the writers show.
class LabelView : public GeneratorView {
public:
    void setStatusLabel(const QString& text) override
    {
        // Empty texts are skipped, so clearing the label adds no entry.
        if (!text.isEmpty())
            labels << text;
    }
    QStringList labels;
};

} // namespace

QString pad(const QString& value, int n)
{
    // A value of n characters or more comes back whole, since a count of zero or less adds no
    // blanks: "AB" with 5 gains three.
    return value + QString(n - value.size(), u' ');
}

BankRun::BankRun(int year) : m_year(year), m_fx(year)
{
    ExerciseFixture::runScriptFolder(m_fx.host(), QStringLiteral("seed/bank"));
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
    v.setEmpresas({1, 3});
    v.clearRunFlags();
    m_dm->resetErrorLog();
    // Must follow the assignment of wCaminho, which setPeriod joins with the prefix.
    setMonth(3);
    registerAllWriters();
}

BankRun::~BankRun()
{
    // The data module was given a bare pointer to the view that m_view owns, so it is detached
    // before the members are destroyed.
    m_dm->setView(nullptr);
}

void BankRun::setPeriod(const QDate& first, const QDate& last, bool daily)
{
    RunVariables& v = m_dm->vars();
    v.wDiario = daily;
    // A daily run passes -1; a monthly one passes the month plus one, so March gives 4.
    v.setPeriodo(first, last, daily ? -1 : last.month() + 1);
    v.prepararPrefixo(m_dm->layout().ploaPeriodCodeIsMonthYear);
    v.wCaminhoPrefixo = v.wCaminho + v.wPrefixo;
}

void BankRun::setMonth(int month)
{
    const QDate first(m_year, month, 1);
    // Stepping a month ahead and one day back finds the last day whatever the month's length, also
    // in December.
    setPeriod(first, first.addMonths(1).addDays(-1));
}

void BankRun::setDay(int month, int day)
{
    setPeriod(QDate(m_year, month, day), QDate(m_year, month, day), true);
}

QStringList BankRun::run(const QString& writer)
{
    const WriterFn* fn = WriterRegistry::instance().find(m_year, writer);
    if (!fn)
        throw std::runtime_error(("no writer " + writer).toStdString());
    (*fn)(*m_dm);
    return lines(writer);
}

GeneratorDataModule::RunOutcome BankRun::runBoxes(const QStringList& writers)
{
    // The set merges repeated boxes and orders them by index, so the order of the writers in the
    // list is lost.
    std::set<int> boxes;
    for (const QString& w : writers)
        boxes.insert(m_dm->layout().boxOfWriter(w));
    return m_dm->runWriters(boxes);
}

QString BankRun::fileName(const QString& writer) const
{
    const FileBox* box = m_dm->layout().box(m_dm->layout().boxOfWriter(writer));
    if (!box)
        throw std::runtime_error(("no box for " + writer).toStdString());
    return box->fileName;
}

QString BankRun::path(const QString& writer) const
{
    return m_dm->vars().wCaminhoPrefixo + fileName(writer);
}

bool BankRun::fileExists(const QString& writer) const
{
    return QFile::exists(path(writer));
}

QByteArray BankRun::bytes(const QString& writer) const
{
    QFile f(path(writer));
    // A file that cannot be opened reads as empty; fileExists tells the two apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList BankRun::lines(const QString& writer) const
{
    const QByteArray data = bytes(writer);
    if (data.isEmpty())
        return {};
    QString text = QString::fromLatin1(data);
    if (!text.endsWith(QStringLiteral("\r\n")))
        throw std::runtime_error("the file does not end with CR LF");
    // Without dropping the last CR LF, split would add an empty record at the end.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

const StatusRow* BankRun::statusRow(const QString& writer) const
{
    const QString caption = m_dm->vars().wPrefixo + fileName(writer);
    for (const StatusRow& r : m_dm->statusList().rows())
        if (r.caption.compare(caption, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

const QStringList& BankRun::labels() const
{
    // The cast holds because the constructor stores a LabelView in m_view.
    return static_cast<const LabelView*>(m_view.get())->labels;
}
