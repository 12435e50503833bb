/*
 * Assembles the column lists of SQL select and grouping clauses, and keeps a table of ready
 * answers looked up by detail type, mode and exercise. The list functions turn names and
 * expressions into items and join them. Rows enter the table through linha() and its chained
 * calls, or are duplicated by como() and copia(), which copy what the source holds at the moment
 * of the call, so the source rows must be entered first. responde() scans the rows in the order
 * they were entered, and among rows that fit, the first one wins.
 */
#include "pcasp/TabelaContaCorrente.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

bool nomeSimples(const QString& s)
{
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return nome.match(s).hasMatch();
}

// The alias is glued to the expression with nothing between, so an alias has to carry its own
// leading blank, as comAlias() gives it.
QString lista(const QString& inicio, const ItensLista& itens, const char* fim, bool comAliases)
{
    QStringList partes;
    for (const ItemLista& i : itens)
        partes << (comAliases ? i.expr + i.alias : i.expr);
    return inicio + partes.join(QStringLiteral(", ")) + QLatin1String(fim);
}

} // namespace

ItemLista::ItemLista(const char* e) : ItemLista(QString::fromLatin1(e)) {}

// A bare name such as SALDO becomes CONDIA_TCE.SALDO, while anything with a dot, a bracket or a
// blank is kept as written, so expressions must qualify their own columns.
ItemLista::ItemLista(const QString& e, const QString& a)
    : expr(nomeSimples(e) ? QStringLiteral("CONDIA_TCE.") + e : e), alias(a)
{
}

// The constructor has already put the table before a bare name, so the expression is overwritten
// with the name alone afterwards.
ItemLista semTabela(const char* nome)
{
    ItemLista i(nome);
    i.expr = QLatin1String(nome);
    return i;
}

ItemLista comAlias(const QString& expr, const char* nome)
{
    return ItemLista(expr, QStringLiteral(" AS ") + QLatin1String(nome));
}

QString selecao(const QString& inicio, const ItensLista& itens, const char* fim)
{
    return lista(inicio, itens, fim, true);
}

QString semAlias(const QString& inicio, const ItensLista& itens, const char* fim)
{
    return lista(inicio, itens, fim, false);
}

ItensLista itens(std::initializer_list<const char*> nomes)
{
    return ItensLista(nomes.begin(), nomes.end());
}

QString junto(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes)
        l << QStringLiteral("CONDIA_TCE.") + QLatin1String(n);
    return l.join(u',');
}

QStringList campos(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes)
        l << QLatin1String(n);
    return l;
}

TabelaContaCorrente::Linha& TabelaContaCorrente::Linha::modo(const QString& modo, const QVariant& resposta)
{
    m_t.m_respostas.push_back({m_tipo, m_faixa, modo, resposta});
    return *this;
}

TabelaContaCorrente::Linha TabelaContaCorrente::linha(int tipo, FaixaExercicio faixa)
{
    return Linha(*this, tipo, faixa);
}

void TabelaContaCorrente::como(int tipo, int origem, const QString& modo)
{
    // The copies are gathered aside because inserting into m_respostas while it is being walked
    // would invalidate the loop's iterators. A null `modo` takes every mode of `origem`; an empty
    // but non-null text would match just an empty mode.
    std::vector<Resposta> novas;
    for (const Resposta& r : m_respostas)
        if (r.tipo == origem && (modo.isNull() || r.modo == modo))
            novas.push_back({tipo, r.faixa, r.modo, r.valor});
    m_respostas.insert(m_respostas.end(), novas.begin(), novas.end());
}

void TabelaContaCorrente::como(std::initializer_list<int> tipos, int origem)
{
    for (int t : tipos)
        como(t, origem);
}

// `outra` must be a different table: the rows are pushed while its list is being walked.
void TabelaContaCorrente::copia(const TabelaContaCorrente& outra, std::initializer_list<int> tipos)
{
    for (int t : tipos)
        for (const Resposta& r : outra.m_respostas)
            if (r.tipo == t)
                m_respostas.push_back(r);
}

void TabelaContaCorrente::copia(const TabelaContaCorrente& outra, int origem, std::initializer_list<int> tipos)
{
    for (int t : tipos)
        for (const Resposta& r : outra.m_respostas)
            if (r.tipo == origem)
                m_respostas.push_back({t, r.faixa, r.modo, r.valor});
}

bool TabelaContaCorrente::responde(const RegrasPCASP& regras, int tipo, const QString& modo,
                                   QVariant& resultado) const
{
    if (tipo < 0)
        return false;
    std::vector<const Resposta*> candidatas;
    bool tipoComFaixa = false;
    for (const Resposta& r : m_respostas) {
        if (r.tipo != tipo)
            continue;
        tipoComFaixa = tipoComFaixa || !r.faixa.todas();
        if (r.modo == modo)
            candidatas.push_back(&r);
    }
    // Called for its exception alone: in this policy a bad exercise text must fail even when the
    // mode asked has no row or no band.
    if (m_conversao == Conversao::PorTipo && tipoComFaixa)
        regras.exercicio();
    if (candidatas.empty())
        return false;
    const bool comFaixa = std::any_of(candidatas.begin(), candidatas.end(),
                                      [](const Resposta* r) { return !r->faixa.todas(); });
    if (!comFaixa) {
        resultado = candidatas.front()->valor;
        return true;
    }
    if (m_escreveAnterior) {
        // Bands made by faixaAte() start at INT_MIN, so they count as the earliest.
        const Resposta* anterior = *std::min_element(candidatas.begin(), candidatas.end(),
                                                     [](const Resposta* a, const Resposta* b) {
                                                         return a->faixa.de < b->faixa.de;
                                                     });
        resultado = anterior->valor;
    }
    const int ano = regras.exercicio();
    for (const Resposta* r : candidatas) {
        if (r->faixa.contem(ano)) {
            resultado = r->valor;
            return true;
        }
    }
    // Reached when no band holds the year. With bands up to 2014 and from 2016, the year 2015
    // gives the first band's value and true if the earlier band is written, else false with
    // `resultado` untouched.
    return m_escreveAnterior;
}

QList<int> TabelaContaCorrente::tipos() const
{
    QList<int> t;
    for (const Resposta& r : m_respostas)
        if (!t.contains(r.tipo))
            t << r.tipo;
    std::sort(t.begin(), t.end());
    return t;
}

QStringList TabelaContaCorrente::modos(int tipo) const
{
    QStringList m;
    for (const Resposta& r : m_respostas)
        if (r.tipo == tipo && !m.contains(r.modo))
            m << r.modo;
    return m;
}

QList<FaixaExercicio> TabelaContaCorrente::faixas(int tipo, const QString& modo) const
{
    QList<FaixaExercicio> f;
    for (const Resposta& r : m_respostas)
        if (r.tipo == tipo && r.modo == modo)
            f << r.faixa;
    return f;
}
