#include "ui/dialogs/frm_check_programming.h"
#include "ui/grid/channel_grid_view.h"
#include "ui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace norvel;
using namespace norvel::test;

namespace {

template <typename Widget> Widget* control(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

void click(QDialog& dialog, const char* button) {
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

// A step of the dialog script that picks the set whose list item starts with `name`.
std::function<void(QDialog&)> pickSet(const QString& name, bool emptyOnly = false) {
    return [name, emptyOnly](QDialog& dialog) {
        auto* sets = control<QListWidget>(dialog, "lstChannelSets");
        const QList<QListWidgetItem*> found = sets->findItems(name, Qt::MatchStartsWith);
        if (found.isEmpty())
            qFatal("no set %s", qPrintable(name));
        sets->setCurrentItem(found.first());
        if (emptyOnly)
            control<QRadioButton>(dialog, "optSetEmptyOnly")->setChecked(true);
        click(dialog, "cmdOK");
    };
}

std::function<void(QDialog&)> clicking(const char* button) {
    return [button](QDialog& dialog) { click(dialog, button); };
}

ChannelRow simplex(double mhz) {
    return {mhz, mhz, 0, 0, 0, 0, kNotSet, kNotSet};
}

// One step that leaves the document with these channels and settings.
void program(UiWindow& ui, const std::vector<std::pair<int, ChannelRow>>& channels,
             int wideNarrow = 1, int timeOut = 6) {
    Programming programming = ui.document().programming();
    programming.settings.wideNarrow = wideNarrow;
    programming.settings.timeOut = timeOut;
    for (const auto& [channel, row] : channels)
        programming.channels[channel] = row;
    ui.document().change({TextId::gstrStepFunctions}, programming);
}

int inUse(const ChannelTable& channels) {
    return int(std::count_if(channels.begin(), channels.end(), isChannelInUse));
}

} // namespace

class ChannelPlansTest : public QObject {
    Q_OBJECT

  private slots:
    void pmr446GoesInWholeOnlyWithTheOption();
    void theOptionIsOneKeyWrittenOnlyWhenChanged();
    void theEditorsRangeFollowsTheOption_data();
    void theEditorsRangeFollowsTheOption();
    void aDamagedSetIsNamedAndTheOthersOffered();
    void checkListsTheFindingsInEitherLanguage_data();
    void checkListsTheFindingsInEitherLanguage();
    void checkBeforeWritingAsksOnlyWhenOnAndFindingMoreThanNotes();
    void setForSelectedChannelsIsOneStepAndListsRefusals();
    void sortIsOneStepWithEmptyChannelsLast();
};

void ChannelPlansTest::pmr446GoesInWholeOnlyWithTheOption() {
    UiWindow ui({.model = Model446});
    ui.dialogs().steps = {pickSet("PMR446"), clicking("cmdApply")};
    ui.trigger("mnuInsertSet");
    QCOMPARE(ui.dialogs().shown, (QStringList{"frmInsertSet", "frmRefusalReport"}));
    QCOMPARE(inUse(ui.channels()), 8);
    QCOMPARE(ui.channels()[7][ReceFre], 446.09375);
    ui.document().history().undo();
    QCOMPARE(inUse(ui.channels()), 0);

    ui.trigger("mnuPmr446Channels16");
    ui.dialogs().shown.clear();
    ui.dialogs().steps = {pickSet("PMR446")};
    ui.trigger("mnuInsertSet");
    QCOMPARE(ui.dialogs().shown, QStringList{"frmInsertSet"});
    QCOMPARE(inUse(ui.channels()), 16);
    QCOMPARE(ui.channels()[15][ReceFre], 446.19375);
    QCOMPARE(ui.document().history().undoText(), QStringLiteral("Insert 16 set channels"));
    ui.document().history().undo();
    QCOMPARE(inUse(ui.channels()), 0);
}

void ChannelPlansTest::theOptionIsOneKeyWrittenOnlyWhenChanged() {
    UiWindow ui({.model = Model446});
    QVERIFY(!ui.configText().contains(u"PMR446Channels16"));
    QVERIFY(!ui.configText().contains(u"CheckBeforeWrite"));
    auto* option = ui.find<QAction>(QStringLiteral("mnuPmr446Channels16"));
    QVERIFY(option->isCheckable() && !option->isChecked());
    QCOMPARE(option->text(), QStringLiteral("PMR446 Channels &9 to 16 (446.10625–446.19375 MHz)"));
    ui.trigger("mnuPmr446Channels16");
    ui.trigger("mnuCheckBeforeWrite");
    QVERIFY(ui.configText().contains(u"PMR446Channels16=True"));
    QVERIFY(ui.configText().contains(u"CheckBeforeWrite=True"));
    ui.restart();
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuPmr446Channels16"))->isChecked());
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuCheckBeforeWrite"))->isChecked());
    QCOMPARE(ui.configText().count(u"PMR446Channels16"), 1);
    ui.trigger("mnuLangSel0");
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuPmr446Channels16"))->text(),
             QStringLiteral("PMR446 信道 9 至 16（446.10625–446.19375 MHz）(&9)"));
}

void ChannelPlansTest::theEditorsRangeFollowsTheOption_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("channels16");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("8 channels") << kEnglish << false << "446.10625"
                                << "Out of range!The valid range is 446.00625-446.09375MHz";
    QTest::newRow("8 channels, Chinese") << kChinese << false << "446.10625"
                                         << "接收频率超出范围！有效范围为446.00625-446.09375MHz";
    QTest::newRow("16 channels") << kEnglish << true << "446.19375"
                                 << "";
    QTest::newRow("16 channels, above") << kChinese << true << "446.20625"
                                        << "接收频率超出范围！有效范围为446.00625-446.19375MHz";
}

