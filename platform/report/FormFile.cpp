/*
 * Turns the text of a form into a FormDefinition, or into one error message. Both public functions
 * go through Parse, which checks size and encoding and runs a FormParser. The parser cuts each
 * line into words with Tokenize and passes them to statement(), which chooses by the first word.
 * Drawing operations collect in the last Block of a stack: the bottom block is the form itself,
 * and each open repeat adds one above it. Problems in the text are thrown as ParseError and caught
 * in Parse, so a half-built form is never returned.
 */
#include "FormFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>

namespace {

using namespace FormFileLimits;

// Carries only the reason; Parse adds the line number from the parser.
struct ParseError {
    QString message;
};

// Splits a line into words; "quoted texts" keep their blanks (\" and \\ escape);
// # outside quotes starts a comment.
QStringList Tokenize(const QString& line) {
    QStringList words;
    QString word;
    // inWord is kept apart from word because "" is a word too, an empty one.
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // The character after a backslash is taken as it is, whatever it is. Outside quotes a
            // backslash is an ordinary character.
            if (c == u'\\' && i + 1 < line.size()) {
                word += line[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // Ends the line even in the middle of a word: ab#c gives the word ab, which is added after
        // the loop.
        if (c == u'#') break;
        if (c == u'"') {
            // A quote may open only where a word starts, so a"b" is refused.
            if (inWord && !word.isEmpty()) throw ParseError{QStringLiteral("quote inside a word")};
            quoted = inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) throw ParseError{QStringLiteral("unterminated quoted text")};
    if (inWord) words << word;
    return words;
}

double Number(const QString& word, double limit) {
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw ParseError{QStringLiteral("not a number: ") + word};
    if (std::fabs(value) > limit) throw ParseError{QStringLiteral("number out of range: ") + word};
    return value;
}

// Converts millimetres to the stored unit: "12.5" becomes 1250. The limit is in millimetres and is
// checked before the conversion.
int32_t Hundredths(const QString& word, double limitMm = MaxCoordMm) {
    return static_cast<int32_t>(std::nearbyint(Number(word, limitMm) * 100));
}

int32_t Whole(const QString& word, int low, int high) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < low || value > high)
        throw ParseError{QStringLiteral("expected a whole number from %1 to %2: %3").arg(low).arg(high).arg(word)};
    return value;
}

// On is stored as -1, not 1, as PageOpKind describes for these operations.
int32_t Switch(const QString& word) {
    if (word == u"on") return -1;
    if (word == u"off") return 0;
    throw ParseError{QStringLiteral("expected on or off: ") + word};
}

// A colour is written R,G,B with each part 0 to 255.
int32_t Colour(const QString& word) {
    const QStringList parts = word.split(u',');
    if (parts.size() != 3) throw ParseError{QStringLiteral("expected a colour R,G,B: ") + word};
    int32_t rgb = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int part = parts[i].toInt(&ok);
        if (!ok || part < 0 || part > 255) throw ParseError{QStringLiteral("expected a colour R,G,B: ") + word};
        // Red lands in the lowest byte, then green, then blue: "255,128,0" gives 255 + 128 * 256 =
        // 33023.
        rgb += part << (8 * i);
    }
    return rgb;
}

QString Text(const QString& word) {
    if (word.size() > MaxTextChars) throw ParseError{QStringLiteral("text too long")};
    return word;
}

// The counts leave out the keyword in w[0]. Callers rely on this check before they index w.
void Expect(const QStringList& w, int minCount, int maxCount) {
    if (w.size() - 1 < minCount || w.size() - 1 > maxCount)
        throw ParseError{QStringLiteral("wrong number of values for ") + w[0]};
}

// Moves the points of a drawing operation; settings stay as they are.
void Shift(PageOp& op, int32_t dx, int32_t dy) {
    // xi is the index of the x coordinate in v, with y right after it. It differs by kind because
    // an arc keeps its centre in v[1] and v[2].
    int xi = -1;
    switch (op.kind) {
    case PageOpKind::Line:
        // A line has two points: the second moves here, the first with the shared code below. The
        // other kinds have one point, and their sizes or radii must not move.
        op.v[2] += dx;
        op.v[3] += dy;
        xi = 0;
        break;
    case PageOpKind::Ellipse: case PageOpKind::Picture: case PageOpKind::TextBox: xi = 0; break;
    case PageOpKind::Arc: xi = 1; break;
    default: return;
    }
    op.v[xi] += dx;
    op.v[xi + 1] += dy;
    for (int32_t value : op.v)
        if (std::abs(value) > MaxCoordMm * 100) throw ParseError{QStringLiteral("repeat leaves the coordinate range")};
}

