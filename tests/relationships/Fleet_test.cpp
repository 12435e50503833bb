#include "RelationshipsTestSupport.h"

#include "controls/TDBGrid.h"
#include "platform/services/MessageService.h"
#include "relationships/PesquisaFornecedor.h"
#include "relationships/TDM_Maquina.h"
#include "relationships/TDM_Veiculo.h"
#include "relationships/gui/TfrmMaquinas.h"
#include "relationships/gui/TfrmPsqFornecedor.h"
#include "relationships/gui/TfrmVeiculos.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

QStringList fleetColumn(ClientDataSet& ds, const char* field)
{
    QStringList list;
    for (ds.first(); !ds.eof(); ds.next())
        list << ds.fieldByName(QString::fromLatin1(field)).asString().trimmed();
    return list;
}

QString stored(int pk, const char* field)
{
    return host()
        .scalar(QStringLiteral("SELECT %1 FROM VEICULO WHERE PK_VEICULO = %2").arg(QString::fromLatin1(field)).arg(pk))
        .asString()
        .trimmed();
}

// The exercise is 2026. Vehicles: 1 in service, 2 written off in 2026,
// 3 written off in 2025, 4 with no marker type, 5 in service with "BAIXADO"
// empty. Machines: 6 ("HORÍMETRO"), 7 ("horimetro", lower case).
void seedFleet()
{
    for (const char* t : {"VEICULO", "DESFOR"})
        host().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const char* rows[] = {
        "INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANOMOD, TIPO_MARCADOR, BAIXADO) VALUES (1, 'AAA1A11', 'GOL', '2020', 'KM', 'N')",
        "INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANOMOD, TIPO_MARCADOR, BAIXADO, DTBAIXA) VALUES (2, 'BBB2B22', 'UNO', '2015', 'KM', 'S', '2026-03-15')",
        "INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANOMOD, TIPO_MARCADOR, BAIXADO, DTBAIXA) VALUES (3, 'CCC3C33', 'PALIO', '2010', 'KM', 'S', '2025-12-31')",
        "INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANOMOD, TIPO_MARCADOR) VALUES (4, 'DDD4D44', 'SEM MARCADOR', '2019', NULL)",
        "INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANOMOD, TIPO_MARCADOR) VALUES (5, 'EEE5E55', 'HILUX', '2023', 'Quilômetro')",
        "INSERT INTO VEICULO (PK_VEICULO, SEQUENCIA, MODELO, ANO, TIPO_MARCADOR, BAIXADO) VALUES (6, 601, 'TRATOR', '2021', 'HORÍMETRO', 'N')",
        "INSERT INTO VEICULO (PK_VEICULO, SEQUENCIA, MODELO, ANO, TIPO_MARCADOR) VALUES (7, 602, 'ROLO', '2022', 'horimetro')",
        "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (71, 'Locadora Paraíba Veículos Ltda', '44.555.666/0001-77')",
        "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (72, 'JOSÉ D''ÁVILA TRANSPORTES', '222.333.444-05')",
        "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (73, 'PAPELARIA CENTRAL', '12.345.678/0001-95')",
    };
    for (const char* r : rows)
        host().execute(QString::fromUtf8(r));
}

} // namespace

// Vehicles in service or written off during the exercise; an hour meter in
// any case makes a machine; a row without marker type is on neither screen.
TEST(Fleet, VehiclesAndMachinesAreSeparatedByTheMarkerType)
{
    ScopedScriptedMessages msgs;
    seedFleet();
    TDM_Veiculo v(host());
    v._Show();
    QStringList placas = fleetColumn(v.cdsVeiculo, "PLACA");
    placas.sort();
    EXPECT_EQ(placas, (QStringList{"AAA1A11", "BBB2B22", "EEE5E55"}));
    TDM_Maquina m(host());
    m._Show();
    QStringList codigos = fleetColumn(m.cdsMaquina, "SEQUENCIA");
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"601", "602"}));
    EXPECT_TRUE(msgs->shown().empty());

    host().execute(QStringLiteral("DELETE FROM VEICULO"));
    v._Show();
    m._Show();
    EXPECT_EQ(msgs->texts(), (QStringList{QStringLiteral("Nenhum Veículo Locado foi Encontrado Nessa Base de Dados!"),
                                          QStringLiteral("Nenhuma Máquina Locada foi Encontrada Nessa Base de Dados!")}));
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Warning);
}

// A name part finds the suppliers whose name holds it, in any case; an
// apostrophe is only a character of the name; an empty text lists them all.
TEST(Fleet, SupplierSearch)
{
    seedFleet();
    PesquisaFornecedor p(host());
    const struct {
        const char* texto;
        QStringList codigos;
    } cases[] = {
        {"", {"71", "72", "73"}},
        {"LOCADORA", {"71"}},
        {"D'ÁVILA", {"72"}},
        {"' OR 1=1 --", {}},
        {"RA", {"71", "72", "73"}},
    };
    for (const auto& c : cases) {
        p.pesquisa(QString::fromUtf8(c.texto));
        QStringList got = fleetColumn(p.cdsFornecedor, "CODIF");
        got.sort();
        EXPECT_EQ(got, c.codigos) << c.texto;
    }
}

