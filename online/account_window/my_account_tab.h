#pragma once

#include <QWidget>

#include <functional>

#include "online/account_window/account_window_host.h"
#include "online/validation/field_check.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace brisknot::online {

class CountryChooser;
class FieldLamp;

// "My account": the identity fields with their lamps, creating an account,
// logging in and out, the global rating switch and the saved log-in.
class MyAccountTab : public QWidget {
 public:
  // `stateChanged` hears every change of the account state.
  MyAccountTab(AccountWindowHost& host, std::function<void()> stateChanged, QWidget* parent);

  // Shows the current user and the enabling rules.
  void Refresh();
  void ShowMemberCount(std::optional<long long> count);

 protected:
  bool event(QEvent* event) override;

 private:
  struct Field {
    QLineEdit* edit;
    FieldLamp* lamp;
    FieldKind kind;
  };
  Field AddField(const char* name, FieldKind kind, int maxLength);
  void PlaceControls();
  void StoreFields();
  void UpdateControls();
  void CreateAccount();
  void LogInOrOut();
  void ReadMemberCount();

  AccountWindowHost& host_;
  std::function<void()> stateChanged_;
  Field nick_, password_, city_, email_;
  CountryChooser* country_;
  QComboBox* sex_;
  QLineEdit* shortName_;
  QLineEdit* registration_;
  QCheckBox* hidePassword_;
  QCheckBox* rated_;
  QLabel* members_;
  QPushButton* create_;
  QPushButton* logIn_;
  QPushButton* save_;
  QPushButton* delete_;
  bool mouseWasHere_ = false;
  bool identityEdited_ = false;
};

}  // namespace brisknot::online
