#pragma once

// The generator window on the shared fixture exercise, opened and filled
// the way a user does it, for the window tests of every test program.

#include "generation/GeneratorTestSupport.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/services/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace gentest {

class GeneratorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        clearHostRows();
        out = tmp.path() + QStringLiteral("/saida");
        data = tmp.path() + QStringLiteral("/dados/");
        tables = tmp.path() + QStringLiteral("/tabelas/");
        prog = tmp.path() + QStringLiteral("/programa/");
        for (const QString& d : {out, data, tables, prog})
            QDir().mkpath(d);
    }

    // The window of a layout year on the fixture, its code tables present;
    // `chosen`: the exercise the configuration chose, when one is.
    std::unique_ptr<TfrmGeraArquivoTXT> open(int year = 2026, const QString& chosen = QString())
    {
        fixture().exec(QStringLiteral("UPDATE CADCLI SET MEXER = :M"), {{QStringLiteral("M"), QString::number(year)}});
        if (const LayoutTable* l = layoutForYear(year))
            installCodeTables(tables, *l);
        GeneratorContext ctx{&fixture().host(), data, tables, prog, QStringLiteral("ZOBETCEPB"), QString(), nullptr};
        ctx.exercicioEscolhido = chosen;
        std::unique_ptr<TfrmGeraArquivoTXT> w(TDmGeracaoFactory::GetInstanciaFrmGeracao(year, nullptr, ctx, &dialogs));
        if (w) {
            w->resize(1280, 860);
            w->show();
        }
        return w;
    }

    // A valid monthly run's inputs: folder (typed without its separator),
    // entity 1 of the court unit, the period.
    void fill(TfrmGeraArquivoTXT& w, int period, const QString& unidade = QStringLiteral("123456"))
    {
        edit(w, "edCaminho")->setText(out);
        edit(w, "edEmpresa")->setText(QStringLiteral("1"));
        edit(w, "edUnidade")->setText(unidade);
        combo(w)->setCurrentIndex(period);
    }
    // Only the given boxes ticked.
    static void tickOnly(TfrmGeraArquivoTXT& w, std::initializer_list<int> boxes)
    {
        button(w, "BtnDesmarcar")->click();
        for (int b : boxes)
            w.fileBox(b)->setChecked(true);
    }
    static QLineEdit* edit(TfrmGeraArquivoTXT& w, const char* name)
    {
        return qobject_cast<QLineEdit*>(w.control(QString::fromLatin1(name)));
    }
    static QComboBox* combo(TfrmGeraArquivoTXT& w)
    {
        return qobject_cast<QComboBox*>(w.control(QStringLiteral("cboMesSAGRES")));
    }
    static QPushButton* button(TfrmGeraArquivoTXT& w, const char* name)
    {
        return qobject_cast<QPushButton*>(w.control(QString::fromLatin1(name)));
    }
    static void gerar(TfrmGeraArquivoTXT& w) { button(w, "btnGeraArq")->click(); }
    static std::set<int> ticked(TfrmGeraArquivoTXT& w)
    {
        std::set<int> s;
        for (int i = 0; i < w.layout().boxCount(); ++i)
            if (w.fileBox(i)->checkState() == Qt::Checked)
                s.insert(i);
        return s;
    }
    void seedEntity(int empresa = 1, int unidade = 123456)
    {
        fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (:E, 'PREFEITURA', :U)"),
                       {{QStringLiteral("E"), empresa}, {QStringLiteral("U"), unidade}});
    }
    static DbValue scalar(const QString& sql) { return fixture().host().scalar(sql); }

    QTemporaryDir tmp;
    QString out, data, tables, prog;
    ScriptedDialogs dialogs;
    ScopedScriptedMessages msgs;
};

} // namespace gentest
