// Start-up benchmark: the time from the launch of the program to its main
// window on screen, on the exercise that DIR/ZOBE.INI names (by default a
// demo exercise built in a temporary folder). Each round is a process of
// its own, started the way the program starts and measured from the
// process's own start (so the loading of the libraries counts), with the
// share of its main steps:
//
//   startup_bench [--home DIR] [--rounds N]
//
// It prints each round and the median. It is built with the project and
// never run by the tests.

#include "controls/LookAndFeel.h"
#include "fixtures/ExerciseFixture.h"
#include "platform/db/FbApi.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ProgramStart.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

// Milliseconds since this process started, from the kernel's own record.
double sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The command name may hold blanks: skip to the closing parenthesis.
    std::getline(stat, field, ')');
    for (int i = 0; i < 19; ++i) // state ... the field before starttime
        stat >> field;
    unsigned long long startTicks = 0;
    stat >> startTicks;
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    uptime >> up;
    return (up - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Milliseconds on a fine clock, from the start of main().
QElapsedTimer relogio;
double agora()
{
    return relogio.nsecsElapsed() / 1e6;
}

// Milliseconds of processor this process has used so far (every thread,
// user and system): unlike the clock, it does not grow while other
// programs hold the processors, so a loaded machine still tells what each
// step costs.
double processador()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The first paint of the main window ends the measure.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            at = agora();
            cpuAt = processador();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, e);
    }
    bool painted = false;
    double at = 0;
    double cpuAt = 0;
};

// One round, in this process: the program's start-up up to its main window.
int oneRound(int argc, char** argv, const QString& home)
{
    // The loading of the program, up to main(), from the kernel's clock
    // (hundredths of a second); the rest on a fine clock.
    const double inicio = sinceProcessStart();
    const double cpuInicio = processador();
    relogio.start();
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCE-PB"));
    AppPaths::setProgramFolder(home);
    ScreenRegistry::registerScreens();
    ProgramStart::idiomaPortugues(app);
    installLookAndFeel(app);
    const double antesDados = agora();
    const double cpuAntesDados = processador();
    std::unique_ptr<Tdm> module = ProgramStart::criaModuloDeDados();
    if (!module) {
        std::fprintf(stderr, "o exercício não abriu\n");
        return 1;
    }
    const double depoisDados = agora();
    const double cpuDepoisDados = processador();
    TdmMainWindowData data(*module);
    TFrmPrincipalPB9 window(data);
    window.setExitCleanup({});
    FirstPaint paint;
    window.installEventFilter(&paint);
    const double janelaCriada = agora();
    const double cpuJanelaCriada = processador();
    window.showMaximized();
    const double mostrada = agora();
    app.exec();
    std::printf("%.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f\n", inicio, antesDados,
                depoisDados - antesDados, janelaCriada - depoisDados, paint.at - janelaCriada, inicio + paint.at,
                cpuInicio, cpuAntesDados - cpuInicio, cpuDepoisDados - cpuAntesDados,
                cpuJanelaCriada - cpuDepoisDados, paint.cpuAt - cpuJanelaCriada, paint.cpuAt);
    (void)mostrada;
    return 0;
}

// The median of column `c` of the rounds' rows.
double medianOf(const std::vector<std::vector<double>>& rows, size_t c)
{
    std::vector<double> v;
    for (const auto& r : rows)
        v.push_back(r[c]);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QString home;
    int rounds = 5;
    bool child = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const QString v = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (a == QLatin1String("--home")) { home = v; ++i; }
        else if (a == QLatin1String("--rounds")) { rounds = std::max(1, v.toInt()); ++i; }
        else if (a == QLatin1String("--round")) child = true;
        else {
            std::fprintf(stderr, "uso: startup_bench [--home PASTA] [--rounds N]\n");
            return 2;
        }
    }
    if (child) {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return oneRound(argc, argv, home);
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir demo;
    if (home.isEmpty()) {
        home = demo.filePath(QStringLiteral("demo"));
        try {
            ExerciseFixture demo(2026, home);
            demo.seedDemo();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "não foi possível montar o exercício de demonstração: %s\n", e.what());
            return 1;
        }
    }
    if (!QFile::exists(QDir(home).filePath(QStringLiteral("ZOBE.INI")))) {
        std::fprintf(stderr, "--home: a pasta não tem ZOBE.INI\n");
        return 2;
    }
    home = QDir(home).absolutePath();
    std::printf("Início do programa até a janela principal, exercício de %s\n", qPrintable(home));
    std::printf("%6s %10s %10s %12s %10s %10s %10s\n", "rodada", "carga ms", "preparo ms", "base dados ms",
                "janela ms", "exibir ms", "total ms");
    std::vector<double> totals;
    std::vector<std::vector<double>> cpu;
    for (int r = 1; r <= rounds; ++r) {
        QProcess p;
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments({QStringLiteral("--round"), QStringLiteral("--home"), home});
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
            const QString runtime = QDir::tempPath() + QStringLiteral("/zobetcepb-runtime-%1").arg(getuid());
            QDir().mkpath(runtime);
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        }
        // The offscreen platform's notice about window hints says nothing here.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
        p.setProcessEnvironment(env);
        p.start();
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            std::fprintf(stderr, "a rodada %d falhou\n", r);
            return 1;
        }
        const QStringList v = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().split(u' ');
        if (v.size() != 12) {
            std::fprintf(stderr, "a rodada %d não mediu\n", r);
            return 1;
        }
        std::printf("%6d %10s %10s %12s %10s %10s %10s\n", r, qPrintable(v[0]), qPrintable(v[1]), qPrintable(v[2]),
                    qPrintable(v[3]), qPrintable(v[4]), qPrintable(v[5]));
        totals.push_back(v[5].toDouble());
        cpu.push_back({});
        for (int i = 6; i < 12; ++i)
            cpu.back().push_back(v[i].toDouble());
    }
    std::sort(totals.begin(), totals.end());
    std::printf("Mediana: %.0f ms até a janela principal\n", totals[totals.size() / 2]);
    // The same steps in processor time, which the machine's load does not
    // stretch: the median of each step apart.
    std::printf("Processador (ms, mediana de cada etapa): carga %.0f, preparo %.0f, base dados %.0f, janela %.0f, "
                "exibir %.0f, total %.0f\n",
                medianOf(cpu, 0), medianOf(cpu, 1), medianOf(cpu, 2), medianOf(cpu, 3), medianOf(cpu, 4),
                medianOf(cpu, 5));
    return 0;
}