void ChannelPlansTest::theEditorsRangeFollowsTheOption() {
    QFETCH(int, language);
    QFETCH(bool, channels16);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    UiWindow ui({.language = language, .overFreFont = false, .model = Model446});
    if (channels16)
        ui.trigger("mnuPmr446Channels16");
    ui.typeInto(ui.receive(), typed);
    ui.leave(ui.receive());
    QCOMPARE(ui.prompts().shown.isEmpty() ? QString() : ui.prompts().shown.first().text, message);
    QCOMPARE(ui.receive()->text(), message.isEmpty() ? typed : QString());
}

void ChannelPlansTest::aDamagedSetIsNamedAndTheOthersOffered() {
    UiWindow ui({.model = Model450});
    writeTextFile(ui.home() + "/MyChannelSets/Yard.csv", "Location,Frequency\n1,450.5\n");
    writeTextFile(ui.home() + "/MyChannelSets/Yard.rules", "name = Yard\nregion Here\n");
    QString errors;
    int sets = 0;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        errors = control<QLabel>(dialog, "lblSetErrors")->text();
        sets = control<QListWidget>(dialog, "lstChannelSets")->count();
    }};
    ui.trigger("mnuInsertSet");
    QVERIFY2(errors.contains(u"Yard.rules, line 2: \"region Here\" is not a rule"),
             qPrintable(errors));
    QCOMPARE(sets, 5);
    QCOMPARE(inUse(ui.channels()), 0);
}

void ChannelPlansTest::checkListsTheFindingsInEitherLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("summary");
    QTest::newRow("English") << kEnglish << QStringList{"Duplicate", "Bandwidth", "Time-out"}
                             << "Findings: 3, notes among them: 0.";
    QTest::newRow("Chinese") << kChinese << QStringList{"重复", "带宽", "发射限时"}
                             << "共 3 项发现，其中 0 项是提示。";
}

// A duplicate channel, wide bandwidth beside PMR446 channels and a 300 s time-out.
void ChannelPlansTest::checkListsTheFindingsInEitherLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, rules);
    QFETCH(QString, summary);
    UiWindow ui({.language = language, .model = Model446});
    program(ui, {{0, simplex(446.00625)}, {1, simplex(446.01875)}, {4, simplex(446.00625)}}, 0, 10);
    QStringList shownRules;
    QString shownSummary;
    QString firstFinding;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        auto* findings = control<QTreeWidget>(dialog, "grdFindings");
        for (int row = 0; row < findings->topLevelItemCount(); ++row)
            shownRules << findings->topLevelItem(row)->text(1);
        firstFinding = findings->topLevelItem(0)->text(3);
        shownSummary = control<QLabel>(dialog, "lblCheckSummary")->text();
        QVERIFY(control<QPushButton>(dialog, "cmdWriteAnyway")->isHidden());
    }};
    ui.trigger("mnuCheckProgramming");
    QCOMPARE(shownRules, rules);
    QCOMPARE(shownSummary, summary);
    QVERIFY(firstFinding.contains(u"446.00625"));
}

