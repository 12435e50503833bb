#include "shell/gui/ProgramStart.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Qt's own texts (the buttons of its dialogs, the columns of the folder
// chooser) in Brazilian Portuguese, and Brazilian dates in Qt's widgets.
TEST(Portuguese, QtTextsAndDatesAreBrazilian)
{
    ProgramStart::idiomaPortugues(*qApp);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"))
        << "Qt's translations: " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    QFileSystemModel model;
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat), QStringLiteral("14/12/2026"));
    EXPECT_EQ(QLocale().monthName(3), QStringLiteral("março"));
}

} // namespace
