#include "norv_launch_setup.h"

#include "process_starter.h"

#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace launcher {
namespace {

const QString kFontName = QStringLiteral("Times New Roman");

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPixmap emblem(const QSize& size, qreal ratio) {
    return QIcon(QStringLiteral(":/launcher/emblem")).pixmap(size, ratio);
}

} // namespace

TNorv_LaunchSetup::TNorv_LaunchSetup(const QString& launcherFolder, ProcessStarter& starter,
                                     QWidget* parent)
    : QDialog(parent), launcherFolder_(launcherFolder), starter_(starter) {
    setObjectName(QStringLiteral("Norv_LaunchSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowIcon(QIcon(emblem(QSize(64, 64), 1.0)));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(228, 128);
    buildControls();
    connect(cmdOK, &QPushButton::clicked, this, &TNorv_LaunchSetup::cmdOKClick);
    FormCreate();
}

void TNorv_LaunchSetup::buildControls() {
    groNorvel_Setup = new QGroupBox(QStringLiteral("Select Language"), this);
    groNorvel_Setup->setObjectName(QStringLiteral("groNorvel_Setup"));
    groNorvel_Setup->setFont(pixelFont(kFontName, 15));
    groNorvel_Setup->setGeometry(rect().adjusted(6, 4, -6, -6));

    imgNorvel_Setup = new QLabel(groNorvel_Setup);
    imgNorvel_Setup->setObjectName(QStringLiteral("imgNorvel_Setup"));
    imgNorvel_Setup->setGeometry(16, 34, 39, 37);
    imgNorvel_Setup->setPixmap(emblem(imgNorvel_Setup->size(), devicePixelRatioF()));

    optChs = new QRadioButton(QStringLiteral("Chinese"), groNorvel_Setup);
    optChs->setObjectName(QStringLiteral("optChs"));
    optEng = new QRadioButton(QStringLiteral("English"), groNorvel_Setup);
    optEng->setObjectName(QStringLiteral("optEng"));
    for (QRadioButton* option : {optChs, optEng})
        option->setFont(pixelFont(kFontName, 19, true));
    optChs->setGeometry(76, 24, 126, 26);
    optEng->setGeometry(76, 52, 126, 26);

    cmdOK = new QPushButton(QStringLiteral("OK"), groNorvel_Setup);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(pixelFont(kFontName, 15));
    cmdOK->setDefault(true);
    cmdOK->setGeometry(122, 84, 80, 26);
}

void TNorv_LaunchSetup::FormCreate() {
    optChs->setChecked(true);
}

void TNorv_LaunchSetup::showEvent(QShowEvent* event) {
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TNorv_LaunchSetup::cmdOKClick() {
    accept();
    starter_.start(installerPath());
}

QString TNorv_LaunchSetup::installerPath() const {
    const QString name =
        optChs->isChecked() ? QStringLiteral("Norv_Chs") : QStringLiteral("Norv_Eng");
    return QDir::toNativeSeparators(QDir(launcherFolder_).filePath(QStringLiteral("Data/") + name));
}

} // namespace launcher
