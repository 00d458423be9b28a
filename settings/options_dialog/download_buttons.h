#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class QPushButton;
class QWidget;

namespace brisknot::options {

// The add-on download buttons of the pages. A click asks for the add-on by
// its caption ("06A", "Radio", ...); whoever downloads answers the request.
// Until someone does, the buttons stay disabled.
class DownloadButtons : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  QPushButton* Add(QWidget* page, const QString& addon, const QRect& geometry);
  void SetHandled(bool handled);
  const std::vector<QPushButton*>& buttons() const { return buttons_; }

 Q_SIGNALS:
  void DownloadRequested(const QString& addon);

 private:
  std::vector<QPushButton*> buttons_;
  bool handled_ = false;
};

}  // namespace brisknot::options
