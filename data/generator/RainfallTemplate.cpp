// The rainfall data file RainfallData.DB0: the stations and their daily rainfall.

#include "RainfallTemplate.h"

#include "TemplateFile.h"
#include "TemplateKinds.h"
#include "ValueMarkers.h"

// A station has one row in 雨量Head, where 観測ID is the key. In 雨量Data the same column is a plain
// Long, because it repeats for every rain day of the station. Both names must stay equal to those
// in the index statement of WriteRainfallFile().
std::vector<kdb::TableDef> RainfallTables() {
    using kdb::ColumnType;
    return {{QStringLiteral("雨量Head"),
             {{QStringLiteral("観測ID"), ColumnType::Long, 0, true},
              {QStringLiteral("観測場所名"), ColumnType::Text, 255},
              {QStringLiteral("ViewNo"), ColumnType::Integer},
              {QStringLiteral("観測所番号"), ColumnType::Text, 255},
              {QStringLiteral("水系"), ColumnType::Text, 255},
              {QStringLiteral("河川"), ColumnType::Text, 255}}},
            {QStringLiteral("雨量Data"),
             {{QStringLiteral("観測ID"), ColumnType::Long},
              {QStringLiteral("観測日時"), ColumnType::Date},
              {QStringLiteral("雨量"), ColumnType::Double},
              {QStringLiteral("備考"), ColumnType::Text, 255}}}};
}

// Creates both tables and then the index through the callback, whose result decides with the rest
// whether the file counts as written. The statement spells the names out in double quotes instead
// of building them.
bool WriteRainfallFile(const QString& path, QString* error) {
    return CreateKeyedFile(path, RainfallTables(), {QStringLiteral("RainfallDataFile"), 0, MissingValue, MissingValue},
                           error, [](kdb::Connection& c) {
                               // The station's rows are read and replaced by its key.
                               return c.Execute(QStringLiteral("CREATE INDEX \"雨量Data_観測ID\" ON \"雨量Data\" (\"観測ID\")"));
                           });
}

// The template is simply an empty rainfall file under its fixed name.
bool WriteRainfallTemplate(const QString& folder, QString* error) {
    return WriteRainfallFile(folder + QStringLiteral("/RainfallData.DB0"), error);
}
