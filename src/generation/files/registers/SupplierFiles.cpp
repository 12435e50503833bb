// Suppliers ("Fornecedores.txt"), orderers ("Ordenador.txt") and the SIAFIC
// responsible ("ResponsavelSiafic.txt").

#include "generation/CourtFileWriter.h"
#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "generation/files/Fields.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/files/registers/RegisterRules.h"
#include "generation/files/registers/SiaficSupplier.h"
#include "platform/db/Query.h"
#include "shell/Cpf.h"
#include "shell/Funcoes.h"

using namespace Fields;

namespace registers {

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

// ------------------------------------------------------------ suppliers

struct SupplierEdition {
    FileEdition file;
    // Only the suppliers with a movement of the court unit's entities
    // (commitment or revenue entry of the day, any extra-budget entry,
    // contract or agreement).
    bool movements;
    const char* invalidDocument;
    const char* invalidName;
    const char* invalidKind;
    const char* solution;
};

// clang-format off
const YearTable<SupplierEdition> kSupplierEditions{QStringLiteral("GerarFornecedores"), {
    {2025, kLastLayoutYear, {{"35. FORNECEDORES", 35, "FORNECEDORES"}, true,
                  "CPF/CNPJ DO FORNECEDOR INVÁLIDO", "NOME DO FORNECEDOR INVÁLIDO", "TIPO DO FORNECEDOR INVÁLIDO",
                  "INFORME NO MÓDULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"}},
    {2024, 2024, {{"35. FORNECEDORES", 42, "FORNECEDORES"}, true,
                  "CPF/CNPJ DO FORNECEDOR INVALIDO", "NOME DO FORNECEDOR INVALIDO", "TIPO DO FORNECEDOR INVALIDO",
                  "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"}},
    {2023, 2023, {{"33. FORNECEDORES", 42, "FORNECEDORES"}, true,
                  "CPF/CNPJ DO FORNECEDOR INVALIDO", "NOME DO FORNECEDOR INVALIDO", "TIPO DO FORNECEDOR INVALIDO",
                  "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"}},
    {kFirstLayoutYear, 2022, {{"33. FORNECEDORES", 42, "FORNECEDORES"}, false,
                  "CPF/CNPJ DO FORNECEDOR INVALIDO", "NOME DO FORNECEDOR INVALIDO", "TIPO DO FORNECEDOR INVALIDO",
                  "INFORME NO MODULO LAVRIS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"}},
}};
// clang-format on

// The suppliers registered on the period's first day (or, without a
// registration date, inserted on it); a period starting on 2 January sends
// every one registered up to that day. A date is compared by its day (a
// commitment's date holds a time of day) as a range on the column itself,
// from the day ({DESDE_*}: nothing on 2 January) up to, not including, the
// next (:DIAINICIALSEGUINTE): a column cast to a date would keep its index
// from being used, and the movement tables would be read whole.
const char* const kSuppliersSql = R"SQL(
SELECT DISTINCT F.INSMF, F.NOME, F.CODIF
  FROM DESFOR F {MOVIMENTO}
 WHERE {DESDE_F}COALESCE(F.DTCAD, F.DT_INSERIR) < :DIAINICIALSEGUINTE)SQL";

// The suppliers with a movement, gathered once as one set and joined to the
// register. The movement tables are seldom indexed on CODIF: a test per
// supplier (EXISTS, or an IN list, which the engine turns into one) read each
// of them whole for every supplier of the day. The UNION removes the
// repeats, so a supplier joins once however many movements it has.
const char* const kSupplierMovementsSql = R"SQL(
 INNER JOIN (SELECT P.CODIF FROM DESPES P JOIN DESDIS D ON D.PK_DESDIS = P.FK_DESDIS
              WHERE {DESDE_P}P.DATAE < :DIAINICIALSEGUINTE {ENTIDADES_D}
             UNION SELECT R.CODIF FROM RECEIT R JOIN RECDIS RD ON RD.PK_RECDIS = R.FK_FICHA
              WHERE {DESDE_R}R.DTLAN < :DIAINICIALSEGUINTE {ENTIDADES_RD}
             UNION SELECT X.CODIF FROM EXTRA X WHERE X.CODIF IS NOT NULL {ENTIDADES_X}
             UNION SELECT C.CODIF FROM CONTRATOS C WHERE C.CODIF IS NOT NULL {ENTIDADES_C}
             UNION SELECT V.CODIF FROM CADCONV V WHERE V.CODIF IS NOT NULL {ENTIDADES_V}) M
    ON M.CODIF = F.CODIF)SQL";

