/*
 * Builds a running main window on a freshly seeded exercise for each test, and takes it down again
 * afterwards. SetUp fills the fixture, points the program folder at it, then constructs Tdm, its
 * window data and the window, each on the one before. The program folder, the screen registry and
 * ExercicioAtual outlive a test, so TearDown resets them as well.
 */
#pragma once

#include "relationships/RelationshipsTestSupport.h"

#include "platform/dataset/ClientDataSetModel.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "relationships/gui/RelationshipScreens.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace reltest {

// The demo exercise, the shared data module and the main window, with the
// relationship screens registered as the program registers them.
class MainWindowScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo = std::make_unique<ExerciseFixture>(2026);
        ExerciseFixture::runScriptFolder(demo->host(), QStringLiteral("seed/demo/host"));
        const QDir tables(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables"));
        // The file name is appended directly, so tablesFolder() has to end with a separator.
        for (const QString& f : tables.entryList(QDir::Files))
            QFile::copy(tables.filePath(f), demo->tablesFolder() + f);
        demo->closeConnections();
        AppPaths::setProgramFolder(demo->root());
        InstalaTratadorExcecao();
        registerRelationshipScreens();
        tdm = std::make_unique<Tdm>();
        data = std::make_unique<TdmMainWindowData>(*tdm);
        window = std::make_unique<TFrmPrincipalPB9>(*data);
        window->setExitCleanup([] {});
        window->show();
        QCoreApplication::processEvents();
        // Messages raised while starting up are dropped, so a test sees only those it causes.
        msgs->clear();
    }
    void TearDown() override
    {
        // Reverse order of construction: the window was built on *data, and data on *tdm.
        window.reset();
        data.reset();
        tdm.reset();
        for (const QString& name : registeredScreens)
            ScreenRegistry::remove(name);
        AppPaths::setProgramFolder(QString());
        ExercicioAtual.clear();
    }
    // Reads through Tdm's own connection rather than the fixture's, so it works only between SetUp
    // and TearDown.
    QVariant scalar(const QString& sql) { return ClientDataSetModel::toVariant(tdm->Conexao.scalar(sql)); }

    // What registerRelationshipScreens() adds, taken out again after each test.
    const QStringList registeredScreens{
        QStringLiteral("TFSagreEntidade"),   QStringLiteral("TfrmAlteracaoLOA"),    QStringLiteral("TfrmFarmacia"),
        QStringLiteral("TfrmVeiculos"),      QStringLiteral("TfrmMaquinas"),        QStringLiteral("TFrmRelacionarCATEC"),
        QStringLiteral("TFM9"),              QStringLiteral("TDestravarRegistros"), QStringLiteral("TfrmAcerto"),
        QStringLiteral("TfrmContaCorrentePI"), QStringLiteral("TFrmTipoFolha"),     QStringLiteral("TFrmAgPoliticoOrdenador"),
        QStringLiteral("TfrmResponsavelSiafic"), QStringLiteral("TFSagresUnidade"), QStringLiteral("TFrmRelacionarFonte"),
        QStringLiteral("TFrmRelacionarPrograma")};

    // Declared ahead of the four pointers and therefore destroyed after them. The demo exercise,
    // which TearDown does not reset, goes just before it.
    ScopedScriptedMessages msgs;
    std::unique_ptr<ExerciseFixture> demo;
    std::unique_ptr<Tdm> tdm;
    std::unique_ptr<TdmMainWindowData> data;
    std::unique_ptr<TFrmPrincipalPB9> window;
};

} // namespace reltest
