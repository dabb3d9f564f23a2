#include "ui/print/pdf_text_names.h"

#include "ui/kit/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>

namespace norvel {
namespace {

constexpr char16_t kFirstRadical = 0x2E80; // CJK Radicals Supplement, then Kangxi Radicals
constexpr char16_t kLastRadical = 0x2FDF;
constexpr char16_t kFirstIdeograph = 0x4E00;
constexpr char16_t kLastIdeograph = 0x9FFF;

bool isRadical(char16_t code) {
    return code >= kFirstRadical && code <= kLastRadical;
}

// Radical to ideograph, for the radicals the Chinese font draws with an ideograph's glyph.
class IdeographOfRadical {
  public:
    IdeographOfRadical()
        : font_(QRawFont::fromFont(QFont(gstrFontChs), QFontDatabase::SimplifiedChinese)) {}

    char16_t operator()(char16_t radical) {
        if (ideographOfGlyph_.isEmpty())
            mapIdeographs();
        const QList<quint32> glyph = font_.glyphIndexesForString(QString(QChar(radical)));
        return glyph.isEmpty() ? 0 : ideographOfGlyph_.value(glyph.first(), 0);
    }

  private:
    void mapIdeographs() {
        QString ideographs;
        for (char16_t code = kFirstIdeograph; code <= kLastIdeograph; ++code)
            ideographs.append(QChar(code));
        const QList<quint32> glyphs = font_.glyphIndexesForString(ideographs);
        for (qsizetype index = glyphs.size() - 1; index >= 0; --index) {
            if (glyphs[index] != 0)
                ideographOfGlyph_.insert(glyphs[index], ideographs[index].unicode());
        }
    }

    QRawFont font_;
    QHash<quint32, char16_t> ideographOfGlyph_;
};

// A map line "<first> <last> <code>" with last > first names a run of code points, which
// renaming its first code would shift; Qt writes such runs only for ten or more in a row.
bool isRun(const QList<QRegularExpressionMatch>& codes) {
    return codes.size() == 3 && codes[0].captured(1) != codes[1].captured(1);
}

// Renames the radicals of one map line that starts at `at` in the PDF.
void renameInLine(QByteArray& pdf, qsizetype at, const QByteArray& line,
                  IdeographOfRadical& ideograph) {
    static const QRegularExpression hexCode(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    QList<QRegularExpressionMatch> codes;
    for (const QRegularExpressionMatch& match : hexCode.globalMatch(QString::fromLatin1(line)))
        codes.append(match);
    if (isRun(codes))
        return;
    for (const QRegularExpressionMatch& code : codes) {
        const auto value = char16_t(code.captured(1).toUShort(nullptr, 16));
        const char16_t renamed = isRadical(value) ? ideograph(value) : 0;
        if (renamed)
            pdf.replace(at + code.capturedStart(1), 4,
                        QStringLiteral("%1").arg(renamed, 4, 16, QChar(u'0')).toUpper().toLatin1());
    }
}

} // namespace

void nameSharedGlyphsByIdeographs(QByteArray& pdf) {
    IdeographOfRadical ideograph;
    for (qsizetype map = 0; (map = pdf.indexOf("begincmap", map)) >= 0;) {
        const qsizetype end = pdf.indexOf("endcmap", map);
        if (end < 0)
            return;
        qsizetype lineStart = map;
        for (const QByteArray& line : pdf.mid(map, end - map).split('\n')) {
            renameInLine(pdf, lineStart, line, ideograph);
            lineStart += line.size() + 1;
        }
        map = end;
    }
}

} // namespace norvel
