#pragma once

// Checks, for tests, that every total a report prints is the sum of the
// rows it prints: the document's lines are read with the amounts of each
// by column (the right edge of the amount, in mm), each line is classed by
// the report's own rule (a row, a total printed after its rows as in a
// group footer or summary, or a total printed before them as in a group
// header), and each total is compared with the rows of its group.

#include "platform/report/ReportDocument.h"
#include "support/ReportLines.h"
#include "platform/text/Decimal.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace reptest {

struct LinhaValores {
    QString texto;     // the line's texts joined by " | "
    QString primeiro;  // its first text
    bool negrito = false;
    std::map<int, Decimal> valores;  // by the amount's right edge, in mm
};

// "1.234,56", "-1.234,56" or "(1.234,56)".
inline std::optional<Decimal> valorImpresso(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^(-?)\\(?(\\d{1,3}(?:\\.\\d{3})*,\\d{2})\\)?$"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const bool negativo = !m.captured(1).isEmpty() || s.trimmed().startsWith(u'(');
    auto d = Decimal::parse(QString(m.captured(2)).remove(u'.').replace(u',', u'.'));
    if (!d)
        return std::nullopt;
    return negativo ? Decimal() - *d : *d;
}

inline std::vector<LinhaValores> linhasComValores(const ReportDocument& doc)
{
    std::vector<LinhaValores> out;
    for (const ReportPage& page : doc.pages) {
        double y = -1000;
        for (const ReportTextItem* t : inReadingOrder(page)) {
            if (out.empty() || qAbs(t->rect.center().y() - y) > kSameLine) {
                out.push_back({t->text, t->text, t->font.bold, {}});
                y = t->rect.center().y();
            } else {
                out.back().texto += QStringLiteral(" | ") + t->text;
            }
            if (const auto v = valorImpresso(t->text))
                out.back().valores[qRound(t->rect.right())] = *v;
        }
    }
    return out;
}

enum class TipoLinha { Outra, Linha, TotalDepois, TotalAntes };
struct ClasseLinha {
    TipoLinha tipo = TipoLinha::Outra;
    int nivel = 0;  // 0 the whole report, 1 the outermost group, ...
};

// The totals that differ from the sum of their rows, as readable texts
// (empty when every total holds). Columns in `ignorar` (right edges) are
// left out.
inline QStringList conferirTotais(const ReportDocument& doc, const std::function<ClasseLinha(const LinhaValores&)>& classe,
                                  const std::set<int>& ignorar = {})
{
    QStringList erros;
    constexpr int kNiveis = 6;
    std::map<int, Decimal> soma[kNiveis];
    std::optional<LinhaValores> pendente[kNiveis];
    int linhas = 0, totais = 0;
    auto comparar = [&](const LinhaValores& total, const std::map<int, Decimal>& somado) {
        ++totais;
        std::set<int> colunas;
        for (const auto& [c, v] : total.valores)
            colunas.insert(c);
        for (const auto& [c, v] : somado)
            colunas.insert(c);
        for (int c : colunas) {
            if (ignorar.count(c))
                continue;
            const auto t = total.valores.find(c);
            const auto s = somado.find(c);
            const Decimal vt = t == total.valores.end() ? Decimal() : t->second;
            const Decimal vs = s == somado.end() ? Decimal() : s->second;
            if (!(vt == vs))
                erros << QStringLiteral("\"%1\": coluna em %2 mm imprime %3, as linhas somam %4")
                             .arg(total.texto)
                             .arg(c)
                             .arg(vt.toString(), vs.toString());
        }
    };
    auto fechar = [&](int desde) {
        for (int n = kNiveis - 1; n >= desde; --n) {
            if (pendente[n])
                comparar(*pendente[n], soma[n]);
            pendente[n].reset();
            soma[n].clear();
        }
    };
    for (const LinhaValores& l : linhasComValores(doc)) {
        const ClasseLinha c = classe(l);
        switch (c.tipo) {
        case TipoLinha::Outra: break;
        case TipoLinha::Linha:
            ++linhas;
            for (auto& nivel : soma)
                for (const auto& [col, v] : l.valores)
                    nivel[col] += v;
            break;
        case TipoLinha::TotalDepois:
            // A footer ends its group and every group inside it.
            comparar(l, soma[c.nivel]);
            fechar(c.nivel);
            break;
        case TipoLinha::TotalAntes:
            fechar(c.nivel);
            pendente[c.nivel] = l;
            break;
        }
    }
    fechar(1);
    if (linhas == 0)
        erros << QStringLiteral("nenhuma linha lida");
    if (totais == 0)
        erros << QStringLiteral("nenhum total lido");
    return erros;
}

inline bool temData(const LinhaValores& l)
{
    static const QRegularExpression re(QStringLiteral("(^|\\| )\\d{2}/\\d{2}/\\d{4}( \\||$)"));
    return re.match(l.texto).hasMatch();
}