// The operations of one open repeat, with its number of copies and the step between them in
// millimetres. The step stays a double so that rounding happens once per copy.
struct Block {
    QList<PageOp> ops;
    int count = 1;
    double dx = 0, dy = 0;
};

// Serves for one text only: parse() adds to the members and never resets them.
class FormParser {
public:
    explicit FormParser(QString folder) : folder_(std::move(folder)) {}

    FormDefinition parse(const QString& text) {
        const QStringList lines = text.split(u'\n');
        // The bottom block takes operations outside any repeat and stays on the stack until the
        // end, so one block means that no repeat is open.
        blocks_.append(Block{});
        for (int n = 0; n < lines.size(); ++n) {
            // Set before anything on the line can throw, so that the reported number is that of
            // the offending line, counted from 1.
            lineNo_ = n + 1;
            QString line = lines[n];
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.size() > MaxLineChars) throw ParseError{QStringLiteral("line too long")};
            const QStringList words = Tokenize(line);
            if (!words.isEmpty()) statement(words);
        }
        lineNo_ = lines.size();
        // Reached with an empty text or one of comments only, where statement() never ran.
        if (!sawMagic_) throw ParseError{QStringLiteral("not a form file")};
        if (blocks_.size() != 1) throw ParseError{QStringLiteral("repeat without end")};
        requireHeader();
        form_.ops = blocks_.first().ops;
        return form_;
    }

    // Still valid after parse() has thrown, which is when Parse asks for it.
    int line() const { return lineNo_; }

