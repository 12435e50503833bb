/*
 * Turns logged rows into an XML packet that describes its own fields, and back. The writer puts
 * out the field descriptions and then one element per row, its values as attributes; the reader
 * passes over the descriptions and picks out rows by element name. Both work between the file and
 * a plain vector, keeping no state between calls.
 */
#include "generation/ErrorLogPacket.h"

#include "platform/services/Errors.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ErrorLogPacket {

namespace {

struct FieldDef {
    const char* name;
    const char* type;
    const char* subtype;
    int width;
};

// A null subtype or a zero width leaves that attribute out: SEQ gets neither, SOLUCAO a SUBTYPE
// but no WIDTH. save() and load() spell the names out again, so a renamed or added field must
// change in all three places.
const FieldDef kFields[] = {
    {"SEQ", "i4", nullptr, 0},
    {"STATUS", "string", "FixedChar", 1},
    {"TIPO", "string", "FixedChar", ErrorLog::TipoSize},
    {"ID", "string", "FixedChar", ErrorLog::IdSize},
    {"ERRO", "string", "FixedChar", ErrorLog::ErroSize},
    {"SOLUCAO", "bin.hex", "Text", 0},
};

} // namespace

void save(const QString& path, const std::vector<ErrorLogRow>& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("Não foi possível gravar o log de erros em \"%1\": %2")
                           .arg(path, file.errorString()));
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const FieldDef& f : kFields) {
        xml.writeStartElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), QString::fromLatin1(f.name));
        xml.writeAttribute(QStringLiteral("fieldtype"), QString::fromLatin1(f.type));
        if (f.subtype)
            xml.writeAttribute(QStringLiteral("SUBTYPE"), QString::fromLatin1(f.subtype));
        if (f.width > 0)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.width));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement(); // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const ErrorLogRow& r : rows) {
        // The tag stays open for attributes until the next element or end call, so the values must
        // follow directly.
        xml.writeEmptyElement(QStringLiteral("ROW"));
        xml.writeAttribute(QStringLiteral("SEQ"), QString::number(r.seq));
        xml.writeAttribute(QStringLiteral("STATUS"), r.status);
        xml.writeAttribute(QStringLiteral("TIPO"), r.tipo);
        xml.writeAttribute(QStringLiteral("ID"), r.id);
        xml.writeAttribute(QStringLiteral("ERRO"), r.erro);
        xml.writeAttribute(QStringLiteral("SOLUCAO"), r.solucao);
    }
    xml.writeEndElement(); // ROWDATA
    xml.writeEndElement(); // DATAPACKET
    xml.writeEndDocument();
    // The writer's error is tested first: after a failed write commit() is not called, and
    // QSaveFile drops its temporary file when destroyed, leaving the old log in place.
    if (xml.hasError() || !file.commit())
        throw AppError(QStringLiteral("Não foi possível gravar o log de erros em \"%1\": %2")
                           .arg(path, file.errorString()));
}

std::vector<ErrorLogRow> load(const QString& path)
{
    std::vector<ErrorLogRow> rows;
    QFile file(path);
    if (!file.exists())
        return rows;
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler o log de erros \"%1\": %2")
                           .arg(path, file.errorString()));
    QXmlStreamReader xml(&file);
    bool sawPacket = false;
    while (!xml.atEnd()) {
        // False means an end tag, the end of the document or an error. Going on lets the walk
        // leave METADATA and reach ROWDATA; at the end or on an error atEnd() stops the loop.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("DATAPACKET")) {
            sawPacket = true;
        } else if (xml.name() == QLatin1String("ROW")) {
            const auto a = xml.attributes();
            ErrorLogRow r;
            // A missing or non-numeric SEQ becomes 0, a missing text attribute an empty string.
            // Amounts and pointers inside the error's text are not parsed into their own members.
            r.seq = a.value(QLatin1String("SEQ")).toInt();
            r.status = a.value(QLatin1String("STATUS")).toString();
            r.tipo = a.value(QLatin1String("TIPO")).toString();
            r.id = a.value(QLatin1String("ID")).toString();
            r.erro = a.value(QLatin1String("ERRO")).toString();
            r.solucao = a.value(QLatin1String("SOLUCAO")).toString();
            rows.push_back(std::move(r));
        }
    }
    // Well-formed XML without a DATAPACKET element is refused too.
    if (xml.hasError() || !sawPacket)
        throw AppError(QStringLiteral("O log de erros \"%1\" não é um pacote de dados válido.")
                           .arg(path));
    return rows;
}

} // namespace ErrorLogPacket
