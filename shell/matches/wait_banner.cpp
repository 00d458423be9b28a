/*
 * Paints a banner picture with centred red text into a pixmap, shows it centred over the window
 * and repaints it at once.
 */
#include "shell/matches/wait_banner.h"

#include <QPainter>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "table/game_table/element_painters.h"

namespace brisknot::shell {

WaitBanner::WaitBanner(QWidget& window, const QString& text, const Look& look,
                       const settings::FontSetting& decorative)
    : QLabel(&window) {
  setObjectName("WaitBanner");
  setAccessibleName(text);  // the picture says it to the eye only
  QPixmap picture(look.size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.drawImage(QRect(QPoint(0, 0), look.size),
                    resources::DecodePicture(resources::BuiltInSet(), QStringLiteral("AdvBar3")));
  painter.setFont(table::RoleFont({QString::fromStdString(decorative.name), decorative.scalePercent},
                                  look.fontHeight, true));
  painter.setPen(Qt::red);
  const int lineHeight = painter.fontMetrics().height();
  // The text strip is one line high and centred on textCentreY: with textCentreY 38 and a 40-pixel
  // line it spans 18 to 58.
  painter.drawText(QRect(0, look.textCentreY - lineHeight / 2, look.size.width(), lineHeight), Qt::AlignCenter, text);
  painter.end();
  setPixmap(picture);
  // The banner is centred in the window: a 350 x 80 banner in an 800 x 600 window sits at (225,
  // 260).
  setGeometry(QRect(QPoint((window.width() - look.size.width()) / 2, (window.height() - look.size.height()) / 2),
                    look.size));
  raise();
  show();
  repaint();  // the work that follows holds the window
}

}  // namespace brisknot::shell
