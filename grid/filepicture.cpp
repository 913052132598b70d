/*
 * Keeps a cell picture as a file name and the size the file had when the name was set. Each Draw
 * reloads the file into a fresh picture and stretches it into the rectangle, so a file changed on
 * disk shows at the next paint.
 */
#include "grid/filepicture.h"

#include "grid/htmlpicture.h"
#include "platform/exception/exception.h"

namespace grid {
namespace {

// Loads `filename` into `picture`; a file that cannot be read leaves it empty.
void LoadQuietly(THTMLPicture& picture, const QString& filename) {
  // Only the platform's exceptions are swallowed here; any other still propagates.
  try {
    picture.LoadFromFile(filename);
  } catch (const platform::Exception&) {
  }
}

}  // namespace

void TFilePicture::Assign(const TFilePicture& source) {
  // The stored size is copied with the name, so assigning reads no file.
  filename_ = source.filename_;
  width_ = source.width_;
  height_ = source.height_;
}

void TFilePicture::SetFilename(const QString& filename) {
  filename_ = filename;
  THTMLPicture picture;
  LoadQuietly(picture, filename);
  width_ = picture.Width();
  height_ = picture.Height();
}

void TFilePicture::Draw(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect) const {
  if (filename_.isEmpty()) return;
  THTMLPicture picture;
  LoadQuietly(picture, filename_);
  picture.SetStretch(true);
  picture.Draw(canvas, rect);
}

}  // namespace grid
