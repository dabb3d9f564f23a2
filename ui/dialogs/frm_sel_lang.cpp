#include "ui/dialogs/frm_sel_lang.h"

#include "ui/dialogs/dialog_background.h"
#include "ui/kit/fonts.h"
#include "ui/kit/widget_helpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace norvel {
namespace {

// Bilingual text drawn as a picture; CJK characters fall back to the Chinese font.
QPixmap textPicture(const QStringList& lines, int pointSize, bool bold) {
    QFont font;
    font.setFamilies({gstrFontEng, gstrFontChs});
    font.setPointSize(pointSize);
    font.setBold(bold);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(QSize(width + 4, metrics.height() * int(lines.size())) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(0x1f, 0x2d, 0x3d));
    int top = 0;
    for (const QString& line : lines) {
        painter.drawText(QRect(0, top, width + 4, metrics.height()), Qt::AlignCenter, line);
        top += metrics.height();
    }
    return picture;
}

QLabel* pictureLabel(const char* name, const QPixmap& picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    return label;
}

} // namespace

frmSelLang::frmSelLang(std::uint32_t colorFull, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSelLang"));
    setModal(true);
    buildLayout();
    optSelCh[0]->setChecked(true);
    optSelCh_Click(0);
    optSelCh[1]->setChecked(false);
    applyDialogBackground(this, colorFull, {fraSelLang, optSelCh[0], optSelCh[1], cmdOK});
}

void frmSelLang::buildLayout() {
    fraSelLang = new QGroupBox(this);
    fraSelLang->setObjectName(QStringLiteral("fraSelLang"));
    auto* options = new QGridLayout(fraSelLang);
    options->setHorizontalSpacing(10);
    // The pictures' words also name the choices for screen readers, in both languages.
    const QString choices[] = {QStringLiteral("简体中文 (Chinese)"),
                               QStringLiteral("English (英文)")};
    imgChs = pictureLabel("imgChs", textPicture({choices[0]}, 12, true), fraSelLang);
    imgEng = pictureLabel("imgEng", textPicture({choices[1]}, 12, true), fraSelLang);
    const QFont optionFont(gstrFontEng);
    for (int index = 0; index < 2; ++index) {
        optSelCh[index] = new QRadioButton(fraSelLang);
        optSelCh[index]->setObjectName(QStringLiteral("optSelCh(%1)").arg(index));
        optSelCh[index]->setFont(optionFont);
        optSelCh[index]->setAccessibleName(choices[index]);
        options->addWidget(optSelCh[index], index, 0);
        options->addWidget(index == 0 ? imgChs : imgEng, index, 1, Qt::AlignLeft);
        connect(optSelCh[index], &QRadioButton::clicked, this,
                [this, index] { optSelCh_Click(index); });
    }
    imgChs->installEventFilter(this);
    imgEng->installEventFilter(this);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    const QString ok = QStringLiteral("OK (确定)");
    const QPixmap okPicture = textPicture({ok}, 10, false);
    cmdOK->setAccessibleName(ok);
    cmdOK->setIcon(okPicture);
    cmdOK->setIconSize(okPicture.deviceIndependentSize().toSize());
    cmdOK->setMinimumWidth(110);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelLang::cmdOK_Click);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(10);
    column->addWidget(
        pictureLabel(
            "imgSelLang",
            textPicture({QStringLiteral("Select Language"), QStringLiteral("选择语言")}, 14, true),
            this),
        0, Qt::AlignHCenter);
    column->addWidget(fraSelLang);
    column->addWidget(cmdOK, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint());
    // At a first start the main window is not shown yet, so the screen is the reference.
    if (!parentWidget() || !parentWidget()->isVisible())
        move(screen()->availableGeometry().center() - rect().center());
}

bool frmSelLang::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == imgChs || watched == imgEng)) {
        const int index = watched == imgChs ? 0 : 1;
        optSelCh[index]->setChecked(true);
        optSelCh_Click(index);
    }
    return QDialog::eventFilter(watched, event);
}

// Without a title bar the window needs an edge of its own.
void frmSelLang::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSelLang::optSelCh_Click(int index) {
    gintLanguage = index == 1 ? 2 : 1;
}

void frmSelLang::cmdOK_Click() {
    if (gintLanguage != 1 && gintLanguage != 2)
        gintLanguage = 1;
    accept();
}

} // namespace norvel
