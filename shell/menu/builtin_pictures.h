#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace brisknot::shell {

// A picture of the program's own built-in set; a null image when absent.
QImage BuiltInPicture(const QString& name);
// A resource's raw bytes (the menu's GIF animations); empty when absent.
QByteArray BuiltInBytes(const QString& name);

}  // namespace brisknot::shell
