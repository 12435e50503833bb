#include "app/gui/ProgramSeams.h"
#include "platform/services/Errors.h"
#include "shell/BaseDados.h"
#include "shell/gui/ModalResult.h"
#include "shell/gui/TFrmFundo.h"
#include "shell/gui/TFrmVerifica.h"
#include "shell/gui/TForm.h"
#include "shell/gui/TfrmAguardeVista.h"
#include "support/LocalHttpServer.h"
#include "telemetry/GoogleAnalytics.h"
#include "telemetry/TGoogleAnalytics.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A screen that runs `onShown` once it is on screen.
class Screen : public QDialog {
public:
    std::function<void(Screen*)> onShown;
    int levelWhenShown = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        for (int l = 1; l <= TFrmFundo::Levels; ++l)
            if (TFrmFundo::FrmFundo(l))
                levelWhenShown = l;
        if (onShown)
            QTimer::singleShot(0, this, [this] { onShown(this); });
    }
};

class TFrmTeste : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

bool allLevelsFree()
{
    for (int l = 1; l <= TFrmFundo::Levels; ++l)
        if (TFrmFundo::FrmFundo(l))
            return false;
    return true;
}

} // namespace

TEST(ExibeModal, ReturnsTheScreensResult)
{
    struct Case {
        const char* how;
        std::function<void(Screen*)> close;
        int expected;
    } cases[] = {
        {"OK button", [](Screen* s) { s->accept(); }, mrOk},
        {"close box", [](Screen* s) { s->close(); }, mrCancel},
        {"Escape", [](Screen* s) { s->reject(); }, mrCancel},
        {"Yes", [](Screen* s) { s->done(mrYes); }, mrYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Screen screen;
        screen.onShown = c.close;
        EXPECT_EQ(ExibeModal(&screen), c.expected);
        EXPECT_EQ(screen.levelWhenShown, 1);
        EXPECT_TRUE(allLevelsFree());
    }
}

TEST(ExibeModal, NestsFiveLevelsAndRefusesTheSixth)
{
    std::vector<std::unique_ptr<Screen>> screens;
    for (int i = 0; i < 6; ++i)
        screens.push_back(std::make_unique<Screen>());
    std::vector<int> results(6, -1);
    std::vector<bool> backdropCovers(5, false);
    for (int i = 0; i < 5; ++i) {
        screens[i]->onShown = [&, i](Screen* s) {
            backdropCovers[i] = TFrmFundo::FrmFundo(i + 1) && TFrmFundo::FrmFundo(i + 1)->X == s;
            results[i + 1] = ExibeModal(screens[i + 1].get());
            s->accept();
        };
    }
    results[0] = ExibeModal(screens[0].get());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screens[i]->levelWhenShown, i + 1) << i;
        EXPECT_TRUE(backdropCovers[i]) << i;
        EXPECT_EQ(results[i], mrOk) << i;
    }
    EXPECT_EQ(results[5], mrNone); // the sixth is not shown
    EXPECT_EQ(screens[5]->levelWhenShown, 0);
    EXPECT_TRUE(allLevelsFree());
}

