#pragma once

#include <QString>

#include "settings/inifile/settings.h"

namespace brisknot::dialogs {

// What a fault report needs to know of the program and the system: the
// version, Qt's, the system's name, the window size and the language, one
// per line, in English for whoever reads the report.
QString ReportFacts(const settings::Settings& settings);

// Where faults are reported, fixed when the program is built.
QString FaultReportAddress();

}  // namespace brisknot::dialogs
