#pragma once

// The generator window as a user meets it: opened on the shared fixture
// exercise, filled the way a user fills it, run with its own button.

#include "generation/GeneratorTestSupport.h"
#include "generation/GeneratorWindowTest.h"
#include "generation/TCEPBParam.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace userrun {

using namespace gentest;

using UserRun = GeneratorWindowTest;

} // namespace userrun
