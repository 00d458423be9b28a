#pragma once

// Small builders the pages share: a control with its message, re-labelled
// and filled from the settings by the page that owns it.

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QRadioButton>
#include <QString>

#include <functional>

#include <span>
#include <vector>

#include "resources/runtime/resource_sources.h"
#include "settings/words/language.h"
#include "settings/words/message_id.h"

class QGroupBox;

namespace brisknot::options {

// A control and the message it shows; Relabel() refills every one.
class Labels {
 public:
  template <typename Control>
  Control* Add(Control* control, words::MessageId text) {
    setters_.push_back([control, text] { control->setText(Text(text)); });
    return control;
  }
  void AddGroup(QGroupBox* group, words::MessageId title);
  // A list whose entries are messages; its selection is kept.
  void AddList(QComboBox* list, std::span<const words::MessageId> entries);
  void Relabel() const;

  static QString Text(words::MessageId id);

 private:
  std::vector<std::function<void()>> setters_;
};

// A combo box with one entry per message, named for the tests.
QComboBox* MakeList(QWidget* parent, const char* name, std::span<const words::MessageId> entries, Labels& labels);

// A language's small flag (14 x 12) for the owner-drawn lists.
QIcon SmallFlag(words::Language language, const resources::ResourceSources& pictures);

}  // namespace brisknot::options
