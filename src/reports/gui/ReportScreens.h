#pragma once

// Registers the report windows of the main window's side bar: the annex
// printing window (TfrmAnexosTCE) and the additional reports window
// (TFrmRelatoriosAdicionais).
void registerReportScreens();
