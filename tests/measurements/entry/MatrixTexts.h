#pragma once
// Builds a text matrix from rows of cell texts and compares rows with expected texts.

#include "TextMatrix.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A grid of the kind's columns whose data rows hold the texts given (column 0 first).
inline TextMatrix MatrixOf(int cols, std::initializer_list<QStringList> rows)
{
    TextMatrix m(int(rows.size()) + 1, cols);
    int r = 1;
    for (const QStringList& texts : rows) m.setRowTexts(r++, texts);
    return m;
}

// The texts of columns first..last of a row.
inline QStringList Cells(const TextMatrix& m, int row, int first, int last)
{
    QStringList texts;
    for (int c = first; c <= last; ++c) texts << m.text(row, c);
    return texts;
}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