// The court unit of the run: that of its first entity (all the entities of
// a run share it), or the court unit typed in the window.
DbValue courtUnitOfTheRun(const RecordContext& ctx)
{
    const qint64 entity = ctx.vars && !ctx.vars->empresas.empty() ? ctx.vars->empresas.front() : -1;
    return DbValue(ctx.dm ? ctx.dm->CodigoUnidadeGestora(entity) : QString());
}

class SuppliersFile : public CourtFileWriter {
public:
    // Each row is a supplier (a register: no amount).
    HostRows hostRows() const override { return {"DESFOR", {"CODIF"}}; }
    explicit SuppliersFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kSupplierEditions.at(dm.year()).file), m_e(kSupplierEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kSupplierEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            verbatim("unidade gestora", 6, Src::fn(courtUnitOfTheRun), KeyField),
            numero("CPF/CNPJ do fornecedor", 14, "DOCUMENTO", KeyField),
            texto("nome do fornecedor", 80, "NOME"),
            literal("tipo de pessoa", 1, "TIPOPESSOA"),
            complemento("complemento"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        const QDate first = run().dataInicial;
        const bool upTo = first.day() == 2 && first.month() == 1;
        // The first day's lower bound on a column, none when every day up
        // to it counts.
        const auto from = [upTo](const char* column) {
            return upTo ? QString() : QStringLiteral("%1 >= :DATAINICIAL AND ").arg(QLatin1String(column));
        };
        SqlText t(kSuppliersSql);
        if (m_e.movements) {
            t.fill(QStringLiteral("MOVIMENTO"), QString::fromUtf8(kSupplierMovementsSql));
            const struct {
                const char* slot;
                const char* alias;
            } lists[] = {{"ENTIDADES_D", "D"}, {"ENTIDADES_RD", "RD"}, {"ENTIDADES_X", "X"},
                         {"ENTIDADES_C", "C"}, {"ENTIDADES_V", "V"}};
            for (const auto& l : lists)
                t.fill(QString::fromLatin1(l.slot),
                       entityListCondition(QString::fromLatin1(l.alias), run().empresas, t.params));
            t.fill({{"DESDE_P", from("P.DATAE")}, {"DESDE_R", from("R.DTLAN")}});
        } else {
            t.fill(QStringLiteral("MOVIMENTO"), QString());
        }
        t.fill(QStringLiteral("DESDE_F"), from("COALESCE(F.DTCAD, F.DT_INSERIR)"));
        if (!upTo)
            t.bind(QStringLiteral("DATAINICIAL"), first);
        t.bind(QStringLiteral("DIAINICIALSEGUINTE"), dayAfter(first));
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString insmf = text(row, "INSMF");
        const QString codif = text(row, "CODIF");
        const QString kind = supplierKind(insmf);
        out.set(QStringLiteral("DOCUMENTO"), funcoes_tce::LimpaTexto(insmf).isEmpty() ? codif : insmf);
        out.set(QStringLiteral("TIPOPESSOA"), kind);

        const QString document = QString::fromUtf8(m_e.invalidDocument);
        const QString solution = QString::fromUtf8(m_e.solution);
        bool hasDigit = false;
        for (const QChar c : insmf)
            hasDigit = hasDigit || c.isDigit();
        if (!hasDigit)
            out.fail(codif, document, solution);
        else if (EmBranco(text(row, "NOME")))
            out.fail(codif, QString::fromUtf8(m_e.invalidName), solution);
        else if (insmf.size() < 14)
            out.fail(codif, document, solution);
        if (kind.trimmed().isEmpty())
            out.fail(codif, QString::fromUtf8(m_e.invalidKind), solution);
    }

private:
    const SupplierEdition& m_e;
};

