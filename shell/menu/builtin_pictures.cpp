/*
 * Thin lookups into the program's built-in resource set by name: a decoded picture, or the raw
 * bytes, which are empty when absent.
 */
#include "shell/menu/builtin_pictures.h"

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::shell {

QImage BuiltInPicture(const QString& name) { return resources::DecodePicture(resources::BuiltInSet(), name); }

QByteArray BuiltInBytes(const QString& name) { return resources::BuiltInSet().Data(name).value_or(QByteArray()); }

}  // namespace brisknot::shell
