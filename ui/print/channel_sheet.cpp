#include "ui/print/channel_sheet.h"

#include "config/qt_text.h"
#include "ui/kit/fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace norvel {
namespace {

// Heights in points, top to bottom.
constexpr qreal kLetterhead = 16;
constexpr qreal kCaption = 34;
constexpr qreal kRuleGap = 12;
constexpr qreal kInfoLabel = 14;
constexpr qreal kInfoValue = 20;
constexpr qreal kSectionGap = 20;
constexpr qreal kSectionHeading = 24;
constexpr qreal kFunctionRow = 19;
constexpr qreal kTableHeader = 26;
constexpr qreal kTableRow = 23;

constexpr int kFunctionColumns = 2;
constexpr int kInfoColumns = 3;
constexpr qreal kNumberColumnShare = 0.09;

const QColor kInk(0x1b, 0x27, 0x33);
const QColor kMuted(0x5d, 0x6b, 0x7a);
const QColor kAccent(0x2c, 0x4a, 0x6b);
const QColor kHeaderFill(0xe1, 0xe9, 0xf2);
const QColor kStripe(0xf4, 0xf7, 0xfa);
const QColor kLine(0xc5, 0xcf, 0xd9);

int functionRows(const ChannelSheet& sheet) {
    return int((sheet.functions.size() + kFunctionColumns - 1) / kFunctionColumns);
}

qreal naturalHeight(const ChannelSheet& sheet) {
    return kLetterhead + kCaption + kRuleGap + kInfoLabel + kInfoValue + kSectionGap +
           kSectionHeading + functionRows(sheet) * kFunctionRow + kSectionGap + kSectionHeading +
           kTableHeader + qreal(sheet.channels.size()) * kTableRow;
}

// "Squelch Level:" and " 机型:" as a label above or beside its value.
QString bareLabel(const QString& label) {
    QString bare = label.trimmed();
    if (bare.endsWith(u':') || bare.endsWith(u'：'))
        bare.chop(1);
    return bare;
}

// Only the number of an unused channel is shown, and quieter.
QColor cellColour(const QStringList& cells, qsizetype column) {
    if (column > 0)
        return kInk;
    const bool inUse = std::any_of(cells.begin() + 1, cells.end(),
                                   [](const QString& cell) { return !cell.isEmpty(); });
    return inUse ? kAccent : kMuted;
}

// Lays the sheet out in points; draws in the device pixels of the painter.
class SheetPainter {
  public:
    SheetPainter(QPainter& painter, const ChannelSheet& sheet, qreal width)
        : painter_(painter), sheet_(sheet), pt_(painter.device()->logicalDpiY() / 72.0),
          width_(width) {}

    void paint() {
        paintLetterhead();
        paintCaption();
        paintInfo();
        paintFunctions();
        paintChannels();
    }

  private:
    QString label(TextId id) const { return bareLabel(qtText(id, sheet_.language)); }

