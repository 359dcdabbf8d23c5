#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The few texts Qt shows in its own dialogs that its Japanese catalogue lacks: the file kinds of the file dialogs'
// type column, asked for under a context the catalogue does not know yet, the print properties' third tab, and the
// print dialog's page list and two-sided printing.
class MissingQtTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !sourceText) return {};
        static const QHash<QByteArray, QHash<QByteArray, QString>> texts{
            {"QAbstractFileIconProvider",
             {
                 {"Folder", QStringLiteral("フォルダ")},       {"File Folder", QStringLiteral("フォルダ")},
                 {"Drive", QStringLiteral("ドライブ")},        {"File", QStringLiteral("ファイル")},
                 {"Shortcut", QStringLiteral("ショートカット")}, {"Alias", QStringLiteral("エイリアス")},
                 {"Unknown", QStringLiteral("不明")},
             }},
            {"QPrintPropertiesWidget", {{"Advanced", QStringLiteral("詳細設定")}}},
            {"QPrintSettingsOutput",
             {
                 {"Pages", QStringLiteral("ページ指定")},
                 {"Double Sided Printing", QStringLiteral("両面印刷")},
                 {"Off", QStringLiteral("しない")},
                 {"Long side binding", QStringLiteral("長辺綴じ")},
                 {"Short side binding", QStringLiteral("短辺綴じ")},
             }},
        };
        return texts.value(QByteArray(context)).value(QByteArray(sourceText));
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

void InstallQtTranslations() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // For display only (calendar and file-dialog dates, Qt's labels): the program reads and
    // writes numbers and dates by its own locale-free rules.
    QLocale::setDefault(japanese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase", "qt_help"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(japanese, QLatin1String(name), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
}
