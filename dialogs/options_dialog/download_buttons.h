#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::options {

// The add-on download buttons of the pages. Each names what its add-on brings
// ("Decks 1-31", "Backgrounds", ...) and shows its state: a tick once
// installed, dots while it downloads, a cross after a failure with the reason
// in its hint. A click asks for the add-on by its code ("06A", "Radio", ...);
// whoever downloads answers the request. Until someone does, the buttons stay
// disabled, drawn half-way to white.
class DownloadButtons : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  button::TQelCardsButton* Add(QWidget* page, const QString& addon, const QRect& geometry);
  // Whoever downloads says which add-ons are installed: a button is enabled
  // exactly while its add-on is missing and not downloading. Asked again on
  // every Update(), which also redraws captions in the current language.
  void SetHandled(std::function<bool(const QString& addon)> installed);
  void Update();
  // A download of `addon` began; it ended, with the reason when it failed.
  void MarkRunning(const QString& addon);
  void MarkFinished(const QString& addon, bool ok, const QString& reason);
  const std::vector<button::TQelCardsButton*>& buttons() const { return buttons_; }

 Q_SIGNALS:
  void DownloadRequested(const QString& addon);

 private:
  void Show(button::TQelCardsButton& button) const;

  std::vector<button::TQelCardsButton*> buttons_;
  std::function<bool(const QString&)> installed_;
  QString running_;
  std::map<QString, QString> failures_;  // add-on code -> reason of its last failure
};

}  // namespace brisknot::options
