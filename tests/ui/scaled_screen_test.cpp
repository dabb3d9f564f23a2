// Large and scaled screens: at the scale factor given on the command line (`--scale 1.5`), in
// both languages, every visible label, button, list, grid cell and column title of the main
// window and of the dialogs shows its whole text; at 100 % the window fits a 1366 x 768 screen.
#include "each_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

double gScale = 1.0;

// The width the control's text needs beyond what it has, or 0 when it fits.
int widthShort(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return std::max(0, label->sizeHint().width() - label->width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return std::max(0, button->sizeHint().width() - button->width());
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int room = box->width() - 2 * frame - 4; // QLineEdit's own margin of 2 a side
        return std::max(0, box->fontMetrics().horizontalAdvance(box->text()) - room);
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        return std::max(0,
                        list->fontMetrics().horizontalAdvance(list->currentText()) - field.width());
    }
    return 0;
}

int heightShort(QWidget* control) {
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty())
        needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    else if (qobject_cast<QAbstractButton*>(control))
        needed = control->sizeHint().height();
    else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control))
        needed = control->fontMetrics().height();
    return std::max(0, needed - control->height());
}

// The grid's cells and column titles, each within its column, and its rows as high as a line.
QStringList cutGridTexts(const QWidget* window) {
    QStringList cut;
    auto* grid = window->findChild<QTableView*>(QStringLiteral("txtChannel"));
    if (!grid)
        return cut;
    const QHeaderView* titles = grid->horizontalHeader();
    const QAbstractItemView* cells = grid; // where the size hints are public
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        const int needed =
            std::max(cells->sizeHintForColumn(column), titles->sectionSizeHint(column));
        if (grid->columnWidth(column) < needed)
            cut << QStringLiteral("txtChannel column %1: %2 px too narrow")
                       .arg(column)
                       .arg(needed - grid->columnWidth(column));
    }
    if (grid->rowHeight(0) < cells->sizeHintForRow(0))
        cut << QStringLiteral("txtChannel rows: %1 px too low")
                   .arg(cells->sizeHintForRow(0) - grid->rowHeight(0));
    return cut;
}

// One line per visible control whose text is cut.
QStringList cutTexts(QWidget* window) {
    QStringList cut = cutGridTexts(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->objectName().isEmpty())
            continue;
        const int wide = widthShort(control);
        const int high = heightShort(control);
        if (wide > 0 || high > 0)
            cut << QStringLiteral("%1/%2: %3 px too narrow, %4 px too low")
                       .arg(window->objectName(), control->objectName())
                       .arg(wide)
                       .arg(high);
    }
    return cut;
}

// A window with a channel in every column, some of the longest texts each column shows.
void fillLongestTexts(UiWindow& ui) {
    ui.pickChannel(15);
    ui.typeInto(ui.receive(), QStringLiteral("469.9875"));
    ui.typeInto(ui.transmit(), QStringLiteral("469.9875"));
    ui.pick(ui.list("cboReceQTSel"), 204);
    ui.pick(ui.list("cboTransQTSel"), 204);
    ui.clickOk();
    ui.pick(ui.list("cboMoniSel"), 3); // "SQ Off Momentary"
}

} // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void nothingIsCut_data();
    void nothingIsCut();
    void windowFitsASmallScreen();
};

void ScaledScreenTest::nothingIsCut_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Chinese") << kChinese;
}

void ScaledScreenTest::nothingIsCut() {
    QFETCH(int, language);
    QCOMPARE(qApp->devicePixelRatio(), gScale);
    UiWindow ui({.language = language});
    fillLongestTexts(ui);
    QStringList cut = cutTexts(&ui.window());
    const QStringList missing =
        openEachDialog(ui, [&cut](QDialog& dialog) { cut << cutTexts(&dialog); });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    if (language == kEnglish)
        openLanguageDialog([&cut](QDialog& dialog) { cut << cutTexts(&dialog); });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// A 1366 x 768 screen leaves about 700 pixels below a title bar and above a task bar.
void ScaledScreenTest::windowFitsASmallScreen() {
    if (gScale != 1.0)
        QSKIP("the screen size is checked at 100 %");
    for (int language : {kEnglish, kChinese}) {
        UiWindow ui({.language = language});
        const QSize size = ui.window().frameGeometry().size();
        QVERIFY2(size.width() <= 1366 && size.height() <= 700,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
}

// The scale factor must be in force before the application starts.
int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const qsizetype scale = arguments.indexOf(QStringLiteral("--scale"));
    if (scale > 0 && scale + 1 < arguments.size()) {
        gScale = arguments.at(scale + 1).toDouble();
        qputenv("QT_SCALE_FACTOR", arguments.at(scale + 1).toLatin1());
        arguments.remove(scale, 2);
    }
    std::vector<QByteArray> kept;
    for (const QString& argument : arguments)
        kept.push_back(argument.toLocal8Bit());
    std::vector<char*> pointers;
    for (QByteArray& argument : kept)
        pointers.push_back(argument.data());
    int keptCount = int(pointers.size());
    QApplication application(keptCount, pointers.data());
    ScaledScreenTest test;
    return QTest::qExec(&test, keptCount, pointers.data());
}

#include "scaled_screen_test.moc"
