// Speed of the in-memory table on the sizes a generation run meets: an
// error log that checks (TIPO, ID) before every append, a large table
// sorted and searched, and a packet written and read back.
//
//   bench_dataset [ROWS]
//   bench_dataset --pacote MB    packet files of about MB megabytes, one of
//                                long rows and one of short rows, each
//                                written and then read by a process of its
//                                own: the time and the peak memory, also as a
//                                multiple of the file, then the same after
//                                reading every field once
//   bench_dataset --gravar-pacote MB FILE [curtas]  only writes that packet
//                                (long rows, or short rows with "curtas"):
//                                the table built row by row, then saved, each
//                                with its time and the peak memory,
//   bench_dataset --ler-pacote FILE         and only reads one (repeated runs);
//                                a refused packet prints its message and
//                                ends with status 1
//   bench_dataset --hostis [FATOR [TEXTO]]  packets of hostile shapes (a row of very
//                                many attributes, of every kind of name,
//                                very many fields, a huge comment or text),
//                                each read from a file:
//                                its size, the time and how it ended (read,
//                                or refused with which message); FATOR
//                                scales every shape (1 by default); with
//                                TEXTO only the shapes whose description
//                                holds it (one shape alone: its own peak
//                                memory)

#include "platform/dataset/ClientDataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>
#include <sys/resource.h>

