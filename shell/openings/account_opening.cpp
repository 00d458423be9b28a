/*
 * Builds what the account window works with and opens it, modeless from the menu or modal when
 * asking about a rated match. NewAccountOpening wires the host's notice, question, browser and
 * profile-editor callbacks to the program's dialogs. Each callback reads `over` when it is called,
 * so messages appear over the main window until the account window takes its place.
 */
#include "shell/openings/account_opening.h"

#include <QFileDialog>
#include <QPointer>

#include "online/account_window/account_window.h"
#include "online/account_window/club_account_desk.h"
#include "online/passport_window/passport_window.h"
#include "online/profile_editor/profile_editor.h"
#include "dialogs/end_game/end_game_scene.h"
#include "shell/session/club_rated_match.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {

using words::MessageId;

namespace {

QString ChooseJpeg(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QString(), QString(), "JPEG (*.jpg *.jpeg)");
}

}  // namespace

std::shared_ptr<AccountOpening> NewAccountOpening(ProgramContext& context) {
  auto opening = std::make_shared<AccountOpening>(context.club->account(), context.club->link(), context.Design());
  online::AccountWindowHost& host = opening->host;
  // A raw pointer, not the shared_ptr, is captured: the callbacks live inside the opening's own
  // host, so owning captures would keep it alive forever.
  AccountOpening* shared = opening.get();
  shared->over = &context.window;
  WindowDialogs& dialogs = context.dialogs;
  host.notify = [&dialogs, shared](const QString& text) { dialogs.ShowNotice(shared->over, text); };
  host.ask = [&dialogs, shared](const QString& question) { return dialogs.AskYesNo(shared->over, question); };
  host.openUrl = [&dialogs](const QUrl& url) { dialogs.OpenInBrowser(url); };
  host.editProfile = [shared](QWidget* parent) {
    online::TFAcc2 editor(shared->host, ChooseJpeg, parent);
    editor.exec();
  };
  return opening;
}

void OpenAccountWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  context.touchEffect();
  if (!context.club) return;
  auto opening = NewAccountOpening(context);
  auto* window = new online::TFAcc1(opening->host, &context.window);
  opening->over = window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The lambda's copy of the shared_ptr is released when the connection goes away with the deleted
  // window.
  QObject::connect(window, &QDialog::finished, window, [opening] {});  // the opening lives as long as the window
  window->open();
}

bool AskForRatedMatch(ProgramContext& context) {
  auto opening = NewAccountOpening(context);
  opening->host.offersRating = true;
  {
    online::TFAcc1 window(opening->host, &context.window);
    opening->over = &window;
    window.exec();
  }
  // The answer is read from the account's state after the window closes, not from the result of
  // exec.
  return context.club->account().state() == account::AccountState::kRated;
}

}  // namespace brisknot::shell
