#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace kv {

enum class ValueType { Null, Text, Number, Date, DateTime, Logical, Memo, Binary };

// A field value as the tables and the named-value registry hold it.
// A blank date is a Date value with an invalid QDate: it is not null, equals only
// another blank date and sorts before every date.
class Value {
public:
    Value() = default;
    Value(const QString& text) : type_(ValueType::Text), v_(text) {}
    Value(const char* text) : type_(ValueType::Text), v_(QString::fromUtf8(text)) {}
    Value(double n) : type_(ValueType::Number), v_(n) {}
    Value(int n) : type_(ValueType::Number), v_(double(n)) {}
    Value(qint64 n) : type_(ValueType::Number), v_(double(n)) {}
    Value(QDate d) : type_(ValueType::Date), v_(d) {}
    Value(const QDateTime& dt) : type_(ValueType::DateTime), v_(dt) {}
    Value(bool b) : type_(ValueType::Logical), v_(b) {}

    static Value memo(const QString& text);
    static Value binary(const QByteArray& bytes);
    static Value blank_date() { return Value(QDate()); }
    // The empty value of a field type letter (C N F D T L M I Y B G): "" for texts and memos,
    // 0 for numbers, blank date, false, empty binary.
    static Value empty_of(char field_type);

    ValueType type() const { return type_; }
    bool is_null() const { return type_ == ValueType::Null; }
    // True for null, an empty or all-blank text or memo, 0, a blank date, false, empty binary.
    bool is_empty() const;

    // Conversions in the system's own way: a number from a text is its leading number
    // ("01" = 1, "" = 0), a text from a number is its shortest decimal form, a text from a
    // date is yyyy.mm.dd (blank for a blank date), a logical prints as .T./.F.
    QString to_text() const;
    double to_number() const;
    QDate to_date() const;
    QDateTime to_datetime() const;
    bool to_bool() const;
    QByteArray to_binary() const;

    // Same type and same content (texts compared exactly, untrimmed; numbers exactly).
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }
    // Ordering of values of one type (blank dates first, texts by code point); values of
    // different types order by type.
    int compare(const Value& o) const;

private:
    ValueType type_ = ValueType::Null;
    std::variant<std::monostate, QString, double, QDate, QDateTime, bool, QByteArray> v_;
};

}  // namespace kv
