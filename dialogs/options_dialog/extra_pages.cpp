/*
 * Builds three pages of the options dialog: saving deals as GIFs, the add-on downloads with the
 * radio list source, and the looks of the screens with the click effects. Each constructor places
 * its controls at fixed positions and registers their captions with labels_, so that Relabel can
 * redraw them in the current language. Each control's change signal passes Write a lambda that
 * sets one settings field. Fill goes the other way and sets the controls from a settings value.
 * Download buttons are handed to the shared DownloadButtons, which owns their clicks and state.
 */
#include "dialogs/options_dialog/extra_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "resources/names/library_names.h"
#include "dialogs/options_dialog/option_entries.h"

namespace brisknot::options {

using words::MessageId;

namespace {

// Position and settings::Design value are the same number, because choices are written as
// Design(index) and read back as int(design). Position 1 also needs the graphics library.
constexpr MessageId kScreenDesigns[] = {MessageId::Customizable, MessageId::Purple};
// Position plus one is the stored capture area: choices are written as index + 1 and read back as
// value - 1.
constexpr MessageId kCaptureAreas[] = {MessageId::SaveMainWindowOnly, MessageId::SaveScreenContents};

// Adds the check box to labels first, so that its caption follows language changes, and only then
// names and places it.
QCheckBox* MakeSwitch(QWidget* parent, const char* name, MessageId text, Labels& labels, const QRect& geometry) {
  auto* box = labels.Add(new QCheckBox(parent), text);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

}  // namespace

// labels_ is declared before the controls, so it already exists when these initializers add
// captions to it.
SaveGamesPage::SaveGamesPage(OptionsEnvironment& environment, QWidget* parent)
    : OptionsPage(environment, parent),
      save_(MakeSwitch(this, "saveGames", MessageId::SaveGamesAsGifs, labels_, {6, 6, 338, 22})),
      area_(MakeList(this, "captureArea", kCaptureAreas, labels_)),
      delay_(new QSpinBox(this)),
      sizeReason_(labels_.Add(new QLabel(this), MessageId::GifOnlySmallWindow)) {
  area_->setGeometry(6, 34, 300, 24);
  sizeReason_->setObjectName("gifSizeReason");
  sizeReason_->setGeometry(6, 124, 338, 44);
  sizeReason_->setWordWrap(true);
  auto* delayLabel = labels_.Add(new QLabel(this), MessageId::FrameDelay);
  delayLabel->setGeometry(6, 66, 250, 22);
  delay_->setObjectName("frameDelay");
  delay_->setGeometry(6, 90, 80, 24);
  // Frame delay in milliseconds; QSpinBox clamps typed values to 10..5000.
  delay_->setRange(10, 5000);
  connect(save_, &QCheckBox::toggled, this,
          [this](bool on) { Write([on](settings::Settings& s) { s.saveGamesAsGif = on; }); });
  // Index 0 stores capture area 1, index 1 stores area 2.
  connect(area_, &QComboBox::currentIndexChanged, this, [this](int index) {
    Write([index](settings::Settings& s) { s.gifCaptureArea = settings::GifCaptureArea(index + 1); });
  });
  connect(delay_, &QSpinBox::valueChanged, this,
          [this](int ms) { Write([ms](settings::Settings& s) { s.gifFrameDelayMs = ms; }); });
}

// The check box keeps its stored state even when disabled; GeneralPage clears saveGamesAsGif
// whenever a size other than the small window is chosen.
void SaveGamesPage::Fill(const settings::Settings& settings) {
  save_->setChecked(settings.saveGamesAsGif);
  // Deals are recorded at the small window's size only; the player reads why.
  const bool small = settings.windowSize == settings::WindowSize::kSmall;
  save_->setEnabled(small);
  sizeReason_->setVisible(!small);
  // Inverse of the index + 1 written by the list, so area 1 shows as entry 0.
  area_->setCurrentIndex(int(settings.gifCaptureArea) - 1);
  delay_->setValue(settings.gifFrameDelayMs);
  // Capture area and delay follow the stored flag, not the check box, so they are editable only
  // while saving is on in the settings.
  area_->setEnabled(settings.saveGamesAsGif);
  delay_->setEnabled(settings.saveGamesAsGif);
}

// Stacks one download button per add-on down the left column, with the radio list source to their
// right.
LibrariesPage::LibrariesPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent)
    : OptionsPage(environment, parent) {
  int y = 6;
  // Nine add-ons spaced 25 px apart from y 6, so the last button sits at y 206.
  for (const char* addon : {"06A", "06B", "06C", "BackG03", "CGraph1", "CVoice3", "Calendar01", "Radio02", "Radio"}) {
    downloads.Add(this, addon, {6, y, 100, 22});
    y += 25;
  }
  // x 114 starts just past the 100 px wide button column.
  auto* group = new QGroupBox(this);
  group->setGeometry(114, 6, 230, 76);
  labels_.AddGroup(group, MessageId::ReadingRadioList);
  fromServer_ = labels_.Add(new QRadioButton(group), MessageId::FromServer);
  fromServer_->setObjectName("radioFromServer");
  fromServer_->setGeometry(8, 22, 214, 22);
  fromDisk_ = labels_.Add(new QRadioButton(group), MessageId::FromDisk);
  fromDisk_->setObjectName("radioFromDisk");
  fromDisk_->setGeometry(8, 46, 214, 22);
  // Both radio buttons share one parent and are auto-exclusive. Turning the disk choice on turns
  // the server choice off and emits toggled(false), so this one connection records both choices.
  connect(fromServer_, &QRadioButton::toggled, this,
          [this](bool on) { Write([on](settings::Settings& s) { s.radioListFromServer = on; }); });
}

// Checking one button unchecks the other through exclusivity.
void LibrariesPage::Fill(const settings::Settings& settings) {
  (settings.radioListFromServer ? fromServer_ : fromDisk_)->setChecked(true);
}

DesignPage::DesignPage(OptionsEnvironment& environment, DownloadButtons& downloads, QWidget* parent)
    : OptionsPage(environment, parent) {
  const std::pair<MessageId, QRect> captions[] = {{MessageId::MainMenuDesign, {6, 6, 340, 20}},
                                                  {MessageId::GameTableDesign, {6, 56, 340, 20}},
                                                  {MessageId::AuxiliaryWindowDesign, {6, 106, 340, 20}}};
  // Three captions 50 px apart, each sitting over the list placed 22 px below it.
  for (const auto& [text, geometry] : captions) labels_.Add(new QLabel(this), text)->setGeometry(geometry);
  menuDesign_ = MakeList(this, "menuDesign", kScreenDesigns, labels_);
  menuDesign_->setGeometry(6, 28, 200, 24);
  tableDesign_ = MakeList(this, "tableDesign", kScreenDesigns, labels_);
  tableDesign_->setGeometry(6, 78, 200, 24);
  // Window list positions index AuxiliaryDesigns(), which keeps the same order as these entries.
  windowDesign_ = MakeList(this, "windowDesign", AuxiliaryDesignEntries(), labels_);
  windowDesign_->setGeometry(6, 128, 200, 24);
  auto* salute = new QGroupBox(this);
  salute->setGeometry(6, 158, 200, 74);
  labels_.AddGroup(salute, MessageId::Salute);
  buttonEffect_ = MakeSwitch(salute, "buttonEffect", MessageId::Buttons, labels_, {8, 22, 184, 22});
  cardEffect_ = MakeSwitch(salute, "cardEffect", MessageId::SaluteCards, labels_, {8, 46, 184, 22});
  connect(buttonEffect_, &QCheckBox::toggled, this,
          [this](bool on) { Write([on](settings::Settings& s) { s.buttonClickEffect = on; }); });
  connect(cardEffect_, &QCheckBox::toggled, this,
          [this](bool on) { Write([on](settings::Settings& s) { s.cardClickEffect = on; }); });
  // On the menu list only entry 1 needs the graphics library. If the library is missing the choice
  // is not written, and GraphicsLibraryPresent has already reset the designs.
  connect(menuDesign_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing() || (index == 1 && !GraphicsLibraryPresent())) return;
    Write([index](settings::Settings& s) { s.mainMenuDesign = settings::Design(index); });
  });
  // Unlike the menu list, any choice on the table list checks the library, the first entry
  // included.
  connect(tableDesign_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing() || !GraphicsLibraryPresent()) return;
    Write([index](settings::Settings& s) { s.gameTableDesign = settings::Design(index); });
  });
  // Window entry 0 needs no library. For example, entry 2 gives {false, 3}, which writes
  // undecorated with header style 3. A decorated choice keeps the header style already stored.
  connect(windowDesign_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing() || (index != 0 && !GraphicsLibraryPresent())) return;
    const AuxiliaryDesign design = AuxiliaryDesigns()[index];
    Write([design](settings::Settings& s) {
      s.decoratedWindowDesign = design.decorated;
      if (!design.decorated) s.dialogHeaderStyle = design.headerStyle;
    });
  });
  // The same add-on code also has a button on LibrariesPage; both are registered with the one
  // DownloadButtons, which tracks state by code.
  downloads.Add(this, "CGraph1", {214, 200, 80, 26});
}

