// Times what the channel sheet costs a user: opening its print preview until the page is on
// screen (target under 0.5 s) and exporting it as PDF, in both languages. The first run of
// each pays for loading the fonts; the median is of the runs after it.
// Usage: bench_print [RUNS]
#include "sample_sheet.h"
#include "ui/kit/fonts.h"
#include "ui/print/sheet_output.h"
#include "ui/seams/dialog_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace norvel;

namespace {

// Shows the preview, waits until it is on screen and painted, then closes it.
class ShowingRunner : public DialogRunner {
  public:
    int run(QDialog& dialog) override {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            std::printf("the preview was not shown\n");
        dialog.findChild<QPrintPreviewWidget*>()->repaint();
        dialog.reject();
        return dialog.result();
    }
};

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

void report(const char* name, int runs, const std::function<void()>& work) {
    const double first = milliseconds(work);
    std::vector<double> times;
    for (int run = 1; run < runs; ++run)
        times.push_back(milliseconds(work));
    std::sort(times.begin(), times.end());
    std::printf("%-28s first %7.1f ms   median %7.1f ms   slowest %7.1f ms\n", name, first,
                times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    installFontSubstitutions();
    const int runs = std::max(2, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 11);
    const QTemporaryDir folder;
    for (const auto& [language, name] : {std::pair{kChinese, "Chinese"}, {kEnglish, "English"}}) {
        const ChannelSheet sheet = test::sampleSheet(language);
        ShowingRunner runner;
        std::printf("%s, %d runs\n", name, runs);
        report("  print preview on screen", runs, [&] { previewChannelSheet(sheet, runner); });
        report("  PDF export", runs,
               [&] { exportChannelSheetPdf(sheet, folder.filePath(QStringLiteral("sheet.pdf"))); });
    }
    return 0;
}
