#include "generation/files/expenditure/ExpenditureRecord.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "platform/db/Query.h"

RecordFormatter::RecordFormatter(RecordTable fields, const Query& query)
{
    m_fields.reserve(fields.size());
    for (const FieldSpec& f : fields) {
        Bound b;
        b.spec = &f;
        const QString source = QString::fromLatin1(f.source);
        const QChar first = source.isEmpty() ? QChar() : source.front();
        if (first == u'@' || first == u'=' || first == u'$') {
            b.kind = static_cast<char>(first.toLatin1());
            b.key = source.mid(1);
        } else {
            b.column = query.columnIndex(source);
            if (b.column < 0)
                query.value(source); // raises the dataset layer's "field not found"
        }
        m_fields.push_back(b);
        m_width += f.width;
    }
}

QString RecordFormatter::format(const Query& row, const DerivedValues& derived,
                                GeneratorDataModule& dm) const
{
    using namespace funcoes_tce;
    static const DbValue kNull;
    QString record;
    record.reserve(m_width);
    for (const Bound& b : m_fields) {
        const FieldSpec& f = *b.spec;
        const DbValue& value = b.kind == 'c' ? row.value(b.column) : kNull;
        auto text = [&]() -> QString {
            switch (b.kind) {
            case '@':
                return derived.value(b.key);
            case '=':
                return b.key;
            case '$':
                return b.key == QLatin1String("EXERCICIO") ? dm.vars().wExercicio : dm.vars().wComplemento;
            default:
                return value.asString();
            }
        };
        auto money = [&]() -> Decimal {
            if (b.kind == '@')
                return Decimal::parse(derived.value(b.key)).value_or(Decimal());
            return value.asDecimal();
        };
        switch (f.form) {
        case FieldForm::Unit:
            record += dm.CodigoUnidadeGestora(value.asInt());
            break;
        case FieldForm::Text:
            record += CourtField::text(f.width, text());
            break;
        case FieldForm::Number:
            record += CourtField::number(f.width, text());
            break;
        case FieldForm::Money:
            record += CourtField::money(money());
            break;
        case FieldForm::SignedMoney:
            record += CourtField::signedMoney(money());
            break;
        case FieldForm::Date:
            record += CourtField::date(value.asDate());
            break;
        case FieldForm::Year: {
            const QDate d = value.asDate();
            // An empty date is the platform's zero date, 30 December 1899.
            record += AlinhaEsquerda(f.width, QString::number(d.isValid() ? d.year() : 1899));
            break;
        }
        case FieldForm::Literal:
            record += AlinhaEsquerda(f.width, text());
            break;
        case FieldForm::Commitment:
            record += CourtField::number(
                f.width, GeneratorDataModule::FormatarNumeroEmpenho(text(), dm.vars().wFormatoEmpenho));
            break;
        case FieldForm::Verbatim:
            record += text();
            break;
        }
    }
    return record;
}

int recordWidth(RecordTable fields)
{
    int w = 0;
    for (const FieldSpec& f : fields)
        w += f.width;
    return w;
}
