#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "online/account_window/account_desk.h"

namespace brisknot::online {

// A small round badge that stands for a profile field in lists and the editor.
QImage ProfileFieldIcon(ProfileField field, int side = 24);

// The picture shown while a member has no photo: a silhouette for the sex.
QImage NoPhotoPicture(char sex, QSize size = QSize(200, 250));

// A member's photo, or the picture for the sex when there is none, in a
// frame of `size`.
QImage FramedPhoto(const std::optional<QImage>& photo, char sex, QSize size);

// Profile texts in rows 31 pixels high, each with its icon, on alternating
// colours; a click reports the row's field.
class ProfileRows : public QWidget {
 public:
  static constexpr int kRowHeight = 31;

  ProfileRows(std::function<void(ProfileField)> clicked, QWidget* parent);

  void Show(std::vector<std::pair<ProfileField, QString>> rows);
  const std::vector<std::pair<ProfileField, QString>>& rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void(ProfileField)> clicked_;
  std::vector<std::pair<ProfileField, QString>> rows_;
};

}  // namespace brisknot::online
