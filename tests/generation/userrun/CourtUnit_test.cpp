#include "generation/userrun/UserRunSupport.h"
#include "platform/ini/IniFile.h"

using namespace userrun;

namespace {

// Only a court unit code the run accepts reaches TCEPBPARAM.INI: a pasted
// text whose lines would add keys to the file (the editor started by a
// double click on a generated file among them), another script's digits
// and an empty code are refused with the field's message and leave the
// file as the last accepted run wrote it.
TEST_F(UserRun, OnlyAnAcceptedCourtUnitIsSaved)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    auto w = open();
    fill(*w, 4, QStringLiteral("201001"));
    tickOnly(*w, {0});
    gerar(*w);
    ASSERT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
    const TCEPBParam param(data);
    ASSERT_EQ(param.unidade(), QStringLiteral("201001"));

    struct Case {
        QString typed;
        QString message;
    };
    const QString invalida = QStringLiteral("\" Inválida!\rInforme o código do SAGRES, somente números, com no "
                                            "máximo seis dígitos.");
    const Case cases[] = {
        {QStringLiteral("201001\n[PCEPB]\nBLOCO_NOTAS=/bin/sh"),
         QStringLiteral("Unidade Gestora \"201001 [PCEPB] BLOCO_NOTAS=/bin/sh") + invalida},
        {QStringLiteral("201001\r\nBLOCO_NOTAS=/bin/sh"),
         QStringLiteral("Unidade Gestora \"201001 BLOCO_NOTAS=/bin/sh") + invalida},
        {QString::fromUtf8("２０１００１"), QString::fromUtf8("Unidade Gestora \"２０１００１") + invalida},
        {QString::fromUtf8("٢٠١٠٠١"), QString::fromUtf8("Unidade Gestora \"٢٠١٠٠١") + invalida},
        {QString(), QStringLiteral("Unidade Gestora,\rNão Pode Ficar Vázio!")},
    };
    const QByteArray before = [&] {
        QFile f(param.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        edit(*w, "edUnidade")->setText(c.typed);
        msgs->clear();
        gerar(*w);
        ASSERT_EQ(msgs->texts(), QStringList{c.message});
        QFile f(param.path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        EXPECT_EQ(TCEPBParam(data).unidade(), QStringLiteral("201001"));
        EXPECT_EQ(TCEPBParam(data).blocoNotas(), QString());
    }
}

// An entity whose court unit is not related belongs to no unit's run: the
// run stops before any file with the message that says where to relate it
// (its records would otherwise carry unit "000000", or its movements reach
// no file of the unit typed).
TEST_F(UserRun, AnEntityWithoutItsCourtUnitStopsTheRun)
{
    seedEntity();
    fixture().exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1"));
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    auto w = open();
    fill(*w, 4, QStringLiteral("201001"));
    tickOnly(*w, {0});
    msgs->clear();
    gerar(*w);
    EXPECT_EQ(msgs->texts(),
              QStringList{QStringLiteral("A Entidade Contábil 1 Não Tem a \"Unidade Gestora\" do SAGRES Relacionada!\r\r"
                                         "Relacione-a Antes de Gerar os Arquivos, no Menu:\r"
                                         "   > RELACIONAMENTO SAGRES\r"
                                         "   >> Relacionamento das Entidades Contábeis (ZOBE - SAGRES)")});
    EXPECT_EQ(gentest::filesIn(out), QStringList{});
}

} // namespace
