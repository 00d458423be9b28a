/*
 * Builds the General page: language list, window size list, network play, the multimedia switches,
 * the flight speed button and the passport button. Language and window size choices do more than
 * set a field. A language choice also switches the program's language, and a size choice sets a
 * tooltip with the client size and turns off GIF saving away from the small window. Stored sizes
 * are fitted to the current screen both when the page is built and when it is filled.
 */
#include "dialogs/options_dialog/general_page.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/options_dialog/option_entries.h"
#include "dialogs/speed_dialog/speed_dialog.h"
#include "settings/words/relabel.h"
#include "ui/button/font_substitution.h"
#include "ui/text/word_text.h"

namespace brisknot::options {

using words::MessageId;

namespace {

// Empty for full screen or for a size with no fixed client size; otherwise, for example, "800 x
// 600".
QString ClientSizeHint(int size) {
  const auto client = layout::FixedClientSize(size);
  if (!client || size == layout::kFullScreen) return {};
  return QStringLiteral("%1 x %2").arg(client->width).arg(client->height);
}

QString SpeedCaption(int speed) { return ui::WordText(MessageId::Speed) + "=" + QString::number(speed); }

}  // namespace

// labels_ is declared before the controls, so the captions added in these initializers register
// with a constructed object.
GeneralPage::GeneralPage(OptionsEnvironment& environment, QWidget* parent)
    : OptionsPage(environment, parent),
      languages_(new QListWidget(this)),
      sizes_(new QComboBox(this)),
      multiplayer_(labels_.Add(new QCheckBox(this), MessageId::Multiplayer)),
      speed_(new QPushButton(this)),
      passport_(labels_.Add(new QPushButton(this), MessageId::Passport)) {
  BuildLanguages();
  BuildWindowSizes();
  multiplayer_->setObjectName("multiplayer");
  connect(multiplayer_, &QCheckBox::toggled, this,
          [this](bool on) { Write([on](settings::Settings& s) { s.networkPlay = on; }); });
  BuildMultimedia();
  speed_->setObjectName("speed");
  speed_->setGeometry(6, 166, 150, 26);
  connect(speed_, &QPushButton::clicked, this, &GeneralPage::ChooseSpeed);
  passport_->setObjectName("passport");
  passport_->setGeometry(6, 196, 150, 26);
  // Disabled when no passport callback is set, so the click handler below is only reached when it
  // exists.
  passport_->setEnabled(bool(environment_.openPassport));
  connect(passport_, &QPushButton::clicked, this, [this] { environment_.openPassport(this); });
  // Runs last and writes a size on every construction, which also clears GIF saving unless the
  // fitted size is the small window.
  MendWindowSize();
}

void GeneralPage::ChooseSpeed() {
  // Its slider stores the speed; the caption follows the store.
  auto* speed = new settings::TFormSpeed(
      ui::DesignHost{environment_.store, environment_.pictures, environment_.showNotice}, this);
  // The dialog is opened without waiting and deletes itself when closed.
  speed->setAttribute(Qt::WA_DeleteOnClose);
  speed->open();
}

void GeneralPage::MendWindowSize() {
  // A settings file from a larger screen asks for a size this one cannot
  // show: the list's largest stands in for it, with what that choice implies.
  ChooseWindowSize(layout::FittingWindowSize(int(Current().windowSize), environment_.screen));
}

void GeneralPage::BuildLanguages() {
  languages_->setObjectName("languageList");
  languages_->setGeometry(6, 6, 150, 156);
  languages_->setIconSize(QSize(14, 12));
  QStringList names;
  for (const words::LanguageInfo& info : words::AllLanguages()) {
    names << QString::fromUtf8(info.listEntry.data(), qsizetype(info.listEntry.size()));
    // Row n of the list is language index n, which is what is stored and what LanguageFromIndex
    // reads.
    languages_->addItem(new QListWidgetItem(SmallFlag(info.language, environment_.pictures), names.back()));
  }
  // Before the window's pictures load, so that the CJK font's measuring
  // adds nothing to them.
  fonts::PrepareCjkText(languages_->font(), names);
  connect(languages_, &QListWidget::currentRowChanged, this, [this](int row) {
    const auto language = words::LanguageFromIndex(row);
    // A row with no language, such as -1, is ignored, and nothing is written or switched while
    // showing() holds.
    if (!language || showing()) return;
    Write([row](settings::Settings& s) { s.language = row; });
    words::ChangeLanguage(*language);
  });
}

void GeneralPage::BuildWindowSizes() {
  sizes_->setObjectName("windowSizeList");
  sizes_->setGeometry(162, 6, 188, 24);
  for (const int size : layout::OfferedWindowSizes(environment_.screen)) {
    // Each item carries its size value as data, so captions can be rebuilt and sizes found by
    // value.
    sizes_->addItem(ui::WordText(WindowSizeCaption(size)), size);
  }
  connect(sizes_, &QComboBox::currentIndexChanged, this,
          [this](int index) { ChooseWindowSize(sizes_->itemData(index).toInt()); });
}

void GeneralPage::ChooseWindowSize(int size) {
  // The tooltip shows the client pixel size of the chosen window size.
  sizes_->setToolTip(ClientSizeHint(size));
  Write([size](settings::Settings& s) {
    s.windowSize = settings::WindowSize(size);
    // Deals are saved as animations only from the small window.
    if (size != 1) s.saveGamesAsGif = false;
  });
}

void GeneralPage::BuildMultimedia() {
  auto* group = new QGroupBox(this);
  group->setGeometry(162, 60, 188, 160);
  labels_.AddGroup(group, MessageId::Multimedia);
  // Each check box is bound to one bool member of Settings, and that pointer serves both Write and
  // Fill.
  const std::pair<MessageId, bool settings::Settings::*> switches[] = {
      {MessageId::Sound, &settings::Settings::soundOn},
      {MessageId::Music, &settings::Settings::musicOn},
      {MessageId::GifAnimation, &settings::Settings::animatedPictures},
      {MessageId::FlyCards, &settings::Settings::cardFlights},
      {MessageId::RedMouseCursor, &settings::Settings::ownMouseCursor},
      {MessageId::NewButtons, &settings::Settings::newStyleButtons},
  };
  int y = 18;
  for (const auto& [text, field] : switches) {
    auto* box = labels_.Add(new QCheckBox(group), text);
    const std::string_view name = words::MessageName(text);
    box->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    // Rows start at y 18 and are 22 px apart, so the sixth is at y 128 inside the 160 px group.
    box->setGeometry(8, y, 174, 20);
    y += 22;
    connect(box, &QCheckBox::toggled, this,
            [this, field](bool on) { Write([field, on](settings::Settings& s) { s.*field = on; }); });
    switches_.emplace_back(box, field);
  }
  // Network play sits in the right column just above the group, which starts at y 60.
  multiplayer_->setGeometry(162, 34, 188, 22);
}

void GeneralPage::Relabel() {
  labels_.Relabel();
  for (int i = 0; i < sizes_->count(); ++i) {
    // Captions are rebuilt from each item's size value, so language changes keep the offered
    // sizes.
    sizes_->setItemText(i, ui::WordText(WindowSizeCaption(sizes_->itemData(i).toInt())));
  }
  speed_->setText(SpeedCaption(Current().cardFlightSpeed));
}

void GeneralPage::Fill(const settings::Settings& settings) {
  languages_->setCurrentRow(settings.language);
  // A stored size this screen cannot show selects the largest fitting one, matching what
  // MendWindowSize wrote. If no item matches, findData gives -1 and nothing is selected.
  const int shown = layout::FittingWindowSize(int(settings.windowSize), environment_.screen);
  sizes_->setCurrentIndex(sizes_->findData(shown));
  sizes_->setToolTip(ClientSizeHint(shown));
  multiplayer_->setChecked(settings.networkPlay);
  for (const auto& [box, field] : switches_) box->setChecked(settings.*field);
  speed_->setText(SpeedCaption(settings.cardFlightSpeed));
}

}  // namespace brisknot::options