    // Latin letters and digits in the Latin font in both languages, as Chinese documents
    // set them: the Chinese font's digits beside Latin letters are glyphs a PDF cannot map
    // back to text.
    static QFont font(qreal points, bool bold = false) {
        QFont font;
        font.setFamilies({gstrFontEng, gstrFontChs});
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    QRectF device(const QRectF& box) const { return {box.topLeft() * pt_, box.size() * pt_}; }

    // One line in `box`, elided to fit. Texts of a row share the Latin font's baseline,
    // whether or not they hold Chinese, whose taller font would centre them lower.
    void text(const QRectF& box, Qt::Alignment align, const QString& words, const QFont& font,
              const QColor& colour, Qt::TextElideMode elide = Qt::ElideRight) {
        const QRectF area = device(box);
        const QFontMetricsF metrics(font, painter_.device());
        const QString shown = metrics.elidedText(words, elide, area.width());
        const qreal room = area.width() - metrics.horizontalAdvance(shown);
        const qreal x = area.left() + (align & Qt::AlignHCenter ? room / 2
                                       : align & Qt::AlignRight ? room
                                                                : 0);
        const QPointF baseline(x, area.top() +
                                      (area.height() + metrics.ascent() - metrics.descent()) / 2);
        // Qt's print preview replays recorded text on baselines of its own, Chinese lower
        // than Latin; outlines show the page as it prints.
        if (painter_.paintEngine()->type() == QPaintEngine::Picture) {
            QPainterPath outline;
            outline.addText(baseline, QFont(font, painter_.device()), shown);
            painter_.fillPath(outline, colour);
            return;
        }
        painter_.setFont(font);
        painter_.setPen(colour);
        painter_.drawText(baseline, shown);
    }

    void line(qreal y, qreal thickness, const QColor& colour) {
        painter_.setPen(QPen(colour, thickness * pt_));
        painter_.drawLine(QPointF(0, y * pt_), QPointF(width_ * pt_, y * pt_));
    }

    void fill(const QRectF& box, const QColor& colour) { painter_.fillRect(device(box), colour); }

    void paintLetterhead() {
        const QRectF box(0, y_, width_, kLetterhead);
        const QString date = label(TextId::gstrSheetDate) + u' ' + sheet_.date;
        const qreal dateWidth = QFontMetricsF(font(9), painter_.device()).horizontalAdvance(date);
        text(box.adjusted(0, 0, -dateWidth / pt_ - 12, 0), Qt::AlignLeft, sheet_.title, font(9),
             kMuted);
        text(box, Qt::AlignRight, date, font(9), kMuted);
        y_ += kLetterhead;
    }

    void paintCaption() {
        text(QRectF(0, y_, width_, kCaption), Qt::AlignLeft,
             qtText(TextId::gstrSheetCaption, sheet_.language), font(20, true), kInk);
        y_ += kCaption;
        line(y_, 1.5, kAccent);
        y_ += kRuleGap;
    }

    void paintInfo() {
        const QString file = sheet_.fileName.isEmpty()
                                 ? qtText(TextId::gstrSheetNoFile, sheet_.language)
                                 : sheet_.fileName;
        const std::pair<QString, QString> items[kInfoColumns] = {
            {label(TextId::gstrLblType), sheet_.model},
            {label(TextId::gstrLblFre), sheet_.band},
            {label(TextId::gstrFileName), file}};
        // The file name is often the longest; it takes the room the others leave.
        const qreal shares[kInfoColumns] = {0.26, 0.26, 0.48};
        qreal x = 0;
        for (int column = 0; column < kInfoColumns; ++column) {
            const qreal width = shares[column] * width_;
            text(QRectF(x, y_, width - 8, kInfoLabel), Qt::AlignLeft, items[column].first, font(9),
                 kMuted);
            text(QRectF(x, y_ + kInfoLabel, width - 8, kInfoValue), Qt::AlignLeft,
                 items[column].second, font(13, true), kInk, Qt::ElideMiddle);
            x += width;
        }
        y_ += kInfoLabel + kInfoValue + kSectionGap;
    }

    void paintSectionHeading(TextId id) {
        text(QRectF(0, y_ + 4, width_, kSectionHeading - 6), Qt::AlignLeft,
             qtText(id, sheet_.language), font(12, true), kAccent);
        line(y_ + kSectionHeading - 2, 0.6, kLine);
        y_ += kSectionHeading;
    }

    void paintFunctions() {
        paintSectionHeading(TextId::gstrFraFuncSet);
        const int rows = functionRows(sheet_);
        const qreal columnWidth = width_ / kFunctionColumns;
        const QFont labelFont = font(10.5);
        const QFontMetricsF metrics(labelFont, painter_.device());
        qreal labelWidth = 0;
        for (const SheetFunction& function : sheet_.functions)
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bareLabel(function.label)));
        labelWidth = std::min(labelWidth / pt_ + 12, columnWidth / 2);
        for (int index = 0; index < sheet_.functions.size(); ++index) {
            const qreal x = (index / rows) * columnWidth;
            const qreal y = y_ + (index % rows) * kFunctionRow;
            const SheetFunction& function = sheet_.functions[index];
            text(QRectF(x, y, labelWidth, kFunctionRow), Qt::AlignLeft, bareLabel(function.label),
                 labelFont, kMuted);
            text(QRectF(x + labelWidth, y, columnWidth - labelWidth - 12, kFunctionRow),
                 Qt::AlignLeft, function.value, font(10.5, true), kInk);
        }
        y_ += rows * kFunctionRow + kSectionGap;
    }