// Loading one picture from the CGraph1 library is the test of whether it is there. On failure it
// writes the plain looks, with header style 2, which is AuxiliaryDesigns() entry 0.
// Show(Current()) then puts the lists back on the stored values, and a notice names the missing
// file if a notice callback is set.
bool DesignPage::GraphicsLibraryPresent() {
  if (resources::LoadLibraryPicture("GIcon48Opt", resources::AddOnLibrary::kCGraph1, environment_.pictures))
    return true;
  Write([](settings::Settings& s) {
    s.mainMenuDesign = settings::Design::kCustomisable;
    s.gameTableDesign = settings::Design::kCustomisable;
    s.decoratedWindowDesign = false;
    s.dialogHeaderStyle = 2;
  });
  Show(Current());
  const std::string_view file = resources::LibraryFileName(resources::AddOnLibrary::kCGraph1);
  if (environment_.showNotice)
    environment_.showNotice(Labels::Text(MessageId::CannotFindFile) + " " +
                            QString::fromUtf8(file.data(), qsizetype(file.size())));
  return false;
}

void DesignPage::Fill(const settings::Settings& settings) {
  menuDesign_->setCurrentIndex(int(settings.mainMenuDesign));
  tableDesign_->setCurrentIndex(int(settings.gameTableDesign));
  // The window list position is derived from two fields, the decoration flag and the header style.
  windowDesign_->setCurrentIndex(AuxiliaryDesignPosition(settings));
  buttonEffect_->setChecked(settings.buttonClickEffect);
  cardEffect_->setChecked(settings.cardClickEffect);
}

}  // namespace brisknot::options
