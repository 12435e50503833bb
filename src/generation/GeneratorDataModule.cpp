/*
 * Runs the ticked file writers of one layout year and gives them their shared services: unit
 * codes, number formats, pair checks, line counts, progress, status rows and error rows.
 * runWriters hands this object to each writer in turn, and the writers call back into it. Their
 * services meet in shared state: the run variables, the error log, the ledger, and m_currentBox,
 * which is 0 or more only while a box is being worked on and so decides whether a termination
 * request may raise. A run expects resetErrorLog first, and a file's status row must be added
 * before it can be finished.
 */
#include "generation/GeneratorDataModule.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "generation/ErrorLogReport.h"
#include "generation/FileWriter.h"
#include "generation/Formatters.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "platform/os/TerminationSignals.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPresenter.h"
#include "platform/text/BrazilianFormat.h"
#include "platform/text/Decimal.h"
#include "shell/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

// Layout, run variables and connection are held as references, so all three must outlive this
// object. The view starts as the headless one and is never null, which is why the methods call it
// without a test.
GeneratorDataModule::GeneratorDataModule(const LayoutTable& layout, Connection& host)
    : m_layout(layout),
      m_vars(runVariables(layout.year)),
      m_host(host),
      m_view(&GeneratorView::headless())
{
    // The timer must be running before the first pumpDuringRecords: elapsed() of a QElapsedTimer
    // that was never started is undefined.
    m_pumpTimer.start();
}

GeneratorDataModule::~GeneratorDataModule()
{
    // The rows of the last run stay on disk when the generator closes; a
    // window that ran nothing leaves the file of an earlier run alone.
    if (!m_logStarted)
        return;
    // save() can throw, and an exception that leaves a destructor ends the program, so it is
    // caught here.
    try {
        m_errorLog.save();
    } catch (const std::exception&) {
        // Nothing can be reported while the window goes away; the log of
        // the run was already saved when the run ended.
    }
}

namespace {

// An empty folder stays empty: adding the slash would turn a relative file name into one at the
// root of the file system. "C:/dados" becomes "C:/dados/", and a folder that already ends in "/"
// or in the platform's own separator is left as it is.
QString withSeparator(const QString& folder)
{
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')) && !f.endsWith(QDir::separator()))
        f += QLatin1Char('/');
    return f;
}

} // namespace

// The error log's path is derived from the folder here and nowhere else in this class, so the log
// follows each change of folder.
void GeneratorDataModule::setDataFolder(const QString& folder)
{
    m_dataFolder = withSeparator(folder);
    m_errorLog.setFilePath(m_dataFolder + ErrorLog::fileName());
}

void GeneratorDataModule::setCodeTablesFolder(const QString& folder)
{
    m_codeTablesFolder = withSeparator(folder);
}

// ---------------------------------------------------------------- services

QString GeneratorDataModule::CodigoUnidadeGestora(qint64 empresa)
{
    // The flag is set only after the whole table was read: if the query raises midway, the next
    // call reads it again. A NULL code is kept as an empty text, so a registered entity without a
    // unit stays distinct from one that is not in the table.
    if (!m_gestoraLoaded) {
        Query q(m_host, QStringLiteral("SELECT D.EMPRESA, D.CODAUDESP FROM TABEMPRESA D"));
        for (q.open(); !q.eof(); q.next())
            m_gestora.insert(q.value(0).asInt(),
                             q.value(1).isNull() ? QString() : QString::number(q.value(1).asInt()));
        m_gestoraLoaded = true;
    }
    const auto it = m_gestora.constFind(empresa);
    if (it != m_gestora.constEnd()) {
        // The entity is noted and the code is still returned: an empty text comes out as "000000",
        // and 123 as "000123". The caller learns of the gap only through
        // takeEntidadeSemUnidadeGestora.
        if (it->isEmpty() || it->toLongLong() <= 0)
            m_semUnidadeGestora = empresa;
        return funcoes_tce::FormataNumero(*it, 6);
    }
    // Only an entity missing from the table gets the run's own unit; a registered one without a
    // code does not fall through to here.
    return funcoes_tce::FormataNumero(m_vars.wUnidadeGestora.trimmed(), 6);
}

std::optional<qint64> GeneratorDataModule::takeEntidadeSemUnidadeGestora()
{
    // Reading empties the note, so one record's entity is not blamed on the next. Only the last
    // entity met is kept when there were several since the previous call.
    return std::exchange(m_semUnidadeGestora, std::nullopt);
}

