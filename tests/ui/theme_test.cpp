#include "ui/kit/theme.h"
#include "ui/kit/widget_helpers.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

Q_DECLARE_METATYPE(norvel::Theme)
Q_DECLARE_METATYPE(norvel::Colours)

namespace {

struct ColourPair {
    const char* what;
    QColor text;
    QColor background;
};

QList<ColourPair> paletteTexts(const QPalette& palette) {
    const auto colour = [&palette](QPalette::ColorGroup group, QPalette::ColorRole role) {
        return palette.color(group, role);
    };
    QList<ColourPair> pairs;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        pairs << ColourPair{"window text", colour(group, QPalette::WindowText),
                            colour(QPalette::Active, QPalette::Window)}
              << ColourPair{"text", colour(group, QPalette::Text),
                            colour(QPalette::Active, QPalette::Base)}
              << ColourPair{"button text", colour(group, QPalette::ButtonText),
                            colour(QPalette::Active, QPalette::Button)};
    }
    pairs << ColourPair{"selection", colour(QPalette::Active, QPalette::HighlightedText),
                        colour(QPalette::Active, QPalette::Highlight)}
          << ColourPair{"tool tip", colour(QPalette::Active, QPalette::ToolTipText),
                        colour(QPalette::Active, QPalette::ToolTipBase)}
          << ColourPair{"link", colour(QPalette::Active, QPalette::Link),
                        colour(QPalette::Active, QPalette::Base)}
          << ColourPair{"placeholder", colour(QPalette::Active, QPalette::PlaceholderText),
                        colour(QPalette::Active, QPalette::Base)};
    return pairs;
}

// What the window draws in the configured colours: labels and the port dialog's absent
// devices on the window's colour, the channels' texts on their backgrounds and in the boxes.
QList<ColourPair> configuredTexts(const QPalette& palette, const Colours& colours, Theme shown) {
    const QColor window = colourFromBgr(colours.full);
    const QColor inUse = colourFromBgr(colours.textText);
    const QColor empty = colourFromBgr(colours.text);
    const QColor text = colourFromBgr(colours.black);
    QList<ColourPair> pairs{
        {"label", palette.color(QPalette::WindowText), window},
        {"absent port", palette.color(QPalette::Disabled, QPalette::WindowText), window},
        {"channel in use", text, inUse},
        {"empty channel", text, empty},
        {"frequency box", text, palette.color(QPalette::Base)},
    };
    // The configured warning red on white reads 4.0:1, and Light keeps it as configured.
    if (shown != Theme::Light) {
        const QColor warning = colourFromBgr(colours.hint);
        pairs << ColourPair{"warning in use", warning, inUse}
              << ColourPair{"warning in a box", warning, palette.color(QPalette::Base)};
    }
    return pairs;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void aChosenThemeIsDrawnAndKept();
    void systemFollowsTheDesktop();
};

void ThemeTest::everyTextIsReadable_data() {
    QTest::addColumn<Theme>("shown");
    QTest::addColumn<Colours>("configured");
    Colours whiteAndBlue;
    whiteAndBlue.full = 0xFFFFFF;
    whiteAndBlue.textText = 0xFFF0E0;
    whiteAndBlue.text = 0xFFFFFF;
    whiteAndBlue.hint = 0x800000;
    whiteAndBlue.black = 0x400000;
    for (Theme shown : {Theme::Light, Theme::Dark, Theme::HighContrast}) {
        const QByteArray name = themeKeyText(shown).toLatin1();
        QTest::newRow(name + ", shipped colours") << shown << Colours{};
        if (shown != Theme::Light)
            QTest::newRow(name + ", white and blue") << shown << whiteAndBlue;
    }
}

void ThemeTest::everyTextIsReadable() {
    QFETCH(Theme, shown);
    QFETCH(Colours, configured);
    const QPalette palette = themePalette(shown);
    const Colours colours = themedColours(configured, shown);
    for (const ColourPair& pair :
         paletteTexts(palette) + configuredTexts(palette, colours, shown)) {
        const double ratio = contrastRatio(pair.text, pair.background);
        QVERIFY2(
            ratio >= kReadableContrast,
            qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                           .arg(QLatin1String(pair.what), pair.text.name(), pair.background.name())
                           .arg(ratio, 0, 'f', 2)));
    }
}

void ThemeTest::aChosenThemeIsDrawnAndKept() {
    UiWindow ui;
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuThemeSystem"))->isChecked());
    const QColor configuredWindow = colourFromBgr(ui.settings().configuredColours.full);
    QCOMPARE(ui.window().palette().color(QPalette::Window), configuredWindow);
    const QString before = ui.configText();

    ui.trigger("mnuThemeDark");
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuThemeDark"))->isChecked());
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    QCOMPARE(QApplication::palette().color(QPalette::Base),
             themePalette(Theme::Dark).color(QPalette::Base));
    const Colours dark = themedColours(ui.settings().configuredColours, Theme::Dark);
    QCOMPARE(ui.window().palette().color(QPalette::Window), colourFromBgr(dark.full));
    QCOMPARE(ui.receive()->palette().color(QPalette::Text), colourFromBgr(dark.black));
    // Only the one key is added, at the end of its section, which ends the file here; a
    // settings save keeps the theme's colours.
    QCOMPARE(ui.configText(), before + QStringLiteral("Theme=Dark\n"));
    ui.trigger("mnuLangSel1");
    QCOMPARE(ui.window().palette().color(QPalette::Window), colourFromBgr(dark.full));

    ui.restart();
    QVERIFY(ui.find<QAction>(QStringLiteral("mnuThemeDark"))->isChecked());
    QCOMPARE(ui.window().palette().color(QPalette::Window), colourFromBgr(dark.full));
    ui.trigger("mnuThemeLight");
    QCOMPARE(ui.window().palette().color(QPalette::Window), configuredWindow);
    QVERIFY(ui.configText().endsWith(QStringLiteral("Theme=Light\n")));
}

void ThemeTest::systemFollowsTheDesktop() {
    QCOMPARE(shownTheme(Theme::System, true), Theme::Dark);
    QCOMPARE(shownTheme(Theme::System, false), Theme::Light);
    QCOMPARE(shownTheme(Theme::HighContrast, false), Theme::HighContrast);
    QCOMPARE(themeFromKeyText(QStringLiteral(" highcontrast ")), Theme::HighContrast);
    QCOMPARE(themeFromKeyText(QStringLiteral("Purple")), std::nullopt);
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
