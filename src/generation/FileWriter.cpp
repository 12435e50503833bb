#include "generation/FileWriter.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "platform/os/SafeSave.h"
#include "platform/services/Errors.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <algorithm>
#include <stdexcept>

namespace {

// Where the user relates an entity's court unit (the solution of a file or
// a record refused for an entity without one).
QString relacionarUnidadeGestora()
{
    return QStringLiteral("RELACIONE A UNIDADE GESTORA DA ENTIDADE NO MENU RELACIONAMENTO SAGRES > RELACIONAMENTO DAS "
                          "ENTIDADES CONTÁBEIS (ZOBE - SAGRES) E GERE OS ARQUIVOS NOVAMENTE");
}

// A field of the court unit (the entity's code at the court), whose
// solution is to relate the entity's unit.
bool courtUnitField(const QString& name)
{
    return name.startsWith(QLatin1String("unidade gestora"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("codUnidadeGestora"), Qt::CaseInsensitive);
}

} // namespace

QString FileWriter::motivoFalha(int errnum, const QString& pasta)
{
    const QString p = QDir::toNativeSeparators(pasta);
    const QFileInfo info(pasta);
    switch (errnum) {
    case ENOENT:
    case ENOTDIR:
        // The number is not always the creation's own (the library may
        // have made other calls since): a folder that is still there is
        // not said to be gone.
        if (info.isDir())
            return QStringLiteral("não é possível gravar na pasta %1").arg(p);
        if (info.exists())
            return QStringLiteral("%1 não é uma pasta").arg(p);
        return QStringLiteral("a pasta %1 não existe mais").arg(p);
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão para gravar na pasta %1").arg(p);
    case EROFS:
        return QStringLiteral("a pasta %1 está num disco protegido contra gravação").arg(p);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("não há espaço livre no disco da pasta %1").arg(p);
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há arquivos abertos demais no sistema");
    case EFBIG:
        return QStringLiteral("o arquivo excede o tamanho permitido");
    case EIO:
        return QStringLiteral("houve um erro de leitura ou gravação no disco");
    case ENAMETOOLONG:
        return QStringLiteral("o nome do arquivo é longo demais");
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("há uma pasta com o nome do arquivo em %1").arg(p);
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o arquivo está em uso por outro programa");
    default:
        break;
    }
    if (!info.exists())
        return QStringLiteral("a pasta %1 não existe mais").arg(p);
    if (!info.isDir())
        return QStringLiteral("%1 não é uma pasta").arg(p);
    if (!info.isWritable())
        return QStringLiteral("não há permissão para gravar na pasta %1").arg(p);
    return QStringLiteral("não é possível gravar na pasta %1 (erro %2)").arg(p).arg(errnum);
}

void FileWriter::falhou(const QString& acao, int errnum)
{
    falhou(acao, motivoFalha(errnum, QFileInfo(m_path).absolutePath()));
}

void FileWriter::falhou(const QString& acao, const QString& motivo)
{
    throw FileWriteError(QStringLiteral("Não foi possível %1 o arquivo \"%2\": %3.\r"
                                        "O arquivo não foi gerado; verifique a pasta escolhida e gere os "
                                        "arquivos novamente.")
                             .arg(acao, QDir::toNativeSeparators(m_path), motivo));
}

// A new file beside the final one. A file of that name made read-only, or
// a folder under its name, is refused before anything is written.
std::unique_ptr<SafeSave::Temporary> FileWriter::novoTemporario()
{
    auto t = std::make_unique<SafeSave::Temporary>(m_path);
    if (!t->create()) {
        const int err = t->osError();
        const QString problema = t->problem();
        const bool recusado = t->refused();
        const bool substitui = t->replacesAFile();
        t.reset();
        // A folder under the name, and a folder that takes no new name, are
        // said with the folder's own words.
        const bool daPasta = err == EACCES || err == EROFS;
        if (recusado && err != EISDIR && !daPasta)
            falhou(substitui ? QStringLiteral("substituir") : QStringLiteral("criar"), problema);
        falhou((recusado && !daPasta) || substitui ? QStringLiteral("substituir") : QStringLiteral("criar"), err);
    }
    return t;
}

QString FileWriter::nomeDoArquivo(const LayoutTable& layout, const WriterFile& file, bool orcamentoPreliminar,
                                  bool* temNomePreliminar)
{
    const FileBox* box = layout.box(layout.boxOfWriter(file.writer));
    QString regular = file.fileName;
    QString draft = file.ploaFileName;
    if (regular.isEmpty() && box) {
        regular = box->fileName;
        if (draft.isEmpty())
            draft = box->ploaFileName;
    }
    if (temNomePreliminar)
        *temNomePreliminar = !draft.isEmpty();
    return (orcamentoPreliminar && !draft.isEmpty()) ? draft : regular;
}

FileWriter::FileWriter(GeneratorDataModule& dm, const WriterFile& file) : m_dm(dm), m_desc(file)
{
    RunVariables& v = dm.vars();
    const LayoutTable& layout = dm.layout();
    const FileBox* box = layout.box(layout.boxOfWriter(file.writer));

    // Step 1: the name (the draft-budget one in "01 - PLOA").
    m_draftBudget = v.wIndicePeriodo == 0;
    bool draft = false;
    m_fileName = nomeDoArquivo(layout, file, m_draftBudget, &draft);
    if (m_fileName.isEmpty())
        throw AppError(QStringLiteral("O leiaute %1 não define o arquivo de \"%2\".")
                           .arg(layout.year)
                           .arg(file.writer));
    if (draft)
        v.wNomeArquivo = m_fileName;
    m_path = v.wCaminhoPrefixo + m_fileName;
    m_statusName = v.wPrefixo + (file.caption.isEmpty() ? m_fileName : file.caption);
    v.wArquivoAtual = m_path;

    // The error rows of the frame's own checks: the file's number and word.
    if (m_desc.seq == 0 && box)
        m_desc.seq = box->number();
    if (m_desc.tipo.isEmpty()) {
        const qsizetype dot = m_fileName.lastIndexOf(QLatin1Char('.'));
        m_desc.tipo = (dot < 0 ? m_fileName : m_fileName.left(dot)).toUpper();
    }

    // Step 2: the status row.
    dm.AtualizarStatusArquivo(m_statusName, QStringLiteral("2"));
    m_status = TStatusArquivo::stGeradoComSucesso;

    // Step 3: a fresh file. The records go to a temporary file beside the
    // final one, which is put in place only when the file is complete.
    try {
        m_file = novoTemporario();
    } catch (...) {
        m_dm.statusList().setState(v.wItemStatus, TStatusArquivo::stNaoGerado);
        throw;
    }

    // An entity of the run whose court unit is not related would give every
    // record of it the unit "000000": the file is refused, and the error log
    // says what to relate.
    m_entidadesSemUnidade = dm.entidadesSemUnidadeGestora();
    for (const int empresa : m_entidadesSemUnidade)
        logError(QStringLiteral("ENTIDADE: %1").arg(empresa),
                 QStringLiteral("A ENTIDADE %1 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA; O ARQUIVO NÃO PODE SER "
                                "ENVIADO")
                     .arg(empresa),
                 relacionarUnidadeGestora());

    // Step 4: the label.
    dm.view().setStatusLabel(file.label);
    dm.AtualizarTela();
}

FileWriter::~FileWriter()
{
    // A writer left by an exception: the temporary file goes (auto-remove),
    // the old file of the same name, if any, stays as it was, and the
    // status row says the file was not generated.
    if (!m_finished && m_file) {
        m_file->close();
        try {
            m_dm.statusList().setState(m_dm.vars().wItemStatus, TStatusArquivo::stNaoGerado);
        } catch (...) {
            // Leaving by an exception already: nothing more to report.
        }
    }
}

void FileWriter::beginRows(int expectedRows)
{
    m_dm.vars().wGerouDados = true;
    m_dm.ProgressoArquivo(QStringLiteral("INICIAL"), expectedRows);
}

void FileWriter::rowDone()
{
    m_dm.ProgressoArquivo(QStringLiteral("INCREMENTA"));
}

void FileWriter::setNoRows()
{
    // A refusal logged before the rows (a movement the writer found no
    // record can hold) keeps the file refused.
    if (m_status != TStatusArquivo::stDadosIncorretos)
        m_status = TStatusArquivo::stNenhumaInformacao;
}

void FileWriter::logError(const QString& id, const QString& erro, const QString& solucao)
{
    logError(m_desc.seq, m_desc.tipo, id, erro, solucao);
}

void FileWriter::logError(int seq, const QString& tipo, const QString& id, const QString& erro,
                          const QString& solucao)
{
    m_dm.RegistrarErro(seq, tipo, id, erro, solucao);
    m_status = TStatusArquivo::stDadosIncorretos;
}

void FileWriter::logError(const QString& id, const QString& erro, const QString& solucao, const Decimal& valor)
{
    logError(m_desc.seq, m_desc.tipo, id, erro, solucao, valor);
}

void FileWriter::logError(int seq, const QString& tipo, const QString& id, const QString& erro,
                          const QString& solucao, const Decimal& valor)
{
    m_dm.RegistrarErro(seq, tipo, id, erro, solucao, valor, m_amountsWithoutSign);
    m_status = TStatusArquivo::stDadosIncorretos;
}

void FileWriter::logSharedError(int seq, const QString& tipo, const QString& id, const QString& erro,
                                const QString& solucao, const Decimal& valor, const QStringList& movimentos)
{
    const bool own = seq == 0 && tipo.isEmpty();
    m_dm.RegistrarErroComum(own ? m_desc.seq : seq, own ? m_desc.tipo : tipo, id, erro, solucao, valor, movimentos,
                            m_fileName);
    m_status = TStatusArquivo::stDadosIncorretos;
}

void FileWriter::writeRecord(const QString& record)
{
    const qsizetype before = m_pending.size();
    Win1252::appendEncoded(m_pending, record);
    m_pending.append("\r\n", 2);
    m_bytes += m_pending.size() - before;
    ++m_records;
    if (m_pending.size() >= kWriteChunk)
        writePending();
}

void FileWriter::writePending()
{
    if (m_pending.isEmpty())
        return;
    errno = 0;
    if (m_file->write(m_pending) != m_pending.size())
        falhou(QStringLiteral("gravar"), errno);
    m_pending.resize(0);   // the capacity stays for the next records
}

QByteArray FileWriter::readBack(qint64 pos, qint64 bytes)
{
    writePending();
    errno = 0;
    if (!m_file->seek(pos))
        falhou(QStringLiteral("ler"), errno);
    const QByteArray text = m_file->read(bytes);
    if (text.size() != bytes)
        falhou(QStringLiteral("ler"), errno);
    if (!m_file->seek(m_bytes))
        falhou(QStringLiteral("gravar"), errno);
    return text;
}

std::optional<Decimal> FileWriter::refusedAmount(const FormattedRecord& r, const RowAccess& row)
{
    RepeatedKey refused;
    refused.misfit = true;
    refused.row = &row;
    refused.recordAmount = r.recordAmount();
    refused.valor = refused.recordAmount;
    if (m_repeatedKeyHook)
        m_repeatedKeyHook(refused);
    return refused.valor;
}

void FileWriter::setRecordTable(const RecordLayout& layout)
{
    if (m_recordTable == &layout)
        return;
    m_recordTable = &layout;
    m_amountsWithoutSign = layout.amountsWithoutSign();
}

bool FileWriter::writeRecord(const RecordLayout& layout, const RowAccess& row, bool checked)
{
    setRecordTable(layout);
    const RecordContext ctx{row, &m_dm, &m_dm.vars()};
    m_dm.takeEntidadeSemUnidadeGestora();
    FormattedRecord r = layout.build(ctx);
    // A record of an entity that names no court unit carries unit "000000",
    // which matches nothing at the court. The run's own entities without
    // one refuse the whole file (its opening logged them); any other, as a
    // consolidated export reads every entity, keeps its records out, each
    // named with its amount (in no other record).
    if (const std::optional<qint64> empresa = m_dm.takeEntidadeSemUnidadeGestora();
        empresa && std::find(m_entidadesSemUnidade.begin(), m_entidadesSemUnidade.end(), *empresa)
                       == m_entidadesSemUnidade.end()) {
        const std::optional<Decimal> valor = refusedAmount(r, row);
        const QStringList identity = r.key.isEmpty() ? QStringList{r.text.left(40).trimmed()} : r.keyValues();
        const QString id = QStringLiteral("ENTIDADE: %1 (%2)").arg(*empresa).arg(identity.join(QLatin1Char(' ')));
        // The amount kept out is named by the error log, in its one form.
        const QString erro =
            QStringLiteral("A ENTIDADE %1 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA; O REGISTRO NÃO FOI GRAVADO")
                .arg(*empresa);
        const QString solucao = relacionarUnidadeGestora();
        if (valor)
            logError(m_desc.seq, m_desc.tipo, id, erro, solucao, *valor);
        else
            logError(m_desc.seq, m_desc.tipo, id, erro, solucao);
        return false;
    }
    // A key field of a record of money that came out zeros or blanks was
    // not given at the source: the court could tell the record from no
    // other, and its amount would reach it under nothing. A register's
    // record (no amount) is refused the same way for its court unit (an
    // orderer of an entity without one, read by the consolidated export,
    // never sent under unit 000000); its other keys are left to its
    // writer's checks, which know the registers whose zeros the court
    // takes. Only a court unit missing for an entity of the run is left to
    // the file's own refusal (logged when the file was opened), as above.
    if (r.sums.empty() && !r.amount)
        r.blankKeys.erase(std::remove_if(r.blankKeys.begin(), r.blankKeys.end(),
                                         [](const FieldMisfit& k) { return !courtUnitField(k.name); }),
                          r.blankKeys.end());
    if (!r.blankKeys.empty() && !checked
        && (m_entidadesSemUnidade.empty()
            || !std::all_of(r.blankKeys.begin(), r.blankKeys.end(),
                            [](const FieldMisfit& k) { return courtUnitField(k.name); }))) {
        refuseBlankKey(r, row);
        return false;
    }
    if (!r.misfits.empty()) {
        // The record is not written: its amount goes with the first error
        // row, once, as for any record kept out (the record's own amount,
        // unless the writer's hook names it otherwise).
        std::optional<Decimal> valor = refusedAmount(r, row);
        for (const FieldMisfit& m : r.misfits) {
            logMisfit(m, valor);
            valor.reset();
        }
        return false;
    }
    if (r.key.isEmpty()) {
        writeRecord(r.text);
        return true;
    }
    const KeyDigest digest = digestOf(r.key);
    const QString later = m_keys.contains(digest) ? Win1252::fold(r.text) : QString();
    QString earlier;
    KeptRecord* found = later.isNull() ? nullptr : earlierOf(r, digest, later, earlier);
    const bool money = !r.sums.empty() || r.amount;
    if (!found) {
        const qint64 pos = m_bytes;
        writeRecord(r.text);
        KeptRecord k;
        k.pos = pos;
        if (money) {
            const RowIdentity id = identityOf(row);
            k.movement = id.movement;
            k.hostRow = id.row;
            k.identified = id.known;
        }
        k.bytes = static_cast<quint32>(m_bytes - pos - 2);
        k.sumsAt = static_cast<quint32>(m_sumValues.size());
        k.shape = sumShapeOf(r.sums);
        for (const FieldSum& sum : r.sums)
            m_sumValues.push_back(sum.value);
        if (r.amount) {
            k.amountAt = static_cast<quint32>(m_sumValues.size());
            m_sumValues.push_back(*r.amount);
        }
        m_keys.insert(digest, static_cast<quint32>(m_kept.size()));
        m_kept.push_back(k);
        return true;
    }

    // One record to the court: the two must agree on everything but the
    // amounts and the details kept once. Both are compared as the file
    // holds them.
    KeptRecord& first = *found;
    RepeatedKey repeated;
    for (const FieldSpan& f : r.compared) {
        const QString a = earlier.mid(f.offset, f.width);
        const QString b = later.mid(f.offset, f.width);
        if (a != b) {
            repeated.differences << QStringLiteral("%1 (\"%2\" E \"%3\")")
                                        .arg(layout.fields()[static_cast<size_t>(f.field)].name.toUpper(),
                                             a.trimmed(), b.trimmed());
        }
    }
    const bool same = repeated.differences.isEmpty();
    // A record of money is told from the earlier one of its key by the
    // host rows they are made of, never by how they write: the same row
    // read twice is one record, its amount counted once; a share of the
    // same movement adds its amounts where the table sums them (and is one
    // record where it sums none: two rows of one liquidation are the
    // liquidation repeated); a row of another movement is a second
    // movement under one court key, and neither is sent. A register's
    // rows, the same in all the record holds (a supplier stored twice),
    // are one record: no money is lost.
    if (money && !first.refused) {
        const RowIdentity id = identityOf(row);
        if (!first.identified || !id.known) {
            if (!m_hostRows.named())
                throw std::logic_error("a file whose records of money repeat a key names no host rows");
            // A record made by hand holds none of them: a movement of its own.
            repeated.otherMovement = true;
        } else if (first.movement != id.movement) {
            repeated.otherMovement = true;
        } else if (same) {
            const quint64 place = static_cast<quint64>(found - m_kept.data());
            const quint64 share = (place * 0x9e3779b97f4a7c15ull) ^ id.row;
            if (id.row == first.hostRow || m_sharesTaken.contains(share))
                return true;
            m_sharesTaken.insert(share);
            return mergeInto(first, r);
        }
    } else if (same && !first.refused) {
        return mergeInto(first, r);
    }
    for (const QString& n : r.keyNames(layout))
        repeated.keyNames << n.toUpper();
    repeated.keyValues = r.keyValues();
    repeated.row = &row;
    if (same && repeated.otherMovement) {
        // What tells the records apart at the source: the key fields of
        // this record whose text the formatting changed ("09721" written
        // 0009721), else the movement it is of.
        const RecordContext ctx{row, &m_dm, &m_dm.vars()};
        QStringList held;
        for (const FieldSpan& k : r.keyFields) {
            const RecordField& f = layout.fields()[static_cast<size_t>(k.field)];
            const DbValue v = f.source ? f.source(ctx) : DbValue();
            if (v.type() != DbValue::Type::Text)
                continue;
            // A number written with the zeros of its width is what it was.
            const QString source = v.asString().trimmed();
            const QString written = r.text.mid(k.offset, k.width).trimmed();
            qsizetype zeros = 0;
            while (zeros + 1 < written.size() && written.at(zeros) == u'0')
                ++zeros;
            if (source != written && source != written.mid(zeros))
                held << QStringLiteral("%1 \"%2\"").arg(f.name.toUpper(), source);
        }
        const QString movement = movementText(row);
        if (!held.isEmpty())
            repeated.differences << QStringLiteral("A CHAVE NA ORIGEM (ESTE: %1)").arg(held.join(QStringLiteral(", ")));
        else if (!movement.isEmpty())
            repeated.differences << QStringLiteral("OUTRO LANÇAMENTO NA ORIGEM (ESTE: %1)").arg(movement);
        else
            repeated.differences << QStringLiteral("OUTRO LANÇAMENTO NA ORIGEM");
    }
    repeated.id = QStringLiteral("CHAVE: ") + repeated.keyValues.join(QLatin1Char(' '));
    repeated.erro = repeated.differences.isEmpty()
                        ? QStringLiteral("OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (%1) E OS MESMOS DADOS")
                              .arg(repeated.keyNames.join(QStringLiteral(", ")))
                        : QStringLiteral("OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (%1) E DIFERE EM: %2")
                              .arg(repeated.keyNames.join(QStringLiteral(", ")),
                                   repeated.differences.join(QStringLiteral(", ")));
    repeated.solucao = QStringLiteral("NÃO DEVERÃO SER INFORMADOS REGISTROS EM DUPLICIDADE, CONFORME CHAVE DA "
                                      "TABELA. CORRIJA OS LANÇAMENTOS QUE DÃO ORIGEM A ESSES REGISTROS.");
    // The refused record is out of the file: its row names its amount,
    // unless the hook knows the amount is counted elsewhere.
    repeated.recordAmount = r.recordAmount();
    repeated.valor = repeated.recordAmount;
    if (m_repeatedKeyHook)
        m_repeatedKeyHook(repeated);
    // The court would take either as the key's one record and nothing says
    // which is right: neither is sent, each named with its amount (under
    // the one error row of the key, which adds them up).
    if (!first.refused)
        refuseKept(first, repeated);
    if (repeated.valor)
        logError(m_desc.seq, m_desc.tipo, repeated.id, repeated.erro, repeated.solucao, *repeated.valor);
    else
        logError(m_desc.seq, m_desc.tipo, repeated.id, repeated.erro, repeated.solucao);
    return false;
}

std::optional<Decimal> FileWriter::amountOf(const KeptRecord& k) const
{
    if (k.amountAt != kNoAmount)
        return m_sumValues[k.amountAt];
    if (m_sumShapes[k.shape].size() == 1)
        return m_sumValues[k.sumsAt];
    return std::nullopt;
}

void FileWriter::refuseKept(KeptRecord& k, const RepeatedKey& repeated)
{
    k.refused = true;
    m_anyRefused = true;
    // Its amount is named where the writer names the refused record's (a
    // hook that counts that one elsewhere counts this one so too).
    const std::optional<Decimal> valor = repeated.valor ? amountOf(k) : std::nullopt;
    if (valor)
        logError(m_desc.seq, m_desc.tipo, repeated.id, repeated.erro, repeated.solucao, *valor);
    else
        logError(m_desc.seq, m_desc.tipo, repeated.id, repeated.erro, repeated.solucao);
}

void FileWriter::refuseBlankKey(const FormattedRecord& r, const RowAccess& row)
{
    const std::optional<Decimal> valor = refusedAmount(r, row);
    QStringList names;
    QStringList values;
    bool unit = true;
    for (const FieldMisfit& k : r.blankKeys) {
        names << QStringLiteral("%1 - %2").arg(k.number).arg(k.name.toUpper());
        values << QStringLiteral("\"%1\"").arg(k.value);
        unit = unit && courtUnitField(k.name);
    }
    const FieldMisfit& first = r.blankKeys.front();
    const bool one = names.size() == 1;
    const QString key = r.keyValues().join(QLatin1Char(' '));
    QString id = QStringLiteral("%1: NÃO INFORMADO (%2)").arg(first.name.toUpper(), key);
    // The amount kept out is named by the error log, in its one form.
    QString erro =
        (one ? QStringLiteral("O CAMPO %1, DA CHAVE DO REGISTRO, NÃO FOI INFORMADO NA ORIGEM (%2); O REGISTRO NÃO FOI "
                              "GRAVADO")
             : QStringLiteral("OS CAMPOS %1, DA CHAVE DO REGISTRO, NÃO FORAM INFORMADOS NA ORIGEM (%2); O REGISTRO NÃO "
                              "FOI GRAVADO"))
            .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    // A court unit missing for an entity the row names (one that a
    // consolidated export reads, its code read by the record source): the
    // entity is named as when its code comes from the entities' register.
    const QString empresaColumn = QStringLiteral("EMPRESA");
    if (unit && row.hasColumn(empresaColumn)) {
        const DbValue empresa = row.value(empresaColumn);
        if (!empresa.isNull()) {
            const QString e = empresa.asString().trimmed();
            id = QStringLiteral("ENTIDADE: %1 (%2)").arg(e, key);
            erro = QStringLiteral("A ENTIDADE %1 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA (CAMPO %2); O REGISTRO "
                                  "NÃO FOI GRAVADO")
                       .arg(e, names.join(QStringLiteral(", ")));
        }
    }
    const QString solucao =
        unit ? relacionarUnidadeGestora()
             : QStringLiteral("INFORME NO CADASTRO OU LANÇAMENTO DE ORIGEM %1: O TRIBUNAL IDENTIFICA O REGISTRO POR "
                              "SUA CHAVE E NÃO A ACEITA VAZIA OU ZERADA.")
                   .arg(one ? QStringLiteral("O VALOR DE ") + first.name.toUpper() : QStringLiteral("ESSES VALORES"));
    if (valor)
        logError(m_desc.seq, m_desc.tipo, id, erro, solucao, *valor);
    else
        logError(m_desc.seq, m_desc.tipo, id, erro, solucao);
}

bool FileWriter::mergeInto(KeptRecord& first, const FormattedRecord& r)
{
    const size_t firstSums = m_sumShapes[first.shape].size();
    for (size_t i = 0; i < firstSums && i < r.sums.size(); ++i)
        m_sumValues[first.sumsAt + i] += r.sums[i].value;
    if (firstSums > 0) {
        first.merged = true;
        m_anyMerged = true;
    }
    return true;
}

void FileWriter::setHostRows(const HostRows& rows)
{
    m_hostRows = rows;
}

FileWriter::RowIdentity FileWriter::identityOf(const RowAccess& row) const
{
    RowIdentity id;
    if (!m_hostRows.named())
        return id;
    // Each value with its type, so that a NULL, an empty text and a zero
    // stay apart.
    const auto add = [&row](size_t seed, const QString& column) {
        const DbValue v = row.value(column);
        seed = qHash(static_cast<int>(v.type()), seed) * 0x9e3779b97f4a7c15ull + 0x1f;
        return v.isNull() ? seed : qHash(v.asString(), seed);
    };
    size_t movement = qHash(m_hostRows.table, size_t(0x51ed270b27e1f4c3ull));
    for (const QString& c : m_hostRows.movement) {
        if (!row.hasColumn(c))
            return id;
        movement = add(movement, c);
    }
    size_t whole = movement;
    for (const QString& c : m_hostRows.share) {
        if (!row.hasColumn(c))
            return id;
        whole = add(whole, c);
    }
    if (m_hostRows.distinctRows) {
        // Two rows of such a source are never the same row read twice: the
        // statement has made its rows distinct already, and where it holds
        // two alike they are two host rows (a law stored in three equal
        // parts), each with its money. Each row is a share of its own, with
        // no need to read its other columns.
        whole = qHash(++m_distinctRowSerial, whole);
    }
    id.movement = static_cast<quint64>(movement);
    id.row = static_cast<quint64>(whole) * 0xc2b2ae3d27d4eb4full + 0x2f;
    id.known = true;
    return id;
}

QString FileWriter::movementText(const RowAccess& row) const
{
    if (!m_hostRows.named())
        return QString();
    QStringList values;
    for (const QString& c : m_hostRows.movement) {
        if (!row.hasColumn(c))
            return QString();
        const DbValue v = row.value(c);
        values << QStringLiteral("%1 %2").arg(c, v.isNull() ? QStringLiteral("NULO") : v.asString().trimmed());
    }
    return m_hostRows.table + u' ' + values.join(QStringLiteral(", "));
}

FileWriter::KeyDigest FileWriter::digestOf(const QString& key)
{
    // Two seeds of the same hash give two independent halves.
    return {static_cast<quint64>(qHash(QStringView(key), size_t(0x9e3779b97f4a7c15ull))),
            static_cast<quint64>(qHash(QStringView(key), size_t(0xc2b2ae3d27d4eb4full)))};
}

FileWriter::KeptRecord* FileWriter::earlierOf(const FormattedRecord& r, const KeyDigest& digest, const QString& later,
                                              QString& earlier)
{
    // Hashes that match are taken for the same key only when the earlier
    // record holds the same key fields.
    for (auto it = m_keys.constFind(digest); it != m_keys.cend() && it.key() == digest; ++it) {
        KeptRecord& k = m_kept[it.value()];
        earlier = Win1252::decode(readBack(k.pos, k.bytes));
        bool same = true;
        for (const FieldSpan& f : r.keyFields)
            same = same && QStringView(earlier).mid(f.offset, f.width) == QStringView(later).mid(f.offset, f.width);
        if (same)
            return &k;
    }
    return nullptr;
}

quint16 FileWriter::sumShapeOf(const std::vector<FieldSum>& sums)
{
    // Records of a file nearly always share one shape; a field left out by
    // its condition moves the amounts after it, which makes another.
    const auto sameShape = [&](const std::vector<FieldSum>& shape) {
        if (shape.size() != sums.size())
            return false;
        for (size_t i = 0; i < sums.size(); ++i) {
            const FieldSum& a = shape[i];
            const FieldSum& b = sums[i];
            if (a.number != b.number || a.offset != b.offset || a.width != b.width || a.refusesCut != b.refusesCut
                || a.chain != b.chain || a.name != b.name)
                return false;
        }
        return true;
    };
    for (size_t i = m_sumShapes.size(); i-- > 0;)
        if (sameShape(m_sumShapes[i]))
            return static_cast<quint16>(i);
    if (m_sumShapes.size() >= 0xffff)
        throw std::runtime_error("too many shapes of record in one file");
    m_sumShapes.push_back(sums);
    return static_cast<quint16>(m_sumShapes.size() - 1);
}

void FileWriter::logMisfit(const FieldMisfit& m, const std::optional<Decimal>& valor)
{
    const QString name = m.name.toUpper();
    const bool longer = m.value.size() > m.width;
    const QString id = name + QStringLiteral(": ") + m.value.trimmed();
    const QString erro =
        QStringLiteral("O VALOR \"%1\" %2 CAMPO %3 - %4 (%5 POSIÇÕES, DE %6 A %7); O REGISTRO NÃO FOI GRAVADO")
            .arg(m.value, longer ? QStringLiteral("NÃO CABE NO") : QStringLiteral("NÃO PREENCHE O"))
            .arg(m.number)
            .arg(name)
            .arg(m.width)
            .arg(m.position)
            .arg(m.position + m.width - 1);
    // The amount kept out is named by the error log, in its one form.
    const QString solucao =
        (longer ? QStringLiteral("CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE %1 "
                                 "CARACTERES NESTE CAMPO.")
                : QStringLiteral("CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL EXIGE %1 CARACTERES NESTE "
                                 "CAMPO."))
            .arg(m.width);
    if (valor)
        logError(m_desc.seq, m_desc.tipo, id, erro, solucao, *valor);
    else
        logError(m_desc.seq, m_desc.tipo, id, erro, solucao);
}

void FileWriter::settleMerged()
{
    if (!m_anyMerged && !m_anyRefused)
        return;
    m_anyMerged = false;
    m_anyRefused = false;
    writePending();
    // The merged records get their sums in place; those whose amounts all
    // come to zero tell the court nothing and leave the file, as do those
    // refused with a later record of their key.
    std::vector<std::pair<qint64, qint64>> drop;
    for (const KeptRecord& k : m_kept) {
        if (k.refused) {
            drop.emplace_back(k.pos, k.bytes + 2);
            continue;
        }
        if (!k.merged)
            continue;
        bool allZero = true;
        bool fits = true;
        const std::vector<FieldSum>& shape = m_sumShapes[k.shape];
        for (size_t i = 0; i < shape.size(); ++i) {
            const FieldSum& sum = shape[i];
            const Decimal& value = m_sumValues[k.sumsAt + i];
            allZero = allZero && value.isZero();
            QString text, uncut;
            if (!RecordLayout::applyFitting(sum.chain, sum.width, sum.refusesCut, DbValue(value), text, uncut)) {
                logMisfit({sum.number, sum.offset + 1, sum.name, sum.width, uncut});
                fits = false;
                continue;
            }
            const QByteArray bytes = Win1252::encode(text);
            errno = 0;
            if (!m_file->seek(k.pos + sum.offset) || m_file->write(bytes) != bytes.size())
                falhou(QStringLiteral("gravar"), errno);
        }
        if (allZero && fits)
            drop.emplace_back(k.pos, k.bytes + 2);
    }
    errno = 0;
    if (!m_file->seek(m_bytes))
        falhou(QStringLiteral("gravar"), errno);
    if (!drop.empty())
        dropRecords(drop);
}

void FileWriter::dropRecords(const std::vector<std::pair<qint64, qint64>>& ranges)
{
    // The file again without the given byte ranges (in file order), through
    // a second temporary file beside it.
    auto kept = novoTemporario();
    qint64 at = 0;
    auto copy = [&](qint64 upTo) {
        if (!m_file->seek(at))
            falhou(QStringLiteral("ler"), errno);
        while (at < upTo) {
            const QByteArray chunk = m_file->read(std::min<qint64>(upTo - at, qint64(1) << 20));
            if (chunk.isEmpty())
                falhou(QStringLiteral("ler"), errno);
            if (kept->write(chunk) != chunk.size())
                falhou(QStringLiteral("gravar"), errno);
            at += chunk.size();
        }
    };
    for (const auto& [pos, bytes] : ranges) {
        copy(pos);
        at = pos + bytes;
        --m_records;
    }
    copy(m_bytes);
    m_bytes = kept->pos();
    m_file->close();
    m_file = std::move(kept);
}

void FileWriter::closeFile()
{
    writePending();
    errno = 0;
    const bool flushed = m_file->flush();
    const int err = errno;
    m_file->close();
    if (!flushed || m_file->error() != QFileDevice::NoError)
        falhou(QStringLiteral("gravar"), err);
}

void FileWriter::finish()
{
    if (m_finished)
        return;
    RunVariables& v = m_dm.vars();

    // Records that merged get their amounts now.
    settleMerged();
    m_keys.clear();
    m_kept.clear();
    m_sharesTaken.clear();
    m_sumShapes.clear();
    m_sumValues.clear();
    // Steps 8 and 9: the run bar, then the file is closed.
    m_dm.ProgressoGeral(QStringLiteral("INCREMENTA"));
    closeFile();
    const QString temp = m_file->fileName();

    // Step 10: the file's place and its status row.
    if (m_status == TStatusArquivo::stDadosIncorretos) {
        // Shown with what it held, then gone, like any older file of that name.
        m_dm.finishStatusRow(temp, m_path, TStatusArquivo::stDadosIncorretos);
        if (!m_dm.refusedFilesFolder().isEmpty())
            QFile::copy(temp, m_dm.refusedFilesFolder() + QFileInfo(m_path).fileName());
        m_file->remove();
        if (QFile::exists(m_path))
            QFile::remove(m_path);
    } else {
        // In place of the file of that name (of the file its link leads
        // to), with its permissions, owner and group.
        if (!m_file->putInPlace(false)) {
            const int err = m_file->osError();
            const QString problema = m_file->problem();
            const bool recusado = m_file->refused();
            m_file->remove();
            if (recusado && err != EISDIR)
                falhou(QStringLiteral("substituir"), problema);
            falhou(QStringLiteral("substituir"), err);
        }
        m_dm.finishStatusRow(m_path, m_path, m_status);
    }
    m_finished = true;

    // Steps 11 and 12.
    v.wArquivoAtual.clear();
    m_dm.ProcessarMensagens();
    m_dm.VerificarCancelamento();
}

void FileWriter::abandon()
{
    if (m_finished)
        return;
    m_file->close();
    m_file->remove();
    m_keys.clear();
    m_kept.clear();
    m_sharesTaken.clear();
    m_sumShapes.clear();
    m_sumValues.clear();
    m_finished = true;
    m_dm.vars().wArquivoAtual.clear();
}
