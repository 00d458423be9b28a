#pragma once

#include <QDialog>

#include <optional>

#include "media/radio/radio.h"
#include "resources/runtime/resource_container.h"
#include "ui/window_design/window_design.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace brisknot::radio {

// "Qel Internet-Radio": the big switch, the country filter and its stations
// (each with its country's flag), the station's logo in its frame, and the
// volume between minus and plus. Everything acts on the radio at once;
// "Ok" or Escape closes. Opened only while the radio is available.
class TFormRadio : public QDialog {
 public:
  TFormRadio(Radio& radio, const ui::DesignHost& host, QWidget* parent = nullptr);

 private:
  void PlaceControls(int top, const ui::DesignHost& host);
  void FillCountries();
  void FillStations();
  void ShowState();
  QPixmap Picture(const QString& name) const;

  Radio& radio_;
  std::optional<resources::ResourceContainer> pictures_;
  QPushButton* switch_;
  QComboBox* countries_;
  QListWidget* stations_;
  QLabel* logo_;
  QLabel* volume_;
};

}  // namespace brisknot::radio
