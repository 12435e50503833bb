#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Connection;

// One item of a report window's entity selector: "00 - CONSOLIDADO" (no
// code) or the entity's code with at least two digits, " - " and its name.
// The code travels with the item, so codes above 99 filter right.
struct EntidadeItem {
    std::optional<int> codigo;
    QString texto;
    QString nome;
};

// The entity selector's items: the consolidated entity, then every entity
// of TABEMPRESA in code order.
std::vector<EntidadeItem> listaEntidades(Connection& host);
// "01 - Janeiro" ... "12 - Dezembro".
QStringList mesesDoAno();

