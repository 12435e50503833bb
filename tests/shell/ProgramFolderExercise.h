#pragma once

#include "fixtures/ExerciseFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh exercise whose folder is the program folder, its connections
// closed so that the shared data module opens the files as the program
// would.
class ProgramFolderExercise : public ::testing::Test {
protected:
    void SetUp() override
    {
        ex = std::make_unique<ExerciseFixture>(2026);
        ex->pcasp().execute("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                            "UTILIZA_PLANO_PADRAO) VALUES ('PB', 'S', 'N', 'S')");
        ex->closeConnections();
        AppPaths::setProgramFolder(ex->root());
    }
    void TearDown() override
    {
        AppPaths::setProgramFolder(QString());
        ex.reset();
    }
    void setIni(const QString& key, const QString& value)
    {
        IniFile(ex->iniPath()).writeString("ZOBE", key, value);
    }
    std::unique_ptr<ExerciseFixture> ex;
};
