#pragma once

#include "generation/CourtFileWriter.h"
#include "generation/RecordLayout.h"
#include "generation/RunVariables.h"
#include "generation/SqlText.h"

#include <QString>

// An edition of a court file that is one query text and one record table.
struct TableFileEdition : FileEdition {
    // The year's query text: {ENTIDADES} takes the run's entity condition,
    // the period is bound as SqlText::bindPeriod binds it (:DATAINICIAL,
    // :DIASEGUINTE, :DATAFINAL, those of them the text reads); other slots
    // are the writer's (fillSlots).
    const char* sql = "";
    const RecordLayout* record = nullptr;
};

// A writer whose record source is its edition's text with the run's entities
// on one alias and the period bound, and whose record is its edition's
// table. Its own rules are the hooks of CourtFileWriter (prepare, checkRow);
// fillSlots fills the pieces its texts leave to the run.
template <class Edition>
class TableCourtFile : public CourtFileWriter {
public:
    const RecordLayout& record() const override { return *m_edition.record; }

    SqlText recordSource() const override
    {
        SqlText t(m_edition.sql);
        fillSlots(t);
        if (m_registerKey.isEmpty())
            t.fillEntities(QStringLiteral("ENTIDADES"), m_alias, run());
        else
            t.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), m_alias, run());
        t.bindPeriod(run());
        return t;
    }

protected:
    // `alias`: the table of the texts that holds the entity (EMPRESA).
    // `registerKey`: when the texts join that table with a left join, its key
    // column: a movement whose row of that table is missing, or names no
    // entity, is kept in every run and named by the texts (SEM_DOTACAO,
    // DOTACAO_SEM_ENTIDADE: SqlText::fillEntitiesKeepingUnplaced).
    TableCourtFile(GeneratorDataModule& dm, const Edition& edition, const char* alias, const char* registerKey = nullptr)
        : CourtFileWriter(dm, edition), m_edition(edition), m_alias(QString::fromLatin1(alias)),
          m_registerKey(QString::fromLatin1(registerKey ? registerKey : ""))
    {
    }

    virtual void fillSlots(SqlText&) const {}

    const Edition& m_edition;

private:
    QString m_alias;
    QString m_registerKey;
};
