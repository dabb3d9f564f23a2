// One radio programmed by each front end, norvel-cli's write, the window's Write and Write to
// Several Radios, against the same faulty radio: each leaves the radio, the backups, the
// traces and the note of cut writes alike, and words the outcome in its own way.
#include "cli/radio_job.h"
#include "config/stamped_files.h"
#include "link/cut_write_record.h"
#include "radio_steps.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace norvel;
using namespace norvel::test;

namespace {

constexpr int kRunMs = 20'000;

struct Row {
    const char* name;
    sim::RadioFaults faults;
    bool radioOfTheModel; // the radio already carries the programming's model code
    bool checkModel;
    bool verify;
    bool backupsBlocked; // a file stands where the backups folder would be made
    // alike for every front end
    int storedBlocks;
    int backups;
    QStringList traces; // "activity: outcome" of each trace, in order
    int cutBlocks;      // the note of a cut write on the port; 0 for none
    // each front end's words
    QString cli;     // the radio's status, then its messages
    QString window;  // the message box, with its informative text
    QString several; // the radio's outcome in the list
};

const Row kRows[] = {
    {"success",
     {},
     true,
     true,
     true,
     false,
     123,
     1,
     {"backup: success", "write: success", "verify: success"},
     0,
     "written and verified",
     "",
     "Written and verified"},
    {"unreadable radio, model checked",
     {.silent = true},
     false,
     true,
     false,
     false,
     0,
     0,
     {"backup: communication failed: no answer"},
     0,
     "not written: No answer on DEVICE. Check that the radio is switched on, that the cable's "
     "plug is fully in the radio, and that DEVICE is the cable's port.; not written: the radio's "
     "content could not be read for the backup",
     "Communication failed,please check commuication port!\nThe radio could not be read before "
     "writing, so nothing was written.\n\nNo answer on DEVICE. Check that the radio is switched "
     "on, that the cable's plug is fully in the radio, and that DEVICE is the cable's port.",
     "The radio could not be read before writing, so nothing was written. No answer on DEVICE. "
     "Check that the radio is switched on, that the cable's plug is fully in the radio, and "
     "that DEVICE is the cable's port."},
    {"backup folder not writable",
     {},
     true,
     true,
     false,
     true,
     0,
     0,
     {"backup: success"},
     0,
     "not written: cannot keep a backup in HOME/Backups; not written without its backup",
     "The radio's content could not be kept as a backup in HOME/Backups, so nothing was "
     "written.\n",
     "The radio's content could not be kept as a backup in HOME/Backups, so nothing was "
     "written."},
    {"another model",
     {},
     false,
     true,
     false,
     false,
     0,
     1,
     {"backup: success"},
     0,
     "not written: The radio is a model with the code 255, the programming is for a NV-450. "
     "Not written; --force writes it all the same.",
     "The radio is a model with the code 255, the programming is for a NV-450.\n\nThe radio's "
     "content has been backed up. Write it all the same?\n",
     "The radio is a model with the code 255, the programming is for a NV-450. Not written."},
    {"write cut at block 61",
     {.stopAfterBlock = 60},
     false,
     false,
     false,
     false,
     61,
     0,
     {"write: communication failed: radio stopped at block 62 of 123"},
     61,
     "left partly written (blocks 1 to 61 of 123), write it again before use: The radio on "
     "DEVICE stopped answering at block 62 of 123. Keep the cable still and the radio switched "
     "on, then try again.; The write was cut off: the radio now holds part of the new "
     "programming (blocks 1 to 61 of 123 written) and must be written again before use.",
     "Communication failed,please check commuication port!\nThe radio on DEVICE stopped "
     "answering at block 62 of 123. Keep the cable still and the radio switched on, then try "
     "again.\n\nThe write was cut off: the radio now holds part of the new programming (blocks "
     "1 to 61 of 123 written) and must be written again before use.",
     "The write was cut off: the radio now holds part of the new programming (blocks 1 to 61 "
     "of 123 written) and must be written again before use."},
    {"verify mismatch",
     {.corruptAddress = 300},
     false,
     false,
     true,
     false,
     123,
     0,
     {"write: success",
      "verify: verification failed: radio address 0x12C holds 0xFE where 0xFF was written"},
     0,
     "written, not verified: verification failed: radio address 0x12C holds 0xFE where 0xFF was "
     "written",
     "The radio was written, but it does not read back as written: address 0x12C reads back "
     "0xFE where 0xFF was written. Write it again before use.\n",
     "Verify failed: address 0x12C reads back 0xFE where 0xFF was written"},
};

// A window with the row's options, its programming filled in.
TestConfig configOf(const Row& row, SerialLine* line) {
    const auto boolean = [](bool value) { return value ? "True" : "False"; };
    return {.configText = testModelSection() +
                          QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\nCheckModel=%1\n"
                                         "VerifyWrite=%2\n")
                              .arg(QLatin1String(boolean(row.checkModel)),
                                   QLatin1String(boolean(row.verify))),
            .line = line};
}

