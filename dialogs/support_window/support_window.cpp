#include "dialogs/support_window/support_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "dialogs/about/program_facts.h"
#include "dialogs/support_window/report_facts.h"
#include "ui/button/qel_cards_button.h"
#include "ui/click_effect/click_effect.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

constexpr int kWidth = 480;
constexpr int kMargin = 12;
constexpr int kLine = 24;
constexpr int kExtraHeight = 50;  // room for the facts without a scroll bar
const ui::DesignPictures kPictures{"Support", "GFormSupport", "GFormSupport", "GIcon48Opt"};

QLabel* AddLine(QWidget& parent, const char* name, const QString& text, const QFont& font, int top) {
  auto* line = new QLabel(text, &parent);
  line->setObjectName(name);
  line->setFont(font);
  line->setAlignment(Qt::AlignCenter);
  line->setGeometry(kMargin, top, kWidth - 2 * kMargin, kLine);
  return line;
}

// A caption and an address the desktop opens, on one line.
QLabel* AddAddress(QWidget& parent, const char* name, MessageId caption, const QString& address, int top) {
  // Rich text draws links in its own blue unless told the look's link colour.
  const QString text = QString("%1 <a href=\"%2\" style=\"color:%3\">%2</a>")
                           .arg(ui::WordText(caption).toHtmlEscaped(), address.toHtmlEscaped(),
                                parent.palette().color(QPalette::Link).name());
  auto* line = AddLine(parent, name, text, ui::SerifRoleFont(14), top);
  line->setOpenExternalLinks(true);
  return line;
}

}  // namespace

TFormSupport::TFormSupport(const ui::DesignHost& host, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormSupport");
  resize(kWidth, 400);
  auto* copy = ui::MakeDialogButton(this, "SupportCopy", MessageId::CopyReportFacts, QRect(), Qt::white, 16);
  auto* ok = ui::MakeDialogButton(this, "SupportOk", MessageId::Ok, QRect(), Qt::white);
  ui::ClickEffectFirst({copy, ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setDefault(true);
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::SupportUs), kPictures, host, kExtraHeight);
  int top = ui::HeaderHeight(look) + 6;

  AddLine(*this, "SupportVersion", "Brisknot " + ProgramVersion(), ui::SerifRoleFont(22, true), top)
      ->setFixedHeight(28);
  AddAddress(*this, "SupportHome", MessageId::ProjectPage, ProjectHome(), top += 32);
  AddAddress(*this, "SupportReport", MessageId::ReportFault, FaultReportAddress(), top += kLine + 2);

  const QString facts = ReportFacts(host.store.Get());
  auto* shown = new QPlainTextEdit(facts, this);
  shown->setObjectName("SupportFacts");
  shown->setReadOnly(true);
  shown->setFont(QFont("Liberation Mono", 9));
  const int buttonsTop = height() - 44;
  const int copyTop = buttonsTop - 8 - kLine - 4 - 32;
  top += kLine + 6;
  shown->setGeometry(kMargin, top, kWidth - 2 * kMargin, copyTop - 6 - top);

  copy->setGeometry(kMargin + 40, copyTop, kWidth - 2 * kMargin - 80, 32);
  copy->setFont(ui::FittedFont(copy->font(), copy->text(), copy->width() - 16));
  auto* copied = AddLine(*this, "SupportCopied", {}, ui::SerifRoleFont(14), copyTop + 34);
  connect(copy, &QPushButton::clicked, this, [facts, copied] {
    QGuiApplication::clipboard()->setText(facts);
    copied->setText(ui::WordText(MessageId::ReportFactsCopied));
  });
  ok->setGeometry((kWidth - 100) / 2, buttonsTop, 100, 32);
}

}  // namespace brisknot::dialogs