std::vector<int> GeneratorDataModule::entidadesSemUnidadeGestora()
{
    std::vector<int> sem;
    Query q(m_host, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP IS NULL OR CODAUDESP <= 0"));
    for (q.open(); !q.eof(); q.next()) {
        const int e = static_cast<int>(q.value(0).asInt());
        // The query covers the whole register; the run's own entities are picked out here, in the
        // order the rows arrive.
        if (std::find(m_vars.empresas.begin(), m_vars.empresas.end(), e) != m_vars.empresas.end())
            sem.push_back(e);
    }
    return sem;
}

QString GeneratorDataModule::FormatarNumeroEmpenho(const QString& numero, const QString& formato)
{
    // Format "D" drops one character and gives seven. With seven characters the fourth goes and a
    // zero is put in front: "1234567" gives "0123567". With eight the fifth goes: "12345678" gives
    // "1234678".
    if (formato == QLatin1String("D")) {
        if (numero.size() == 7)
            return QLatin1Char('0') + numero.mid(0, 3) + numero.mid(4, 3);
        return numero.mid(0, 4) + numero.mid(5, 3);
    }
    // Format "M" only fills six characters up to seven, "123456" to "0123456"; other lengths, like
    // other formats, pass unchanged.
    if (formato == QLatin1String("M"))
        return numero.size() == 6 ? QLatin1Char('0') + numero : numero;
    return numero;
}

namespace {

// Texts are compared by value once converted, so " 0500 " equals 500. An empty text, or one with
// anything but a whole number in it, gives no value.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

bool GeneratorDataModule::ValidarFonteCO(const QString& fonte, const QString& co)
{
    QString c = co.trimmed();
    // A blank code counts as 0, which the switch accepts with every source.
    if (c.isEmpty())
        c = QStringLiteral("0000");
    const std::optional<int> code = wholeNumber(c);
    if (!code)
        return false;
    // The source is converted only when a code restricts it. For code 1070, "542" is accepted,
    // while "500" and a text that is no number are refused.
    auto fonteIn = [&fonte](std::initializer_list<int> allowed) {
        const std::optional<int> f = wholeNumber(fonte);
        if (!f)
            return false;
        for (int a : allowed)
            if (*f == a)
                return true;
        return false;
    };
    switch (*code) {
    // These codes return before `fonte` is looked at, so its content plays no part in the answer.
    case 0: case 1010:
    case 2301: case 2302: case 2303: case 2304: case 2305: case 2306: case 2307: case 2308: case 2309:
    case 3101: case 3111: case 3121: case 3201: case 3202: case 3211: case 3221: case 5001:
        return true;
    case 1001: return fonteIn({500, 502, 540, 541, 542, 543});
    case 1002: return fonteIn({500, 502});
    case 1070: return fonteIn({540, 541, 542, 543, 544});
    case 1071: case 1072: return fonteIn({540, 546});
    case 1111: case 1121: return fonteIn({800});
    case 2111: case 2121: return fonteIn({801});
    case 3110: case 3120:
        return fonteIn({569, 570, 599, 600, 601, 602, 603, 631, 659, 660, 665, 669, 700, 706, 749, 799});
    // The same list as for 3110 and 3120 but without 706; likewise 3220 below is 3210 with 710
    // added. Keep such near-twins apart when editing.
    case 3130: case 3140:
        return fonteIn({569, 570, 599, 600, 601, 602, 603, 631, 659, 660, 665, 669, 700, 749, 799});
    case 3210: return fonteIn({621, 632, 659, 669, 701});
    case 3220: return fonteIn({621, 632, 659, 669, 701, 710});
    default: return false;
    }
}

QString GeneratorDataModule::ZerosEsquerda(int tamanho, const QString& texto)
{
    return funcoes_tce::ZerosEsquerda(tamanho, texto);
}

// Counts every CR, then every LF that does not follow a CR, then a last line left open. "a\r\nb"
// gives 1 for the CR, nothing for the LF and 1 for "b": 2 lines. An empty file gives 0.
int GeneratorDataModule::QuantasLin(const QString& nomeArquivo)
{
    QFile f(nomeArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                           .arg(nomeArquivo, f.errorString()));
    int lines = 0;
    bool pending = false;   // characters after the last line break
    // Carries the end of one block into the next: when a CR LF pair is split between two reads,
    // the LF stands at position 0 and its CR is no longer in the buffer.
    bool afterCr = false;
    char buf[65536];
    for (;;) {
        const qint64 n = f.read(buf, sizeof buf);
        if (n < 0)
            throw AppError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                               .arg(nomeArquivo, f.errorString()));
        if (n == 0)
            break;
        // A line ends at CR, at LF, and once at CR LF: the breaks are found
        // with memchr, which is what keeps a file of tens of megabytes cheap.
        for (const char* p = buf; (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(buf + n - p)))); ++p)
            ++lines;
        for (qint64 i = 0; i < n;) {
            const char* lf = static_cast<const char*>(std::memchr(buf + i, '\n', static_cast<size_t>(n - i)));
            if (!lf)
                break;
            const qint64 at = lf - buf;
            // At position 0 the previous character belongs to the last block, so afterCr answers
            // for it; reading buf[-1] would be out of bounds.
            if (!(at == 0 ? afterCr : buf[at - 1] == '\r'))
                ++lines;
            i = at + 1;
        }
        const char last = buf[n - 1];
        afterCr = last == '\r';
        // Overwritten for each block, so only the file's very last character decides whether an
        // open line is added.
        pending = last != '\r' && last != '\n';
    }
    return lines + (pending ? 1 : 0);
}