namespace {
void report(const char* what, QElapsedTimer& t)
{
    std::printf("%-44s %8lld ms\n", what, static_cast<long long>(t.restart()));
}
// This process's peak resident memory (VmHWM: unlike getrusage's figure it
// starts afresh at exec, so the parent's memory does not count).
long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Processor time (user and system) this process has taken, in seconds.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Reads the packet file and prints its time and this process's peak memory.
int readPacket(const QString& path)
{
    const long before = peakMemoryKb();
    QElapsedTimer t;
    t.start();
    ClientDataSet table("pacote");
    try {
        table.loadFromFile(path);
    } catch (const DataSetError& e) {
        std::fprintf(stderr, "pacote recusado em %.1f s: %s\n", t.elapsed() / 1000.0, qPrintable(e.message()));
        std::fprintf(stderr, "memória máxima do processo: %.1f MB\n", peakMemoryKb() / 1024.0);
        return 1;
    }
    const double seconds = t.elapsed() / 1000.0;
    const double fileMb = QFileInfo(path).size() / 1048576.0;
    const double peakMb = peakMemoryKb() / 1024.0;
    std::printf("pacote de %.1f MB, %d linhas lidas em %.1f s\n", fileMb, table.recordCount(), seconds);
    std::printf("memória máxima do processo: %.1f MB (%.1f MB antes de ler), %.2f vezes o arquivo\n", peakMb,
                before / 1024.0, fileMb > 0 ? peakMb / fileMb : 0.0);
    // Then every field of every row read once, as a program reads a loaded
    // table: the rows must not grow back to their values held one by one.
    t.restart();
    qint64 chars = 0;
    for (table.first(); !table.eof(); table.next())
        for (int i = 0; i < table.fieldCount(); ++i)
            chars += table.field(i).asString().size();
    const double readPeakMb = peakMemoryKb() / 1024.0;
    std::printf("cada campo lido uma vez em %.1f s (%lld caracteres); memória máxima: %.1f MB, %.2f vezes o "
                "arquivo\n",
                t.elapsed() / 1000.0, static_cast<long long>(chars), readPeakMb,
                fileMb > 0 ? readPeakMb / fileMb : 0.0);
    return 0;
}

// The two shapes of rows a packet is measured with.
enum class Shape { Long, Short };

// Builds a table of about `megabytes` of short rows in the packet, about
// 110 bytes each: a movement's integer, name, amount, date and history; one
// row in ten has no history (NULL).
void buildShortRows(ClientDataSet& t, int megabytes)
{
    t.addField(FieldDef::integer("ID"));
    t.addField(FieldDef::text("NOME", 40));
    t.addField(FieldDef("VALOR", FieldType::Currency));
    t.addField(FieldDef::date("DATA"));
    t.addField(FieldDef::text("HIST", 60));
    t.createDataSet();
    const int rows = megabytes * 1048576 / 110;
    const QDate first(2026, 1, 1);
    for (int i = 0; i < rows; ++i)
        t.appendRecord({i, QStringLiteral("Fornecedor nº %1").arg(i), Decimal(i * 37LL % 10000000, 2),
                        first.addDays(i % 365),
                        i % 10 == 9 ? DbValue() : DbValue(QStringLiteral("Pagamento da nota %1").arg(i % 100000))});
    // Plain rows, as a table saved after its changes were applied (no
    // change log).
    t.mergeChangeLog();
}

// Writes a packet of about `megabytes` of the error log's shape and a code
// table's (long rows), or of short rows: the table is built row by row,
// then saved; each step's time and the process's peak memory are printed.
void writePacket(const QString& path, int megabytes, Shape shape = Shape::Long)
{
    QElapsedTimer t0;
    t0.start();
    ClientDataSet t("pacote");
    if (shape == Shape::Short) {
        buildShortRows(t, megabytes);
    } else {
        t.addField(FieldDef::integer("CODIGO"));
        t.addField(FieldDef::text("NOME", 80));
        t.addField(FieldDef::fixed("TIPO", 60));
        t.addField(FieldDef::decimal("VALOR", 15, 2));
        t.addField(FieldDef::text("DESCRICAO", 250));
        t.createDataSet();
        // About 250 bytes a row in the packet.
        const int rows = megabytes * 1048576 / 250;
        for (int i = 0; i < rows; ++i)
            t.appendRecord({i, QStringLiteral("Nome número %1").arg(i), QStringLiteral("TIPO %1").arg(i % 97),
                            Decimal(i, 2),
                            QStringLiteral("Descrição do registro %1 com acentuação: ação, órgão, município, "
                                           "exercício e os demais campos que um pacote costuma trazer")
                                .arg(i)});
    }
    const double built = t0.elapsed() / 1000.0;
    const double builtPeakMb = peakMemoryKb() / 1024.0;
    const double cpuBefore = cpuSeconds();
    t0.restart();
    t.saveToFile(path);
    const double saved = t0.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;
    const double fileMb = QFileInfo(path).size() / 1048576.0;
    const double peakMb = peakMemoryKb() / 1024.0;
    std::printf("tabela de %d linhas montada em %.1f s (memória máxima %.1f MB, %.2f vezes o arquivo)\n",
                t.recordCount(), built, builtPeakMb, fileMb > 0 ? builtPeakMb / fileMb : 0.0);
    std::printf("pacote de %.1f MB gravado em %.1f s (%.1f s de processador); memória máxima do processo: "
                "%.1f MB, %.2f vezes o arquivo\n",
                fileMb, saved, cpu, peakMb, fileMb > 0 ? peakMb / fileMb : 0.0);
}

// Runs this program again with `args`, in a process of its own, so that the
// peak memory it prints is its own alone.
int child(const char* self, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QString::fromLocal8Bit(self), args);
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 1;
}

// Writes each packet, then reads it, each in a process of its own, so that
// each peak memory is that step's alone: long rows first, then short rows.
int packetOfSize(const char* self, int megabytes)
{
    for (const Shape shape : {Shape::Long, Shape::Short}) {
        std::printf("%s\n", shape == Shape::Long ? "linhas longas (5 campos, cerca de 250 bytes a linha):"
                                                  : "linhas curtas (5 campos, cerca de 110 bytes a linha):");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PACOTE.XML"));
        QStringList write{QStringLiteral("--gravar-pacote"), QString::number(megabytes), path};
        if (shape == Shape::Short)
            write << QStringLiteral("curtas");
        if (const int status = child(self, write); status != 0)
            return status;
        if (const int status = child(self, {QStringLiteral("--ler-pacote"), path}); status != 0)
            return status;
    }
    return 0;
}

// A packet of a hostile shape: its file is read as any packet is, and the
// time it takes is printed with how it ended. Every shape must read (or be
// refused) in time linear in its size.
struct Hostile {
    QString what;
    std::function<QByteArray()> xml; // made only when its shape is read
};

QByteArray packetHead(const QByteArray& fields)
{
    return "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields
           + "</FIELDS><PARAMS/></METADATA><ROWDATA>";
}

