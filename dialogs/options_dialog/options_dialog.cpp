/*
 * Builds the options window as a fixed 500 by 400 content widget that holds a page stack, a large
 * language flag, an Ok button and a hidden download progress bar, and lets the window design be
 * laid around it. The nine pages are added in list order, and each is kept in pageList_ with an
 * optional caption, so that a page's index in pageList_ matches its tab index. Every store change
 * makes ShowSettings refill every page and redraw the flag. A relabel broadcast rereads all
 * captions and dresses the window again, and a change of look dresses it again. The page shown at
 * closing is kept in a file-level variable, and the next dialog in the same run opens on that
 * page.
 */
#include "dialogs/options_dialog/options_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/options_dialog/addon_download_runner.h"
#include "dialogs/options_dialog/cards_page.h"
#include "dialogs/options_dialog/extra_pages.h"
#include "dialogs/options_dialog/game_pages.h"
#include "dialogs/options_dialog/page_buttons.h"
#include "dialogs/options_dialog/general_page.h"
#include "ui/button/qel_cards_button.h"
#include "ui/click_effect/click_effect.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/notice_box/fixed_dialog.h"
#include "ui/text/word_text.h"
#include "ui/window_design/window_design.h"

namespace brisknot::options {

using words::MessageId;

namespace {

// The page the dialog was last closed on; it reopens there within the run.
int lastPage = 0;

// WearDesign places the content's top at the look's client height less this value, so the content
// sits at the bottom of the client area; a client height of 430, for example, puts it at y = 30.
constexpr int kStandardHeight = 400;  // the pages are laid out for the decorated look
const ui::DesignPictures kDesignPictures{"Options", "GFormOpt", "GFormOpt", "GIcon48Opt"};

}  // namespace

// Each child widget is parented to content_, which is declared and built before them; pageButtons_
// and general_ are assigned later, once the pages exist.
TFormOptions::TFormOptions(OptionsEnvironment environment, QWidget* parent)
    : QDialog(parent),
      environment_(std::move(environment)),
      downloads_(this),
      content_(new QWidget(this)),
      pages_(new QTabWidget(content_)),
      flag_(new QLabel(content_)),
      ok_(ui::MakeDialogButton(content_, "ok", MessageId::Ok, QRect(385, 350, 100, 30), Qt::white)),
      progress_(new QProgressBar(content_)) {
  setObjectName("TFormOptions");
  setModal(true);
  setFixedSize(500, 400);
  dialogs::WithoutResizeButtons(*this);
  content_->setObjectName("optionsContent");
  content_->setGeometry(0, 0, 500, 400);
  // The two rows of page buttons stand where the tab bar stood and above it.
  pages_->setGeometry(10, 146, 360, 244);
  flag_->setObjectName("largeFlag");
  flag_->setGeometry(385, 130, 100, 68);
  ui::ClickEffectFirst({ok_}, environment_.store, environment_.pictures);
  // Escape and Ok both end in the overridden done, which records the page before closing.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  progress_->setObjectName("downloadProgress");
  progress_->setGeometry(385, 320, 100, 16);
  progress_->setTextVisible(false);
  // The progress bar is only handed to the runner made in OfferDownloads; until then nothing shows
  // it.
  progress_->hide();

  // The general page is kept apart from pageList_ for the generalPage() accessor.
  general_ = new GeneralPage(environment_);
  AddPage(general_, MessageId::General);
  AddPage(new CardsPage(environment_, downloads_), MessageId::CardsTab);
  AddPage(new DecksPage(environment_, downloads_), MessageId::DecksTab);
  AddPage(new GamePage(environment_), MessageId::GameTab);
  AddPage(new FontsPage(environment_), MessageId::Fonts);
  AddPage(new BackgroundPage(environment_, downloads_), MessageId::BgTab);
  AddPage(new SaveGamesPage(environment_), MessageId::SaveGamesTab);
  // The libraries page has no caption message; Relabel writes a fixed caption for it.
  AddPage(new LibrariesPage(environment_, downloads_), std::nullopt);
  AddPage(new DesignPage(environment_, downloads_), MessageId::Design);
  // This restores the page before the page buttons exist, so that their first marking shows it. It
  // also comes before the currentChanged connection below, so restoring does not trigger a
  // download update.
  pages_->setCurrentIndex(lastPage);
  // PageButtons makes one button for each page already in the stack, so it must be built after the
  // last AddPage.
  pageButtons_ = new PageButtons(*pages_, content_);
  pageButtons_->setGeometry(10, 100, 360, 44);
  // An add-on may have come or gone since the page was last shown.
  connect(pages_, &QTabWidget::currentChanged, &downloads_, &DownloadButtons::Update);

  // Relabel runs first to set captions and dress the window; ShowSettings then fills the pages
  // from the store.
  Relabel();
  ShowSettings();
  connect(&environment_.store, &settings::SettingsStore::Changed, this, &TFormOptions::ShowSettings);
  relabel_ = words::SubscribeToRelabel([this](words::RelabelScope scope) {
    if (scope == words::RelabelScope::MainWindowAndOptionsDialog) Relabel();
  });
  // Only a change of look between the settings before and after a change dresses the window again;
  // other changes only refill the pages.
  connect(&environment_.store, &settings::SettingsStore::Changed, this, [this](const settings::Settings& before) {
    if (ui::LookOf(before) != ui::LookOf(environment_.store.Get())) WearDesign();
  });
}

// The header carries the title in the current language, so a new language
// dresses the window again, as does a new look.
void TFormOptions::WearDesign() {
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::Options), kDesignPictures,
                           ui::DesignHost{environment_.store, environment_.pictures, environment_.showNotice});
  // The content keeps its 400 height; only its vertical position follows the look.
  content_->move(0, ui::ClientHeight(look) - kStandardHeight);
}