void ChannelPlansTest::checkBeforeWritingAsksOnlyWhenOnAndFindingMoreThanNotes() {
    UiWindow ui({.model = Model446});
    ChannelPlanCommands& plans = ui.shell().channelPlans();
    program(ui, {{0, simplex(446.00625)}, {3, simplex(446.00625)}});
    QVERIFY(plans.checkBeforeWrite());
    QVERIFY(ui.dialogs().shown.isEmpty());

    ui.trigger("mnuCheckBeforeWrite");
    ui.dialogs().steps = {clicking("cmdWriteAnyway"), clicking("cmdCancel")};
    QVERIFY(plans.checkBeforeWrite());
    QVERIFY(!plans.checkBeforeWrite());
    QCOMPARE(ui.dialogs().shown, (QStringList{"frmCheckProgramming", "frmCheckProgramming"}));

    // Write, from the menu or the toolbar, asks first; Cancel opens nothing more.
    ui.dialogs().shown.clear();
    ui.dialogs().steps = {clicking("cmdCancel")};
    ui.trigger("mnuWriteFre");
    ui.trigger("mnuWriteSeveral");
    QCOMPARE(ui.dialogs().shown, (QStringList{"frmCheckProgramming", "frmCheckProgramming"}));
    ui.dialogs().steps = {clicking("cmdWriteAnyway")};
    ui.trigger("Write");
    QCOMPARE(ui.dialogs().shown.mid(2), (QStringList{"frmCheckProgramming", "frmCommun"}));

    // A licence note alone does not stop a write.
    UiWindow licensed({.model = Model450});
    licensed.trigger("mnuCheckBeforeWrite");
    program(licensed, {{0, simplex(451.0)}});
    QVERIFY(licensed.shell().channelPlans().checkBeforeWrite());
    QVERIFY(licensed.dialogs().shown.isEmpty());
}

// Out-of-band frequencies are refused as typed ones are when the warning colour is off.
void ChannelPlansTest::setForSelectedChannelsIsOneStepAndListsRefusals() {
    UiWindow ui({.overFreFont = false, .model = Model450});
    program(ui, {{0, simplex(450.5)}, {1, simplex(451.0)}, {3, simplex(469.0)}});
    const int steps = ui.document().history().count();
    ui.window().channelGrid().setSelectedRows({0, 1, 2, 3});
    QString count;
    QString refusal;
    ui.dialogs().steps = {[&](QDialog& dialog) {
                              count = control<QLabel>(dialog, "lblSetSelectedCount")->text();
                              control<QCheckBox>(dialog, "chkSetDecode")->setChecked(true);
                              control<QComboBox>(dialog, "cboSetDecode")->setCurrentIndex(5);
                              control<QCheckBox>(dialog, "chkSetTransmit")->setChecked(true);
                              control<QRadioButton>(dialog, "optTxOffset")->setChecked(true);
                              click(dialog, "cmdOK");
                          },
                          [&](QDialog& dialog) {
                              auto* rows = control<QTreeWidget>(dialog, "grdRefusals");
                              refusal = rows->topLevelItem(0)->text(0) + ": " +
                                        rows->topLevelItem(0)->text(2);
                              click(dialog, "cmdApply");
                          }};
    ui.trigger("mnuSetSelected");
    QCOMPARE(count,
             QStringLiteral("Selected channels in use to set: 3. Empty channels skipped: 1."));
    QCOMPARE(refusal, QStringLiteral("4: TX Freq. 474 is outside the band 450-470MHz of NV-450"));
    QCOMPARE(ui.document().history().count(), steps + 1);
    QCOMPARE(ui.channels()[0], (ChannelRow{450.5, 455.5, 5, 0, 0, 0, kNotSet, kNotSet}));
    QCOMPARE(ui.channels()[1][TransFre], 456.0);
    QCOMPARE(ui.channels()[3], simplex(469.0));
    QVERIFY(!isChannelInUse(ui.channels()[2]));
    ui.document().history().undo();
    QCOMPARE(ui.channels()[0], simplex(450.5));
}

void ChannelPlansTest::sortIsOneStepWithEmptyChannelsLast() {
    UiWindow ui({.model = Model450});
    program(ui, {{0, simplex(460.0)}, {2, simplex(451.0)}, {5, simplex(455.5)}});
    const int steps = ui.document().history().count();
    ui.trigger("mnuSortChannels");
    QCOMPARE(ui.document().history().count(), steps + 1);
    QCOMPARE(ui.channels()[0][ReceFre], 451.0);
    QCOMPARE(ui.channels()[1][ReceFre], 455.5);
    QCOMPARE(ui.channels()[2][ReceFre], 460.0);
    QCOMPARE(inUse(ui.channels()), 3);
    ui.trigger("mnuSortChannels");
    QCOMPARE(ui.document().history().count(), steps + 1);
    QCOMPARE(ui.notices().last(),
             QStringLiteral("The channels are already in order of receive frequency."));
    ui.document().history().undo();
    QCOMPARE(ui.channels()[0][ReceFre], 460.0);
}

QTEST_MAIN(ChannelPlansTest)
#include "channel_plans_test.moc"