int GeneratorDataModule::Retorna_ultimo_dia_mes(unsigned mes, unsigned ano)
{
    return funcoes_tce::Retorna_ultimo_dia_mes(mes, ano);
}

void GeneratorDataModule::notify(GeneratorView::Bar bar)
{
    const ProgressBarState& s = bar == GeneratorView::Bar::Parte ? m_gParte : m_gTodos;
    m_view->progressChanged(bar, s.done, s.total);
}

void GeneratorDataModule::AjustarBarra(GeneratorView::Bar barra, int completas, bool incrementar,
                                       int total)
{
    ProgressBarState& s = barra == GeneratorView::Bar::Parte ? m_gParte : m_gTodos;
    if (incrementar) {
        ++s.done;
    } else {
        // `completas` is applied before `total`, so -1 fills the bar to the total it had before
        // this call: with total 10, a call with -1 and 20 leaves 10 of 20.
        if (completas != -99)
            s.done = completas == -1 ? s.total : completas;
        if (total != -99)
            s.total = total;
    }
    notify(barra);
}

void GeneratorDataModule::verificarTermino() const
{
    // Outside a box's work nothing is raised, so a repaint before the run, or the ledger's
    // settling after it, is not broken off by a termination request.
    if (m_currentBox >= 0 && TerminationSignals::requested())
        throw TerminationRequested();
}

void GeneratorDataModule::ProgressoArquivo(const QString& acao, int total)
{
    // Tested on every call, because the repaint below is throttled and would notice a request only
    // at its next turn.
    verificarTermino();
    if (acao == QLatin1String("INICIAL")) {
        AjustarBarra(GeneratorView::Bar::Parte, 0, false, total);
        AtualizarTela();
    } else {
        AjustarBarra(GeneratorView::Bar::Parte, -99, true, -99);
        pumpDuringRecords();
    }
}

void GeneratorDataModule::ProgressoGeral(const QString& acao, int total)
{
    if (acao == QLatin1String("INICIAL"))
        AjustarBarra(GeneratorView::Bar::Todos, 0, false, total);
    else
        AjustarBarra(GeneratorView::Bar::Todos, -99, true, -99);
    AtualizarTela();
}

void GeneratorDataModule::AtualizarTela()
{
    // The timer is restarted by every full refresh, so the record loop waits a further 100 ms from
    // the latest one, whoever asked for it.
    m_view->repaint();
    m_pumpTimer.restart();
    verificarTermino();
}

void GeneratorDataModule::pumpDuringRecords()
{
    // Repainting for every record would cost more than writing it: the
    // window is brought up to date a few times a second instead.
    if (m_pumpTimer.elapsed() >= 100)
        AtualizarTela();
}

void GeneratorDataModule::ProcessarMensagens()
{
    // Unlike AtualizarTela this does not test for termination, so adding a status row does not
    // raise by that route.
    m_view->processMessages();
    m_pumpTimer.restart();
}

void GeneratorDataModule::VerificarCancelamento()
{
    // The flag is read and not cleared, so each later call raises again while it stays set.
    if (m_vars.wCancelar)
        throw CancelledByUser();
}

void GeneratorDataModule::CompactarArquivos(const QString&) {}

// ------------------------------------------------------------ status list

