// The demo radio inside Norvel, read and written from the window at the pace of the wire,
// as `Norvel --demo` offers it on every system.
#include "radio_steps.h"
#include "ui/seams/demo_radio.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace norvel;
using namespace norvel::test;

class DemoRadioTest : public QObject {
    Q_OBJECT

  private slots:
    void readBringsItsChannelsOnAFreeNumber();
    void writtenChannelsComeBack();
    void demoIsTheWindowsPortForThisRunOnly();
    void windowPaintsAndTimersTickDuringARead();
};

namespace {

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_)
            ++paints_;
        return false;
    }

  private:
    QWidget& window_;
    int paints_ = 0;
};

} // namespace

void DemoRadioTest::readBringsItsChannelsOnAFreeNumber() {
    UiWindow ui;
    fillChannels(ui);
    const ChannelTable held = ui.channels();
    const RadioImage memory =
        SetConvert(ui.document().programming(), ui.settings().catalogue).image.value();
    const int number =
        ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(memory));
    QVERIFY(number >= 1 && number <= 16);
    startNewProgramming(ui);

    QVERIFY(pressReadWrite(ui, "Read"));
    QCOMPARE(ui.prompts().shown.size(), 1); // the New question only
    QCOMPARE(ui.channels(), held);
    QVERIFY(!ui.configText().contains(QStringLiteral("[Ports]"))); // nothing of it is stored
}

void DemoRadioTest::writtenChannelsComeBack() {
    UiWindow ui;
    ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(InitMatrixCode()));
    QVERIFY(channelsComeBack(ui));
    QCOMPARE(ui.prompts().shown.size(), 1);
}

// With a cable's device on the configured COM1, the demo answers on another number: the
// window uses that number for this run and the settings keep COM1.
void DemoRadioTest::demoIsTheWindowsPortForThisRunOnly() {
    UiWindow ui(
        {.configText = testModelSection() + QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\n"
                                                           "[Ports]\nCOM1=%1\n")
                                                .arg(QCoreApplication::applicationFilePath())});
    const int number = ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice,
                                                                  demoRadioLine(InitMatrixCode()));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("statusCom"))->text(),
             QStringLiteral("COM%1").arg(number));
    bool demoChecked = false;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        demoChecked = dialog.findChild<QRadioButton*>(QStringLiteral("COM1(%1)").arg(number - 1))
                          ->isChecked();
    }};
    ui.trigger("mnuCommunicate"); // closed: keeps the number, and saves the settings
    QVERIFY(demoChecked);
    QVERIFY(channelsComeBack(ui));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("statusCom"))->text(),
             QStringLiteral("COM%1").arg(number));
    QCOMPARE(ui.settings().comPort, 1);
    QVERIFY(ui.settingsSaves() >= 2);
    QVERIFY(ui.configText().contains(QStringLiteral("COM=1\n")));
}

// The session waits on the line in a worker: the window's own events go on meanwhile, so a
// timer ticks and the window paints what each tick asks for.
void DemoRadioTest::windowPaintsAndTimersTickDuringARead() {
    UiWindow ui;
    ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(InitMatrixCode()));
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        ui.window().update();
    });
    const PaintCounter counter(ui.window());
    QElapsedTimer clock;
    SessionSeen seen;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        timer.start();
        clock.start();
        pressReadWrite(seen)(dialog);
        timer.stop();
    }};
    const int paintsBefore = counter.paints();
    ui.trigger("Read");
    QVERIFY(!seen.openAfter);
    QVERIFY2(clock.elapsed() >= 2000, "a read at 9600 baud takes 2.4 s at least");
    QVERIFY2(ticks >= clock.elapsed() / 10 / 4, qPrintable(QString::number(ticks)));
    QVERIFY2(counter.paints() - paintsBefore >= 10, qPrintable(QString::number(counter.paints())));
}

QTEST_MAIN(DemoRadioTest)
#include "demo_radio_test.moc"