QByteArray fieldsNamed(qint64 n, const char* prefix = "C")
{
    QByteArray out;
    for (qint64 i = 0; i < n; ++i)
        out += "<FIELD attrname=\"" + QByteArray(prefix) + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
    return out;
}

std::vector<Hostile> hostileShapes(double factor)
{
    const QByteArray tail = "</ROWDATA></DATAPACKET>\n";
    const QByteArray oneField = "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/>"
                                "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/>";
    auto scaled = [&](double n) { return static_cast<qint64>(n * factor); };
    auto attributes = [](qint64 n, bool reversed) {
        QByteArray out;
        for (qint64 k = 0; k < n; ++k) {
            const qint64 i = reversed ? n - 1 - k : k;
            out += " C" + QByteArray::number(i) + "=\"" + QByteArray::number(i % 10) + "\"";
        }
        return out;
    };
    std::vector<Hostile> shapes;
    auto shape = [&](const QString& what, std::function<QByteArray()> xml) {
        shapes.push_back({what, std::move(xml)});
    };
    const qint64 many = scaled(80000);
    const qint64 million = scaled(1000000);
    for (const qint64 n : {many, million})
        shape(QStringLiteral("uma linha de %1 atributos que não são campos").arg(n),
              [=] { return packetHead(oneField) + "<ROW" + attributes(n, false) + "/>" + tail; });
    shape(QStringLiteral("uma linha de %1 atributos, o último repete o primeiro").arg(many),
          [=] { return packetHead(oneField) + "<ROW" + attributes(many, false) + " C0=\"1\"/>" + tail; });
    shape(QStringLiteral("%1 campos e uma linha com todos, na ordem").arg(many),
          [=] { return packetHead(fieldsNamed(many)) + "<ROW" + attributes(many, false) + "/>" + tail; });
    shape(QStringLiteral("%1 campos e uma linha com todos, na ordem inversa").arg(many),
          [=] { return packetHead(fieldsNamed(many)) + "<ROW" + attributes(many, true) + "/>" + tail; });
    const qint64 fields = scaled(100000);
    shape(QStringLiteral("%1 campos e uma linha de um valor").arg(fields),
          [=] { return packetHead(fieldsNamed(fields)) + "<ROW C0=\"1\"/>" + tail; });
    shape(QStringLiteral("%1 campos, o último repete o primeiro (em minúsculas)").arg(fields), [=] {
        return packetHead(fieldsNamed(fields) + "<FIELD attrname=\"c0\" fieldtype=\"i4\"/>") + tail;
    });
    // Names the one-pass reader once left to the XML reader.
    auto named = [](qint64 n, const QByteArray& before, const QByteArray& value) {
        QByteArray out;
        for (qint64 k = 0; k < n; ++k)
            out += " " + before + QByteArray::number(k) + "=\"" + value + "\"";
        return out;
    };
    struct Kind {
        const char* what;
        const char* declared; // in the row's tag
        const char* before;   // each name, before its number
        const char* value;
    };
    const Kind kinds[] = {
        {"de nome com $", "", "a$", "1"},
        {"de nome começado por xml", "", "xml", "1"},
        {"de nome com prefixo", " xmlns:p=\"urn:p\"", "p:C", "1"},
        {"de nome fora do plano básico", "", "\xF0\x9F\x98\x80", "1"},
        {"com referências de zeros à esquerda", "", "C", "&#000000000000000065;"},
    };
    for (const Kind& k : kinds)
        for (const qint64 n : {many, million})
            shape(QStringLiteral("uma linha de %1 atributos %2").arg(n).arg(QString::fromUtf8(k.what)), [=] {
                return packetHead(oneField) + "<ROW" + k.declared + named(n, k.before, k.value) + "/>" + tail;
            });
    const qint64 megabytes = scaled(100);
    const QByteArray row = "<ROW CODIGO=\"1\"/>";
    shape(QStringLiteral("um comentário de %1 MB").arg(megabytes), [=] {
        return packetHead(oneField) + row + "<!--" + QByteArray(megabytes << 20, 'x') + "-->" + tail;
    });
    shape(QStringLiteral("um texto de %1 MB entre as linhas").arg(megabytes),
          [=] { return packetHead(oneField) + row + QByteArray(megabytes << 20, ' ') + tail; });
    shape(QStringLiteral("um valor de %1 MB").arg(megabytes), [=] {
        return packetHead(oneField) + "<ROW CODIGO=\"1\" NOME=\"" + QByteArray(megabytes << 20, 'x') + "\"/>" + tail;
    });
    return shapes;
}

