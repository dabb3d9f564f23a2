#include "radio_steps.h"
#include "ui_fixture.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

// A radio that has never been written holds 0xFF, which is no model's code.
const QString kOtherModel =
    QStringLiteral("The radio is a model with the code 255, the programming is for a NV-450.\n\n"
                   "The radio's content has been backed up. Write it all the same?");

TestConfig withSwitch(const QString& key, const char* value, SerialLine* line) {
    return {.configText = testModelSection() +
                          QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\n%1=%2\n")
                              .arg(key, QString::fromLatin1(value)),
            .line = line};
}

TestConfig checkingModel(const char* checkModel, SerialLine* line) {
    return withSwitch(QStringLiteral("CheckModel"), checkModel, line);
}

int backupsKept(const UiWindow& ui) {
    return int(QDir(ui.home() + QStringLiteral("/Backups")).entryList(QDir::Files).size());
}

} // namespace

class ModelCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void optionIsKeptOnlyWhenChanged_data();
    void optionIsKeptOnlyWhenChanged();
    void writeAsksBeforeWritingOverAnotherModel();
    void unreadableRadioIsNotWritten();
};

void ModelCheckTest::optionIsKeptOnlyWhenChanged_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("model check") << "mnuCheckModel"
                                 << "CheckModel"
                                 << "Check the Radio's &Model Before Writing";
    QTest::newRow("read-back") << "mnuVerifyWrite"
                               << "VerifyWrite"
                               << "&Verify by Reading Back After Writing";
}

void ModelCheckTest::optionIsKeptOnlyWhenChanged() {
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QString, text);
    FakeRadio radio;
    UiWindow ui(withSwitch(key, "yes", &radio.line));
    QAction* option = ui.window().findChild<QAction*>(item);
    QCOMPARE(option->text(), text);
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked()); // only a Boolean turns it on
    QVERIFY(!ui.configText().contains(key + QStringLiteral("=False")));

    ui.trigger(qPrintable(item));
    QVERIFY(ui.configText().contains(key + QStringLiteral("=True")));
    ui.restart();
    QVERIFY(ui.window().findChild<QAction*>(item)->isChecked());

    // Off by default: a write goes straight to the radio, and is all there is.
    UiWindow unset({.line = &radio.line});
    QVERIFY(pressReadWrite(unset, "Write"));
    QCOMPARE(backupsKept(unset), 0);
    QCOMPARE(QDir(unset.home() + QStringLiteral("/Logs")).entryList(QDir::Files).size(), 1);
}

void ModelCheckTest::writeAsksBeforeWritingOverAnotherModel() {
    FakeRadio radio;
    UiWindow ui(checkingModel("True", &radio.line));

    ui.prompts().answers = {false};
    const SessionSeen refused = runSession(ui, "Write");
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text, kOtherModel);
    QVERIFY(ui.prompts().shown[0].question);
    QCOMPARE(radio.radio.storedBlocks(), 0);
    QVERIFY(refused.openAfter); // the read alone does not end the dialog
    QCOMPARE(backupsKept(ui), 1);

    ui.prompts().answers = {true};
    QVERIFY(pressReadWrite(ui, "Write"));
    QCOMPARE(radio.radio.storedBlocks(), 123);

    // Now the radio carries the programming's model: no question.
    QVERIFY(pressReadWrite(ui, "Write"));
    QCOMPARE(ui.prompts().shown.size(), 2);
    QCOMPARE(radio.radio.storedBlocks(), 246);
    QCOMPARE(backupsKept(ui), 3);
}

void ModelCheckTest::unreadableRadioIsNotWritten() {
    FakeRadio radio({.silent = true});
    UiWindow ui(checkingModel("True", &radio.line));
    QVERIFY(!pressReadWrite(ui, "Write"));
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text,
             QStringLiteral("Communication failed,please check commuication port!"));
    QVERIFY(ui.prompts().shown[0].informative.startsWith(QStringLiteral(
        "The radio could not be read before writing, so nothing was written.\n\nNo answer on ")));
    QCOMPARE(backupsKept(ui), 0);
}

QTEST_MAIN(ModelCheckTest)
#include "model_check_test.moc"
