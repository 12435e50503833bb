#include "generation/files/budget/BudgetWriter.h"

#include "generation/files/budget/AcaoFile.h"
#include "generation/files/budget/AtualizacaoOrcamentariaFile.h"
#include "generation/files/budget/DecretoseOficiosFile.h"
#include "generation/files/budget/DotacaoFile.h"
#include "generation/files/budget/ProgramasFile.h"
#include "generation/files/budget/ReceitaPrevistaFile.h"
#include "generation/files/budget/UnidadeOrcamentariaFile.h"

#include <cstring>

namespace budget {

void RowOutcome::set(const char* key, const DbValue& v)
{
    for (auto& [k, value] : m_values) {
        if (std::strcmp(k, key) == 0) {
            value = v;
            return;
        }
    }
    m_values.emplace_back(key, v);
}

const DbValue& RowOutcome::get(const char* key) const
{
    static const DbValue null;
    for (const auto& [k, value] : m_values)
        if (std::strcmp(k, key) == 0)
            return value;
    return null;
}

void RowOutcome::fail(int seq, const QString& tipo, const QString& id, const QString& erro,
                      const QString& solucao)
{
    m_errors.push_back({seq, tipo, id, erro, solucao});
}

void RowOutcome::clear()
{
    for (auto& [k, value] : m_values)
        value = DbValue();
    m_errors.clear();
}

std::vector<std::unique_ptr<BudgetWriter>> makeBudgetWriters(int layoutYear)
{
    std::vector<std::unique_ptr<BudgetWriter>> w;
    w.push_back(std::make_unique<UnidadeOrcamentariaFile>(layoutYear));
    w.push_back(std::make_unique<ProgramasFile>(layoutYear));
    w.push_back(std::make_unique<AcaoFile>(layoutYear));
    w.push_back(std::make_unique<DotacaoFile>(layoutYear));
    w.push_back(std::make_unique<AtualizacaoOrcamentariaFile>(layoutYear));
    w.push_back(std::make_unique<DecretoseOficiosFile>(layoutYear));
    w.push_back(std::make_unique<ReceitaPrevistaFile>(layoutYear));
    return w;
}

std::unique_ptr<BudgetWriter> makeBudgetWriter(const QString& writerName, int layoutYear)
{
    for (auto& w : makeBudgetWriters(layoutYear))
        if (w->writerName().compare(writerName, Qt::CaseInsensitive) == 0)
            return std::move(w);
    return nullptr;
}

QString entityListFilter(const QString& alias, const QList<int>& entities, SqlParams& params)
{
    if (entities.isEmpty())
        return QStringLiteral(" AND (1 = 0) ");
    QStringList names;
    for (int i = 0; i < entities.size(); ++i) {
        const QString name = QStringLiteral("EMP%1").arg(i);
        names << QLatin1Char(':') + name;
        bool present = false;
        for (const auto& p : params)
            present = present || p.first == name;
        if (!present)
            params.emplace_back(name, entities[i]);
    }
    return QStringLiteral(" AND (") + alias + QStringLiteral(".EMPRESA IN(") + names.join(u',')
         + QStringLiteral(")) ");
}

} // namespace budget
