#pragma once

#include "platform/dataset/FieldDef.h"

#include <vector>

// The fields of the entity dataset `cdsempresa` (table TABEMPRESA).
std::vector<FieldDef> camposEmpresa();