QString GeneratorDataModule::textoTamanho(qint64 bytes)
{
    // bytes / 1024 rounded half away from zero to two places, exactly.
    const qint64 hundredths = (bytes * 100 + 512) / 1024;
    // 1536 bytes give (153600 + 512) / 1024 = 150 hundredths, "1,50", then "1,5". For 10240 bytes
    // "10,00" shrinks to "10,": the comma stops the loop, so the zero of the 10 survives, and the
    // comma is removed afterwards.
    QString s = Decimal(hundredths, 2).toString(2, QLatin1Char(','));
    while (s.endsWith(QLatin1Char('0')) && s.contains(QLatin1Char(',')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s + QStringLiteral(" Kb");
}

void GeneratorDataModule::finishStatusRow(const QString& writtenFile, const QString& shownPath,
                                          TStatusArquivo status)
{
    // The row is the one last added through status "2"; finishing a file without adding its row
    // first would change another file's row.
    const int row = m_vars.wItemStatus;
    if (status == TStatusArquivo::stNenhumaInformacao) {
        m_statusList.setState(row, status);
        return;
    }
    // A missing file counts as one without lines, so it ends as "no information" unless the status
    // is stDadosIncorretos.
    const int lines = QFile::exists(writtenFile) ? QuantasLin(writtenFile) : 0;
    if (lines > 0) {
        // A file refused for its data is deleted: its row says how many
        // lines it had, but no size or place of a file that is not there.
        const bool apagado = status == TStatusArquivo::stDadosIncorretos;
        const QFileInfo info(writtenFile);
        const QString size = apagado ? QString() : info.exists() ? textoTamanho(info.size()) : QStringLiteral("1 Kb");
        // The date shown is today's, not the file's own time stamp.
        m_statusList.setDetails(row, lines, BrazilianFormat::date(QDate::currentDate()), size,
                                apagado ? QString() : shownPath);
        m_statusList.setState(row, status);
    } else if (status == TStatusArquivo::stDadosIncorretos) {
        // A file with errors is shown as such even when it had no line.
        m_statusList.setState(row, status);
    } else {
        // Success and stNaoGerado both give way to "no information" when there is no line to show.
        m_statusList.setState(row, TStatusArquivo::stNenhumaInformacao);
    }
}

void GeneratorDataModule::AtualizarStatusArquivo(const QString& nomeArquivo, const QString& status)
{
    const QString path = m_vars.wCaminho + nomeArquivo;
    const int code = status.trimmed().toInt();
    switch (code) {
    case 2: {
        const int row = m_statusList.addRow(nomeArquivo);
        // Remembered for the calls that finish this file, which carry a file name but no row
        // number.
        m_vars.wItemStatus = row;
        m_view->statusRowAdded(row);
        ProcessarMensagens();
        break;
    }
    case 3:
        m_statusList.setState(m_vars.wItemStatus, TStatusArquivo::stNenhumaInformacao);
        break;
    case 0:
        // The row is filled in before the file is removed, since its line count is taken from the
        // file on disk.
        finishStatusRow(path, path, TStatusArquivo::stDadosIncorretos);
        if (QFile::exists(path))
            QFile::remove(path);
        break;
    default:
        finishStatusRow(path, path,
                        code == 4 ? TStatusArquivo::stNaoGerado : TStatusArquivo::stGeradoComSucesso);
        break;
    }
}

void GeneratorDataModule::RegistrarErro(int seq, const QString& tipo, const QString& id,
                                        const QString& erro, const QString& solucao)
{
    // Only a row the log accepts raises the flag; these methods never lower it, so it tells that
    // some error was logged since it was last cleared elsewhere.
    if (m_errorLog.add(seq, tipo, id, erro, solucao))
        m_vars.wGerouErros = true;
}

void GeneratorDataModule::RegistrarErro(int seq, const QString& tipo, const QString& id, const QString& erro,
                                        const QString& solucao, const Decimal& valor, bool semSinal)
{
    if (m_errorLog.add(seq, tipo, id, erro, solucao, valor, semSinal))
        m_vars.wGerouErros = true;
}

void GeneratorDataModule::RegistrarErroComum(int seq, const QString& tipo, const QString& id, const QString& erro,
                                             const QString& solucao, const Decimal& valor,
                                             const QStringList& movimentos, const QString& arquivo)
{
    if (m_errorLog.addShared(seq, tipo, id, erro, solucao, valor, movimentos, arquivo))
        m_vars.wGerouErros = true;
}

// ---------------------------------------------------------------- run level

void GeneratorDataModule::resetErrorLog()
{
    m_logNotSaved.clear();
    m_onceInRun.clear();
    m_errorLog.reset();
    // Set after reset() has returned: if that raises in a window that ran nothing, the destructor
    // still leaves the earlier log alone.
    m_logStarted = true;
    // Copied, because the run variables can change after the run while the printed log must still
    // show the period and unit its rows belong to.
    m_logDataInicial = m_vars.dataInicial;
    m_logDataFinal = m_vars.dataFinal;
    m_logUnidadeGestora = m_vars.wUnidadeGestora.trimmed();
}

void GeneratorDataModule::_Imprimir()
{
    if (m_errorLog.isEmpty()) {
        MensagemOK(QStringLiteral("Nenhuma informação para imprimir!"), MsgIcon::Warning);
        return;
    }
    ErrorLogClient client;
    Query q(m_host, QStringLiteral("select * from cadcli"));
    q.open();
    // Only the first row is used; without one the report is still made, with empty client fields.
    if (!q.eof()) {
        client.nome = q.value(QStringLiteral("CLNT1")).asString().trimmed();
        client.endereco = q.value(QStringLiteral("ENDERE")).asString().trimmed();
        client.cnpj = q.value(QStringLiteral("CGC")).asString().trimmed();
    }
    q.close();
    const ErrorLogRun run{m_vars.wExercicio, m_logDataInicial, m_logDataFinal, m_logUnidadeGestora};
    Report report(ErrorLogReport::layout());
    ErrorLogReport::preparar(report, m_errorLog, run, client);
    reportPresenter().preview(report.render(QStringLiteral("Erros da Exportação SAGRES")));
}

// Looks in the registry without filling it, so callers run registerAllWriters first. A non-null
// result also proves that the box exists in the layout, which lets them use m_layout.box(box)
// without a test.
const WriterFn* GeneratorDataModule::writerOf(int box) const
{
    const FileBox* b = m_layout.box(box);
    if (!b || b->writer.isEmpty())
        return nullptr;
    return WriterRegistry::instance().find(year(), b->writer);
}

QStringList GeneratorDataModule::runFiles(const std::set<int>& tickedBoxes) const
{
    registerAllWriters();
    QStringList out;
    for (int box : tickedBoxes) {
        if (!writerOf(box))
            continue;
        WriterFile file;
        file.writer = m_layout.box(box)->writer;
        // The name comes from the same FileWriter rule for a given layout and writer, so no writer
        // has to run for it; an empty name adds nothing to the list.
        const QString name = FileWriter::nomeDoArquivo(m_layout, file, m_vars.wIndicePeriodo == 0);
        if (!name.isEmpty())
            out << m_vars.wCaminhoPrefixo + name;
    }
    out << m_errorLog.filePath();
    return out;
}

GeneratorDataModule::RunOutcome GeneratorDataModule::runWriters(const std::set<int>& tickedBoxes)
{
    registerAllWriters();
    AjustarBarra(GeneratorView::Bar::Todos, 0, false, static_cast<int>(tickedBoxes.size()));
    AtualizarTela();
    RunOutcome outcome = RunOutcome::Finished;
    // Cleared before the first writer, so that settling accounts for this run's rows alone.
    m_ledger.clear();
    try {
        QSet<QString> ran;
        for (int box : tickedBoxes) {
            const WriterFn* fn = writerOf(box);
            if (!fn)
                continue;
            m_currentBox = box;
            // Must follow the assignment of m_currentBox: with -1 it would never raise. A request
            // made between two files thus stops the run before the next one starts.
            verificarTermino();
            (*fn)(*this);
            // Reached only when the writer returned, so one that raised is not counted as having
            // run.
            ran.insert(m_layout.box(box)->writer);
        }
        // Every movement row the files read has had its fate: the ledger
        // names those that went nowhere or twice.
        QSet<QString> available;
        // Holds every writer of the year that has a box in the layout, ticked or not, so settle
        // can tell a file that was not run from one that cannot be.
        for (const QString& w : WriterRegistry::instance().writers(year()))
            if (m_layout.box(m_layout.boxOfWriter(w)))
                available.insert(w);
        m_currentBox = -1;
        m_ledger.settle(*this, ran, available);
    } catch (const CancelledByUser&) {
        // A cancelled run skips settle, since rows of files that never ran have no fate yet; it
        // still goes on to the normal save of the log below.
        outcome = RunOutcome::Cancelled;
    } catch (...) {
        m_currentBox = -1;
        try {
            m_errorLog.save();
        } catch (const std::exception&) {
            // The run's own failure is the one to report.
        }
        // Termination requests arrive here too. The original exception goes on to the caller, even
        // when saving the log failed as well.
        throw;
    }
    m_currentBox = -1;
    // trySave hands back the cause as text instead of raising, so finished files are not reported
    // as a failed run.
    m_logNotSaved = m_errorLog.trySave();
    return outcome;
}

// The module keeps a reference to the layout it gets here, so the table returned by layoutForYear
// must stay in place as long as the module lives.
std::unique_ptr<GeneratorDataModule> createGeneratorDataModule(int year, Connection& host)
{
    const LayoutTable* layout = layoutForYear(year);
    return layout ? std::make_unique<GeneratorDataModule>(*layout, host) : nullptr;
}
