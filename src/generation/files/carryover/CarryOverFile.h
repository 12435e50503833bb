#pragma once

#include "generation/CourtFileWriter.h"
#include "generation/RecordLayout.h"
#include "generation/RunVariables.h"
#include "generation/SqlText.h"
#include "generation/YearTable.h"
#include "generation/files/MissingRegisters.h"

#include <QString>

// What every carried-over commitment file reads of its layout year besides
// the frame's label and error rows: the query text and the record table.
struct CarryOverEdition : FileEdition {
    const char* sql = "";
    const RecordLayout* record = nullptr;
};

// The shape the carried-over files share: the year's query, its entity
// condition on one alias of the appropriation's entity, the period bound,
// and the year's record table. A file's own rules are the hooks of
// CourtFileWriter (checkRow, prepare); fillSlots fills the pieces a text
// leaves to the year.
template <class Edition>
class CarryOverFile : public CourtFileWriter {
public:
    const RecordLayout& record() const override { return *m_edition.record; }

    SqlText recordSource() const override
    {
        SqlText t(QString::fromUtf8(m_edition.sql));
        fillSlots(t);
        if (m_registerKey.isEmpty())
            t.fillEntities(QStringLiteral("ENTIDADES"), m_alias, run());
        else
            t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), m_alias, run(), m_registerKey);
        bindPeriod(t);
        return t;
    }

protected:
    // `alias`: the table of the texts that holds the entity (EMPRESA);
    // `registerKey`: its key column when the texts look it up with a left
    // join: a movement whose row of that table is missing, or names no
    // entity, is kept in every run and named by the texts (SEM_DOTACAO,
    // DOTACAO_SEM_ENTIDADE: SqlText::fillEntitiesKeepingUnplaced), never
    // sent under the court unit of the run that reads it.
    CarryOverFile(GeneratorDataModule& dm, const Edition& edition, const char* alias, const char* registerKey = nullptr)
        : CourtFileWriter(dm, edition), m_edition(edition), m_alias(QString::fromLatin1(alias)),
          m_registerKey(QString::fromLatin1(registerKey ? registerKey : ""))
    {
    }

    virtual void fillSlots(SqlText&) const {}

    // The period's days the text asks for (some read only its end, or
    // only its first day).
    void bindPeriod(SqlText& t) const { t.bindPeriod(run()); }

    const Edition& m_edition;

private:
    QString m_alias;
    QString m_registerKey;
};

// The carried-over files' writers by layout year (every file of the family
// in every year its layouts have it).
void registerCarryOverFiles(WriterRegistry& registry);
