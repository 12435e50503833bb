#include "controls/TEvDateEdit.h"
#include "controls/Today.h"
#include "generation/userrun/UserRunSupport.h"

#include <QTest>

using namespace userrun;

namespace {

TEvDateEdit* dateEdit(TfrmGeraArquivoTXT& w)
{
    return qobject_cast<TEvDateEdit*>(w.control(QStringLiteral("DATA")));
}

void dailyOn(TfrmGeraArquivoTXT& w)
{
    qobject_cast<QCheckBox*>(w.control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
}

// The day is the project's own date edit: one click selects the whole
// date, so typing "15" and leaving the edit gives the 15th (month and year
// completed from today).
TEST_F(UserRun, TypingTheDayAfterOneClick)
{
    Today::ScopedFixed today(QDate(2026, 3, 20));
    auto w = open();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    dailyOn(*w);
    TEvDateEdit* data = dateEdit(*w);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->isEnabled());
    data->setDate(QDate(2026, 3, 10));
    QTest::mouseClick(data, Qt::LeftButton, Qt::NoModifier, QPoint(8, data->height() / 2));
    QTest::keyClicks(data, QStringLiteral("15"));
    edit(*w, "edEmpresa")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(data->text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(w->driver().vars().dataInicial, QDate(2026, 3, 15));
    EXPECT_EQ(w->driver().vars().dataFinal, QDate(2026, 3, 15));
}

// A day of another year is refused like a month outside the exercise
// cannot be chosen: nothing is written, no file is named after it.
TEST_F(UserRun, DailyRunRefusesADayOutsideTheExercise)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarEmpenhos"));
    auto w = open();
    fill(*w, 4);
    dailyOn(*w);
    tickOnly(*w, {w->layout().boxOfWriter(QStringLiteral("GerarEmpenhos"))});
    for (const QDate& day : {QDate(2025, 3, 15), QDate(2027, 1, 2)}) {
        SCOPED_TRACE(day.toString().toStdString());
        dateEdit(*w)->setDate(day);
        msgs->clear();
        gerar(*w);
        EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("O dia %1 não pertence ao exercício 2026!\rInforme um dia "
                                                            "de 2026.")
                                                 .arg(day.toString(QStringLiteral("dd/MM/yyyy")))});
        EXPECT_EQ(msgs->shown().at(0).icon, MsgIcon::Warning);
        EXPECT_TRUE(filesIn(out).isEmpty());
        EXPECT_EQ(w->dataModule().statusList().count(), 0);
    }
    dateEdit(*w)->setDate(QDate(2026, 3, 15));
    msgs->clear();
    gerar(*w);
    // The commitments ticked without their annulments: the run says it
    // could not account for that family.
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")
                                         + gentest::notAccountedNote(QStringLiteral("EMPENHOS E ANULAÇÕES"))});
    EXPECT_EQ(filesIn(out), QStringList{QStringLiteral("12345615032026Empenhos.txt")});
}

// In a past exercise the day starts at the exercise's last day, not at a
// today that the run would refuse.
TEST_F(UserRun, ThePastExercisesDayStartsInsideIt)
{
    if (QDate::currentDate().year() <= 2021)
        GTEST_SKIP() << "the machine's clock is not past 2021";
    auto w = open(2021);
    EXPECT_EQ(dateEdit(*w)->text(), QStringLiteral("31/12/2021"));
    dailyOn(*w);
    EXPECT_EQ(w->driver().vars().dataInicial, QDate(2021, 12, 31));
}

} // namespace
