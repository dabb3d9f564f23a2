#include "ui/dialogs/frm_insert_set.h"

#include "config/qt_text.h"
#include "core/number_text.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/named_widget.h"
#include "ui/kit/fonts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace norvel {
namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

class RulesText {
  public:
    explicit RulesText(int language) : language_(language) {}

    template <typename Value> void add(const QString& rule, const Sourced<Value>& sourced) {
        lines_ << QStringLiteral("• ") + qtText(TextId::gstrSetRuleWithSource, language_)
                                             .arg(rule, fromStd(sourced.source.in(language_)));
    }
    QString text(TextId id) const { return qtText(id, language_); }
    QString channels(const SetChannelList& list) const {
        return list.isAll() ? text(TextId::gstrSetAllChannels) : fromStd(list.text());
    }
    QString joined() const { return lines_.join(QLatin1Char('\n')); }

  private:
    int language_;
    QStringList lines_;
};

QString powerLimitsText(const std::vector<PowerLimit>& limits, const RulesText& texts) {
    QStringList parts;
    for (const PowerLimit& limit : limits)
        parts << QStringLiteral("%1: %2 W").arg(texts.channels(limit.channels)).arg(limit.watts);
    return parts.join(QStringLiteral("; "));
}

QString rulesOf(const ChannelSet& set, int language) {
    const SetRules& rules = set.rules;
    RulesText texts(language);
    texts.add(texts.text(TextId::gstrSetRuleRegion).arg(fromStd(rules.region.value.in(language))),
              rules.region);
    texts.add(texts.text(rules.transmitAllowed.value ? TextId::gstrSetRuleTransmit
                                                     : TextId::gstrSetRuleReceiveOnly),
              rules.transmitAllowed);
    texts.add(texts.text(rules.licenceNeeded.value ? TextId::gstrSetRuleLicenceNeeded
                                                   : TextId::gstrSetRuleLicenceFree),
              rules.licenceNeeded);
    if (rules.narrowOnly.value.isAll())
        texts.add(texts.text(TextId::gstrSetRuleNarrowAll), rules.narrowOnly);
    else if (!rules.narrowOnly.value.isNone())
        texts.add(texts.text(TextId::gstrSetRuleNarrow).arg(texts.channels(rules.narrowOnly.value)),
                  rules.narrowOnly);
    if (rules.timeLimitSeconds.value)
        texts.add(texts.text(TextId::gstrSetRuleTimeLimit).arg(*rules.timeLimitSeconds.value),
                  rules.timeLimitSeconds);
    if (!rules.powerLimits.value.empty())
        texts.add(texts.text(TextId::gstrSetRulePower)
                      .arg(powerLimitsText(rules.powerLimits.value, texts)),
                  rules.powerLimits);
    if (!rules.powerExceeded.value.isNone()) {
        QString channels = texts.channels(rules.powerExceeded.value);
        if (const auto& band = rules.powerKeptByBand)
            channels = texts.text(TextId::gstrSetRulePowerKept)
                           .arg(channels)
                           .arg(band->low)
                           .arg(band->high);
        texts.add(texts.text(TextId::gstrSetRulePowerExceeded).arg(channels), rules.powerExceeded);
    }
    return texts.joined();
}

QString channelItemText(const SetChannel& channel, int language) {
    QString frequencies = fromStd(formatFrequency(channel.receive)) + QStringLiteral(" MHz");
    if (channel.transmit == kNotSet)
        frequencies = qtText(TextId::gstrSetChannelReceiveOnly, language).arg(frequencies);
    else if (channel.transmit != channel.receive)
        frequencies = qtText(TextId::gstrSetChannelDuplex, language)
                          .arg(frequencies, fromStd(formatFrequency(channel.transmit)));
    return QStringLiteral("%1  %2  %3").arg(channel.number).arg(fromStd(channel.name), frequencies);
}

} // namespace

frmInsertSet::frmInsertSet(const ChannelSetLibrary& library, int selectedChannel, int language,
                           std::uint32_t colorFull, QWidget* parent)
    : QDialog(parent), library_(library), language_(language) {
    setObjectName(QStringLiteral("frmInsertSet"));
    setModal(true);
    buildLayout();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    applyDialogBackground(this, colorFull, {controls.begin(), controls.end()});
    applyLanguage(selectedChannel);
    fillSets();
    resize(sizeHint().expandedTo(QSize(760, 520)));
}

