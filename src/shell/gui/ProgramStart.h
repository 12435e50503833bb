#pragma once

#include <memory>

class QApplication;
class Tdm;

// What the program does as it starts, before its main window: shared by
// main() and the start-up benchmark, so that both measure and run the same.
namespace ProgramStart {

// Portuguese for the user everywhere: Qt's own texts (dialog buttons, the
// folder chooser's columns) from Qt's Brazilian Portuguese translations
// when they are installed, and Brazilian dates and numbers in Qt's widgets.
void idiomaPortugues(QApplication& app);

// The shared data module. When the database engine cannot start (a
// file-size limit too small for it) or a database cannot be opened the user has
// been told what is wrong with which file and the end of the program has
// been asked for; any other failure (a column missing from the database,
// say) goes through the global error handler. Both give nullptr.
std::unique_ptr<Tdm> criaModuloDeDados();

} // namespace ProgramStart
