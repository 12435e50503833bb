#pragma once

#include <QString>

namespace registers {

// The software supplier's identification that every SIAFIC responsible
// record carries: CNPJ (14 digits), company name (up to 80), telephone with
// area code (11 digits), e-mail (up to 30) and product name (up to 30).
// They are the installation's, read from the program's settings file:
//
//   [Siafic]
//   FornecedorCnpj=...
//   FornecedorRazaoSocial=...
//   FornecedorTelefone=...
//   FornecedorEmail=...
//   FornecedorProduto=...
//
// A value not set is written as zeros (CNPJ, telephone) or blanks; a CNPJ or
// telephone that is not exactly its width keeps the record out of the file
// with an error row naming the field.
struct SiaficSupplier {
    QString cnpj;
    QString name;
    QString phone;
    QString email;
    QString product;
};

SiaficSupplier siaficSupplier();

} // namespace registers
