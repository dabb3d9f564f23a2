#include "core/interface_texts.h"
#include "sample_catalogue.h"
#include "ui/dialogs/frm_compare.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace norvel;
using namespace norvel::test;

namespace {

using Rows = QList<QStringList>;
using Kind = ProgrammingDifference::Kind;

const Catalogue kCatalogue = testing::sampleCatalogue();

// Model, squelch, one encode, and channel 3 in use on the other side only.
struct Sides {
    Programming mine;
    Programming other;
};

Sides twoSides() {
    Sides sides;
    sides.mine.model = 0;
    sides.mine.settings = testing::kSampleDefaults;
    sides.mine.channels[0] = {450.0125, 455.5, 0, 3, 1, 0, -1, -1};
    sides.other = sides.mine;
    sides.other.model = 1;
    sides.other.settings.sql = 7;
    sides.other.channels[0][TransQT] = 45;
    sides.other.channels[2] = {451.25, -1, 0, -1, 0, 0, -1, -1};
    return sides;
}

const CompareSides kNames = {QStringLiteral("This programming"), QStringLiteral("radio.dat")};

QTreeWidget* list(QDialog& dialog) {
    return dialog.findChild<QTreeWidget*>(QStringLiteral("lstDifferences"));
}

QPushButton* button(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

Rows shownRows(QDialog& dialog) {
    Rows rows;
    QTreeWidgetItem* heading = list(dialog)->headerItem();
    rows.append({heading->text(0), heading->text(1), heading->text(2), heading->text(3)});
    for (int row = 0; row < list(dialog)->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list(dialog)->topLevelItem(row);
        rows.append({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}

// Shows the dialog through the window's seam and works its controls in `step`.
int run(frmCompare& dialog, std::function<void(QDialog&)> step) {
    auto script = std::make_shared<DialogScript>();
    script->steps = {[step](QDialog& shown) {
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        step(shown);
    }};
    ScriptedDialogRunner runner(script);
    const int result = runner.run(dialog);
    return script->shown == QStringList{QStringLiteral("frmCompare")} ? result : -1;
}

void clickRow(QDialog& dialog, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTreeWidget* differences = list(dialog);
    const QRect rect = differences->visualItemRect(differences->topLevelItem(row));
    QTest::mouseClick(differences->viewport(), Qt::LeftButton, modifiers, rect.center());
}

} // namespace

class CompareDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void listsEveryDifferenceInTheLanguageInForce_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("English") << kEnglish << QStringLiteral("Differences: 7")
                                 << Rows{{"Channel or setting", "Field", "This programming",
                                          "radio.dat"},
                                         {"Model Select", "Model Type", "N-450", "N-446"},
                                         {"Function Set", "Squelch Level", "6", "7"},
                                         {"Channel 1", "QT/DQT Enc.", "76.0", "D005N"},
                                         {"Channel 3", "RX Freq.", "(empty)", "451.25000"},
                                         {"Channel 3", "QT/DQT Dec.", "(empty)", "None"},
                                         {"Channel 3", "BCL", "(empty)", "No"},
                                         {"Channel 3", "Shift", "(empty)", "No"}};
        QTest::newRow("Chinese") << kChinese << QStringLiteral("不同之处：7")
                                 << Rows{{"信道或设置", "项目", "This programming", "radio.dat"},
                                         {"机型选择", "机型", "N-450", "N-446"},
                                         {"功能设置", "静噪等级", "6", "7"},
                                         {"信道 1", "QT/DQT编码", "76.0", "D005N"},
                                         {"信道 3", "接收频率", "（空）", "451.25000"},
                                         {"信道 3", "QT/DQT解码", "（空）", "无"},
                                         {"信道 3", "遇忙禁发", "（空）", "否"},
                                         {"信道 3", "拍频偏移", "（空）", "否"}};
    }

    void listsEveryDifferenceInTheLanguageInForce() {
        QFETCH(int, language);
        QFETCH(QString, summary);
        QFETCH(Rows, rows);
        const Sides sides = twoSides();
        frmCompare dialog(sides.mine, sides.other, kNames, kCatalogue, language, 0xCADCEC);
        const int result = run(dialog, [&](QDialog& shown) {
            QCOMPARE(shown.findChild<QLabel*>(QStringLiteral("lblSummary"))->text(), summary);
            QCOMPARE(shownRows(shown), rows);
            button(shown, "cmdClose")->click();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(dialog.chosenDifferences().empty());
    }

    void copiesEveryDifferenceAsText() {
        const Sides sides = twoSides();
        frmCompare dialog(sides.mine, sides.other, kNames, kCatalogue, kEnglish, 0xCADCEC);
        QApplication::clipboard()->clear();
        run(dialog, [](QDialog& shown) { button(shown, "cmdCopyText")->click(); });
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Channel or setting\tField\tThis programming\tradio.dat\n"
                                "Model Select\tModel Type\tN-450\tN-446\n"
                                "Function Set\tSquelch Level\t6\t7\n"
                                "Channel 1\tQT/DQT Enc.\t76.0\tD005N\n"
                                "Channel 3\tRX Freq.\t(empty)\t451.25000\n"
                                "Channel 3\tQT/DQT Dec.\t(empty)\tNone\n"
                                "Channel 3\tBCL\t(empty)\tNo\n"
                                "Channel 3\tShift\t(empty)\tNo\n"));
    }

    void takesTheOtherSideForTheSelectedDifferences() {
        const Sides sides = twoSides();
        frmCompare dialog(sides.mine, sides.other, kNames, kCatalogue, kEnglish, 0xCADCEC);
        const int result = run(dialog, [](QDialog& shown) {
            QVERIFY(!button(shown, "cmdTakeOther")->isEnabled());
            clickRow(shown, 1);
            clickRow(shown, 3, Qt::ControlModifier);
            QVERIFY(button(shown, "cmdTakeOther")->isEnabled());
            button(shown, "cmdTakeOther")->click();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        const std::vector<ProgrammingDifference> expected = {{Kind::Setting, FunctionSetting::Sql},
                                                             {Kind::ChannelField, {}, 2, ReceFre}};
        QVERIFY(dialog.chosenDifferences() == expected);
    }

    void saysSoWhenThereAreNoDifferences() {
        const Sides sides = twoSides();
        frmCompare dialog(sides.mine, sides.mine, kNames, kCatalogue, kChinese, 0xCADCEC);
        run(dialog, [](QDialog& shown) {
            QCOMPARE(shown.findChild<QLabel*>(QStringLiteral("lblSummary"))->text(),
                     QStringLiteral("“This programming”与“radio.dat”没有不同之处。"));
            QVERIFY(!list(shown)->isVisible());
            QVERIFY(!button(shown, "cmdCopyText")->isVisible());
            QVERIFY(!button(shown, "cmdTakeOther")->isVisible());
            QVERIFY(button(shown, "cmdClose")->isVisible());
        });
    }
};

QTEST_MAIN(CompareDialogTest)
#include "frm_compare_test.moc"