// A radio that carries the programming's model, where the row wants it so.
void giveModel(const Row& row, FakeRadio& radio, const Programming& programming,
               const Catalogue& catalogue) {
    if (row.radioOfTheModel)
        radio.radio.memory()[kModelCodeOffset - kImageHeaderSize] =
            std::uint8_t(modelCodeNumber(catalogue.models[std::size_t(programming.model)]));
}

// What one front end left behind.
struct Left {
    int storedBlocks = 0;
    int backups = 0;
    QStringList traces;
    QList<QStringList> traceLines; // each trace without its times
    int cutBlocks = 0;
    QString words;
};

void readFiles(const QString& home, const QString& device, Left& left) {
    left.backups = int(QDir(home + "/Backups").entryList({"before-write-*.dat"}).size());
    static const QRegularExpression time(QStringLiteral("^ *[0-9.]+ ms  "));
    for (const QString& path : stampedFiles(home + "/Logs", "log")) {
        const QStringList lines = QString::fromUtf8(readFileBytes(path)).split('\n');
        QString activity;
        QString outcome;
        QStringList kept;
        for (const QString& line : lines) {
            if (line.startsWith("Activity: "))
                activity = line.mid(10);
            else if (line.startsWith("Outcome:  "))
                outcome = line.mid(10);
            if (!line.startsWith("Started:"))
                kept += QString(line).remove(time);
        }
        left.traces += activity + ": " + outcome;
        left.traceLines += kept;
    }
    if (const auto cut = CutWriteRecord(home).find(device))
        left.cutBlocks = cut->blocksWritten;
}

struct Bench {
    explicit Bench(const Row& row) : row(row) {}

    void prepare(UiWindow& ui, FakeRadio& radio) const {
        fillChannels(ui);
        giveModel(row, radio, ui.document().programming(), ui.settings().catalogue);
        if (row.backupsBlocked)
            writeTextFile(ui.home() + "/Backups", "not a folder");
    }

    static QString words(QString text, const QString& home, const QString& device) {
        return text.replace("HOME", home).replace("DEVICE", device);
    }

    Left cli() {
        // The programming and the port of a window like the others, written by the command
        // line's own procedure in a folder of its own.
        UiWindow reference(configOf(row, nullptr));
        fillChannels(reference);
        const Programming programming = reference.document().programming();
        const Catalogue catalogue = reference.settings().catalogue;
        const QString device = reference.shell().radioCommands().portMap().device(1);
        QTemporaryDir home;
        if (row.backupsBlocked)
            writeTextFile(home.path() + "/Backups", "not a folder");
        FakeRadio radio(row.faults);
        giveModel(row, radio, programming, catalogue);
        QStringList messages;
        cli::SessionReporter reporter(
            QStringLiteral("Writing"), [&](const QString& text) { messages += text; }, false);
        cli::WritePlan plan;
        plan.radio = {{}, programming, catalogue, home.path(), false, row.checkModel, row.verify};
        const cli::RadioResult result = cli::programRadio(radio.line, device, plan, reporter);
        Left left;
        left.storedBlocks = radio.radio.storedBlocks();
        readFiles(home.path(), device, left);
        left.words = result.status;
        if (!messages.isEmpty())
            left.words += ": " + messages.join("; ");
        expected = words(row.cli, home.path(), device);
        return left;
    }