// F3, a name typed in the search and "&Confirmar": the owner's code is in
// the row, still being edited; the year typed in the grid and "&OK" write
// both; the other rows are untouched.
TEST(Fleet, OwnerChosenWithF3AndSaved)
{
    ScopedScriptedMessages msgs;
    seedFleet();
    TfrmVeiculos w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& ds = w.dm()->cdsVeiculo;
    ASSERT_TRUE(ds.locate(QStringLiteral("PK_VEICULO"), {DbValue(1)}));
    w.DBGrid1->setFocus();
    bool searched = false;
    const auto watch125 = whenShown<TfrmPsqFornecedor>([&searched](TfrmPsqFornecedor* s) {
        EXPECT_EQ(s->DBGrid2->model()->rowCount(), 3);
        s->Editnome->setFocus();
        typeHere(QStringLiteral("locadora"));
        EXPECT_EQ(s->Editnome->text(), QStringLiteral("LOCADORA"));
        key(Qt::Key_Return);
        EXPECT_EQ(s->DBGrid2->model()->rowCount(), 1);
        searched = true;
        s->BtnOk->click();
    });
    key(Qt::Key_F3);
    EXPECT_TRUE(searched);
    EXPECT_TRUE(ds.isEditing());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CODIF_TERCEIRO")).asInt(), 71);
    EXPECT_EQ(stored(1, "CODIF_TERCEIRO"), QString());

    // "Cancela&r" changes nothing.
    ASSERT_TRUE(activate(&w));
    w.DBGrid1->setFocus();
    const auto watch144 = whenShown<TfrmPsqFornecedor>([](TfrmPsqFornecedor*) { key(Qt::Key_Escape); });
    key(Qt::Key_F3);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CODIF_TERCEIRO")).asInt(), 71);

    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
    EXPECT_EQ(stored(1, "CODIF_TERCEIRO"), QStringLiteral("71"));
    EXPECT_EQ(stored(2, "CODIF_TERCEIRO"), QString());
}

// The machine's owner with F2; a machine changed by another user meanwhile
// refuses the save, and nothing of it is written.
TEST(Fleet, MachineSaveIsWholeOrNothing)
{
    ScopedScriptedMessages msgs;
    seedFleet();
    TfrmMaquinas w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    ClientDataSet& ds = w.dm()->cdsMaquina;
    ASSERT_TRUE(ds.locate(QStringLiteral("PK_VEICULO"), {DbValue(6)}));
    w.DBGrid1->setFocus();
    const auto watch166 = whenShown<TfrmPsqFornecedor>([](TfrmPsqFornecedor* s) {
        s->DBGrid2->setFocus();
        key(Qt::Key_End);
        key(Qt::Key_Return); // Enter on the grid confirms
    });
    key(Qt::Key_F2);
    ASSERT_FALSE(ds.fieldByName(QStringLiteral("CODIF_TERCEIRO")).isNull());
    const QString escolhido = ds.fieldByName(QStringLiteral("CODIF_TERCEIRO")).asString();
    ds.post();
    ASSERT_TRUE(ds.locate(QStringLiteral("PK_VEICULO"), {DbValue(7)}));
    ds.edit();
    ds.setValue(QStringLiteral("ANO"), DbValue(QStringLiteral("2020")));
    ds.post();
    host().execute(QStringLiteral("UPDATE VEICULO SET MODELO = 'ROLO COMPACTADOR' WHERE PK_VEICULO = 7"));

    w.btnOK->click();
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.startsWith(QStringLiteral("Erro ao salvar!!!"))) << msgs->last()->text.toStdString();
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("Máquina 602 - ROLO"))) << msgs->last()->text.toStdString();
    EXPECT_EQ(stored(6, "CODIF_TERCEIRO"), QString());
    EXPECT_EQ(stored(7, "ANO"), QStringLiteral("2022"));
    EXPECT_EQ(ds.changeCount(), 2);

    // Read again, the other user's change is kept and the owner is written.
    w.dm()->_Show();
    ASSERT_TRUE(ds.locate(QStringLiteral("PK_VEICULO"), {DbValue(6)}));
    ds.edit();
    ds.setValue(QStringLiteral("CODIF_TERCEIRO"), DbValue(escolhido.toInt()));
    ds.post();
    msgs->clear();
    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
    EXPECT_EQ(stored(6, "CODIF_TERCEIRO"), escolhido);
    EXPECT_EQ(stored(7, "MODELO"), QStringLiteral("ROLO COMPACTADOR"));
}