    // The left edge of each column, and the right edge of the last.
    QList<qreal> columnEdges() const {
        const qreal numberWidth = kNumberColumnShare * width_;
        const qreal cellWidth =
            (width_ - numberWidth) / std::max<qsizetype>(1, sheet_.headings.size());
        QList<qreal> edges = {0, numberWidth};
        for (qsizetype column = 1; column <= sheet_.headings.size(); ++column)
            edges.append(numberWidth + column * cellWidth);
        return edges;
    }

    // The cell of `column` in the row at the current height, inset from its lines.
    QRectF cell(const QList<qreal>& edges, qsizetype column, qreal height) const {
        return {edges[column] + 3, y_, edges[column + 1] - edges[column] - 6, height};
    }

    void paintChannels() {
        paintSectionHeading(TextId::gstrFraFreDisplay);
        const QList<qreal> edges = columnEdges();
        const qreal top = y_;
        fill(QRectF(0, y_, width_, kTableHeader), kHeaderFill);
        const QStringList headings = QStringList{label(TextId::gstrSheetChannel)} + sheet_.headings;
        for (qsizetype column = 0; column < headings.size(); ++column)
            text(cell(edges, column, kTableHeader), Qt::AlignHCenter, headings[column],
                 font(10, true), kAccent);
        y_ += kTableHeader;
        for (qsizetype row = 0; row < sheet_.channels.size(); ++row)
            paintChannelRow(sheet_.channels[row], row, edges);
        paintTableLines(edges, top);
    }

    void paintChannelRow(const QStringList& cells, qsizetype row, const QList<qreal>& edges) {
        if (row % 2 == 1)
            fill(QRectF(0, y_, width_, kTableRow), kStripe);
        for (qsizetype column = 0; column < std::min(cells.size(), edges.size() - 1); ++column)
            text(cell(edges, column, kTableRow), Qt::AlignHCenter, cells[column],
                 font(11, column == 0), cellColour(cells, column));
        y_ += kTableRow;
    }

    void paintTableLines(const QList<qreal>& edges, qreal top) {
        painter_.setPen(QPen(kLine, 0.5 * pt_));
        for (qreal y = top + kTableHeader + kTableRow; y < y_ - 1; y += kTableRow)
            painter_.drawLine(QPointF(0, y * pt_), QPointF(width_ * pt_, y * pt_));
        for (qsizetype column = 1; column + 1 < edges.size(); ++column)
            painter_.drawLine(QPointF(edges[column] * pt_, top * pt_),
                              QPointF(edges[column] * pt_, y_ * pt_));
        painter_.setPen(QPen(kAccent, 0.9 * pt_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(device(QRectF(0, top, width_, y_ - top)));
        painter_.drawLine(QPointF(0, (top + kTableHeader) * pt_),
                          QPointF(width_ * pt_, (top + kTableHeader) * pt_));
    }

    QPainter& painter_;
    const ChannelSheet& sheet_;
    const qreal pt_; // device pixels to a point
    const qreal width_;
    qreal y_ = 0;
};

} // namespace

void paintChannelSheet(QPainter& painter, const ChannelSheet& sheet) {
    const QPaintDevice& page = *painter.device();
    const qreal pt = page.logicalDpiY() / 72.0;
    const qreal scale = std::min(1.0, page.height() / pt / naturalHeight(sheet));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    SheetPainter(painter, sheet, page.width() / pt / scale).paint();
    painter.restore();
}

} // namespace norvel
