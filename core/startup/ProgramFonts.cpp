#include "ProgramFonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes() {
    const struct {
        const char16_t* windowsName;
        const char16_t* standIn;
    } pairs[] = {
        {u"ＭＳ Ｐ明朝", u"IPAexMincho"}, {u"ＭＳ 明朝", u"IPAMincho"},
        {u"ＭＳ Ｐゴシック", u"IPAexGothic"}, {u"ＭＳ ゴシック", u"IPAGothic"},
    };
    for (const auto& p : pairs) {
        const QString name = QString::fromUtf16(p.windowsName);
        // A name that already has substitutes is left alone, so calling again adds no duplicates.
        if (!QFont::substitutes(name).isEmpty()) continue;
        QFont::insertSubstitution(name, QString::fromUtf16(p.standIn));
    }
}
