#pragma once

#include <QImage>

#include "resources/runtime/resource_container.h"

namespace brisknot::tools {

// One labelled cell per picture of the container whose name matches the
// wildcard pattern ("*" for all), in name order; a null image when none does.
QImage RenderContactSheet(const resources::ResourceContainer& container, const QString& pattern);

}  // namespace brisknot::tools
