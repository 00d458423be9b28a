/*
 * Builds the Game, Fonts and Background pages of the options dialog. Each constructor places its
 * controls, registers captions with labels_ for Relabel, and connects each control to Write with a
 * lambda that changes one settings field. Fill shows a settings value in the controls. The fonts
 * page edits one role at a time: the selected row of roles_ chooses which of the four font
 * settings the font list and the scale field show and write.
 */
#include "dialogs/options_dialog/game_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/options_dialog/option_entries.h"

namespace brisknot::options {

using words::MessageId;

// Variants are numbered from 1: objects are named variant1..variant3 and sit at y 20, 44 and 68.
GamePage::GamePage(OptionsEnvironment& environment, QWidget* parent) : OptionsPage(environment, parent) {
  auto* group = new QGroupBox(this);
  group->setGeometry(6, 6, 170, 100);
  labels_.AddGroup(group, MessageId::Rules);
  int variant = 1;
  for (const MessageId name : {MessageId::Classic, MessageId::Oklahoma, MessageId::Straight}) {
    auto* button = labels_.Add(new QRadioButton(group), name);
    button->setObjectName(QStringLiteral("variant%1").arg(variant));
    button->setGeometry(8, 20 + 24 * (variant - 1), 156, 22);
    connect(button, &QRadioButton::toggled, this, [this, variant](bool on) {
      // toggled fires for the button turned off as well, so only the one turned on writes.
      if (on) Write([variant](settings::Settings& s) { s.rulesVariant = variant; });
    });
    variants_.push_back(button);
    ++variant;
  }
  auto* computer = new QGroupBox(this);
  computer->setGeometry(182, 6, 170, 100);
  labels_.AddGroup(computer, MessageId::ComputerPlayer);
  // Fill indexes levels_ by int(level), so this list must keep the enum's values in order from 0.
  const std::pair<settings::ComputerLevel, MessageId> levels[] = {
      {settings::ComputerLevel::kBeginner, MessageId::LevelBeginner},
      {settings::ComputerLevel::kStandard, MessageId::LevelStandard},
      {settings::ComputerLevel::kExpert, MessageId::LevelExpert},
  };
  for (const auto& [level, name] : levels) {
    auto* button = labels_.Add(new QRadioButton(computer), name);
    button->setObjectName(QStringLiteral("level%1").arg(int(level)));
    // levels_.size() is read before the push_back, so the rows fall at 20, 44 and 68.
    button->setGeometry(8, 20 + 24 * int(levels_.size()), 156, 22);
    connect(button, &QRadioButton::toggled, this, [this, level](bool on) {
      if (on) Write([level](settings::Settings& s) { s.computerLevel = level; });
    });
    levels_.push_back(button);
  }
  auto* note = labels_.Add(new QLabel(this), MessageId::LevelCountedNote);
  note->setObjectName("levelNote");
  note->setGeometry(6, 112, 346, 100);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void GamePage::Fill(const settings::Settings& settings) {
  // A stored variant outside 1..3 leaves the buttons as they are.
  if (settings.rulesVariant >= 1 && settings.rulesVariant <= int(variants_.size()))
    variants_[settings.rulesVariant - 1]->setChecked(true);
  levels_[int(settings.computerLevel)]->setChecked(true);
}

FontsPage::FontsPage(OptionsEnvironment& environment, QWidget* parent)
    : OptionsPage(environment, parent),
      roles_(new QListWidget(this)),
      fonts_(new QListWidget(this)),
      scale_(new QLineEdit(this)) {
  roles_->setObjectName("fontRoles");
  roles_->setGeometry(6, 6, 150, 80);
  // Empty items come first, because Relabel sets their text through roles_->item(role).
  for (int role = 0; role < kFontRoles; ++role) roles_->addItem(QString());
  Relabel();
  // Selected before the connection below, so this first selection does not call Show.
  roles_->setCurrentRow(0);
  // Switching roles redisplays the stored settings, so the font list and scale show the newly
  // selected role.
  connect(roles_, &QListWidget::currentRowChanged, this, [this] { Show(Current()); });
  fonts_->setObjectName("installedFonts");
  fonts_->setGeometry(164, 6, 180, 180);
  fonts_->addItems(environment_.installedFonts);
  connect(fonts_, &QListWidget::currentTextChanged, this, [this](const QString& font) {
    const int role = roles_->currentRow();
    Write([role, name = font.toStdString()](settings::Settings& s) { FontOfRole(s, role).name = name; });
  });
  auto* scaleLabel = labels_.Add(new QLabel(this), MessageId::ScalePercent);
  scaleLabel->setGeometry(6, 92, 150, 20);
  scale_->setObjectName("fontScale");
  scale_->setGeometry(6, 114, 60, 22);
  // textEdited fires only on typing, not on setText, so Fill's redisplay does not write back.
  connect(scale_, &QLineEdit::textEdited, this, &FontsPage::WriteScale);
  auto* defaults = labels_.Add(new QPushButton(this), MessageId::Default);
  defaults->setObjectName("fontDefaults");
  defaults->setGeometry(6, 142, 150, 26);
  connect(defaults, &QPushButton::clicked, this, [this] {
    // Copies all four roles from a default-constructed Settings; the scale and the other fields
    // are left alone.
    Write([](settings::Settings& s) {
      const settings::Settings initial;
      for (int role = 0; role < kFontRoles; ++role) FontOfRole(s, role) = FontOfRole(initial, role);
    });
  });
  auto* warning = labels_.Add(new QLabel(this), MessageId::FontWarning);
  warning->setGeometry(6, 192, 338, 40);
  warning->setWordWrap(true);
  warning->setStyleSheet("color: red");
}

// Text that is not a number, or is outside the allowed range, writes nothing. For example, the
// first digit of a longer number can fall below the least scale and is skipped until the rest is
// typed.
void FontsPage::WriteScale(const QString& typed) {
  bool number = false;
  const int scale = typed.toInt(&number);
  if (!number || scale < kLeastFontScale || scale > kGreatestFontScale) return;
  const int role = roles_->currentRow();
  Write([role, scale](settings::Settings& s) { FontOfRole(s, role).scalePercent = scale; });
}

void FontsPage::Relabel() {
  labels_.Relabel();
  const MessageId names[kFontRoles] = {MessageId::LargeFont, MessageId::SmallFont, MessageId::SpecialFont,
                                       MessageId::SpecialFont};
  for (int role = 0; role < kFontRoles; ++role) {
    QString text = Labels::Text(names[role]);
    // Both special roles share one caption with a number added: role 2 gets " 1" and role 3 gets "
    // 2".
    if (role >= 2) text += QStringLiteral(" %1").arg(role - 1);
    roles_->item(role)->setText(text);
  }
}

void FontsPage::Fill(const settings::Settings& settings) {
  // currentRow() is -1 with no selection, and the first role is shown then.
  const settings::FontSetting& font = FontOfRole(settings, std::max(roles_->currentRow(), 0));
  const auto found = fonts_->findItems(QString::fromStdString(font.name), Qt::MatchExactly);
  // A stored font that is not installed leaves the list with no current item.
  fonts_->setCurrentItem(found.isEmpty() ? nullptr : found.front());
  // Half-typed scales stay as typed.
  if (!scale_->hasFocus()) scale_->setText(QString::number(font.scalePercent));
}

// Designs are stored from 1 as index + 1, and colours from 0 as the index itself.
BackgroundPage::BackgroundPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent)
    : OptionsPage(environment, parent) {
  auto* group = new QGroupBox(this);
  group->setGeometry(6, 6, 220, 90);
  labels_.AddGroup(group, MessageId::Background);
  designs_ = MakeList(group, "backgroundDesigns", BackgroundDesignEntries(), labels_);
  designs_->setGeometry(8, 22, 204, 24);
  colours_ = MakeList(group, "backgroundColours", BackgroundColourEntries(), labels_);
  colours_->setGeometry(8, 54, 204, 24);
  connect(designs_, &QComboBox::currentIndexChanged, this,
          [this](int index) { Write([index](settings::Settings& s) { s.backgroundDesign = index + 1; }); });
  connect(colours_, &QComboBox::currentIndexChanged, this,
          [this](int index) { Write([index](settings::Settings& s) { s.backgroundColour = index; }); });
  downloads.Add(this, "BackG03", {6, 200, 80, 26});
}

// Both lists are disabled only when the menu and the table are both decorated.
void BackgroundPage::Fill(const settings::Settings& settings) {
  designs_->setCurrentIndex(settings.backgroundDesign - 1);
  colours_->setCurrentIndex(settings.backgroundColour);
  // Decorated screens bring their own backgrounds.
  const bool decorated = settings.mainMenuDesign == settings::Design::kDecorated &&
                         settings.gameTableDesign == settings::Design::kDecorated;
  designs_->setEnabled(!decorated);
  colours_->setEnabled(!decorated);
}

}  // namespace brisknot::options
