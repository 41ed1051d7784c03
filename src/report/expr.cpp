/*
 * Turns the text of a field object into a small tree and computes its value from names the caller
 * supplies. A recursive-descent parser reads the whole text once, and the finished tree is kept
 * read-only and shared by copies of the expression. Evaluation walks that tree and asks the lookup
 * for its names on each call, so one parsed expression can serve row after row.
 */
#include "report/expr.h"

#include <cmath>

#include "base/dates.h"
#include "base/error.h"
#include "base/numtext.h"

namespace kv {

// `kind` decides which members count: alias, name and indices for a Name, literal for a Literal,
// name and args for a Call.
struct Expression::Node {
    enum class Kind { Name, Literal, Call } kind = Kind::Literal;
    QString alias;
    QString name;  // a name, or the upper-case function name
    QList<int> indices;
    Value literal;
    QList<Node> args;
};

namespace {

// A name found here and followed by a parenthesis is a call. eval_node treats a call it does not
// test for as STR, so a new entry needs its own branch there.
const QStringList& functions()
{
    static const QStringList f = {QStringLiteral("TRIM"),    QStringLiteral("RTRIM"), QStringLiteral("LTRIM"),
                                  QStringLiteral("ALLTRIM"), QStringLiteral("STR"),   QStringLiteral("DTOC")};
    return f;
}

bool ident_start(QChar c) { return c.isLetter() || c == u'_'; }
bool ident_char(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Parser {
public:
    explicit Parser(const QString& s) : s_(s) {}

    Expression::Node parse_all()
    {
        Expression::Node n = primary();
        ws();
        // One expression must fill the whole text: `A B` stops after A and is refused, quoting the
        // part already read.
        if (i_ < s_.size()) fail(QStringLiteral("\"%1\" 다음을 읽을 수 없습니다").arg(s_.left(i_).trimmed()));
        return n;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw Error(QStringLiteral("식 \"%1\": %2").arg(s_, why));
    }
    void ws()
    {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }
    bool eat(QChar c)
    {
        ws();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    QString ident()
    {
        ws();
        int st = i_;
        if (i_ < s_.size() && ident_start(s_[i_])) {
            ++i_;
            while (i_ < s_.size() && ident_char(s_[i_])) ++i_;
        }
        return s_.mid(st, i_ - st);
    }
    std::optional<double> number()
    {
        ws();
        int st = i_;
        if (i_ < s_.size() && (s_[i_] == u'-' || s_[i_] == u'+')) ++i_;
        int digits = 0;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.')) ++i_, ++digits;
        if (!digits) {
            i_ = st;
            return std::nullopt;
        }
        bool ok = false;
        double v = s_.mid(st, i_ - st).toDouble(&ok);
        if (!ok) fail(QStringLiteral("숫자 \"%1\"을(를) 읽을 수 없습니다").arg(s_.mid(st, i_ - st)));
        return v;
    }

    // Nesting deeper than any layout needs is refused before it can exhaust the stack.
    static constexpr int kMaxDepth = 32;
    // The largest array index a layout can name: far beyond any array a screen hands over.
    static constexpr int kMaxIndex = 100000;

    Expression::Node primary()
    {
        // The destructor lowers the depth on each way out, a thrown error included, so arguments
        // side by side do not add up: `STR(a,b,c)` reaches depth 2, not 4.
        struct Depth {
            int& d;
            ~Depth() { --d; }
        } depth{++depth_};
        if (depth_ > kMaxDepth) fail(QStringLiteral("괄호가 %1겹보다 깊게 겹쳐 있습니다").arg(kMaxDepth));
        ws();
        if (i_ >= s_.size()) fail(QStringLiteral("식이 비어 있거나 중간에 끝납니다"));
        Expression::Node n;
        const QChar c = s_[i_];
        if (c == u'\'' || c == u'"') {
            // A text runs to the next quote of the same kind and knows no escapes; the other kind
            // of quote can stand inside it.
            const int close = int(s_.indexOf(c, i_ + 1));
            if (close < 0) fail(QStringLiteral("따옴표가 닫히지 않았습니다"));
            n.kind = Expression::Node::Kind::Literal;
            n.literal = s_.mid(i_ + 1, close - i_ - 1);
            i_ = close + 1;
            return n;
        }
        // Numbers are tried before names, since neither a sign nor a digit can begin a name.
        if (auto v = number()) {
            n.kind = Expression::Node::Kind::Literal;
            n.literal = *v;
            return n;
        }
        QString first = ident();
        if (first.isEmpty()) fail(QStringLiteral("'%1' 자리에 이름이 와야 합니다").arg(c));
        QString alias;
        QString name = first;
        if (eat(u'.')) {
            alias = first;
            name = ident();
            if (name.isEmpty()) fail(QStringLiteral("\"%1.\" 다음에 이름이 없습니다").arg(first));
        }
        ws();
        const bool paren = i_ < s_.size() && s_[i_] == u'(';
        const bool bracket = i_ < s_.size() && s_[i_] == u'[';
        // An alias rules a function out: `M.STR(2)` is an array element, `STR(2)` a call. A
        // function name without a parenthesis is a plain name.
        if (paren && alias.isEmpty() && functions().contains(name.toUpper())) {
            ++i_;
            n.kind = Expression::Node::Kind::Call;
            n.name = name.toUpper();
            if (!eat(u')')) {
                do {
                    n.args << primary();
                } while (eat(u','));
                if (!eat(u')')) fail(QStringLiteral("%1( 의 괄호가 닫히지 않았습니다").arg(n.name));
            }
            // eval_node reads a[0] without a test, so at least one argument has to be assured
            // here.
            const qsizetype want_min = 1, want_max = n.name == u"STR" ? 3 : 1;
            if (n.args.size() < want_min || n.args.size() > want_max)
                fail(QStringLiteral("%1()의 인수 개수가 맞지 않습니다").arg(n.name));
            return n;
        }
        n.kind = Expression::Node::Kind::Name;
        n.alias = alias;
        n.name = name;
        if (paren || bracket) {
            ++i_;
            const QChar close = paren ? u')' : u']';
            do {
                ws();
                // Indices are literal numbers, not expressions: `NAME(2,3)` is read, `NAME(k)` is
                // refused.
                auto v = number();
                // The range first: a number beyond an int has no int to compare with.
                if (!v || !(*v >= 1 && *v <= kMaxIndex) || *v != std::floor(*v))
                    fail(QStringLiteral("배열 %1의 첨자는 1 이상 %2 이하의 정수여야 합니다")
                             .arg(name)
                             .arg(kMaxIndex));
                n.indices << int(*v);
            } while (eat(u','));
            if (!eat(close)) fail(QStringLiteral("배열 %1의 괄호가 닫히지 않았습니다").arg(name));
        }
        return n;
    }

    // A reference, so the text has to outlive the parser; Expression::parse() uses both within one
    // call.
    const QString& s_;
    qsizetype i_ = 0;
    int depth_ = 0;
};

// Cuts blanks only; tabs and line breaks stay.
QString cut_start(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}
QString cut_end(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

Value eval_node(const Expression::Node& n, const ExprLookup& lookup, const QString& text)
{
    using K = Expression::Node::Kind;
    switch (n.kind) {
        case K::Literal:
            return n.literal;
        case K::Name: {
            std::optional<Value> v = lookup(n.alias, n.name, n.indices);
            if (!v) {
                QString shown = n.alias.isEmpty() ? n.name : n.alias + u'.' + n.name;
                if (!n.indices.isEmpty()) {
                    QStringList ix;
                    for (int k : n.indices) ix << QString::number(k);
                    shown += u'(' + ix.join(u',') + u')';
                }
                throw Error(QStringLiteral("\"%1\"에 해당하는 값이 없습니다").arg(shown));
            }
            return *v;
        }
        case K::Call: {
            QList<Value> a;
            // Arguments are evaluated before the function is chosen, so an unknown name in one of
            // them throws whatever the function.
            for (const auto& arg : n.args) a << eval_node(arg, lookup, text);
            if (n.name == u"TRIM" || n.name == u"RTRIM") return cut_end(a[0].to_text());
            if (n.name == u"LTRIM") return cut_start(a[0].to_text());
            if (n.name == u"ALLTRIM") return cut_start(cut_end(a[0].to_text()));
            if (n.name == u"DTOC") return date_ansi(a[0].to_date());
            // STR: a width or decimals from a layout file is checked before it becomes an int.
            auto size_arg = [&](int k, int fallback) {
                if (a.size() <= k) return fallback;
                const double x = a[k].to_number();
                // The negated range also refuses a not-a-number, which would slip through a plain
                // `x > limit` test and has no int value.
                if (!(x >= -kWidestField && x <= kWidestField))
                    throw Error(QStringLiteral("식 \"%1\": STR()의 폭과 소수 자리는 %2 이하여야 합니다")
                                    .arg(text)
                                    .arg(kWidestField));
                return int(x);
            };
            // `STR(n)` uses width 10 and no decimals. For a null n, `STR(n,6)` gives six blanks,
            // and a negative width gives none.
            const int w = size_arg(1, 10);
            const int d = size_arg(2, 0);
            // An empty number (no reading) prints blank, not as 0.
            if (a[0].is_null()) return QString(std::max(w, 0), u' ');
            return num_to_text(a[0].to_number(), w, d);
        }
    }
    return {};
}

}  // namespace

Expression Expression::parse(const QString& text)
{
    Expression e;
    e.text_ = text;
    // Blank text is a valid expression without a tree: empty() reports it and eval() returns an
    // empty text.
    if (text.trimmed().isEmpty()) return e;
    Parser p(text);
    e.root_ = std::make_shared<const Node>(p.parse_all());
    return e;
}

Value Expression::eval(const ExprLookup& lookup) const
{
    if (!root_) return QString();
    return eval_node(*root_, lookup, text_);
}

QString display_text(const Value& v, int dec)
{
    switch (v.type()) {
        case ValueType::Null:
        case ValueType::Binary:
            return {};
        case ValueType::Number:
            // The number is laid out in 40 characters and the padding trimmed off, so 2.5 with dec
            // 2 prints as 2.50.
            if (dec >= 0) return num_to_text(v.to_number(), 40, dec).trimmed();
            return v.to_text();
        default:
            return v.to_text();
    }
}

}  // namespace kv
