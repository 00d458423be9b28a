#include "dialogs/support_window/report_facts.h"

#include <QSysInfo>

#include "dialogs/about/program_facts.h"
#include "settings/words/words.h"

namespace brisknot::dialogs {

QString ReportFacts(const settings::Settings& settings) {
  const std::string_view language = words::InfoOf(words::CurrentLanguage()).code;
  return QStringLiteral("Brisknot %1\nQt %2\nSystem: %3 (%4 %5, %6)\nWindow size: %7\nLanguage: %8\n")
      .arg(ProgramVersion(), qVersion(), QSysInfo::prettyProductName(), QSysInfo::kernelType(),
           QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture())
      .arg(int(settings.windowSize))
      .arg(QString::fromLatin1(language.data(), qsizetype(language.size())));
}

}  // namespace brisknot::dialogs
