#include "dialogs/top_ten/top_ten_window.h"

#include <QPainter>

#include "dialogs/dialog_parts/dialog_animation.h"
#include "dialogs/dialog_parts/painted_area.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/notice_box/fixed_dialog.h"
#include "ui/text/word_text.h"
#include "ui/text_drawing/text_drawing.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

constexpr QSize kClient(460, 700);
constexpr QRect kList(5, 5, 450, 570);
constexpr QRect kAnimation(50, 575, 240, 120);
constexpr QRect kEmblem(340, 565, 60, 75);
constexpr QRect kOk(305, 650, 140, 40);
constexpr int kFirstRowTop = 150;
constexpr int kRowStep = 33;
constexpr int kListPixels = 20;
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

}  // namespace

TFormTopTen::TFormTopTen(const TopTenRows& rows, bool networkClub, settings::SettingsStore& store,
                         const resources::ResourceSources& sources, QWidget* parent)
    : QDialog(parent), rows_(rows), network_(networkClub),
      scroll_(resources::DecodePicture(*sources.builtIn, "GSvitok")) {
  setObjectName("TFormTopTen");
  setWindowTitle(ui::WordText(MessageId::TopTen));
  setFixedSize(kClient);
  WithoutResizeButtons(*this);
  setFont(ui::SerifRoleFont(24));

  auto* list = new PaintedArea([this](QPainter& painter) { DrawList(painter); }, this);
  list->setObjectName("TopTenList");
  list->setGeometry(kList);
  list->setAutoFillBackground(true);

  const bool animated = store.Get().animatedPictures;
  auto* animation = new DialogAnimation(DialogGif("GTopTen", false, sources), {animated}, this);
  animation->setObjectName("TopTenAnimation");
  animation->setGeometry(kAnimation);
  auto* emblem = new DialogAnimation(DialogGif(network_ ? "GClubG" : "GClubF", false, sources), {animated}, this);
  emblem->setObjectName("TopTenEmblem");
  emblem->setGeometry(kEmblem);

  auto* ok = ui::MakeDialogButton(this, "TopTenOk", MessageId::Ok, kOk, Qt::white);
  ok->setFont(ui::SerifRoleFont(24, true));
  ui::ClickEffectFirst({ok}, store, sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setDefault(true);
}

void TFormTopTen::DrawList(QPainter& painter) const {
  painter.drawImage(0, 0, scroll_);
  const int width = kList.width();
  QFont font = ui::SerifRoleFont(kListPixels, true);
  painter.setFont(font);
  painter.setPen(kMaroon);
  ui::DrawCentred(painter, 0, width, 85, ui::WordText(network_ ? MessageId::NetGamesTitle : MessageId::LocalGamesWithPcTitle));
  font.setBold(false);
  painter.setFont(font);
  ui::DrawCentred(painter, 70, 230, 120, ui::WordText(MessageId::TopTen));
  ui::DrawCentred(painter, 250, 400, 120, ui::WordText(MessageId::Score));
  for (std::size_t n = 0; n < rows_.size(); ++n) {
    const int top = kFirstRowTop + kRowStep * int(n);
    painter.setPen(n < 3 ? QColor(Qt::red) : kNavy);
    painter.drawText(QRect(70, top, 25, kRowStep), Qt::AlignLeft | Qt::AlignTop, QString::number(n + 1) + ".");
    ui::DrawRightAligned(painter, 380, top, rows_[n].score);
    painter.drawText(QRect(95, top, 220, kRowStep), Qt::AlignLeft | Qt::AlignTop, rows_[n].name);
  }
}

}  // namespace brisknot::dialogs
