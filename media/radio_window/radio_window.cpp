#include "media/radio_window/radio_window.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "media/radio/radio_countries.h"
#include "online/countries/country_flag.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/resource_sources.h"
#include "ui/button/picture_focus_mark.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::radio {
namespace {

using words::MessageId;

constexpr int kWidth = 520;
constexpr int kHeightBelowHeader = 330;
constexpr QSize kSwitch(145, 90);
constexpr int kLogoFrame = 180;
constexpr int kLogoInset = 15;
constexpr QSize kFlag(20, 14);
constexpr int kListWidth = 280;
const ui::DesignPictures kPictures{"Radio", "GFormRadio", "GFormRadio", "GIcon48Opt"};

QIcon FlagOf(const RadioCountry& country) {
  return QIcon(QPixmap::fromImage(online::CountryFlag({country.flagContinent, country.flagIndex}, kFlag)));
}

}  // namespace

TFormRadio::TFormRadio(Radio& radio, const ui::DesignHost& host, QWidget* parent)
    : QDialog(parent),
      radio_(radio),
      pictures_(resources::OpenLibrary(resources::AddOnLibrary::kRadio02, host.sources.libraryFolders)),
      switch_(new QPushButton(this)),
      countries_(new QComboBox(this)),
      stations_(new QListWidget(this)),
      logo_(new QLabel(this)),
      volume_(new QLabel(this)) {
  setObjectName("TFormRadio");
  resize(kWidth, 400);
  switch_->setObjectName("RadioSwitch");
  switch_->setFlat(true);
  button::ShowFocusMark(*switch_);
  switch_->setIconSize(kSwitch);
  countries_->setObjectName("RadioCountries");
  countries_->setIconSize(kFlag);
  stations_->setObjectName("RadioStations");
  stations_->setIconSize(kFlag);
  logo_->setObjectName("RadioLogo");
  volume_->setObjectName("RadioVolume");
  volume_->setAlignment(Qt::AlignCenter);
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::QelInternetRadio), kPictures, host,
                                                   kHeightBelowHeader - 240);
  PlaceControls(ui::HeaderHeight(look) + 10, host);
  FillCountries();
  FillStations();
  ShowState();
  connect(switch_, &QPushButton::clicked, this, [this] { radio_.Toggle(); });
  connect(countries_, &QComboBox::activated, this, [this](int filter) {
    radio_.ChooseCountry(filter);
    FillStations();
  });
  connect(stations_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != radio_.CurrentIndex()) radio_.SelectStation(row);
  });
  connect(&radio_, &Radio::Changed, this, &TFormRadio::ShowState);
}

void TFormRadio::PlaceControls(int top, const ui::DesignHost& host) {
  switch_->setGeometry(QRect(QPoint(20, top), kSwitch));
  countries_->setGeometry(20, top + kSwitch.height() + 14, kListWidth, 28);
  stations_->setGeometry(20, top + kSwitch.height() + 48, kListWidth, 170);
  logo_->setGeometry(kWidth - kLogoFrame - 20, top, kLogoFrame, kLogoFrame);
  auto* softer = new button::TQelCardsButton("-", this);
  auto* louder = new button::TQelCardsButton("+", this);
  softer->setObjectName("RadioVolumeDown");
  louder->setObjectName("RadioVolumeUp");
  for (button::TQelCardsButton* sign : {softer, louder}) {
    sign->setFont(ui::DecorativeRoleFont(22));
    sign->SetFontColor(Qt::white);
    sign->SetLightFont(true);
    sign->SetColorMouse(Qt::yellow);
  }
  const int volumeTop = top + kLogoFrame + 20;
  softer->setGeometry(kWidth - kLogoFrame - 20, volumeTop, 34, 30);
  volume_->setGeometry(kWidth - kLogoFrame + 16, volumeTop, kLogoFrame - 72, 30);
  louder->setGeometry(kWidth - 54, volumeTop, 34, 30);
  ui::ClickEffectFirst({softer, louder}, host.store, host.sources);
  connect(softer, &QPushButton::clicked, &radio_, &Radio::VolumeDown);
  connect(louder, &QPushButton::clicked, &radio_, &Radio::VolumeUp);
  auto* ok = ui::MakeDialogButton(this, "RadioOk", MessageId::Ok, QRect((kWidth - 100) / 2, height() - 45, 100, 32),
                                  Qt::white);
  ok->setDefault(true);
  ui::ClickEffectFirst({ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormRadio::FillCountries() {
  for (const RadioCountry& country : RadioCountries()) {
    countries_->addItem(FlagOf(country), QString::fromLatin1(country.name.data(), qsizetype(country.name.size())));
  }
  countries_->setCurrentIndex(radio_.State().filter);
}

void TFormRadio::FillStations() {
  const std::vector<ListedStation>& listed = radio_.ChooseCountry(countries_->currentIndex());
  const QIcon flag = FlagOf(RadioCountries()[static_cast<std::size_t>(radio_.State().filter)]);
  const QSignalBlocker quiet(stations_);
  stations_->clear();
  for (const ListedStation& station : listed) stations_->addItem(new QListWidgetItem(flag, station.name));
  stations_->setCurrentRow(radio_.CurrentIndex());
}

void TFormRadio::ShowState() {
  const RadioState& state = radio_.State();
  switch_->setIcon(Picture(radio_.IsPlaying() ? "RRADIO_MAING" : "RRADIO_MAINR"));
  volume_->setPixmap(Picture(VolumePictureName(state.volume)));
  QPixmap framed = Picture("RRADIO_RAMKA");
  if (!framed.isNull()) {
    QPainter painter(&framed);
    painter.drawPixmap(kLogoInset, kLogoInset, Picture(state.logo));
  }
  logo_->setPixmap(framed);
  stations_->setToolTip(state.stationName);
  const QSignalBlocker quiet(stations_);
  stations_->setCurrentRow(radio_.CurrentIndex());
}

QPixmap TFormRadio::Picture(const QString& name) const {
  return pictures_ ? QPixmap::fromImage(resources::DecodePicture(*pictures_, name)) : QPixmap();
}

}  // namespace brisknot::radio