private:
    void statement(const QStringList& w) {
        const QString& key = w[0];
        // The first line with words must be the format name and version; nothing else is accepted
        // before it.
        if (!sawMagic_) {
            if (key != u"kestrune-form" || w.size() != 2) throw ParseError{QStringLiteral("not a form file")};
            form_.version = Whole(w[1], 1, 1000000);
            if (form_.version > Version) throw ParseError{QStringLiteral("form of a newer version")};
            sawMagic_ = true;
        } else if (key == u"name") {
            Expect(w, 1, 1);
            if (w[1].size() > MaxNameChars) throw ParseError{QStringLiteral("name too long")};
            header(form_.name, w[1], sawName_);
        } else if (key == u"paper") {
            Expect(w, 2, 2);
            if (sawPaper_) throw ParseError{QStringLiteral("paper given twice")};
            form_.paperWidth = Hundredths(w[1], MaxPaperMm);
            form_.paperHeight = Hundredths(w[2], MaxPaperMm);
            if (form_.paperWidth <= 0 || form_.paperHeight <= 0) throw ParseError{QStringLiteral("paper size must be positive")};
            sawPaper_ = true;
        } else if (key == u"orientation") {
            Expect(w, 1, 1);
            if (sawOrientation_) throw ParseError{QStringLiteral("orientation given twice")};
            if (w[1] == u"portrait") form_.orientation = FormPortrait;
            else if (w[1] == u"landscape") form_.orientation = FormLandscape;
            else throw ParseError{QStringLiteral("orientation is portrait or landscape")};
            sawOrientation_ = true;
        } else if (key == u"repeat") {
            requireHeader();
            Expect(w, 3, 3);
            // The bottom block counts in size(), so with a depth of 4 the fourth repeat is opened
            // at size 4 and a fifth is refused at size 5.
            if (blocks_.size() > MaxRepeatDepth) throw ParseError{QStringLiteral("repeats nested too deep")};
            blocks_.append(Block{{}, Whole(w[1], 1, MaxRepeatCount), Number(w[2], MaxCoordMm), Number(w[3], MaxCoordMm)});
        } else if (key == u"end") {
            Expect(w, 0, 0);
            if (blocks_.size() < 2) throw ParseError{QStringLiteral("end without repeat")};
            // The block must leave the stack before its copies are added, so that add() puts them
            // into the enclosing block. An outer repeat then multiplies them again.
            const Block block = blocks_.takeLast();
            for (int i = 0; i < block.count; ++i) {
                // The offset is computed from i rather than summed from rounded steps. With a step
                // of 0.333 mm, copy 3 moves by 100 hundredths; three rounded steps would give 99.
                // Copy 0 stays in place.
                const auto dx = static_cast<int32_t>(std::nearbyint(i * block.dx * 100));
                const auto dy = static_cast<int32_t>(std::nearbyint(i * block.dy * 100));
                // Taken by value, because Shift changes the copy and the block's own operation is
                // needed for the next round.
                for (PageOp op : block.ops) {
                    Shift(op, dx, dy);
                    add(std::move(op));
                }
            }
        } else if (key == u"text") {
            requireHeader();
            textObject(w);
        } else {
            requireHeader();
            add(operation(w));
        }
    }

    void header(QString& field, const QString& value, bool& seen) {
        if (seen) throw ParseError{QStringLiteral("header line given twice")};
        field = value;
        seen = true;
    }

    // Called before every operation, named text and repeat. The three header lines may come in any
    // order, but all of them before the drawing.
    void requireHeader() const {
        if (!sawName_ || !sawPaper_ || !sawOrientation_)
            throw ParseError{QStringLiteral("the header needs name, paper and orientation first")};
    }

    void add(PageOp op) {
        // Counts operations as written inside a repeat and again as copies: 3 operations repeated
        // 10 times count 33. Checking at each append stops nested repeats before they fill memory.
        if (++opCount_ > MaxOps) throw ParseError{QStringLiteral("too many operations")};
        blocks_.last().ops.append(std::move(op));
    }

    void textObject(const QStringList& w) {
        Expect(w, 6, 7);
        if (blocks_.size() > 1) throw ParseError{QStringLiteral("a named text cannot be repeated")};
        if (form_.textObjects.size() >= MaxTextObjects) throw ParseError{QStringLiteral("too many named texts")};
        FormTextObject object;
        object.name = w[1];
        if (object.name.size() > MaxNameChars) throw ParseError{QStringLiteral("name too long")};
        // Names differing only in case count as the same.
        for (const auto& other : std::as_const(form_.textObjects))
            if (other.name.compare(object.name, Qt::CaseInsensitive) == 0)
                throw ParseError{QStringLiteral("named text given twice: ") + object.name};
        object.left = Hundredths(w[2]);
        object.top = Hundredths(w[3]);
        object.width = Hundredths(w[4]);
        object.height = Hundredths(w[5]);
        object.text = Text(w[6]);
        // Eight words are the keyword, the six required values and the optional hidden.
        if (w.size() == 8) {
            if (w[7] != u"hidden") throw ParseError{QStringLiteral("expected hidden: ") + w[7]};
            object.visible = false;
        }
        form_.textObjects.append(object);
    }

    PageOp operation(const QStringList& w) {
        const QString& key = w[0];
        PageOp op;
        auto coords = [&](PageOpKind kind, int count) {
            Expect(w, count, count);
            op.kind = kind;
            for (int i = 0; i < count; ++i) op.v[i] = Hundredths(w[i + 1]);
        };
        if (key == u"line") {
            coords(PageOpKind::Line, 4);
        } else if (key == u"ellipse") {
            coords(PageOpKind::Ellipse, 4);
        } else if (key == u"arc") {
            Expect(w, 6, 6);
            op.kind = PageOpKind::Arc;
            // v[0] keeps its zero, so the centre and radii start at v[1], where Shift expects
            // them.
            for (int i = 0; i < 4; ++i) op.v[i + 1] = Hundredths(w[i + 1]);
            // The file says counter-clockwise from/to on the page; the control takes them negated.
            op.v[5] = static_cast<int32_t>(std::nearbyint(-Number(w[5], 3600) * 100));
            op.v[6] = static_cast<int32_t>(std::nearbyint(-Number(w[6], 3600) * 100));
        } else if (key == u"textbox" || key == u"picture") {
            Expect(w, 5, 5);
            op.kind = key == u"textbox" ? PageOpKind::TextBox : PageOpKind::Picture;
            for (int i = 0; i < 4; ++i) op.v[i] = Hundredths(w[i + 1]);
            op.text = Text(w[5]);
            // Without a folder, as in ParseFormText, a relative path stays as written.
            if (op.kind == PageOpKind::Picture && QDir::isRelativePath(op.text) && !folder_.isEmpty())
                op.text = QDir(folder_).filePath(op.text);
        } else if (key == u"linestyle") {
            Expect(w, 3, 3);
            op.kind = PageOpKind::LineStyle;
            // Assigning a short list sets the remaining elements of v to zero, here and in the
            // branches below.
            op.v = {Whole(w[1], 0, 5), Hundredths(w[2], 1000), Colour(w[3])};
        } else if (key == u"fill") {
            Expect(w, 2, 2);
            op.kind = PageOpKind::Fill;
            op.v = {Whole(w[1], 0, 1000), Colour(w[2])};
        } else if (key == u"colour") {
            Expect(w, 1, 1);
            op.kind = PageOpKind::Colour;
            op.v = {Colour(w[1])};
        } else if (key == u"transparent" || key == u"frame") {
            Expect(w, 1, 1);
            op.kind = key == u"frame" ? PageOpKind::Frame : PageOpKind::Transparency;
            op.v = {Switch(w[1])};
        } else if (key == u"direction") {
            Expect(w, 1, 1);
            op.kind = PageOpKind::TextDirection;
            op.v = {Whole(w[1], 0, 3)};
        } else if (key == u"font") {
            font(w, op);
        } else {
            throw ParseError{QStringLiteral("unknown operation: ") + key};
        }
        return op;
    }

    void font(const QStringList& w, PageOp& op) {
        // Expect does not fit here, since any number of style words may follow the name.
        if (w.size() < 5) throw ParseError{QStringLiteral("wrong number of values for font")};
        op.kind = PageOpKind::Font;
        op.v = {Hundredths(w[1], 1000), Hundredths(w[2], 1000), Hundredths(w[3], 1000)};
        if (w[4].isEmpty() || w[4].size() > MaxNameChars) throw ParseError{QStringLiteral("bad font name")};
        op.text = w[4];
        // The order must match the Font layout of PageOpKind: a style's index plus 3 is its place
        // in v, so italic sets v[4].
        static const QStringList styles = {QStringLiteral("bold"), QStringLiteral("italic"),
                                           QStringLiteral("strike"), QStringLiteral("underline")};
        for (qsizetype i = 5; i < w.size(); ++i) {
            const auto index = styles.indexOf(w[i]);
            if (index < 0) throw ParseError{QStringLiteral("unknown font style: ") + w[i]};
            op.v[3 + index] = -1;
        }
    }

    QString folder_;
    FormDefinition form_;
    QList<Block> blocks_;
    int lineNo_ = 0;
    int opCount_ = 0;
    bool sawMagic_ = false, sawName_ = false, sawPaper_ = false, sawOrientation_ = false;
};