// The destructor is defined here, where AddonDownloadRunner is a complete type, because the header
// only declares it for the unique_ptr.
TFormOptions::~TFormOptions() = default;

// A second call replaces the earlier runner. A finished install refills the pages, so newly found
// add-ons show at once.
void TFormOptions::OfferDownloads(AddonServices services) {
  downloadRunner_ = std::make_unique<AddonDownloadRunner>(downloads_, std::move(services), environment_.store, *progress_);
  connect(downloadRunner_.get(), &AddonDownloadRunner::Installed, this, &TFormOptions::ShowSettings);
}

void TFormOptions::AddPage(OptionsPage* page, std::optional<MessageId> caption) {
  // The tab text stays empty until Relabel; pageList_ grows together with the tabs, so indices
  // stay paired.
  pages_->addTab(page, QString());
  pageList_.emplace_back(page, caption);
}

void TFormOptions::Relabel() {
  WearDesign();
  ok_->setText(ui::WordText(MessageId::Ok));
  downloads_.Update();
  for (int i = 0; i < int(pageList_.size()); ++i) {
    const auto& [page, caption] = pageList_[i];
    // The add-on libraries' page reads the same in every language.
    pages_->setTabText(i, caption ? ui::WordText(*caption) : QStringLiteral("DLL"));
    page->Relabel();
  }
  pageButtons_->Relabel();
}

void TFormOptions::ShowSettings() {
  const settings::Settings& settings = environment_.store.Get();
  for (const auto& [page, caption] : pageList_) page->Show(settings);
  // A stored language index that names no known language shows the English flag.
  const auto language = words::LanguageFromIndex(settings.language).value_or(words::Language::English);
  const QString name = QString::fromStdString(words::LocalisedPictureName("FlagO", language));
  flag_->setPixmap(QPixmap::fromImage(resources::DecodePicture(*environment_.pictures.builtIn, name)));
}

// QDialog's accept and reject both come through here, so Ok and Escape both remember the page.
void TFormOptions::done(int result) {
  lastPage = pages_->currentIndex();
  QDialog::done(result);
}

}  // namespace brisknot::options
