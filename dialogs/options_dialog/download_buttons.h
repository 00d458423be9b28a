#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::options {

// The add-on download buttons of the pages. A click asks for the add-on by
// its caption ("06A", "Radio", ...); whoever downloads answers the request.
// Until someone does, the buttons stay disabled, drawn half-way to white.
class DownloadButtons : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  button::TQelCardsButton* Add(QWidget* page, const QString& addon, const QRect& geometry);
  // Whoever downloads says which add-ons are installed: a button is enabled
  // exactly while its add-on is missing. Asked again on every Update().
  void SetHandled(std::function<bool(const QString& addon)> installed);
  void Update();
  // The hint names the add-on's file under "Download" in the current language.
  void Relabel();
  const std::vector<button::TQelCardsButton*>& buttons() const { return buttons_; }

 Q_SIGNALS:
  void DownloadRequested(const QString& addon);

 private:
  void Show(button::TQelCardsButton& button) const;

  std::vector<button::TQelCardsButton*> buttons_;
  std::function<bool(const QString&)> installed_;
};

}  // namespace brisknot::options
