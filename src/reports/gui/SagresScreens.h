#pragma once

// Adds the court-base consultation menu ("TFrmConsultaSagres") to the main
// window's screen registry.
void registerSagresScreens();
