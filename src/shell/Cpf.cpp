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
    return digits.size() == 11 && ValidaCPF(digits);
}