std::optional<FormDefinition> Parse(const QByteArray& utf8, const QString& folder, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<FormDefinition> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (utf8.size() > MaxFileBytes) return fail(QStringLiteral("form file too large"));
    // Stateless makes a character cut off at the end of the data an error instead of a state kept
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a proxy that does its work on conversion, so the result must become a
    // QString before hasError() is asked.
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) return fail(QStringLiteral("form file is not UTF-8 text"));
    // A byte order mark left in place would become part of the first word and the format name
    // would not match.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Declared outside the try block because the handler still needs its line number.
    FormParser parser(folder);
    try {
        return parser.parse(text);
    } catch (const ParseError& e) {
        return fail(QStringLiteral("line %1: %2").arg(parser.line()).arg(e.message));
    }
}

}  // namespace

std::optional<FormDefinition> ParseFormText(const QByteArray& utf8, QString* error) {
    return Parse(utf8, QString(), error);
}

std::optional<FormDefinition> LoadFormFile(const QString& path, QString* error) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open the form file ") + path;
        return std::nullopt;
    }
    if (file.size() > MaxFileBytes) {
        if (error) *error = QStringLiteral("form file too large");
        return std::nullopt;
    }
    // Reads one byte past the limit, so that a file that grew after the size check is refused by
    // Parse rather than cut short.
    return Parse(file.read(MaxFileBytes + 1), QFileInfo(path).absolutePath(), error);
}
