#pragma once

#include "relationships/ScreenDataModule.h"

#include <QStringList>
#include <functional>
#include <map>

// The data module of a register kept per entity (payroll grouping codes,
// expense orderers, SIAFIC responsible persons): the list of one host table
// with the entity's name beside each row, insert, alter, delete, save and
// cancel, the entity typed or searched, the CPF check, the deletion of the
// whole table and the registration of the row being typed for every entity.
//
// The save is the screens' save (ScreenDataModule::salvar): one transaction,
// nothing stored when the database refuses a row, the refused rows named.
// Every value reaches the database bound, never pasted into a statement.
class RegisterDataModule : public ScreenDataModule {
    Q_OBJECT
public:
    struct Definition {
        QString dataSetName;  // "cdsTipo"
        QString table;        // "ZUDAZ_TIPOFOLHA"
        QString sql;          // the list, with the entity's name joined in
        QStringList keyFields;    // how an update or deletion finds its row
        QString surrogateKey;     // filled from GEN_PK on insertion; empty: the host fills it
        QString entityField;      // EMPRESA or UNIDADE
        QString entityNameField;  // the joined entity name
        QString cpfField;         // empty: the register has no CPF
        QString entityNotFound;   // message when a typed entity does not exist
        QString replicationDone;  // first line of the replication's report
        std::function<QString(const RecordView&)> describeRow;
    };

    RegisterDataModule(Connection& connection, Definition definition, int db, QObject* parent = nullptr);

    ScreenTable tabela;
    ClientDataSet& lista() { return tabela.dataSet; }
    const Definition& definicao() const { return m_def; }

    void abre();
    // Appends an empty row (its surrogate key and DB set as a new row's).
    void Inserir();
    // Puts the current row in edit state; false with an empty list.
    bool Alterar();
    // Posts the row being typed and saves the change log; the list is read
    // again after a committed save.
    SaveOutcome Gravar();
    void Cancelar();
    // Deletes the current row and saves at once; false with an empty list.
    bool Excluir();
    // Deletes every row of the table (every entity), in one transaction;
    // the number of rows deleted.
    int Excluir_todos();

    // The entity typed: found, its code and name go into the row; not
    // found, both are cleared and the message is shown. Empty does nothing.
    // A text that is not a whole number is not found.
    bool Valida_entidade(const QString& entidade);
    void defineEntidade(const QString& codigo, const QString& nome);

    // The width, in characters, of the column that keeps the CPF (11 when
    // the register has none or the database does not say).
    int larguraCpf() const;

    enum class Cpf { Curto, Invalido, Valido };
    // The CPF rules of the registers, on the CPF as typed or as stored,
    // with or without its punctuation ("111.222.333-96"): fewer than eleven
    // digits, a wrong check digit (or more digits, or a character that is
    // neither a digit nor the punctuation), or valid.
    static Cpf classificaCpf(const QString& cpf);

    // Registers the values given for every entity of the host database, in
    // one transaction: an entity that already holds a row with the same
    // CPF keeps it (a duplicate, reported), a row the database refuses
    // undoes the whole registration (reported). Returns the rows added.
    struct Replicacao {
        int incluidos = 0;
        QStringList duplicados; // "1 - Prefeitura"
        QStringList recusados;  // "2 - Câmara: motivo"
        bool perguntou = false;
        bool confirmado = false;
    };
    Replicacao replicar(const QString& pergunta, const std::map<QString, DbValue>& valores);

    // A new key from the host database's dispenser.
    std::int64_t novaChave();

signals:
    // The entity of the row being typed changed (typed, searched, cleared).
    void entidadeMudou();

private:
    Definition m_def;
    int m_db;
};
