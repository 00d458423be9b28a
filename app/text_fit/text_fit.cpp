#include "app/text_fit/text_fit.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>

#include "ui/button/button_geometry.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::text_fit {
namespace {

QString Describe(const QWidget& control) {
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(control.metaObject()->className()), control.objectName());
}

// A caption as a button draws it: "&&" shows "&", a single "&" marks the next letter.
QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The widest piece a wrapping label cannot break: between blanks in most
// languages, between any two characters in Chinese and Japanese.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  while (breaks.toNextBoundary() != -1) {
    const qsizetype end = breaks.position();
    widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    start = end;
  }
  return widest;
}

class Measure {
 public:
  explicit Measure(std::vector<Overflow>& found) : found_(found) {}

  void Control(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return Label(*label);
    if (const auto* owner = qobject_cast<const button::TQelCardsButton*>(&control)) return OwnerDrawn(*owner);
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return GroupTitle(*box);
    if (const auto* choice = qobject_cast<const QRadioButton*>(&control))
      return StyledButton(*choice, QStyle::SE_RadioButtonContents);
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
      return StyledButton(*check, QStyle::SE_CheckBoxContents);
    if (const auto* push = qobject_cast<const QPushButton*>(&control))
      return StyledButton(*push, QStyle::SE_PushButtonContents);
    if (const auto* bar = qobject_cast<const QTabBar*>(&control)) return TabBar(*bar);
    if (const auto* header = qobject_cast<const QHeaderView*>(&control)) return ColumnCaptions(*header);
  }

 private:
  void Compare(const QWidget& control, const QString& text, int width, int room, const char* what) {
    if (width <= room) return;
    found_.push_back({Describe(control), text, QStringLiteral("%1 %2 px wide, room %3 px").arg(what).arg(width).arg(room)});
  }

  void Legible(const QWidget& control, const QString& text, const QFont& font) {
    const int pixels = QFontInfo(font).pixelSize();
    if (pixels >= kSmallestLegiblePixels) return;
    found_.push_back({Describe(control), text,
                      QStringLiteral("drawn at %1 px, at least %2 px").arg(pixels).arg(kSmallestLegiblePixels)});
  }

  void TabBar(const QTabBar& bar) {
    if (!bar.isVisible() || bar.count() == 0) return;
    int tabs = 0;
    QStringList captions;
    for (int i = 0; i < bar.count(); ++i) {
      tabs += bar.tabRect(i).width();
      captions << bar.tabText(i);
      Legible(bar, bar.tabText(i), bar.font());
    }
    Compare(bar, captions.join(QStringLiteral(" | ")), tabs, bar.width(), "tabs");
  }

  void ColumnCaptions(const QHeaderView& header) {
    if (header.orientation() != Qt::Horizontal || header.isHidden() || !header.model()) return;
    const QFontMetrics metrics(header.font());
    for (int column = 0; column < header.count(); ++column) {
      if (header.isSectionHidden(column)) continue;
      const QString caption = header.model()->headerData(column, Qt::Horizontal).toString();
      if (caption.trimmed().isEmpty()) {
        found_.push_back({Describe(header), {}, QStringLiteral("column %1 has no caption").arg(column + 1)});
        continue;
      }
      Legible(header, caption, header.font());
      Compare(header, caption, metrics.horizontalAdvance(caption), header.sectionSize(column), "column caption");
    }
  }

  void Label(const QLabel& label) {
    QString text = label.text();
    if (text.isEmpty()) return;
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    Legible(label, text, label.font());
    const QFontMetrics metrics(label.font());
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
    // A wrapping label breaks between words, so each word must fit.
    if (label.wordWrap())
      Compare(label, text, WidestWord(metrics, text), room, "word");
    else
      Compare(label, text, WidestLine(metrics, text), room, "text");
  }

  void OwnerDrawn(const button::TQelCardsButton& button) {
    const QString text = WithoutMnemonic(button.text());
    if (text.isEmpty()) return;
    // Centred captions stay between the rounded caps; a margin moves the left edge.
    const int cap = button::CapWidth(button.height());
    QRect area = button.rect().adjusted(cap, 0, -cap, 0);
    if (button.Margin() != -1) {
      const int glyph = button.Glyph().isNull() ? 0 : button.Glyph().width();
      area &= button::MarginCaptionRect(button.rect(), button.height(), glyph, button.Layout());
    }
    Legible(button, text, button.CaptionFont());
    Compare(button, text, WidestLine(QFontMetrics(button.CaptionFont()), text), area.width(), "caption");
  }

  void StyledButton(const QAbstractButton& button, QStyle::SubElement contents) {
    const QString text = WithoutMnemonic(button.text());
    if (text.isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    int room = button.style()->subElementRect(contents, &option, &button).width();
    if (!button.icon().isNull()) room -= button.iconSize().width() + 4;
    Legible(button, text, button.font());
    Compare(button, text, WidestLine(QFontMetrics(button.font()), text), room, "caption");
  }

  void GroupTitle(const QGroupBox& box) {
    if (box.title().isEmpty()) return;
    Legible(box, box.title(), box.font());
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QRect inside = box.rect();
    Compare(box, box.title(), title.right() + 1 - inside.left(), inside.width(), "title ends at");
  }

  std::vector<Overflow>& found_;
};

bool HoldsText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return !label->text().isEmpty();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return !button->text().isEmpty();
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return !box->title().isEmpty();
  return false;
}

// What a text must not run into: other texts, buttons, boxes and edit fields.
bool IsObstacle(const QWidget& control) {
  return HoldsText(control) || qobject_cast<const QAbstractButton*>(&control) ||
         qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QLineEdit*>(&control) ||
         qobject_cast<const QAbstractSpinBox*>(&control) || qobject_cast<const QComboBox*>(&control);
}

// Shown, or hidden only by itself: it shows later where it stands now.
bool OnScreenOrWaiting(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  return control.isVisible() || (parent && parent->isVisible());
}

// The controls a window is made of, without the insides of compound controls
// such as the spin box's line edit.
std::vector<const QWidget*> Controls(const QWidget& window) {
  std::vector<const QWidget*> controls;
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    const QWidget* parent = child->parentWidget();
    if (parent && qobject_cast<const QAbstractSpinBox*>(parent)) continue;
    if (child->isWindow()) continue;
    controls.push_back(child);
  }
  return controls;
}

}  // namespace

std::vector<Overflow> TextsWiderThanControls(const QWidget& window) {
  std::vector<Overflow> found;
  Measure measure(found);
  for (const QWidget* control : Controls(window)) {
    if (OnScreenOrWaiting(*control)) measure.Control(*control);
  }
  return found;
}

std::vector<Overflow> ControlsRunningIntoOthers(const QWidget& window) {
  std::vector<Overflow> found;
  std::vector<const QWidget*> shown;
  for (const QWidget* control : Controls(window)) {
    if (control->isVisible() && IsObstacle(*control)) shown.push_back(control);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QWidget& control = *shown[i];
    const QWidget& parent = *control.parentWidget();
    if (HoldsText(control) && !parent.rect().contains(control.geometry()))
      found.push_back({Describe(control), {}, QStringLiteral("leaves its parent %1").arg(Describe(parent))});
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QWidget& other = *shown[j];
      if (other.parentWidget() != &parent || !(HoldsText(control) || HoldsText(other))) continue;
      if (control.geometry().intersects(other.geometry()))
        found.push_back({Describe(control), {}, QStringLiteral("runs into %1").arg(Describe(other))});
    }
  }
  return found;
}

}  // namespace brisknot::text_fit
