#include "DxfText.h"

#include <QStringEncoder>

#include <optional>

namespace {

constexpr qsizetype MaxTextBytes = 255;

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The code page's encoder, made once per thread (finding it by name is slow) and made again
// after it met a character it lacks, since its error flag stays set.
QStringEncoder& cp932() {
    thread_local std::optional<QStringEncoder> encoder;
    if (!encoder || encoder->hasError()) encoder.emplace("windows-31j", QStringConverter::Flag::Stateless);
    return *encoder;
}

// CP932 bytes of one character, or empty when the code page lacks it.
QByteArray encodeCharacter(const QString& character) {
    QStringEncoder& encoder = cp932();
    QByteArray bytes = encoder.encode(character);
    if (encoder.hasError()) return {};
    return bytes;
}

QByteArray encodeAll(const QString& text) {
    QStringEncoder& encoder = cp932();
    QByteArray whole = encoder.encode(text);
    if (!encoder.hasError()) return whole;
    // Some character is missing: one at a time, with the stand-in for each missing one.
    const QByteArray standIn = encodeCharacter(QString(QChar(DxfMissingCharacter)));
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = encodeCharacter(text.mid(i, n));
        out += bytes.isEmpty() ? standIn : bytes;
        i += n - 1;
    }
    return out;
}

// Cuts at most max bytes without splitting a double-byte character.
QByteArray cutBytes(const QByteArray& bytes, qsizetype max) {
    if (bytes.size() <= max) return bytes;
    qsizetype end = 0;
    while (end < bytes.size()) {
        const auto lead = uchar(bytes.at(end));
        const qsizetype n = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
        if (end + n > max) break;
        end += n;
    }
    return bytes.left(end);
}

}  // namespace

QByteArray DxfTextBytes(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isControl(c.unicode())) {
            clean += QLatin1Char(' ');
        } else if (c == QLatin1Char('%') && ((i + 1 < text.size() && text.at(i + 1) == c) ||
                                             (i > 0 && text.at(i - 1) == c))) {
            clean += QLatin1String("%%%");  // one "%" as printed
        } else if (c == QLatin1Char('^')) {
            clean += QLatin1String("^ ");  // a caret, not the caret form of a control character
        } else {
            clean += c;
        }
    }
    return cutBytes(encodeAll(clean), MaxTextBytes);
}

QByteArray DxfNameBytes(const QString& name) {
    static const QString forbidden = QStringLiteral("<>/\\\":;?*|='");
    QString clean;
    for (QChar c : name) clean += (isControl(c.unicode()) || forbidden.contains(c)) ? QLatin1Char('_') : c;
    if (clean.trimmed().isEmpty()) clean = QStringLiteral("_");
    return cutBytes(encodeAll(clean), MaxTextBytes);
}
