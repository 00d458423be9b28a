/*
 * Keeps, for each registered control, a closure that writes its message in the current language,
 * and Relabel replays them all; MakeList fills a combo box with messages and registers it;
 * SmallFlag shrinks the large flag picture.
 */
#include "dialogs/options_dialog/page_controls.h"

#include <QGroupBox>
#include <QPixmap>

#include "ui/text/word_text.h"

namespace brisknot::options {

QString Labels::Text(words::MessageId id) { return ui::WordText(id); }

void Labels::AddGroup(QGroupBox* group, words::MessageId title) {
  // The group pointer is captured, so Relabel must not run after the group is destroyed.
  setters_.push_back([group, title] { group->setTitle(Text(title)); });
}

void Labels::AddList(QComboBox* list, std::span<const words::MessageId> entries) {
  setters_.push_back([list, entries] {
    // Only item texts are rewritten, so the count and the current index stay as they were. The
    // loop stops at the shorter of the entries and the list, and the span must outlive these
    // Labels.
    for (int i = 0; i < int(entries.size()) && i < list->count(); ++i) list->setItemText(i, Text(entries[i]));
  });
}

void Labels::Relabel() const {
  for (const auto& set : setters_) set();
}

QComboBox* MakeList(QWidget* parent, const char* name, std::span<const words::MessageId> entries, Labels& labels) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const words::MessageId entry : entries) list->addItem(Labels::Text(entry));
  labels.AddList(list, entries);
  return list;
}

QIcon SmallFlag(words::Language language, const resources::ResourceSources& pictures) {
  // The large flag, shrunk.
  const QString name = QString::fromStdString(words::LocalisedPictureName("FlagO", language));
  const QImage flag = resources::DecodePicture(*pictures.builtIn, name);
  // A flag that fails to decode gives an empty icon rather than a scaled null image.
  if (flag.isNull()) return {};
  // The aspect ratio is ignored so every flag fills exactly 14 by 12.
  return QIcon(QPixmap::fromImage(flag.scaled(14, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace brisknot::options
