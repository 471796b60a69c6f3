#pragma once

#include <QByteArrayView>

namespace pel {

// Whether a monster picture's bytes hold every pixel its header announces.
//
// Qt's BMP reader takes what a file lacks as black and reports a whole
// picture: a bitmap announcing 2800 x 2800 pixels in 64 bytes of data (its
// file-size field lying to match) would show as a black square, after 30 MB
// were taken for it. So a BMP is read only when its rows are all there
// (uncompressed), or when its run-length code spells out every pixel before
// the file ends (RLE8, RLE4). A header this program cannot size (another
// kind of bitmap, a cut header) holds nothing. Other files are left to their
// own reader: Qt's PNG reader refuses a cut file itself.
bool holdsAllItsPixels(QByteArrayView bytes);

} // namespace pel
