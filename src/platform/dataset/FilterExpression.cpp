/*
 * Compiles the text of a dataset filter into a function that tests one row. The text is first
 * split into tokens, then a recursive descent parser turns them into nested closures, with
 * conditions giving true or false and values giving a DbValue. Field names are resolved to column
 * indexes while compiling, so a compiled filter holds neither the parser nor the dataset, but fits
 * only the field order it was compiled against. Syntax errors are thrown during compilation, and
 * the comparison of text with typed values is left to run time.
 */
#include "platform/dataset/FilterExpression.h"

#include "platform/dataset/ValueCompare.h"

#include <QRegularExpression>
#include <memory>

namespace {

using Value = std::function<DbValue(const RecordView&)>;
using Predicate = ClientDataSet::RowFilter;

// A string token holds its text without the apostrophes, and a bracketed name is held without the
// brackets.
struct Token {
    enum Kind { End, Ident, String, Number, Symbol } kind = End;
    QString text;
    int pos = 0;
};

// Each grammar level calls the next tighter one: OR, AND, NOT, a single condition, then operands
// and terms. All of them advance the shared position m_at, which only predicate() ever moves back.
class Parser {
public:
    Parser(const QString& text, const ClientDataSet& ds) : m_text(text), m_ds(ds) { tokenize(); }

    Predicate parse()
    {
        Predicate p = orExpr();
        // Leftover tokens are an error; otherwise "A = 1 B = 2" would quietly filter on the first
        // condition alone.
        if (peek().kind != Token::End)
            fail(QStringLiteral("texto inesperado \"%1\"").arg(peek().text));
        return p;
    }

private:
    // Never returns, which lets the parsing methods end a branch with it without a return value.
    [[noreturn]] void fail(const QString& detail) const
    {
        throw DataSetError(QStringLiteral("Expressão de filtro inválida: %1 em \"%2\"").arg(detail, m_text));
    }

