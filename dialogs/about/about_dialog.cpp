#include "dialogs/about/about_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "dialogs/about/program_facts.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

constexpr int kWidth = 560;
constexpr int kMargin = 12;
constexpr int kExtraHeight = 120;  // the credits want more room than the standard window
const ui::DesignPictures kPictures{"About", "GFormAbout", "GFormAbout", "GIcon48Opt"};

QLabel* AddLine(QWidget& parent, const char* name, const QString& text, const QFont& font) {
  auto* line = new QLabel(text, &parent);
  line->setObjectName(name);
  line->setFont(font);
  line->setAlignment(Qt::AlignCenter);
  return line;
}

}  // namespace

TFormAbout::TFormAbout(const ui::DesignHost& host, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormAbout");
  resize(kWidth, 400);
  auto* ok = ui::MakeDialogButton(this, "AboutOk", MessageId::Ok, QRect(), Qt::white);
  ui::ClickEffectFirst({ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setDefault(true);
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::About), kPictures, host, kExtraHeight);
  const int top = ui::HeaderHeight(look) + 6;
  const int inner = kWidth - 2 * kMargin;

  AddLine(*this, "AboutVersion", "Brisknot " + ProgramVersion(), ui::SerifRoleFont(22, true))
      ->setGeometry(kMargin, top, inner, 28);
  // Rich text draws links in its own blue unless told the look's link colour.
  const QString link = QString("<a href=\"%1\" style=\"color:%2\">%1</a>")
                           .arg(ProjectHome(), palette().color(QPalette::Link).name());
  auto* home = AddLine(*this, "AboutHome", link, ui::DecorativeRoleFont(14));
  home->setOpenExternalLinks(true);
  home->setGeometry(kMargin, top + 30, inner, 22);

  auto* credits = new QPlainTextEdit(ProgramCredits(), this);
  credits->setObjectName("AboutCredits");
  credits->setReadOnly(true);
  credits->setLineWrapMode(QPlainTextEdit::NoWrap);  // the file is laid out in columns
  credits->setFont(QFont("Liberation Mono", 9));
  credits->setGeometry(kMargin, top + 56, inner, height() - top - 56 - 52);
  ok->setGeometry((kWidth - 100) / 2, height() - 44, 100, 32);
}

}  // namespace brisknot::dialogs
