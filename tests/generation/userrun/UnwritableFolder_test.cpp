#include "generation/userrun/UserRunSupport.h"

#include <QProgressBar>

using namespace userrun;

namespace {

QProgressBar* bar(TfrmGeraArquivoTXT& w, const char* name)
{
    return qobject_cast<QProgressBar*>(w.control(QString::fromLatin1(name)));
}

const QString kDepois = QStringLiteral(".\rO arquivo não foi gerado; verifique a pasta escolhida e gere os arquivos "
                                       "novamente.");

// The output folder disappears between the run's check and the first file
// (a network folder dropped, a removable disk taken out): the file's row
// ends "Não Gerado", the message names the file and the reason in
// Portuguese under an error icon, the overall bar shows how far the run
// got, and nothing after the failure runs (no further file, no entity lock).
TEST_F(UserRun, AFolderThatIsGoneFailsTheFileWithAPortugueseReason)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"), [this](GeneratorDataModule&) {
        QDir(out).removeRecursively();
    });
    writers.add(QStringLiteral("GerarProgramas"));
    auto w = open();
    fill(*w, 4);
    tickOnly(*w, {0, 1});
    gerar(*w);
    const QString arquivo = out + QStringLiteral("/123456032026UnidadeOrcamentaria.txt");
    ASSERT_EQ(msgs->shown().size(), 1u) << msgs->texts().join(u'|').toStdString();
    EXPECT_EQ(msgs->shown()[0].text, QStringLiteral("Não foi possível criar o arquivo \"%1\": a pasta %2 não existe "
                                                    "mais")
                                             .arg(arquivo, out)
                                         + kDepois);
    EXPECT_EQ(msgs->shown()[0].icon, MsgIcon::Error);
    const StatusList& sl = w->dataModule().statusList();
    ASSERT_EQ(sl.count(), 1);
    EXPECT_EQ(sl.at(0).state, TStatusArquivo::stNaoGerado);
    EXPECT_LT(bar(*w, "GTodos")->value(), bar(*w, "GTodos")->maximum());
    EXPECT_TRUE(fixture().host().scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
    EXPECT_TRUE(button(*w, "btnGeraArq")->isEnabled());
}

// A folder the program may not write into (even as the superuser: the
// kernel's own folder takes no files).
TEST_F(UserRun, AFolderThatTakesNoFilesFailsTheFileWithAPortugueseReason)
{
    const QString pasta = QStringLiteral("/sys/kernel");
    if (!QFileInfo(pasta).isDir())
        GTEST_SKIP() << "no /sys/kernel here";
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    auto w = open();
    fill(*w, 4);
    edit(*w, "edCaminho")->setText(pasta);
    tickOnly(*w, {0});
    gerar(*w);
    ASSERT_EQ(msgs->shown().size(), 1u) << msgs->texts().join(u'|').toStdString();
    const QString texto = msgs->shown()[0].text;
    const QString inicio = QStringLiteral("Não foi possível criar o arquivo \"/sys/kernel/123456032026UnidadeOrcamentaria"
                                          ".txt\": ");
    EXPECT_TRUE(texto == inicio + QStringLiteral("não há permissão para gravar na pasta /sys/kernel") + kDepois
                || texto == inicio + QStringLiteral("a pasta /sys/kernel está num disco protegido contra gravação")
                                + kDepois)
        << texto.toStdString();
    EXPECT_EQ(msgs->shown()[0].icon, MsgIcon::Error);
    EXPECT_EQ(w->dataModule().statusList().at(0).state, TStatusArquivo::stNaoGerado);
    EXPECT_LT(bar(*w, "GTodos")->value(), bar(*w, "GTodos")->maximum());
}

// The output folder replaced by a file of its name during the run: the
// message says the path is not a folder, naming it.
TEST_F(UserRun, AFolderReplacedByAFileIsNamedAsNotAFolder)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"), [this](GeneratorDataModule&) {
        QDir(out).removeRecursively();
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    });
    auto w = open();
    fill(*w, 4);
    tickOnly(*w, {0});
    gerar(*w);
    const QString arquivo = out + QStringLiteral("/123456032026UnidadeOrcamentaria.txt");
    ASSERT_EQ(msgs->shown().size(), 1u) << msgs->texts().join(u'|').toStdString();
    EXPECT_EQ(msgs->shown()[0].text,
              QStringLiteral("Não foi possível criar o arquivo \"%1\": %2 não é uma pasta").arg(arquivo, out) + kDepois);
    EXPECT_EQ(w->dataModule().statusList().at(0).state, TStatusArquivo::stNaoGerado);
    QFile::remove(out);
}

// A folder that is still there is never said to be gone, whatever number
// the failed creation left: it cannot be written, and the message names it.
TEST(FileWriteReason, AFolderThatExistsIsNamedAsNotWritable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int errnum : {ENOENT, ENOTDIR, 0, EINVAL}) {
        SCOPED_TRACE(errnum);
        const QString reason = FileWriter::motivoFalha(errnum, dir.path());
        EXPECT_TRUE(reason.startsWith(QStringLiteral("não é possível gravar na pasta ") + dir.path()))
            << reason.toStdString();
    }
    const QString gone = dir.filePath(QStringLiteral("sumiu"));
    EXPECT_EQ(FileWriter::motivoFalha(ENOENT, gone), QStringLiteral("a pasta %1 não existe mais").arg(gone));
    EXPECT_EQ(FileWriter::motivoFalha(0, gone), QStringLiteral("a pasta %1 não existe mais").arg(gone));
    const QString file = dir.filePath(QStringLiteral("arquivo"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(FileWriter::motivoFalha(ENOTDIR, file), QStringLiteral("%1 não é uma pasta").arg(file));
}

// Reasons the tests cannot bring about on purpose.
TEST(FileWriteReason, DiskFullAndOthersInPortuguese)
{
    EXPECT_EQ(FileWriter::motivoFalha(ENOSPC, QStringLiteral("/dados")),
              QStringLiteral("não há espaço livre no disco da pasta /dados"));
    EXPECT_EQ(FileWriter::motivoFalha(EDQUOT, QStringLiteral("/dados")),
              QStringLiteral("não há espaço livre no disco da pasta /dados"));
    EXPECT_EQ(FileWriter::motivoFalha(EROFS, QStringLiteral("/dados")),
              QStringLiteral("a pasta /dados está num disco protegido contra gravação"));
    EXPECT_EQ(FileWriter::motivoFalha(EIO, QStringLiteral("/dados")),
              QStringLiteral("houve um erro de leitura ou gravação no disco"));
}

} // namespace
