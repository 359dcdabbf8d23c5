#pragma once
// Filter expressions of the form the program searches recordsets with: "観測ID = 12",
// "Name = 'abc'", terms joined by AND. They are evaluated on rows already read, never
// handed to the engine.

#include "DbTypes.h"

#include <QList>

namespace kdb {

struct Criterion {
    QString column;
    QString op;  // "=", "<>", "<", ">", "<=", ">="
    Cell value;  // a number (qint64 or double) or a text
};

// Parses the expression; false (and no terms) when it is not of the supported form.
bool ParseCriteria(const QString& text, QList<Criterion>* terms);

// Compares a stored value with one term: numbers numerically, texts without regard to case.
// Null matches nothing.
bool CellMatches(const Cell& cell, const Criterion& term);

}  // namespace kdb
