#pragma once
// The shared runtime services that the string class needs, in the library's own terms.
// The rules themselves live in the program's runtime library, linked in statically.

#include <QString>
#include <QVariant>
#include <optional>

namespace OvLibrary::RuntimeBridge {

// Full-width letters, digits, symbols, blanks and katakana to their half-width forms.
QString narrow(const QString& text);
// A text read as a date, a time or both (year/month/day order); nothing when it is none.
std::optional<double> readDate(const QString& text);
// A value formatted by a format picture (numbers with "." as the point, dates as day counts).
QString format(const QVariant& value, const QString& picture);
QString format(double value, const QString& picture);
// A text holding a number ("12", " 2.5 ", "1E3"); nothing when it holds none.
std::optional<double> readNumber(const QString& text);
// Nearest whole number, halves to the even one.
double roundHalfEven(double value);

} // namespace OvLibrary::RuntimeBridge
