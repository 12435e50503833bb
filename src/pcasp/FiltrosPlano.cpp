/*
 * Produces SQL conditions for own resources and expense classifications, checks classification
 * codes and reads stored auxiliary data. The conditions are returned as text for a caller to place
 * in a larger query, and an empty text means that there is nothing to filter by. The
 * classification functions share one dataset held by the rules object: the first call fills it and
 * later calls scan it in memory. A code is split into five parts, which are then compared with the
 * rows part by part.
 */
#include "pcasp/FiltrosPlano.h"

#include "pcasp/AliasSql.h"
#include "platform/dataset/ClientDataSet.h"
#include "shell/pcasp/PCASPDados.h"
#include "shell/pcasp/TPCASP.h"

#include <array>

namespace {

// The match is exact, including case and leading zeros.
bool umDosValores(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// Accepts only the characters 0 to 9, which keeps quotes and LIKE wildcards out of the pattern
// built from the code. An empty text passes.
bool soDigitos(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The national classification table of the exercise, loaded once for the
// life of the rules object (an empty table included).
ClientDataSet& cacheClassificacoes(TPCASP& pcasp)
{
    ClientDataSet& cache = pcasp.CdsNMSC();
    // Tests whether the set is active and not whether it has rows, so a year without rows is not
    // queried again. While the set stays active, the exercise is not read again either.
    if (!cache.isActive())
        cache.loadFromXml(pcasp.DataAccess().GetDadosPCASP(
            QStringLiteral("select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from tabcatec "
                           "where uf = 'ZZ' and ano = :ANO "),
            {{QStringLiteral("ANO"), pcasp.Exercicio()}}));
    return cache;
}

// A classification split as the table holds it: category, group,
// modality, element and sub-item.
struct Partes {
    explicit Partes(const QString& catec)
    {
        QString s = catec;
        s.remove(u'.');
        // "3.3.90.30.01" becomes 3, 3, 90, 30 and 01. A short code leaves its last parts empty,
        // and digits after the eighth are dropped.
        v = {s.mid(0, 1), s.mid(1, 1), s.mid(2, 2), s.mid(4, 2), s.mid(6, 2)};
    }
    std::array<QString, 5> v;
};

// Whether the table has a row whose first `quantas` parts (and type, when
// given) are these.
bool temLinha(ClientDataSet& cache, const std::array<QString, 5>& p, int quantas, const QString& tipo = QString())
{
    // The columns stand in the order of Partes::v, so index k means the same part on both sides.
    // Their names are the aliases of the select in cacheClassificacoes, and the two must change
    // together.
    const std::array<int, 5> col = {cache.findField(QStringLiteral("C")), cache.findField(QStringLiteral("G")),
                                    cache.findField(QStringLiteral("M")), cache.findField(QStringLiteral("E")),
                                    cache.findField(QStringLiteral("D"))};
    const int colTipo = cache.findField(QStringLiteral("TIPO"));
    for (int i = 0; i < cache.recordCount(); ++i) {
        const std::vector<DbValue>& row = cache.rowValues(i);
        // A null tipo, the default, switches the type test off; an empty but non-null text would
        // be compared like any other.
        bool igual = tipo.isNull() || row[static_cast<size_t>(colTipo)].asString() == tipo;
        for (int k = 0; igual && k < quantas; ++k)
            igual = row[static_cast<size_t>(col[static_cast<size_t>(k)])].asString() == p[static_cast<size_t>(k)];
        if (igual)
            return true;
    }
    return false;
}

} // namespace

// The name is put in upper case before the lookup. A missing row and a null DADOS both give an
// invalid QVariant; otherwise text comes back as a string and other content as bytes.
QVariant CarregaArqAux(TPCASP& pcasp, const QString& NomeArq)
{
    const PCASPDados d = PCASPDados::fromPacket(pcasp.DataAccess().GetDadosPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = :NOME"),
        {{QStringLiteral("NOME"), NomeArq.toUpper()}}));
    const DbValue v = d.valor(0, QStringLiteral("DADOS"));
    if (d.vazio() || v.isNull())
        return QVariant();
    return v.type() == DbValue::Type::Text ? QVariant(v.asString()) : QVariant(v.asBytes());
}

QString GetFiltroRecursoProprio(const RegrasPCASP& regras, const QString& Alias)
{
    const QString a = aliasVerificado(Alias);
    const QString& uf = regras.Estado;
    // GO needs two columns: codes 90 to 93 count only together with one of three VINGRUPO values.
    // Code 91 with '024' passes and 91 with '001' does not, while code 16 passes with any group.
    if (uf == QLatin1String("GO"))
        return QStringLiteral(" ((CAST(") + a + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR ")
            + QStringLiteral(" (CAST(") + a + QStringLiteral(".FONCODIGO AS INTEGER) IN (90,91,92,93) AND ") + a
            + QStringLiteral(".VINGRUPO IN ('024','028','032'))) ");
    // The column and the codes of the own resources, by state.
    static const struct {
        std::initializer_list<const char*> estados;
        // Starts at the dot after the alias and closes both parentheses that the final return
        // opens. For CE and alias X the whole reads ( CAST(X.FONCODIGO AS INTEGER) IN (1) ).
        const char* cauda;
    } proprios[] = {
        {{"BA"}, ".FONCODIGO AS INTEGER) IN (0,01) ) "},
        {{"CE"}, ".FONCODIGO AS INTEGER) IN (1) ) "},
        {{"MT", "MS"}, ".FONCODIGO AS INTEGER) IN (0,1) ) "},
        {{"PA"}, ".FONGRUPO AS INTEGER) IN (1,3) ) "},
        {{"PI", "RR"}, ".FONGRUPO AS INTEGER) IN (1,901) ) "},
        {{"SP"}, ".FONGRUPO AS INTEGER) IN (1,4,91,94) ) "},
        {{"RS"}, ".FONCODIGO AS INTEGER) IN (0001,0020) ) "},
        {{"MG"}, ".VINGRUPO AS INTEGER) IN (000,001) ) "},
        {{"AM"}, ".FONCODIGO AS INTEGER) IN (010) ) "},
        {{"AP", "MA", "RO"}, ".FONCODIGO AS INTEGER) IN (00,01) ) "},
        {{"RN"}, ".FONCODIGO AS INTEGER) IN (00,000) ) "},
        {{"PB"}, ".FONCODIGO AS INTEGER) IN (00,001,111) ) "},
        {{"RJ"}, ".FONCODIGO AS INTEGER) IN (0,00,11) ) "},
        {{"TO"}, ".FONCODIGO AS INTEGER) IN (00) ) "},
    };
    const char* cauda = nullptr;
    // There is no early exit, so a state listed twice would take its last entry; at present each
    // appears once.
    for (const auto& p : proprios)
        if (umDosValores(uf, p.estados))
            cauda = p.cauda;
    if (!cauda)
        return QString();
    return QStringLiteral(" ( CAST(") + a + QLatin1String(cauda);
}

// All five parts must match a row, so a code without its sub-item is found only if the table has
// such a row. An empty table makes every code invalid.
bool CatecValida(TPCASP& pcasp, const QString& Catec, bool SomenteAnalitica)
{
    ClientDataSet& cache = cacheClassificacoes(pcasp);
    if (cache.isEmpty())
        return false;
    const Partes p(Catec);
    if (SomenteAnalitica)
        return temLinha(cache, p.v, 5, QStringLiteral("A"));
    // Both types are asked for by name, so a row with some other TIPO does not count.
    return temLinha(cache, p.v, 5, QStringLiteral("S")) || temLinha(cache, p.v, 5, QStringLiteral("A"));
}

QString GetFiltroCatecDespesa(TPCASP& pcasp, const QString& Catec, const QString& Desdobro)
{
    ClientDataSet& cache = cacheClassificacoes(pcasp);
    if (cache.isEmpty())
        return QString();
    Partes p(Catec);
    // These are references into p.v: assigning to G below changes both the lookup and the prefix.
    auto& [C, G, M, E, D] = p.v;
    QString semPontos = Catec;
    semPontos.remove(u'.');
    const QString completo = Desdobro.trimmed().isEmpty() ? semPontos : C + G + M + E + Desdobro;
    const RegrasPCASP regras = RegrasPCASP::de(pcasp);
    if (regras.Estado == QLatin1String("GO")) {
        const QString cgme = C + G + M + E;
        // GO looks these elements up under another group: 339094 becomes 319094, and 319034
        // becomes 339034.
        if (umDosValores(cgme, {"339094", "339001", "339003"}))
            G = QStringLiteral("1");
        else if (cgme == QLatin1String("319034"))
            G = QStringLiteral("3");
    }
    // The widest level at which the table has the classification; only
    // digits found in the table go into the pattern.
    QString condicao;
    // Goes from the longest prefix to the shortest and stops at the first one found: for 33903001
    // it tries 339030, 3390, 33 and 3. The sub-item is never part of it.
    for (int quantas = 4; quantas >= 1 && condicao.isEmpty(); --quantas) {
        QString prefixo;
        for (int k = 0; k < quantas; ++k)
            prefixo += p.v[static_cast<size_t>(k)];
        if (soDigitos(prefixo) && temLinha(cache, p.v, quantas))
            condicao = QStringLiteral(" TABCATEC.CATEC LIKE '") + prefixo + QStringLiteral("%' ");
    }
    // Nothing matched at any level. A code of category 7 falls back to the all-nines row if the
    // table has it; otherwise the pattern -1% matches no code that starts with a digit.
    if (condicao.isEmpty()) {
        const std::array<QString, 5> nove = {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("99"),
                                             QStringLiteral("99"), QStringLiteral("99")};
        condicao = C == QLatin1String("7") && temLinha(cache, nove, 5) ? QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' ")
                                                                       : QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ");
    }
    // From 2021 some states also take the consortia transfers.
    if (regras.exercicio() >= 2021) {
        // The state comes from UF_DESPESA here, while the GO exchange above looks at Estado.
        const QString& uf = regras.UF_DESPESA;
        const QString oito = completo.left(8), seis = completo.left(6);
        const bool consorcio = umDosValores(oito, {"33200101", "33200301"});
        // AL compares six digits, so any sub-item of 332001 qualifies, whereas RR takes 33200101
        // alone. The earlier condition stays as one branch of the OR, and the outer parentheses
        // let the caller add further terms with AND.
        if ((umDosValores(uf, {"AC", "AM", "CE", "PB", "RN", "RS", "RO"}) && consorcio)
            || (uf == QLatin1String("AL") && umDosValores(seis, {"332001", "332003"}))
            || (uf == QLatin1String("RR") && oito == QLatin1String("33200101")))
            condicao = QStringLiteral(" ((") + condicao
                + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
        else if (uf == QLatin1String("SP") && oito == QLatin1String("33909398"))
            condicao = QStringLiteral(" ((") + condicao + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%')) ");
    }
    return condicao;
}
