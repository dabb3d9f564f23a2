#include "ui/dialogs/frm_about_soft.h"

#include "config/qt_text.h"
#include "core/interface_texts.h"
#include "ui/kit/fonts.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace norvel {
namespace {

constexpr int kLogoSize = 64;

QLabel* makeLabel(QWidget* parent, const char* name, int pointSize, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The version and release lines come from a file that anyone may edit.
    label->setTextFormat(Qt::PlainText);
    // Every part of the font is set here, so the window's font reaches no label by itself.
    QFont font = label->font();
    font.setFamily(font.family());
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLabel* makeLogo(QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(QIcon(QStringLiteral(":/norvel/norvel_logo"))
                        .pixmap(QSize(kLogoSize, kLogoSize), parent->devicePixelRatioF()));
    logo->setFixedSize(kLogoSize, kLogoSize);
    return logo;
}

QFrame* makeSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("linSeparator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmAboutSoft::frmAboutSoft(int language, const Titles& titles, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAboutSoft"));
    setModal(true);
    buildLayout();
    const bool english = language == kEnglish;
    setTexts(language, titles);
    lblRights->setVisible(english);
    setFonts(english ? gstrFontEng : gstrFontChs);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAboutSoft::buildLayout() {
    lblTitle = makeLabel(this, "lblTitle", 13, true);
    lblUseRange = makeLabel(this, "lblUseRange", 10);
    lblVersion = makeLabel(this, "lblVersion", 10);
    lblRelease = makeLabel(this, "lblRelease", 10);
    lblDescription = makeLabel(this, "lblDescription", 9);
    lblRights = makeLabel(this, "lblRights", 9);
    lblDisClaimer = makeLabel(this, "lblDisClaimer", 8);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(6);
    for (QLabel* label : {lblTitle, lblUseRange, lblVersion, lblRelease})
        heading->addWidget(label);
    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(makeLogo(this), 0, Qt::AlignTop);
    top->addLayout(heading, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(lblDescription, 0, 0);
    bottom->addWidget(lblRights, 1, 0);
    bottom->addWidget(lblDisClaimer, 2, 0);
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
    bottom->addWidget(buttons, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    bottom->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(makeSeparator(this));
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAboutSoft::setTexts(int language, const Titles& titles) {
    const auto text = [language](TextId id) { return qtText(id, language); };
    const bool english = language == kEnglish;
    setWindowTitle(text(TextId::gstrAboutCaption));
    lblTitle->setText(text(TextId::gstrAboutTitle));
    lblUseRange->setText(text(TextId::gstrAboutUseRange));
    lblVersion->setText(english ? titles.engVer : titles.chsVer);
    lblRelease->setText(english ? titles.engRelease : titles.chsRelease);
    // In Chinese the rights notice takes the maker's line, and its own label stays empty.
    lblDescription->setText(text(english ? TextId::gstrAboutMaker : TextId::gstrAboutRights));
    lblRights->setText(english ? text(TextId::gstrAboutRights) : QString());
    lblDisClaimer->setText(QString());
    cmdOK->setText(text(TextId::gstrOK));
}

// Only the family follows the language; sizes and weights stay as laid out.
void frmAboutSoft::setFonts(const QString& family) {
    QFont windowFont = font();
    windowFont.setFamily(family);
    setFont(windowFont);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             lblTitle, lblUseRange, lblVersion, lblRelease, lblDescription, lblRights, cmdOK}) {
        QFont widgetFont = widget->font();
        widgetFont.setFamily(family);
        widget->setFont(widgetFont);
    }
}

} // namespace norvel