// ------------------------------------------------------------- orderers

struct OrdererEdition {
    FileEdition file;
    const char* invalidCpf;
    const char* missingName;
    const char* solution;
};

// The court refuses an orderer without a valid CPF ("CPF deve ser válido")
// or without a name; the register refuses both when typed, but rows saved
// before it checked them, or by other means, still reach the file.
const YearTable<OrdererEdition> kOrdererEditions{QStringLiteral("GerarOrdenador"), {
    {2025, kLastLayoutYear, {{"36. ORDENADORES "}, "CPF DO ORDENADOR INVÁLIDO", "NOME DO ORDENADOR NÃO INFORMADO",
                  "INFORME NESTE MÓDULO, MENU LATERAL, ORDENADORES POR UNIDADE"}},
    {2024, 2024, {{"36. ORDENADORES "}, "CPF DO ORDENADOR INVALIDO", "NOME DO ORDENADOR NAO INFORMADO",
                  "INFORME NESTE MODULO, MENU LATERAL, ORDENADORES POR UNIDADE"}},
    {kFirstLayoutYear, 2023, {{"34. ORDENADORES "}, "CPF DO ORDENADOR INVALIDO", "NOME DO ORDENADOR NAO INFORMADO",
                  "INFORME NESTE MODULO, MENU LATERAL, ORDENADORES POR UNIDADE"}},
}};

// The orderers whose term covers the whole period.
const char* const kOrderersSql = R"SQL(
SELECT DISTINCT E.EMPRESA, E.CODAUDESP, O.CODIGO, O.NOME
  FROM ZUDAZ_ORDENADOR O
 INNER JOIN {REGISTRO:TABEMPRESA} E ON E.EMPRESA = O.UNIDADE
 WHERE (:DATAINICIAL >= O.DTPRESTACAO AND O.DTPRESTACAO_FIM >= :DATAFINAL) {ENTIDADES})SQL";

class OrderersFile : public CourtFileWriter {
public:
    // Each row is an orderer of an entity (a register: no amount).
    HostRows hostRows() const override { return {"ZUDAZ_ORDENADOR", {"EMPRESA", "CODIGO"}}; }
    explicit OrderersFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kOrdererEditions.at(dm.year()).file), m_e(kOrdererEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kOrdererEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            numero("unidade gestora", 6, "CODAUDESP", KeyField),
            numero("CPF do ordenador", 11, "CODIGO", KeyField),
            texto("nome do ordenador", 50, "NOME", KeyField),
            complemento("complemento"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kOrderersSql);
        t.fillEntities(QStringLiteral("ENTIDADES"), QStringLiteral("E"), run());
        t.bindPeriod(run());
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString cpf = text(row, "CODIGO");
        const QString solution = QString::fromUtf8(m_e.solution);
        if (!CPFValido(cpf))
            out.fail(cpf, QString::fromUtf8(m_e.invalidCpf), solution);
        if (EmBranco(text(row, "NOME")))
            out.fail(cpf, QString::fromUtf8(m_e.missingName), solution);
        if (!out.errors().empty())
            out.skip();
    }

private:
    const OrdererEdition& m_e;
};

// ------------------------------------------------------ SIAFIC responsible

struct SiaficEdition {
    FileEdition file;
    const char* missing;
    const char* solution;
};

