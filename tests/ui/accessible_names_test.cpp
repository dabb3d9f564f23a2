// What a screen reader is told about each control, asked through Qt's accessibility layer
// in-process: every visible control that takes the focus is named by its label (a drop-down
// list through its "labelled by" relation, since on Linux its own name is its value), a button
// by its caption, a picture-only toolbar button by its tool tip, and the grid by its frame, as
// a table with headers and whole values; in both languages, and again after a switch.
#include "each_dialog.h"
#include "heard_notices.h"
#include "sample_chirp_list.h"
#include "ui/grid/channel_grid_view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace norvel;
using namespace norvel::test;

namespace {

QString withoutAmpersand(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

bool takesFocus(const QWidget* widget, const QWidget* window) {
    return widget->isVisibleTo(window) && widget->focusPolicy() != Qt::NoFocus &&
           !qobject_cast<const QLabel*>(widget) && !qobject_cast<const QMenuBar*>(widget);
}

// The controls a user reaches with the keyboard; the insides of drop-down lists are the
// lists' own business.
QList<QWidget*> focusableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        bool insideList = false;
        for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            insideList = insideList || qobject_cast<QComboBox*>(up);
        // A scroll area's viewport is the area itself to a screen reader.
        auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
        const bool viewport = area && area->viewport() == widget;
        if (!insideList && !viewport && takesFocus(widget, window))
            controls << widget;
    }
    return controls;
}

const QLabel* buddyLabel(const QWidget* control, const QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// The name a screen reader announces for the control.
QString heardName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            if (qobject_cast<QLabel*>(label->object()))
                return label->text(QAccessible::Name);
        return QString();
    }
    return face->text(QAccessible::Name);
}

// What the control should be called: the grid and the channel scroll bar have no label of
// their own; the grid is named by its frame.
QString expectedName(QWidget* control, const QWidget* window) {
    if (control->objectName() == QLatin1String("txtChannel"))
        return window->findChild<QGroupBox*>(QStringLiteral("fraFreDisplay"))->title();
    if (control->objectName() == QLatin1String("vsbSelCH"))
        return withoutAmpersand(window->findChild<QLabel*>(QStringLiteral("lblCh"))->text());
    if (const QLabel* label = buddyLabel(control, window))
        return withoutAmpersand(label->text());
    // A list of a dialog, named for what it lists.
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (auto* tool = qobject_cast<QToolButton*>(control); tool && !tool->icon().isNull())
        return tool->toolTip();
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty())
        return withoutAmpersand(button->text());
    return QString();
}

// One line per control that is not named as it should be.
QStringList namingFaults(QWidget* window) {
    QStringList faults;
    for (QWidget* control : focusableControls(window)) {
        const QString expected = expectedName(control, window);
        const QString heard = heardName(control);
        if (expected.isEmpty() || heard != expected)
            faults << QStringLiteral("%1/%2: heard \"%3\", its label says \"%4\"")
                          .arg(window->objectName(),
                               control->objectName().isEmpty()
                                   ? QString::fromLatin1(control->metaObject()->className())
                                   : control->objectName(),
                               heard, expected);
    }
    return faults;
}

// Alt plus a letter must reach one control of a window, and no menu of its menu bar.
QStringList mnemonicClashes(QWidget* window) {
    QMap<QString, QStringList> owners;
    const auto take = [&owners](const QString& text, const QString& owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[key.toString()] << owner;
    };
    if (auto* bar = window->findChild<QMenuBar*>())
        for (QAction* menu : bar->actions())
            take(menu->text(), menu->objectName());
    for (QWidget* control : focusableControls(window)) {
        if (const QLabel* label = buddyLabel(control, window))
            take(label->text(), label->objectName());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            take(button->text(), button->objectName());
    }
    QStringList clashes;
    for (auto owner = owners.cbegin(); owner != owners.cend(); ++owner)
        if (owner.value().size() > 1)
            clashes << owner.key() + QStringLiteral(": ") + owner.value().join(u' ');
    return clashes;
}

// The English labels of a window's controls each underline a letter; Chinese ones stay as
// written.
QStringList labelsWithoutMnemonic(QWidget* window) {
    QStringList bare;
    for (QWidget* control : focusableControls(window))
        if (const QLabel* label = buddyLabel(control, window))
            if (QKeySequence::mnemonic(label->text()).isEmpty())
                bare << label->objectName();
    return bare;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowNamesEveryControl_data();
    void mainWindowNamesEveryControl();
    void dialogsNameEveryControl_data();
    void dialogsNameEveryControl();
    void languageDialogNamesItsChoices();
    void outcomesAreSaid();
    void listValuesAreHeard();
};

void AccessibleNamesTest::mainWindowNamesEveryControl_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("switchedTo");
    QTest::newRow("English, then Chinese") << kEnglish << kChinese;
    QTest::newRow("Chinese, then English") << kChinese << kEnglish;
}

