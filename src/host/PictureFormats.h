// Whether a picture file is whole: decoders fill a JPEG, GIF or PNG cut off
// halfway with grey and call it a success.
#pragma once

#include <QByteArray>

namespace host {

// True for a whole JPEG, GIF or PNG, and for any other format (its decoder's
// own error is all there is); false when the file's end is missing.
bool pictureComplete(const QByteArray& data);

} // namespace host