const YearTable<SiaficEdition> kSiaficEditions{QStringLiteral("GerarResponsavelSiafic"), {
    {2025, kLastLayoutYear, {{"48. RESPONSAVELSIAFIC", 48, "RESPONSAVELSIAFIC"}, "RESPONSáVEL NÃO INFORMADO ",
                  "INFORME NESTE MÓDULO, MENU LATERAL, RESPONSÁVEL SIAFIC"}},
    {2024, 2024, {{"48. RESPONSAVELSIAFIC", 46, "RESPONSAVEL SIAFIC"}, "RESPONSAVEL NÃO INFORMADO ",
                  "INFORME NESTE MODULO, MENU LATERAL, RESPONSÁVEL SIAFIC"}},
    {2023, 2023, {{"46. RESPONSAVEL SIAFIC", 46, "RESPONSAVEL SIAFIC"}, "RESPONSAVEL NÃO INFORMADO ",
                  "INFORME NESTE MODULO, MENU LATERAL, RESPONSÁVEL SIAFIC"}},
}};

// The entity typed in the window and its responsible persons (one row with
// no person when it has none).
const char* const kSiaficSql = R"SQL(
SELECT E.EMPRESA, R.CPF, R.NOME, R.EMAIL, R.FONE
  FROM TABEMPRESA E
  LEFT JOIN ZUDAZ_RESPONSAVEL R ON R.EMPRESA = E.EMPRESA
 WHERE E.EMPRESA = :EMPRESA)SQL";

class SiaficResponsibleFile : public CourtFileWriter {
public:
    // Each row is a person responsible (a register: no amount).
    HostRows hostRows() const override { return {"ZUDAZ_RESPONSAVEL", {"EMPRESA", "CPF"}}; }
    explicit SiaficResponsibleFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kSiaficEditions.at(dm.year()).file), m_e(kSiaficEditions.at(dm.year())),
          m_supplier(siaficSupplier())
    {
    }
    static std::vector<int> years() { return kSiaficEditions.years(); }

    const RecordLayout& record() const override
    {
        static const RecordLayout r{
            unidadeGestora("unidade gestora", KeyField),
            // The installation's setting, written as zeros while it is not
            // set (SiaficSupplier.h), not a value of the host's data.
            verbatim("CNPJ do fornecedor do software", 14, "FORNECEDOR_CNPJ", KeyField | ZeroKeyField),
            literal("razão social do fornecedor", 80, "FORNECEDOR_NOME"),
            verbatim("telefone do fornecedor", 11, "FORNECEDOR_FONE"),
            literal("e-mail do fornecedor", 30, "FORNECEDOR_EMAIL"),
            literal("nome do produto", 30, "FORNECEDOR_PRODUTO"),
            numero("CPF do responsável", 11, "CPF"),
            literal("nome do responsável", 60, "NOME"),
            literal("e-mail do responsável", 30, "EMAIL"),
            numero("telefone do responsável", 11, "FONE"),
        };
        return r;
    }

    SqlText recordSource() const override
    {
        SqlText t(kSiaficSql);
        // The code is typed in the window: one that is not a number matches
        // no entity.
        bool ok = false;
        const qint64 entity = run().wEmpresa.trimmed().toLongLong(&ok);
        t.bind(QStringLiteral("EMPRESA"), ok ? DbValue(entity) : DbValue());
        return t;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        out.set(QStringLiteral("FORNECEDOR_CNPJ"), m_supplier.cnpj);
        out.set(QStringLiteral("FORNECEDOR_NOME"), m_supplier.name);
        out.set(QStringLiteral("FORNECEDOR_FONE"), m_supplier.phone);
        out.set(QStringLiteral("FORNECEDOR_EMAIL"), m_supplier.email);
        out.set(QStringLiteral("FORNECEDOR_PRODUTO"), m_supplier.product);
        if (EmBranco(text(row, "CPF")))
            out.fail(text(row, "EMPRESA"), QString::fromUtf8(m_e.missing), QString::fromUtf8(m_e.solution));
    }

private:
    const SiaficEdition& m_e;
    SiaficSupplier m_supplier;
};

} // namespace

void registerSupplierFiles(WriterRegistry& registry)
{
    registerCourtFile<SuppliersFile>(registry, QStringLiteral("GerarFornecedores"));
    registerCourtFile<OrderersFile>(registry, QStringLiteral("GerarOrdenador"));
    registerCourtFile<SiaficResponsibleFile>(registry, QStringLiteral("GerarResponsavelSiafic"));
}

} // namespace registers
