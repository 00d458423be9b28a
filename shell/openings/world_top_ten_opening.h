#pragma once

#include <QWidget>

#include "online/server_read/top_ten_views.h"
#include "shell/openings/program_context.h"

namespace brisknot::shell {

// The world top ten on `view`, over `over` or over the window.
void OpenWorldTopTenWindow(ProgramContext& context, online::TopTenView view, QWidget* over);

}  // namespace brisknot::shell
