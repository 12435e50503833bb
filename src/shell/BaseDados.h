#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class IPCASP;
class TCadCli;

// The client row of CADCLI as the data module opened it at creation.
class RegistroCliente {
public:
    void Open(Connection& conexao);
    void Close();
    bool Active() const { return m_ativo; }
    bool IsEmpty() const { return m_valores.empty(); }
    // A column of the row, by name ignoring case; NULL when missing.
    DbValue FieldByName(const QString& nome) const;
    bool hasField(const QString& nome) const;

private:
    bool m_ativo = false;
    QStringList m_colunas;
    std::vector<DbValue> m_valores;
};

// The shared data module: the host-database connection on which every
// query of every screen runs, the accounting-plan connection, the client
// register, the client row and the accounting-plan rules object.
//
// Creating it opens the exercise's database (the before-connect step finds
// ZOBE.INI and tests the database first; when it cannot be reached the user
// is told, the end of the program is requested and the creation stops with
// Abort), builds the client register, opens the client row and builds the
// rules object, which closes both connections when it is built. The host
// connection reopens by itself at the next query.
//
// While it exists it is the global `dm`.
class Tdm {
public:
    Tdm();
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    Connection Conexao;
    Connection ConexaoPCASP;
    std::unique_ptr<TCadCli> CadCli;
    RegistroCliente CdsCliente;
    std::shared_ptr<IPCASP> PCASP_OBJ;

    static QString GET_MODULO() { return QStringLiteral("ZUDAZ"); }
    QString RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO);

    // One-character account kind by the code's prefix.
    static QString TipoContabil(const QString& campo);
    // Lines of a text file; AppError when it cannot be read.
    static int QuantasLin(const QString& nomeDoArquivo);
    // NUMERO with "1" put in front up to TAMANHO characters.
    static QString STRUM(const QString& NUMERO, int TAMANHO);
    static int Retorna_ultimo_dia_mes(quint16 wmes, quint16 wano);

private:
    void DataModuleCreate();
    static void ConexaoBeforeConnect(Connection& conexao);
    static void ConexaoPCASPBeforeConnect(Connection& conexao);
};

extern Tdm* dm;

// The current entity code for the per-entity parameter override. Nothing
// assigns it, so parameters come from CONFIG_ZOBE alone.
extern QString EmpresaAtual;

// True when a private connection to the database file, in the folder of the
// path code (its first "D" made "B": the server's view), opens and closes.
// Never throws.
bool TestaConexao(const QString& arquivo, const QString& codigo);
