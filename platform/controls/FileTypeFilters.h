#pragma once
// File types as the program's file dialogs list them, and the name a save dialog saves under.

#include <QString>
#include <QStringList>

// The classic filter ("description|pattern|description|pattern") as Qt name filters: each
// description followed by its patterns in both cases, since Qt matches them case-sensitively;
// "*.*" becomes "*". The dialogs show only the descriptions, which carry the pattern already.
QStringList QtNameFilters(const QString& classicFilter);

// The name a save dialog saves under, for the name typed and the chosen Qt name filter: a name
// that ends with one of the filter's extensions (in any case) is kept as typed; any other gets
// the extension of the filter's first pattern, so "現場A" and "現場A.v2" become "現場A.DKR" and
// "現場A.v2.DKR". A filter of every file ("*", "*.*") adds nothing, nor does an empty name.
QString SavedFileName(const QString& typed, const QString& chosenFilter);
