#include "shell/gui/ScreenRegistry.h"

#include "generation/gui/GeneratorScreens.h"
#include "relationships/gui/RelationshipScreens.h"
#include "reports/gui/ReportScreens.h"
#include "reports/gui/SagresScreens.h"

// Each module that builds a screen of the main window's side bar or menus
// adds it here, under the class name the main window asks for:
//   TDmGeracaoFactory (generator of the exercise), TfrmAnexosTCE,
//   TFrmRelatoriosAdicionais, TFrmConsultaSagres, TFSagreEntidade,
//   TFSagresUnidade, TFrmRelacionarCATEC, TFM9, TFrmRelacionarPrograma,
//   TfrmAlteracaoLOA, TfrmVeiculos, TfrmMaquinas, TfrmAcerto,
//   TfrmContaCorrentePI, TfrmCaminhoNotas, TDestravarRegistros,
//   TFrmTipoFolha, TFrmAgPoliticoOrdenador, TfrmResponsavelSiafic,
//   TfrmFarmacia.
void ScreenRegistry::registerScreens()
{
    registerGeneratorScreens();
    registerRelationshipScreens();
    registerReportScreens();
    registerSagresScreens();
}