    Left windowWrite() {
        FakeRadio radio(row.faults);
        UiWindow ui(configOf(row, &radio.line));
        prepare(ui, radio);
        ui.prompts().answers = {false};
        runSession(ui, "Write");
        const QString device = ui.shell().radioCommands().portMap().device(1);
        Left left;
        left.storedBlocks = radio.radio.storedBlocks();
        readFiles(ui.home(), device, left);
        for (const ShownPrompt& prompt : ui.prompts().shown)
            left.words += prompt.text + "\n" + prompt.informative;
        expected = words(row.window, ui.home(), device);
        return left;
    }

    Left severalRadios() {
        FakeRadio radio(row.faults);
        UiWindow ui(configOf(row, &radio.line));
        prepare(ui, radio);
        Left left;
        ui.dialogs().steps = {[&](QDialog& dialog) {
            dialog.show();
            dialog.findChild<QCheckBox*>("chkVerify")->setChecked(row.verify);
            dialog.findChild<QPushButton*>("cmdStart")->click();
            auto* list = dialog.findChild<QTreeWidget*>("lstRadios");
            QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 1, kRunMs);
            left.words = list->topLevelItem(0)->text(2);
            dialog.findChild<QPushButton*>("cmdStop")->click();
            auto* close = dialog.findChild<QPushButton*>("cmdClose");
            QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), kRunMs);
            close->click();
        }};
        ui.trigger("mnuWriteSeveral");
        const QString device = ui.shell().radioCommands().portMap().device(1);
        left.storedBlocks = radio.radio.storedBlocks();
        readFiles(ui.home(), device, left);
        expected = words(row.several, ui.home(), device);
        return left;
    }

    const Row& row;
    QString expected; // the last front end's words, with its folder and device
};

} // namespace

class RadioProcedureTableTest : public QObject {
    Q_OBJECT

  private slots:
    void everyFrontEndLeavesTheSame_data();
    void everyFrontEndLeavesTheSame();
};

void RadioProcedureTableTest::everyFrontEndLeavesTheSame_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(kRows)); ++index)
        QTest::newRow(kRows[index].name) << index;
}

void RadioProcedureTableTest::everyFrontEndLeavesTheSame() {
    QFETCH(int, index);
    const Row& row = kRows[index];
    Bench bench(row);
    QList<Left> lefts;
    const std::pair<const char*, std::function<Left()>> frontEnds[] = {
        {"norvel-cli write", [&] { return bench.cli(); }},
        {"the window's Write", [&] { return bench.windowWrite(); }},
        {"Write to Several Radios", [&] { return bench.severalRadios(); }},
    };
    for (const auto& [name, run] : frontEnds) {
        const Left left = run();
        const QByteArray where = QByteArray("by ") + name;
        QVERIFY2(left.words == bench.expected,
                 qPrintable(where + ":\n" + left.words + "\ninstead of\n" + bench.expected));
        QVERIFY2(left.storedBlocks == row.storedBlocks, where);
        QVERIFY2(left.backups == row.backups, where);
        QVERIFY2(left.traces == row.traces, qPrintable(where + ": " + left.traces.join(" | ")));
        QVERIFY2(left.cutBlocks == row.cutBlocks, where);
        if (!lefts.isEmpty())
            QVERIFY2(left.traceLines == lefts.first().traceLines, where);
        lefts += left;
    }
}

QTEST_MAIN(RadioProcedureTableTest)
#include "radio_procedure_table_test.moc"