int hostilePackets(double factor, const QString& only)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HOSTIL.XML"));
    for (const Hostile& h : hostileShapes(factor)) {
        if (!h.what.contains(only))
            continue;
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(h.xml()) < 0) {
                std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(path));
                return 1;
            }
        }
        const double fileMb = QFileInfo(path).size() / 1048576.0;
        const double cpuBefore = cpuSeconds();
        QElapsedTimer t;
        t.start();
        QString outcome;
        try {
            ClientDataSet table("hostil");
            table.loadFromFile(path);
            outcome = QStringLiteral("lido: %1 linha(s), %2 campo(s)").arg(table.recordCount()).arg(table.fieldCount());
        } catch (const DataSetError& e) {
            QString message = e.message();
            message.replace(path, QStringLiteral("ARQUIVO"));
            outcome = QStringLiteral("recusado: ") + (message.size() > 110 ? message.left(110) + u'…' : message);
        }
        const double seconds = t.elapsed() / 1000.0;
        std::printf("%s %7.2f MB %7.2f s (%.2f s de processador, memória máxima do processo até aqui %.0f MB)  "
                    "%s\n",
                    qPrintable(h.what.leftJustified(62)), fileMb, seconds, cpuSeconds() - cpuBefore,
                    peakMemoryKb() / 1024.0, qPrintable(outcome));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 2 && QByteArray(argv[1]) == "--ler-pacote")
        return readPacket(QString::fromLocal8Bit(argv[2]));
    if (argc > 3 && QByteArray(argv[1]) == "--gravar-pacote") {
        writePacket(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2]).toInt(),
                    argc > 4 && QByteArray(argv[4]) == "curtas" ? Shape::Short : Shape::Long);
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--hostis")
        return hostilePackets(argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0,
                              argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    if (argc > 2 && QByteArray(argv[1]) == "--pacote")
        return packetOfSize(argv[0], QString::fromLocal8Bit(argv[2]).toInt());
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    QElapsedTimer t;
    t.start();

    ClientDataSet log("cdsXML_Erros");
    log.addField(FieldDef::integer("SEQ"));
    log.addField(FieldDef::fixed("TIPO", 60));
    log.addField(FieldDef::fixed("ID", 60));
    log.addField(FieldDef::fixed("ERRO", 256));
    log.createDataSet();
    for (int i = 0; i < n; ++i) {
        const QString tipo = QStringLiteral("PAGAMENTOS");
        const QString id = QStringLiteral("EMPENHO: %1").arg(i % (n / 2 + 1));
        if (!log.locate("TIPO;ID", {tipo, id}, LocateCaseInsensitive))
            log.appendRecord({i, tipo, id, QStringLiteral("erro")});
    }
    std::printf("%d attempts, %d rows\n", n, log.recordCount());
    report("error log with look-up before each append", t);

    ClientDataSet big("big");
    big.addField(FieldDef::integer("CODIGO"));
    big.addField(FieldDef::text("NOME", 80));
    big.addField(FieldDef::decimal("VALOR", 15, 2));
    big.createDataSet();
    for (int i = 0; i < n * 5; ++i)
        big.appendRecord({(i * 7919) % (n * 5), QStringLiteral("Nome número %1").arg(i), Decimal(i, 2)});
    report("append rows (x5)", t);
    big.setIndexFieldNames("NOME");
    report("sort by text", t);
    int found = 0;
    for (int i = 0; i < n; ++i)
        found += big.findKey({QStringLiteral("Nome número %1").arg(i)}) ? 1 : 0;
    std::printf("found %d\n", found);
    report("findKey (x1)", t);
    const QByteArray xml = big.toXml();
    report("write packet", t);
    ClientDataSet back("back");
    back.loadFromXml(xml);
    std::printf("packet %lld bytes, %d rows\n", static_cast<long long>(xml.size()), back.recordCount());
    report("read packet", t);
    return 0;
}