void AccessibleNamesTest::mainWindowNamesEveryControl() {
    QFETCH(int, language);
    QFETCH(int, switchedTo);
    UiWindow ui({.language = language});
    ui.commit(QStringLiteral("455"), QStringLiteral("460"));
    QCOMPARE(focusableControls(&ui.window()).size(), 16);

    for (int inForce : {language, switchedTo}) {
        if (inForce != language)
            ui.trigger(inForce == kEnglish ? "mnuLangSel1" : "mnuLangSel0");
        const QStringList faults = namingFaults(&ui.window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (inForce == kEnglish) {
            QVERIFY2(labelsWithoutMnemonic(&ui.window()).isEmpty(),
                     qPrintable(labelsWithoutMnemonic(&ui.window()).join(u' ')));
            QVERIFY2(mnemonicClashes(&ui.window()).isEmpty(),
                     qPrintable(mnemonicClashes(&ui.window()).join(u'\n')));
        }
    }
    // The grid is a table: a cell is its whole value under its column's title and beside its
    // channel.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(ui.grid());
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    QCOMPARE(table->rowCount(), kChannelCount);
    QAccessibleInterface* cell = table->cellAt(0, TransFre);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("460.00000"));
    // Qt 6.4 hands over header cells that it does not keep: they are the caller's to delete.
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
    const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
    const QString columnHeader = columnHeaders.value(0)->text(QAccessible::Name);
    const QString rowHeader = rowHeaders.value(0)->text(QAccessible::Name);
    for (QAccessibleInterface* header : columnHeaders + rowHeaders)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QCOMPARE(columnHeader, ui.grid()->model()->headerData(TransFre, Qt::Horizontal).toString());
    QCOMPARE(rowHeader, QStringLiteral("1"));
    QVERIFY(!cell->state().editable);
}

void AccessibleNamesTest::dialogsNameEveryControl_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Chinese") << kChinese;
}

void AccessibleNamesTest::dialogsNameEveryControl() {
    QFETCH(int, language);
    UiWindow ui({.language = language});
    QStringList faults;
    const QStringList missing = openEachDialog(ui, [&faults, language](QDialog& dialog) {
        faults << namingFaults(&dialog);
        if (language == kEnglish)
            faults << mnemonicClashes(&dialog);
    });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The first start's dialog speaks both languages, as its pictures do: its choices are named
// in both.
void AccessibleNamesTest::languageDialogNamesItsChoices() {
    QStringList names;
    openLanguageDialog([&names](QDialog& dialog) {
        for (QWidget* control : focusableControls(&dialog))
            names << heardName(control);
    });
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("English (英文)"), QStringLiteral("OK (确定)"),
                                 QStringLiteral("简体中文 (Chinese)")}));
}

// A paste's and an import's result are said where the focus is, as a session's outcome is,
// and stay in the first status panel.
void AccessibleNamesTest::outcomesAreSaid() {
    UiWindow ui;
    HeardNotices heard;
    ui.commit(QStringLiteral("455"), QStringLiteral("460"));
    ui.window().channelGrid().setSelectedRows({0});
    ui.trigger("mnuCopy");
    ui.window().channelGrid().setSelectedRows({4});
    ui.trigger("mnuPaste");
    QTRY_COMPARE(heard.texts(), QStringList{QStringLiteral("Paste 1 channel")});

    const QString list = QDir(ui.home()).filePath(QStringLiteral("list.csv"));
    writeTextFile(list, kSampleChirpList);
    ui.files().answers = {list};
    ui.dialogs().steps = {[](QDialog& report) { report.accept(); }};
    ui.trigger("mnuImport");
    QTRY_COMPARE(heard.texts().size(), 2);
    QCOMPARE(heard.texts()[1], QStringLiteral("Import channel list"));
    QCOMPARE(ui.notices().last(), QStringLiteral("Import channel list"));
}

// A list's value is its description, so that it is heard with the label, and a value the user
// picks with the keys is said; one set from elsewhere is not.
void AccessibleNamesTest::listValuesAreHeard() {
    UiWindow ui({.language = kChinese});
    HeardNotices heard;
    QComboBox* squelch = ui.list("cboSqlSel");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(squelch);
    QCOMPARE(face->text(QAccessible::Description), squelch->currentText() + u'.');

    squelch->setFocus();
    QTest::keyClick(squelch, Qt::Key_Down);
    QCOMPARE(face->text(QAccessible::Description), squelch->currentText() + u'.');
    QTRY_COMPARE(heard.texts(), QStringList{squelch->currentText()});

    QComboBox* beep = ui.list("cboVoiceHintSel");
    beep->setCurrentIndex(beep->currentIndex() == 0 ? 1 : 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(beep)->text(QAccessible::Description),
             beep->currentText() + u'.');
    QTest::qWait(20);
    QCOMPARE(heard.texts().size(), 1);

    // The texts follow the language.
    ui.trigger("mnuLangSel1");
    QCOMPARE(QAccessible::queryAccessibleInterface(beep)->text(QAccessible::Description),
             beep->currentText() + u'.');
}

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