// The rule of each annex (0 to 6) that prints totals: which lines are its
// rows and which its totals, at what level.
inline ClasseLinha classeAnexo(int anexo, const LinhaValores& l)
{
    using T = TipoLinha;
    if (l.valores.empty())
        return {};
    const QString p = l.primeiro;
    switch (anexo) {
    case 0:
        if (p.startsWith(QStringLiteral("TOTAL GERAL"))) return {T::TotalDepois, 0};
        if (p.startsWith(QStringLiteral("TOTAL DA UNIDADE"))) return {T::TotalDepois, 1};
        if (p.startsWith(QStringLiteral("TOTAL DO PROJETO"))) return {T::TotalDepois, 2};
        if (p.startsWith(QStringLiteral("TOTAL DO ELEMENTO"))) return {T::TotalDepois, 3};
        return temData(l) ? ClasseLinha{T::Linha, 0} : ClasseLinha{};
    case 1:
    case 2:
        if (p.startsWith(QStringLiteral("Total Geral"))) return {T::TotalDepois, 0};
        return temData(l) ? ClasseLinha{T::Linha, 0} : ClasseLinha{};
    case 3:
        if (p.startsWith(QStringLiteral("TOTAL GERAL"))) return {T::TotalDepois, 0};
        if (p.startsWith(QStringLiteral("TOTAL DO GRUPO"))) return {T::TotalDepois, 1};
        return temData(l) ? ClasseLinha{T::Linha, 0} : ClasseLinha{};
    case 4: {
        if (p == QStringLiteral("TOTAL")) return {T::TotalDepois, 0};
        if (QRegularExpression(QStringLiteral("^\\d{4}$")).match(p).hasMatch()) return {T::Linha, 0};
        if (!l.negrito) return {};
        // Power ("02 - ...", or the rows of no entity), unit, programme
        // ("04.122...", or the missing appropriation's "FICHA n").
        if (QRegularExpression(QStringLiteral("^(\\d{2}|SEM ENTIDADE|SEM PODER) - ")).match(p).hasMatch())
            return {T::TotalAntes, 1};
        const QString codigo = p.section(QStringLiteral(" - "), 0, 0);
        if (codigo.contains(u'.') || codigo.startsWith(QStringLiteral("FICHA ")) || codigo == QStringLiteral("SEM PROGRAMA"))
            return {T::TotalAntes, 3};
        return {T::TotalAntes, 2};
    }
    case 5:
        if (p == QStringLiteral("TOTAL")) return {T::TotalDepois, 0};
        return l.negrito ? ClasseLinha{T::TotalAntes, 1} : ClasseLinha{T::Linha, 0};
    case 6:
        if (p == QStringLiteral("TOTAL")) return {T::TotalDepois, 0};
        if (!l.negrito) return temData(l) ? ClasseLinha{T::Linha, 0} : ClasseLinha{};
        // The entity's header starts with its code alone, the account's
        // with "account - name".
        return QRegularExpression(QStringLiteral("^\\d+$")).match(p).hasMatch() ? ClasseLinha{T::TotalAntes, 1}
                                                                              : ClasseLinha{T::TotalAntes, 2};
    default: return {};
    }
}

// A printed row's amounts by their column's heading, read where the
// heading stands (the amounts are right-aligned under it); blank amounts
// are zero.
struct Colunas {
    std::map<int, QString> porBorda;
    explicit Colunas(const ReportDocument& doc, const QStringList& titulos)
    {
        for (const ReportTextItem& t : doc.pages.at(0).texts)
            if (titulos.contains(t.text))
                porBorda[qRound(t.rect.right())] = t.text;
    }
    std::map<QString, Decimal> valores(const LinhaValores& l) const
    {
        std::map<QString, Decimal> out;
        for (const auto& [borda, titulo] : porBorda)
            out[titulo] = Decimal();
        for (const auto& [borda, v] : l.valores)
            if (porBorda.count(borda))
                out[porBorda.at(borda)] = v;
        return out;
    }
};

// The five amounts' headings of annexes I to III.
inline const QStringList kCinco{QStringLiteral("Empenhado"), QStringLiteral("Anulado"), QStringLiteral("Liquidado"),
                                QStringLiteral("Pago"), QStringLiteral("à Pagar")};

// The printed line of the commitment numbered `nempg` (its number followed
// by its date), if any.
inline std::optional<LinhaValores> linhaDoEmpenho(const ReportDocument& doc, const QString& nempg)
{
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    for (const LinhaValores& l : linhasComValores(doc)) {
        const QStringList p = l.texto.split(QStringLiteral(" | "));
        for (int i = 0; i + 1 < p.size(); ++i)
            if (p[i] == nempg && data.match(p[i + 1]).hasMatch())
                return l;
    }
    return std::nullopt;
}

// The first line whose first text starts with `inicio`.
inline std::optional<LinhaValores> linhaQueComeca(const ReportDocument& doc, const QString& inicio)
{
    for (const LinhaValores& l : linhasComValores(doc))
        if (l.primeiro.startsWith(inicio))
            return l;
    return std::nullopt;
}

// The amount under the heading `coluna` on the first line starting with
// `rotulo` (zero when there is none).
inline Decimal totalDe(const ReportDocument& doc, const QString& rotulo, const QString& coluna, const QStringList& titulos)
{
    const Colunas c(doc, titulos);
    const auto l = linhaQueComeca(doc, rotulo);
    if (!l)
        return Decimal();
    return c.valores(*l).at(coluna);
}

} // namespace reptest
