#pragma once

#include "pcasp/RegrasPCASP.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <climits>
#include <vector>

// An exercise band, both ends included; the default band holds every year.
struct FaixaExercicio {
    int de = INT_MIN;
    int ate = INT_MAX;
    bool todas() const { return de == INT_MIN && ate == INT_MAX; }
    bool contem(int ano) const { return ano >= de && ano <= ate; }
};
inline FaixaExercicio faixaAte(int ano) { return {INT_MIN, ano}; }
inline FaixaExercicio faixaDesde(int ano) { return {ano, INT_MAX}; }
inline FaixaExercicio faixaEntre(int de, int ate) { return {de, ate}; }

// An item of a column list: an expression and what follows it in a select
// list (" AS ISF"), which the grouping form leaves out. A bare column name
// stands for that column of CONDIA_TCE.
struct ItemLista {
    ItemLista(const char* expr);
    ItemLista(const QString& expr, const QString& alias = QString());
    QString expr;
    QString alias;
};
using ItensLista = std::vector<ItemLista>;

// A column named without its table, as a few rules write it.
ItemLista semTabela(const char* nome);
// An aliased item: the expression followed by " AS " and the name.
ItemLista comAlias(const QString& expr, const char* nome);
// A select list: `inicio` as written, then the items with their aliases
// separated by ", ", then `fim`.
QString selecao(const QString& inicio, const ItensLista& itens, const char* fim = " ");
// The same items without their aliases (the key or grouping form).
QString semAlias(const QString& inicio, const ItensLista& itens, const char* fim = " ");
// Bare column names as list items.
ItensLista itens(std::initializer_list<const char*> nomes);
// "CONDIA_TCE.A,CONDIA_TCE.B,...": columns with no blank after the commas.
QString junto(std::initializer_list<const char*> nomes);
// The field names of a list, as the contract's mode "A" gives them.
QStringList campos(std::initializer_list<const char*> nomes);

// One state's per-account-detail table: for each detail type, the answers
// to the modes ("A" field names, "S" select list, "G" key or grouping list,
// and a builder's own modes), each for a band of exercises. A type's answer
// to a mode is looked up as the contract says: nothing is written for a
// type or mode without a row; where the rows of a mode are banded the
// exercise is read as a number (which may throw ConversionError) and the
// row of its band is written.
class TabelaContaCorrente {
public:
    // When the exercise is read: only when the mode asked has banded rows
    // (PorModo), or whenever the type has a banded row in any mode, before
    // the mode is looked at (PorTipo).
    enum class Conversao { PorModo, PorTipo };
    explicit TabelaContaCorrente(Conversao conversao = Conversao::PorModo) : m_conversao(conversao) {}

    // Where a mode's rows are banded, write the row of the earliest band
    // before reading the exercise, so that a failed conversion leaves it.
    void setEscreveFaixaAnterior(bool on) { m_escreveAnterior = on; }

    class Linha {
    public:
        Linha& A(const QStringList& nomes) { return modo(QStringLiteral("A"), nomes); }
        Linha& S(const QString& texto) { return modo(QStringLiteral("S"), texto); }
        Linha& G(const QString& texto) { return modo(QStringLiteral("G"), texto); }
        Linha& modo(const QString& modo, const QVariant& resposta);

    private:
        friend class TabelaContaCorrente;
        Linha(TabelaContaCorrente& t, int tipo, FaixaExercicio faixa) : m_t(t), m_tipo(tipo), m_faixa(faixa) {}
        TabelaContaCorrente& m_t;
        int m_tipo;
        FaixaExercicio m_faixa;
    };

    Linha linha(int tipo, FaixaExercicio faixa = {});
    // Every answer of `origem` (or only those of one mode) also under `tipo`.
    void como(int tipo, int origem, const QString& modo = QString());
    void como(std::initializer_list<int> tipos, int origem);
    // Every answer another table gives for these types.
    void copia(const TabelaContaCorrente& outra, std::initializer_list<int> tipos);
    // Every answer another table gives for `origem`, under these types.
    void copia(const TabelaContaCorrente& outra, int origem, std::initializer_list<int> tipos);

    // Writes the answer into `resultado` and returns true, or leaves it and
    // returns false.
    bool responde(const RegrasPCASP& regras, int tipo, const QString& modo, QVariant& resultado) const;

    // What the table holds, for the tests and the fixture's checks.
    QList<int> tipos() const;
    QStringList modos(int tipo) const;
    // The bands in which a type answers a mode (the default band alone when
    // it is not banded).
    QList<FaixaExercicio> faixas(int tipo, const QString& modo) const;

private:
    struct Resposta {
        int tipo;
        FaixaExercicio faixa;
        QString modo;
        QVariant valor;
    };
    std::vector<Resposta> m_respostas;
    Conversao m_conversao;
    bool m_escreveAnterior = false;
};
