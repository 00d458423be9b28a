#pragma once

#include <QDialog>
#include <QString>

#include <array>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"

namespace brisknot::dialogs {

// One line of the club's top ten as the club file keeps it.
struct TopTenRow {
  QString name;
  QString score;
};

using TopTenRows = std::array<TopTenRow, 10>;

// "Top Ten": the club's ten best cycle scores, against the computer or over
// the LAN. Escape closes it like Ok.
class TFormTopTen : public QDialog {
 public:
  TFormTopTen(const TopTenRows& rows, bool networkClub, settings::SettingsStore& store,
              const resources::ResourceSources& sources, QWidget* parent = nullptr);

 private:
  void DrawList(QPainter& painter) const;

  TopTenRows rows_;
  bool network_;
  QImage scroll_;
};

}  // namespace brisknot::dialogs