    void tokenize()
    {
        int i = 0;
        const int n = static_cast<int>(m_text.size());
        while (i < n) {
            const QChar c = m_text.at(i);
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.pos = i;
            if (c == u'\'') {
                QString s;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (m_text.at(i) == u'\'') {
                        // Two apostrophes in a row stand for one inside the text, so 'a''b' is
                        // read as a'b; a single one closes it.
                        if (i + 1 < n && m_text.at(i + 1) == u'\'') {
                            s += u'\'';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    s += m_text.at(i++);
                }
                if (!closed)
                    fail(QStringLiteral("texto entre apóstrofos sem fim"));
                t.kind = Token::String;
                t.text = s;
            } else if (c.isDigit()) {
                int j = i;
                // Takes digits and points without checking their arrangement; term() rejects what
                // does not parse as a decimal. A sign is not part of the number but a symbol of
                // its own.
                while (j < n && (m_text.at(j).isDigit() || m_text.at(j) == u'.'))
                    ++j;
                t.kind = Token::Number;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else if (c.isLetter() || c == u'_') {
                int j = i;
                while (j < n && (m_text.at(j).isLetterOrNumber() || m_text.at(j) == u'_' || m_text.at(j) == u'$'))
                    ++j;
                t.kind = Token::Ident;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else if (c == u'[') {
                const int j = static_cast<int>(m_text.indexOf(u']', i));
                if (j < 0)
                    fail(QStringLiteral("nome de campo sem \"]\""));
                t.kind = Token::Ident;
                // For "[A B]" at position 0 the closing bracket is at 4, so mid(1, 3) gives "A B".
                // This is how a name with spaces, or one equal to a keyword, can be used.
                t.text = m_text.mid(i + 1, j - i - 1);
                t.pos = -1; // a bracketed name is never a keyword
                i = j + 1;
            } else {
                static const QStringList two = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                                QStringLiteral("!="), QStringLiteral("||")};
                const QString pair = m_text.mid(i, 2);
                t.kind = Token::Symbol;
                // Pairs are tried before single characters, or "<=" would be split into "<" and
                // "=".
                if (two.contains(pair)) {
                    t.text = pair;
                    i += 2;
                } else if (QStringLiteral("=<>(),+-").contains(c)) {
                    t.text = c;
                    ++i;
                } else {
                    fail(QStringLiteral("caractere \"%1\"").arg(c));
                }
            }
            m_tokens.push_back(t);
        }
        // The closing End token lets peek() look ahead without a bounds check.
        m_tokens.push_back(Token{Token::End, QString(), static_cast<int>(n)});
    }

    const Token& peek() const { return m_tokens[m_at]; }
    Token take() { return m_tokens[m_at++]; }
    // A bracketed name has position -1 and so fails here, which makes [NULL] a field while a bare
    // NULL is the constant.
    bool isKeyword(const Token& t, const char* word) const
    {
        return t.kind == Token::Ident && t.pos >= 0 && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool accept(const char* word)
    {
        if (isKeyword(peek(), word)) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool acceptSymbol(const char* s)
    {
        if (peek().kind == Token::Symbol && peek().text == QLatin1String(s)) {
            ++m_at;
            return true;
        }
        return false;
    }
    void expectSymbol(const char* s)
    {
        if (!acceptSymbol(s))
            fail(QStringLiteral("esperado \"%1\"").arg(QLatin1String(s)));
    }

    // OR binds loosest: "A OR B AND C" is read as A OR (B AND C), since both sides come from
    // andExpr().
    Predicate orExpr()
    {
        Predicate left = andExpr();
        while (accept("OR")) {
            Predicate right = andExpr();
            // The closure captures copies of both sides before left is replaced, so a chain nests
            // to the left. The right side is evaluated only when the left one is false.
            left = [left, right](const RecordView& r) { return left(r) || right(r); };
        }
        return left;
    }

    Predicate andExpr()
    {
        Predicate left = notExpr();
        while (accept("AND")) {
            Predicate right = notExpr();
            left = [left, right](const RecordView& r) { return left(r) && right(r); };
        }
        return left;
    }

    Predicate notExpr()
    {
        if (accept("NOT")) {
            // Calls itself so that NOT can be repeated. It inverts a plain true or false: a null
            // field fails "A = 1", so the row passes "NOT A = 1".
            Predicate inner = notExpr();
            return [inner](const RecordView& r) { return !inner(r); };
        }
        return predicate();
    }

    // A parenthesis opens either a sub-expression or a value; try the
    // sub-expression first and fall back to a value.
    Predicate predicate()
    {
        if (peek().kind == Token::Symbol && peek().text == u"(") {
            // For "(A) = 1" the first attempt reads A as a boolean condition, sees "=" after the
            // parenthesis and gives up; restoring the position lets operand() read (A) as a value.
            // An error in the first attempt is dropped, so the message shown comes from the second
            // reading.
            const size_t save = m_at;
            ++m_at;
            try {
                Predicate inner = orExpr();
                if (acceptSymbol(")") && !continuesValue())
                    return inner;
            } catch (const DataSetError&) {
            }
            m_at = save;
        }
        Value left = operand();
        // This NOT belongs to LIKE or IN, as in "A NOT IN (1, 2)"; one in front of the whole
        // condition has already been taken by notExpr().
        bool negate = accept("NOT");
        if (accept("LIKE")) {
            Value pattern = operand();
            // Keeps the last pattern and its compiled expression, so a constant pattern is not
            // compiled again for each row. The pointer is shared by copies of the filter, and the
            // call writes to it, so copies are not independent across threads.
            auto cache = std::make_shared<std::pair<QString, QRegularExpression>>();
            return [left, pattern, negate, cache](const RecordView& r) {
                const DbValue v = left(r);
                const DbValue p = pattern(r);
                // A null on either side fails the condition for NOT LIKE as well as for LIKE.
                if (v.isNull() || p.isNull())
                    return false;
                const QString pat = p.asString();
                if (cache->first != pat || !cache->second.isValid() || cache->second.pattern().isEmpty()) {
                    QString re;
                    // Only % and _ are wildcards and the rest is escaped: "A_.%" becomes A, any
                    // one character, a literal point, then anything.
                    for (QChar c : pat)
                        re += c == u'%' ? QStringLiteral(".*")
                                        : (c == u'_' ? QStringLiteral(".") : QRegularExpression::escape(QString(c)));
                    cache->first = pat;
                    // Anchored so that the pattern has to cover the whole text, and with the point
                    // also matching line breaks so that % spans several lines.
                    cache->second = QRegularExpression(QRegularExpression::anchoredPattern(re),
                                                       QRegularExpression::DotMatchesEverythingOption);
                }
                return cache->second.match(v.asString()).hasMatch() != negate;
            };
        }
        if (accept("IN")) {
            expectSymbol("(");
            std::vector<Value> items{operand()};
            while (acceptSymbol(","))
                items.push_back(operand());
            expectSymbol(")");
            return [left, items, negate](const RecordView& r) {
                const DbValue v = left(r);
                // A null value is neither in the list nor outside it, so NOT IN fails for it too.
                if (v.isNull())
                    return false;
                for (const Value& it : items)
                    if (FilterExpression::compareMixed(v, it(r)) == 0)
                        return !negate;
                return negate;
            };
        }
        if (negate)
            fail(QStringLiteral("NOT sem LIKE ou IN"));
        if (accept("IS")) {
            const bool isNot = accept("NOT");
            if (!accept("NULL"))
                fail(QStringLiteral("esperado NULL"));
            // For a null value the test is true != isNot: true for IS NULL and false for IS NOT
            // NULL.
            return [left, isNot](const RecordView& r) { return left(r).isNull() != isNot; };
        }
        if (peek().kind == Token::Symbol && startsComparison()) {
            const QString op = take().text;
            Value right = operand();
            return [left, right, op](const RecordView& r) {
                const DbValue a = left(r);
                const DbValue b = right(r);
                // A comparison with null is false for every operator, "<>" included; IS NULL is
                // the way to find such rows.
                if (a.isNull() || b.isNull())
                    return false;
                const int c = FilterExpression::compareMixed(a, b);
                if (op == u"=")
                    return c == 0;
                if (op == u"<>" || op == u"!=")
                    return c != 0;
                if (op == u"<")
                    return c < 0;
                if (op == u">")
                    return c > 0;
                if (op == u"<=")
                    return c <= 0;
                return c >= 0;
            };
        }
        // A value alone: a true boolean field.
        return [left](const RecordView& r) {
            const DbValue v = left(r);
            return !v.isNull() && v.asBool();
        };
    }

    // After "( ... )": whatever makes the parenthesis a value, not a condition.
    bool continuesValue() const
    {
        const Token& t = peek();
        if (t.kind == Token::Symbol)
            return startsComparison() || t.text == u"||" || t.text == u"+";
        return isKeyword(t, "LIKE") || isKeyword(t, "IN") || isKeyword(t, "IS") || isKeyword(t, "NOT");
    }

    bool startsComparison() const
    {
        static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("!="),
                                        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
                                        QStringLiteral(">=")};
        return peek().kind == Token::Symbol && ops.contains(peek().text);
    }

    // Joins terms from left to right. The value types, not the operator, decide the result: two
    // values that are not text are added as decimals, and if either is text the two are
    // concatenated. A null on either side makes the whole result null.
    Value operand()
    {
        Value left = term();
        while (peek().kind == Token::Symbol && (peek().text == u"||" || peek().text == u"+")) {
            take();
            Value right = term();
            left = [left, right](const RecordView& r) {
                const DbValue a = left(r), b = right(r);
                if (a.isNull() || b.isNull())
                    return DbValue();
                if (a.type() != DbValue::Type::Text && b.type() != DbValue::Type::Text)
                    return DbValue(a.asDecimal() + b.asDecimal());
                return DbValue(a.asString() + b.asString());
            };
        }
        return left;
    }

    // Takes its token before looking at the kind, so each branch starts just after it. The End
    // token is consumed as well, but that path always fails.
    Value term()
    {
        const Token t = take();
        switch (t.kind) {
        case Token::String: {
            const DbValue v(t.text);
            return [v](const RecordView&) { return v; };
        }
        case Token::Number: {
            const auto d = Decimal::parse(t.text);
            if (!d)
                fail(QStringLiteral("número \"%1\"").arg(t.text));
            const DbValue v(*d);
            return [v](const RecordView&) { return v; };
        }
        case Token::Symbol:
            if (t.text == u"(") {
                Value inner = operand();
                expectSymbol(")");
                return inner;
            }
            if (t.text == u"-") {
                // Negates one term only, so "-A + B" is (-A) + B.
                Value inner = term();
                return [inner](const RecordView& r) {
                    const DbValue v = inner(r);
                    return v.isNull() ? v : DbValue(-v.asDecimal());
                };
            }
            fail(QStringLiteral("\"%1\" fora de lugar").arg(t.text));
        case Token::Ident: {
            // A name directly followed by a parenthesis is a function call. The test comes before
            // the keywords and the field lookup, and a bracketed name does not take part in it.
            if (t.pos >= 0 && peek().kind == Token::Symbol && peek().text == u"(")
                return function(t.text);
            if (isKeyword(t, "NULL"))
                return [](const RecordView&) { return DbValue(); };
            if (isKeyword(t, "TRUE") || isKeyword(t, "FALSE")) {
                const DbValue v(isKeyword(t, "TRUE"));
                return [v](const RecordView&) { return v; };
            }
            const int index = m_ds.findField(t.text);
            if (index < 0)
                throw DataSetError::fieldNotFound(t.text, m_ds.name());
            // Captures just the index, so evaluating a row needs no search by name.
            return [index](const RecordView& r) { return r.value(index); };
        }
        case Token::End:
            break;
        }
        fail(QStringLiteral("fim inesperado"));
    }

    // The name is checked while compiling, so an unknown function fails before the first row is
    // tested. Each function takes one argument, works on its text form and passes null through
    // unchanged.
    Value function(const QString& name)
    {
        expectSymbol("(");
        Value arg = operand();
        expectSymbol(")");
        const QString f = name.toUpper();
        std::function<QString(const QString&)> op;
        if (f == u"UPPER")
            op = [](const QString& s) { return s.toUpper(); };
        else if (f == u"LOWER")
            op = [](const QString& s) { return s.toLower(); };
        else if (f == u"TRIM")
            op = [](const QString& s) { return s.trimmed(); };
        else if (f == u"TRIMLEFT") {
            op = [](const QString& s) {
                qsizetype i = 0;
                while (i < s.size() && s.at(i).isSpace())
                    ++i;
                return s.mid(i);
            };
        } else if (f == u"TRIMRIGHT") {
            op = [](const QString& s) {
                qsizetype n = s.size();
                while (n > 0 && s.at(n - 1).isSpace())
                    --n;
                return s.left(n);
            };
        } else {
            fail(QStringLiteral("função %1 desconhecida").arg(name));
        }
        return [arg, op](const RecordView& r) {
            const DbValue v = arg(r);
            return v.isNull() ? v : DbValue(op(v.asString()));
        };
    }

    QString m_text;
    // Used only while parsing, to find fields and to name the dataset in errors.
    const ClientDataSet& m_ds;
    std::vector<Token> m_tokens;
    size_t m_at = 0;
};

} // namespace

// When just one side is text, it is converted to the other side's type, so a number 10 equals
// '10.0' although the texts differ. Text that does not convert is compared as text.
int FilterExpression::compareMixed(const DbValue& a, const DbValue& b)
{
    const bool ta = a.type() == DbValue::Type::Text;
    const bool tb = b.type() == DbValue::Type::Text;
    if (ta != tb) {
        // A literal text against a typed value compares as that type when
        // it reads as one.
        const DbValue& typed = ta ? b : a;
        const DbValue& text = ta ? a : b;
        try {
            DbValue converted;
            switch (typed.type()) {
            case DbValue::Type::Integer:
            case DbValue::Type::Decimal:
            case DbValue::Type::Double: converted = DbValue(text.asDecimal()); break;
            case DbValue::Type::Date: converted = DbValue(text.asDate()); break;
            case DbValue::Type::Timestamp: converted = DbValue(text.asDateTime()); break;
            case DbValue::Type::Boolean: converted = DbValue(text.asBool()); break;
            default: converted = text; break;
            }
            // The converted value keeps the side it came from, because swapping the two would
            // reverse the sign that "<" and ">" depend on.
            return ta ? compareValues(converted, b, false) : compareValues(a, converted, false);
        } catch (const AppError&) {
            // Not of that type: compare as texts.
        }
        return compareValues(DbValue(a.asString()), DbValue(b.asString()), false);
    }
    return compareValues(a, b, false);
}

ClientDataSet::RowFilter FilterExpression::compile(const QString& text, const ClientDataSet& dataSet)
{
    // A blank text gives an empty function, not one that accepts each row, so test the result
    // before calling it.
    if (text.trimmed().isEmpty())
        return nullptr;
    return Parser(text, dataSet).parse();
}

// The counterpart of the tokenizer's string reading: d'agua becomes 'd''agua', which is read back
// as d'agua. Use it for any value placed in a filter text, or an apostrophe in the value would end
// the literal early.
QString FilterExpression::quote(const QString& literal)
{
    QString s = literal;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}
