#include "shell/Cpf.h"

#include "shell/Funcoes.h"

QString DigitosCPF(const QString& typed)
{
    QString digits;
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u'.' && c != u'-' && c != u' ')
            return QString();
    }
    return digits;
}

bool CPFValido(const QString& typed)
{
    const QString digits = DigitosCPF(typed);
    // Eleven equal digits pass the check digits but are no one's CPF: the
    // court refuses them.
    return digits.size() == 11 && digits.count(digits[0]) < 11 && ValidaCPF(digits);
}
