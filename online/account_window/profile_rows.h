#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "online/account_window/account_desk.h"
#include "resources/runtime/resource_container.h"

namespace brisknot::online {

// The 24 x 24 badge of a profile field in lists and the editor, from the
// built-in set ("GAcName1" ... "GAcYouTube").
QImage ProfileFieldIcon(const resources::ResourceContainer& builtIn, ProfileField field);

// A member's photo in the built-in frame "GAcFrame", or, when there is none,
// the built-in picture for the sex ("GAcNoM" for "M", else "GAcNoF"),
// resized to `size`.
QImage FramedPhoto(const resources::ResourceContainer& builtIn, const std::optional<QImage>& photo, char sex,
                   QSize size);

// Profile texts in rows 31 pixels high, each with its icon, on alternating
// colours; a click reports the row's field.
class ProfileRows : public QWidget {
 public:
  static constexpr int kRowHeight = 31;

  ProfileRows(const resources::ResourceContainer& builtIn, std::function<void(ProfileField)> clicked,
              QWidget* parent);

  void Show(std::vector<std::pair<ProfileField, QString>> rows);
  const std::vector<std::pair<ProfileField, QString>>& rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void(ProfileField)> clicked_;
  std::array<QImage, kProfileFieldCount> icons_;
  std::vector<std::pair<ProfileField, QString>> rows_;
};

}  // namespace brisknot::online