void frmInsertSet::buildLayout() {
    lblChannelSets = namedWidget<QLabel>("lblChannelSets", this);
    lstChannelSets = namedWidget<QListWidget>("lstChannelSets", this);
    lblChannelSets->setBuddy(lstChannelSets);
    lblSetRules = namedWidget<QLabel>("lblSetRules", this);
    lblSetRulesText = namedWidget<QLabel>("lblSetRulesText", this);
    lblSetRulesText->setWordWrap(true);
    lblSetRulesText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    lblSetRulesText->setFocusPolicy(Qt::StrongFocus);
    lblSetRulesText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblSetRules->setBuddy(lblSetRulesText);
    lblSetChannels = namedWidget<QLabel>("lblSetChannels", this);
    lstSetChannels = namedWidget<QListWidget>("lstSetChannels", this);
    lblSetChannels->setBuddy(lstSetChannels);
    cmdSetCheckAll = namedWidget<QPushButton>("cmdSetCheckAll", this);
    cmdSetCheckNone = namedWidget<QPushButton>("cmdSetCheckNone", this);
    fraSetWhere = namedWidget<QGroupBox>("fraSetWhere", this);
    optSetFromSelected = namedWidget<QRadioButton>("optSetFromSelected", fraSetWhere);
    optSetEmptyOnly = namedWidget<QRadioButton>("optSetEmptyOnly", fraSetWhere);
    optSetFromSelected->setChecked(true);
    lblSetErrors = namedWidget<QLabel>("lblSetErrors", this);
    lblSetErrors->setWordWrap(true);
    lblSetErrors->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdOK = namedWidget<QPushButton>("cmdOK", this);
    cmdOK->setDefault(true);
    cmdCancel = namedWidget<QPushButton>("cmdCancel", this);

    connect(lstChannelSets, &QListWidget::currentRowChanged, this, &frmInsertSet::showSet);
    connect(lstSetChannels, &QListWidget::itemChanged, this, &frmInsertSet::enableOk);
    connect(cmdSetCheckAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(cmdSetCheckNone, &QPushButton::clicked, this, [this] { tickAll(false); });

    auto* where = new QVBoxLayout(fraSetWhere);
    where->addWidget(optSetFromSelected);
    where->addWidget(optSetEmptyOnly);
    auto* tickButtons = new QHBoxLayout;
    tickButtons->addWidget(cmdSetCheckAll);
    tickButtons->addWidget(cmdSetCheckNone);
    tickButtons->addStretch(1);
    auto* grid = new QGridLayout;
    grid->addWidget(lblChannelSets, 0, 0);
    grid->addWidget(lstChannelSets, 1, 0);
    grid->addWidget(lblSetRules, 2, 0);
    grid->addWidget(lblSetRulesText, 3, 0);
    grid->addWidget(lblSetChannels, 0, 1);
    grid->addWidget(lstSetChannels, 1, 1, 3, 1);
    grid->addLayout(tickButtons, 4, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 2);
    grid->setRowStretch(3, 3);
    QDialogButtonBox* buttons = acceptCancelButtons(this, cmdOK, cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid, 1);
    column->addWidget(fraSetWhere);
    column->addWidget(lblSetErrors);
    column->addWidget(buttons);
}

void frmInsertSet::applyLanguage(int selectedChannel) {
    setInterfaceFont(this, language_);
    setWindowTitle(qtText(TextId::gstrSetCaption, language_));
    lblChannelSets->setText(qtText(TextId::gstrSetList, language_));
    lblSetRules->setText(qtText(TextId::gstrSetRules, language_));
    lblSetChannels->setText(qtText(TextId::gstrSetChannels, language_));
    // Qt names a list by its buddy label only on some platforms; say it outright.
    lstChannelSets->setAccessibleName(withoutAccessKey(lblChannelSets->text()));
    lblSetRulesText->setAccessibleName(withoutAccessKey(lblSetRules->text()));
    lstSetChannels->setAccessibleName(withoutAccessKey(lblSetChannels->text()));
    cmdSetCheckAll->setText(qtText(TextId::gstrSetCheckAll, language_));
    cmdSetCheckNone->setText(qtText(TextId::gstrSetCheckNone, language_));
    fraSetWhere->setTitle(qtText(TextId::gstrSetWhere, language_));
    optSetFromSelected->setText(
        qtText(TextId::gstrSetFromSelected, language_).arg(selectedChannel + 1));
    optSetEmptyOnly->setText(qtText(TextId::gstrSetEmptyOnly, language_));
    cmdOK->setText(qtText(TextId::gstrOK, language_));
    cmdCancel->setText(qtText(TextId::gstrCancel, language_));
    QStringList errors = {
        qtText(library_.sets.empty() ? TextId::gstrSetNoSets : TextId::gstrSetBroken, language_)};
    for (const ChannelSetError& error : library_.errors)
        errors << fromStd(channelSetErrorText(error, language_));
    lblSetErrors->setText(errors.join(QLatin1Char('\n')));
    lblSetErrors->setHidden(library_.errors.empty() && !library_.sets.empty());
}

void frmInsertSet::fillSets() {
    for (const ChannelSet& set : library_.sets) {
        const QString name = fromStd(set.name.in(language_));
        lstChannelSets->addItem(set.usersOwn ? qtText(TextId::gstrSetUsersOwn, language_).arg(name)
                                             : name);
    }
    if (!library_.sets.empty())
        lstChannelSets->setCurrentRow(0);
    enableOk();
}

void frmInsertSet::showSet() {
    const int at = chosenSet();
    const QSignalBlocker quiet(lstSetChannels);
    lstSetChannels->clear();
    if (at < 0) {
        lblSetRulesText->clear();
        return;
    }
    const ChannelSet& set = library_.sets[std::size_t(at)];
    lblSetRulesText->setText(rulesOf(set, language_));
    for (const SetChannel& channel : set.channels) {
        auto* item = new QListWidgetItem(channelItemText(channel, language_), lstSetChannels);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    enableOk();
}

void frmInsertSet::tickAll(bool ticked) {
    const QSignalBlocker quiet(lstSetChannels);
    for (int row = 0; row < lstSetChannels->count(); ++row)
        lstSetChannels->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    enableOk();
}

void frmInsertSet::enableOk() {
    cmdOK->setEnabled(!chosenChannels().empty());
}

int frmInsertSet::chosenSet() const {
    const int row = lstChannelSets->currentRow();
    return row >= 0 && row < int(library_.sets.size()) ? row : -1;
}

std::vector<int> frmInsertSet::chosenChannels() const {
    std::vector<int> chosen;
    for (int row = 0; row < lstSetChannels->count(); ++row) {
        if (lstSetChannels->item(row)->checkState() == Qt::Checked)
            chosen.push_back(row);
    }
    return chosen;
}

SetPlacement frmInsertSet::placement() const {
    return optSetEmptyOnly->isChecked() ? SetPlacement::EmptyChannelsOnly
                                        : SetPlacement::FromChannel;
}

} // namespace norvel