TEST(ExibeModal, BackdropIsTranslucentDarkAndCoversTheWorkArea)
{
    Screen screen;
    QRect area;
    double opacity = 0;
    QColor colour;
    screen.onShown = [&](Screen* s) {
        TFrmFundo* f = TFrmFundo::FrmFundo(1);
        area = f->geometry();
        opacity = f->windowOpacity();
        colour = f->palette().color(QPalette::Window);
        s->accept();
    };
    ExibeModal(&screen);
    EXPECT_EQ(area, QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_NEAR(opacity, 200.0 / 255.0, 0.01);
    EXPECT_EQ(colour, QColor(83, 83, 83));
}

TEST(FormBase, ReportsPageViewsExceptExcludedClasses)
{
    // The real client, sending to a server of the test, with a user logged
    // in, reached through the hook the program installs.
    installProgramSeams();
    LocalHttpServer server;
    TGoogleAnalytics::Options options;
    options.url = server.url();
    options.online = [] { return true; };
    auto client = TGoogleAnalytics::Create(QStringLiteral("G-TESTE00001"), QString(), options);
    auto previous = SetInstanciaGoogleAnalytics(client);
    UsuarioLogado = QStringLiteral("ana");
    {
        TFrmTeste form;
        form.show();
        form.hide();
        form.show();
        TfrmAguardeVista wait;
        wait.show();
        Screen screen;
        screen.onShown = [](Screen* s) { s->accept(); };
        ExibeModal(&screen); // the backdrop is excluded
    }
    client->WaitForHits();
    QStringList pages;
    for (const LocalHttpServer::Request& r : server.requests())
        pages << r.queryValue(QStringLiteral("en")) + u' ' + r.queryValue(QStringLiteral("dl")) + u'|'
                     + r.queryValue(QStringLiteral("dt")) + u' ' + r.queryValue(QStringLiteral("uid"));
    EXPECT_EQ(pages, (QStringList{QStringLiteral("page_view TFrmTeste|TFrmTeste ana"),
                                  QStringLiteral("page_view TFrmTeste|TFrmTeste ana")}));

    // A client that fails (here: no property id) never disturbs the showing.
    SetInstanciaGoogleAnalytics(TGoogleAnalytics::Create(QString(), QString(), options));
    TFrmTeste form;
    EXPECT_NO_THROW(form.show());
    EXPECT_TRUE(form.isVisible());
    UsuarioLogado.clear();
    SetInstanciaGoogleAnalytics(previous);
    TForm::setPageViewHook(nullptr);
}

// The form base names no usage client: it reports through its hook, with
// the window's class name, and without one it reports nothing.
TEST(FormBase, ReportsThroughItsHookOnly)
{
    QStringList reported;
    TForm::setPageViewHook([&reported](const QString& name) { reported << name; });
    {
        TFrmTeste form;
        form.show();
        TfrmAguardeVista wait;
        wait.show();
    }
    EXPECT_EQ(reported, QStringList{QStringLiteral("TFrmTeste")});

    // A hook that fails never disturbs the showing.
    TForm::setPageViewHook([](const QString&) { throw AppError(QStringLiteral("sem rede")); });
    {
        TFrmTeste form;
        EXPECT_NO_THROW(form.show());
        EXPECT_TRUE(form.isVisible());
    }

    TForm::setPageViewHook(nullptr);
    reported.clear();
    TFrmTeste form;
    form.show();
    EXPECT_TRUE(reported.isEmpty());
}

TEST(FormBase, LimitsTheLinkCodeField)
{
    struct Case {
        const char* name;
        int maxLength;
    } cases[] = {{"EDTVC", 4}, {"EDITVINCCOD", 4}, {"EDTVINCODIGO", 4}, {"EDTOUTRO", 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrmTeste form;
        auto* edit = new QLineEdit(&form);
        edit->setObjectName(QString::fromLatin1(c.name));
        form.show();
        EXPECT_EQ(edit->maxLength(), c.maxLength);
    }
    QLabel label;
    EXPECT_FALSE(TForm::AtribuiPropriedade(&label, "maxLength", 4));
    EXPECT_FALSE(TForm::AtribuiPropriedade(nullptr, "maxLength", 4));
}

TEST(WaitWindow, ProgressBarOnlyWithTag99AndMoreThanOneStep)
{
    struct Case {
        int tag;
        int maximum;
        bool progressShown;
        const char* caption;
    } cases[] = {
        {99, 10, true, "Aguarde..."},
        {99, 1, false, "Aguarde..."},
        {0, 10, false, "Aguarde\rSalvando Registros..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag * 100 + c.maximum);
        auto* w = new TfrmAguardeVista;
        EXPECT_EQ(frmAguardeVista, w);
        w->tag = c.tag;
        w->Progress->setMaximum(c.maximum);
        w->lblCaption->setText(QStringLiteral("Aguarde\rSalvando Registros..."));
        w->show();
        EXPECT_EQ(w->Progress->isVisible(), c.progressShown);
        EXPECT_EQ(w->lblCaption->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                  Qt::WaitCursor);
        w->hide();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        delete w;
        EXPECT_EQ(frmAguardeVista, nullptr);
    }
    EXPECT_EQ(TfrmAguardeVista().size(), QSize(400, 100));
}

TEST(VerificationWindow, ShowsTheFindingsAndCloses)
{
    TFrmVerifica v;
    EXPECT_EQ(FrmVerifica, &v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Verificações"));
    EXPECT_TRUE(v.Memo1->isReadOnly());
    v.Memo1->appendPlainText(QStringLiteral("Pagamento 12 sem fonte"));
    QTimer::singleShot(0, &v, [&] { v.btncancelar->click(); });
    EXPECT_EQ(toModalResult(v.exec()), mrCancel);
    EXPECT_EQ(v.btncancelar->text(), QStringLiteral("Fecha&r"));
}

// The findings are read whole: the window is as wide as its longest line
// needs (a line of the demo's March), within the screen, where a line wider
// than any screen wraps instead of being cut at the right edge.
TEST(VerificationWindow, FindingsAreReadWholeWithinTheScreen)
{
    struct Case {
        const char* name;
        QString line;
        bool oneLine;
    };
    const Case cases[] = {
        {"a finding of the demo",
         QStringLiteral("V002: Total da Receita Realizada R$ 82.252,50 diverge do total da Conta Contábil 6212xx e "
                        "6213xx R$ 1.234.567,89"),
         true},
        {"wider than the screen", QString(400, u'M'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget principal;
        principal.resize(400, 300);
        TFrmVerifica v(&principal);
        v.mostrarLinhas({c.line, QStringLiteral("V003: Total da Débito menos o Total de Crédito do Diário Razão deve "
                                                "ser zero")});
        v.show();
        QApplication::processEvents();
        const QTextBlock first = v.Memo1->document()->firstBlock();
        ASSERT_TRUE(first.layout());
        if (c.oneLine)
            EXPECT_EQ(first.layout()->lineCount(), 1);
        else
            EXPECT_GT(first.layout()->lineCount(), 1);
        EXPECT_EQ(v.Memo1->document()->lastBlock().layout()->lineCount(), 1);
        EXPECT_FALSE(v.Memo1->horizontalScrollBar()->isVisible());
        EXPECT_LE(v.width(), v.screen()->availableGeometry().width());
    }
}

#include "Forms_test.moc"
