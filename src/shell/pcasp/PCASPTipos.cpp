#include "shell/pcasp/PCASPTipos.h"

#include "platform/services/Errors.h"

#include <array>

const QStringList& ListaUF()
{
    static const QStringList lista{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                   "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                   "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return lista;
}

int IndiceUF(const QString& uf)
{
    return static_cast<int>(ListaUF().indexOf(uf.toUpper()));
}

QString SufixoSubdesdobro(int indiceUf)
{
    switch (static_cast<TPCASPUF>(indiceUf)) {
    case TPCASPUF::UfMT:
    case TPCASPUF::UfPA:
    case TPCASPUF::UfPR: return QStringLiteral("0000");
    case TPCASPUF::UfRO:
    case TPCASPUF::UfRS: return QStringLiteral("000000");
    case TPCASPUF::UfAL:
    case TPCASPUF::UfTO: return QStringLiteral("00000000");
    default:
        // Outside the 27 codes the common suffix is used.
        return QStringLiteral("00");
    }
}

QStringList LeTextoDelimitado(const QString& texto, QChar delimitador)
{
    QStringList out;
    const qsizetype n = texto.size();
    qsizetype p = 0;
    auto branco = [&](qsizetype i) { return i < n && texto.at(i) > QChar(0) && texto.at(i) <= u' '; };
    while (branco(p))
        ++p;
    while (p < n) {
        QString parte;
        if (texto.at(p) == u'"') {
            ++p;
            while (p < n) {
                if (texto.at(p) == u'"') {
                    if (p + 1 < n && texto.at(p + 1) == u'"') {
                        parte += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                parte += texto.at(p++);
            }
        } else {
            const qsizetype inicio = p;
            while (p < n && texto.at(p) > u' ' && texto.at(p) != delimitador)
                ++p;
            parte = texto.mid(inicio, p - inicio);
        }
        out << parte;
        while (branco(p))
            ++p;
        if (p < n && texto.at(p) == delimitador) {
            if (p + 1 == n)
                out << QString();
            do
                ++p;
            while (branco(p));
        }
    }
    return out;
}

void TCatec::SetValor(const QString& Value)
{
    Categoria.clear();
    Grupo.clear();
    Modalidade.clear();
    Elemento.clear();
    Desdobro.clear();
    Subdesdobro.clear();
    if (Value.isEmpty())
        return;
    const QStringList partes = LeTextoDelimitado(Value, u'.');
    QString* campos[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (int i = 0; i < partes.size(); ++i) {
        if (i < 5)
            *campos[i] = partes.at(i);
        else
            Subdesdobro += partes.at(i);
    }
}

QString TCatec::ToString() const
{
    QString s = Categoria + u'.' + Grupo + u'.' + Modalidade + u'.' + Elemento;
    if (!Desdobro.isEmpty())
        s += u'.' + Desdobro;
    if (!Subdesdobro.isEmpty())
        s += u'.' + Subdesdobro;
    return s;
}

QString TCatec::ToString(TPCASPUF Uf, const QString&) const
{
    const QString s = Categoria + Grupo + Modalidade + Elemento + Desdobro;
    return s + (Subdesdobro.isEmpty() ? SufixoSubdesdobro(static_cast<int>(Uf)) : Subdesdobro);
}

namespace {
// Digits a state keeps of a revenue code: up to 2017, 2018, 2019-2020, from 2021.
std::array<int, 4> tamanhosCodre(TPCASPUF uf)
{
    switch (uf) {
    case TPCASPUF::UfAC:
    case TPCASPUF::UfCE:
    case TPCASPUF::UfRN: return {8, 10, 10, 10};
    case TPCASPUF::UfAL: return {16, 14, 14, 14};
    case TPCASPUF::UfBA: return {8, 12, 12, 12};
    case TPCASPUF::UfMA: return {8, 8, 8, 10};
    case TPCASPUF::UfMS: return {8, 8, 8, 12};
    case TPCASPUF::UfMT: return {10, 14, 14, 14};
    case TPCASPUF::UfPA: return {10, 10, 10, 10};
    case TPCASPUF::UfPR: return {12, 14, 14, 14};
    case TPCASPUF::UfRJ:
    case TPCASPUF::UfSP: return {8, 8, 10, 10};
    case TPCASPUF::UfRO:
    case TPCASPUF::UfRS: return {14, 14, 14, 14};
    case TPCASPUF::UfTO: return {16, 16, 16, 16};
    default: return {8, 8, 8, 8};
    }
}
} // namespace

int ExercicioInteiro(const QString& exercicio)
{
    bool ok = false;
    const int ano = exercicio.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(exercicio));
    return ano;
}

QString TCodre::ToString(TPCASPUF Uf, const QString& _Exerc) const
{
    const int ano = ExercicioInteiro(_Exerc);
    const auto t = tamanhosCodre(Uf);
    const int n = ano >= 2021 ? t[3] : ano >= 2019 ? t[2] : ano == 2018 ? t[1] : t[0];
    QString code = Codre;
    code.remove(u'.');
    return code.left(n);
}
