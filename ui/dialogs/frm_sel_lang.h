#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace norvel {

// The first start's language choice. No language is known yet, so it shows its texts as
// pictures in both languages; a click on a language's picture selects it too.
class frmSelLang : public QDialog {
    Q_OBJECT

  public:
    // `colorFull` is the configured background, 0x00BBGGRR.
    explicit frmSelLang(std::uint32_t colorFull, QWidget* parent = nullptr);

    // 1 Simplified Chinese, 2 English.
    int language() const { return gintLanguage; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildLayout();
    void optSelCh_Click(int index);
    void cmdOK_Click();

    int gintLanguage = 1;
    QGroupBox* fraSelLang = nullptr;
    std::array<QRadioButton*, 2> optSelCh{};
    QLabel* imgChs = nullptr;
    QLabel* imgEng = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace norvel
