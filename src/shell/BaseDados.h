#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QString>
#include <memory>

class DbError;
class IPCASP;
class TCadCli;

// The shared data module: the host-database connection on which every
// query of every screen runs, the accounting-plan connection, the client
// register, the client row and the accounting-plan rules object.
//
// Creating it opens the exercise's database (the before-connect step finds
// ZOBE.INI and checks it and the file; when the database cannot be opened
// the user is told what is wrong with which file, the end of the program is
// requested and the creation stops with Abort), builds the client register,
// opens the client row and builds the rules object, which closes both
// connections when it is built. The host connection reopens by itself at
// the next query.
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
    // The client row of CADCLI, opened at creation (fields from the table).
    DataSetProvider dspCliente{Conexao, QStringLiteral("select * from cadcli")};
    ClientDataSet CdsCliente{QStringLiteral("CdsCliente")};
    // The entity table, opened by the screens that need it.
    DataSetProvider dspempresa{Conexao, QStringLiteral("select * from tabempresa order by empresa ascending")};
    ClientDataSet cdsempresa{QStringLiteral("cdsempresa")};
    // General-purpose statements of other screens.
    Query qrAtualiza{Conexao};
    Query qrAux{Conexao};
    Query cdsAux{Conexao};
    // One orderer (CPF) of one budget unit (UNIDADE), editable.
    DataSetProvider dspORDENADOR{Conexao};
    ClientDataSet cdsORDENADOR{QStringLiteral("cdsORDENADOR")};
    // General-purpose editable table of other screens; they give the SQL.
    DataSetProvider DspAux2{Conexao};
    ClientDataSet CdsAux2{QStringLiteral("CdsAux2")};
    std::unique_ptr<TCadCli> CadCli;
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
    void preparaOrdenador();
    static void ConexaoBeforeConnect(Connection& conexao);
    static void ConexaoFalhou(Connection& conexao, const DbError& erro);
    static void ConexaoPCASPBeforeConnect(Connection& conexao);
    static void ConexaoPCASPFalhou(Connection& conexao, const DbError& erro);
};

extern Tdm* dm;

// The current entity code for the per-entity parameter override. Nothing
// assigns it, so parameters come from CONFIG_ZOBE alone.
extern QString EmpresaAtual;

// The logged-in user's identity. The suite's other modules fill it from
// their login; this module has none, so nothing assigns it.
extern QString UsuarioLogado;

// True when a private connection to the database file, in the folder of the
// path code (its first "D" made "B": the server's view), opens and closes.
// Never throws.
bool TestaConexao(const QString& arquivo, const QString& codigo);
