#pragma once

// Adds the generation module's screens to the main window's screen
// registry: the generator of the exercise ("TDmGeracaoFactory") and the
// text-editor choice ("TfrmCaminhoNotas").
void registerGeneratorScreens();
