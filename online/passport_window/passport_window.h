#pragma once

#include <QDialog>

#include "online/validation/field_check.h"
#include "ui/window_design/window_design.h"

class QComboBox;
class QLineEdit;

namespace brisknot::online {

class CountryChooser;
class FieldLamp;

// "Passport": the name, country, city and sex a player without an account
// shows in the world top ten and the chat. A valid entry is stored at once;
// the window does not close while the nick or the city is invalid.
class TFormServerInfo : public QDialog {
 public:
  TFormServerInfo(const ui::DesignHost& host, QWidget* parent = nullptr);

  void done(int result) override;

 private:
  void PlaceControls(int top);
  QLineEdit* AddField(const char* name, FieldKind kind, int maxLength, const std::string& text);
  void Check();
  void Store();

  settings::SettingsStore& store_;
  QLineEdit* nick_;
  QLineEdit* city_;
  FieldLamp* nickLamp_;
  FieldLamp* cityLamp_;
  CountryChooser* country_;
  QComboBox* sex_;
  QWidget* ok_;
};

}  // namespace brisknot::online
