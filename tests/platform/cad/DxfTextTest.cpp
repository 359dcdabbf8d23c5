// Texts in the DXF file: nothing a user types can break the file or turn into a code, and
// characters the code page lacks stay visible.

#include "DxfText.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

QString decoded(const QByteArray& bytes) {
    QStringDecoder decoder("windows-31j");
    return decoder.decode(bytes);
}

}  // namespace

TEST(DxfText, UserTextsAreWrittenSafely) {
    struct Case {
        const char* name;
        QString typed;
        QString written;  // as the file holds it, decoded
    };
    const Case cases[] = {
        {"Japanese as it is", QStringLiteral("孔内水位（ｍ）"), QStringLiteral("孔内水位（ｍ）")},
        {"line breaks, tabs and control characters are blanks",
         QStringLiteral("A\r\nB\tC") + QChar(1) + QStringLiteral("D") + QChar(0x7F) + QChar(0x2028),
         QStringLiteral("A  B C D  ")},
        {"a %% run prints as typed", QStringLiteral("第%%d回"), QStringLiteral("第%%%%%%d回")},
        {"a single % stays", QStringLiteral("50%"), QStringLiteral("50%")},
        {"a caret is not a control character", QStringLiteral("^J"), QStringLiteral("^ J")},
        {"missing characters become the geta mark", QStringLiteral("한글🙂"), QStringLiteral("〓〓〓")},
        {"NEC specials are in the code page", QStringLiteral("①㎜"), QStringLiteral("①㎜")},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = DxfTextBytes(c.typed);
        EXPECT_EQ(decoded(bytes), c.written) << c.name;
        EXPECT_FALSE(bytes.contains('\n') || bytes.contains('\r')) << c.name;
    }
}

TEST(DxfText, LongTextsAreCutAtACharacterBoundary) {
    const QByteArray bytes = DxfTextBytes(QStringLiteral("a") + QString(200, QChar(u'あ')));
    EXPECT_EQ(bytes.size(), 255);  // "a" and 127 characters of two bytes
    EXPECT_EQ(decoded(bytes), QStringLiteral("a") + QString(127, QChar(u'あ')));
    EXPECT_EQ(DxfTextBytes(QString(200, QChar(u'あ'))).size(), 254);
}

TEST(DxfText, NamesLoseForbiddenCharacters) {
    EXPECT_EQ(decoded(DxfNameBytes(QStringLiteral("方眼"))), QStringLiteral("方眼"));
    EXPECT_EQ(decoded(DxfNameBytes(QStringLiteral("a/b:c*\n"))), QStringLiteral("a_b_c__"));
    EXPECT_EQ(decoded(DxfNameBytes(QString())), QStringLiteral("_"));
}
