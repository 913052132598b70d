#include "grid/htmlpicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintDevice>

#include "platform/exception/exception.h"
#include "platform/ui/resources.h"

namespace grid {
namespace {

using platform::ui::TCanvas;
using platform::ui::TRect;

constexpr char kResourceScheme[] = "RES://";
constexpr char kFileScheme[] = "FILE://";

// GIF layout: a graphic control extension (0x21 0xF9, block size 4, four
// bytes, terminator) directly followed by an image descriptor (0x2C) starts
// a frame; the logical screen size sits at offset 6.
constexpr int kExtensionLength = 8;
constexpr int kScreenSizeOffset = 6;

bool IsGif(const QByteArray& bytes) { return bytes.startsWith("GIF8"); }

bool FrameStartsAt(const QByteArray& bytes, qsizetype i) {
  return i + kExtensionLength < bytes.size() && static_cast<quint8>(bytes[i]) == 0x21 &&
         static_cast<quint8>(bytes[i + 1]) == 0xF9 && bytes[i + 2] == 0x04 &&
         static_cast<quint8>(bytes[i + kExtensionLength]) == 0x2C;
}

int LittleEndianWord(const QByteArray& bytes, qsizetype at) {
  return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8;
}

}  // namespace

int ScaleToDevice(TCanvas& canvas, int length) {
  const QPaintDevice* device = canvas.Painter().device();
  const int dpi = device ? device->logicalDpiX() : platform::ui::kPixelsPerInch;
  return platform::ui::MulDiv(length, dpi, platform::ui::kPixelsPerInch);
}

THTMLPicture::~THTMLPicture() {
  if (download_) download_->wait();
}

void THTMLPicture::Assign(const THTMLPicture* source) {
  image_ = QImage();
  frameCount_ = -1;
  frameWidth_ = frameHeight_ = 0;
  frame_ = 1;
  bytes_ = source ? source->bytes_ : QByteArray();
  if (bytes_.isEmpty()) return;  // an empty picture copies as empty
  Decode();
  Changed();
}

void THTMLPicture::Draw(TCanvas& canvas, const TRect& rect) const {
  if (Empty()) return;
  if (stretch_) {
    canvas.StretchDraw(rect, image_);
    return;
  }
  canvas.StretchDraw(platform::ui::Bounds(rect.Left, rect.Top, ScaleToDevice(canvas, Width()),
                                          ScaleToDevice(canvas, Height())),
                     image_);
}

void THTMLPicture::Changed() {
  if (OnChange) OnChange(*this);
}

void THTMLPicture::StoreAndDecode(QByteArray bytes) {
  bytes_ = std::move(bytes);
  frameCount_ = -1;
  frameWidth_ = frameHeight_ = 0;
  Decode();
  Changed();
}

void THTMLPicture::LoadFromStream(QIODevice& stream) { StoreAndDecode(stream.readAll()); }

void THTMLPicture::SaveToStream(QIODevice& stream) const { stream.write(bytes_); }

void THTMLPicture::LoadFromFile(const QString& fileName) {
  // Only a regular file: a device or pipe named in cell text would never end.
  QFile file(fileName);
  if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
    throw platform::Exception("Cannot open file \"" + fileName.toStdString() + "\"");
  StoreAndDecode(file.readAll());
}

void THTMLPicture::LoadFromResourceName(const QString& name) {
  QByteArray data = platform::ui::LoadResourceData(name);
  if (data.isEmpty()) return;
  StoreAndDecode(std::move(data));
}

void THTMLPicture::LoadFromURL(const QString& location) {
  // Kept as given, so the picture cache finds this location again.
  location_ = location;
  if (location.startsWith(kResourceScheme, Qt::CaseInsensitive)) {
    LoadFromResourceName(location.mid(sizeof kResourceScheme - 1).toUpper());
  } else if (location.startsWith(kFileScheme, Qt::CaseInsensitive)) {
    // Only the scheme is read in capitals: file names here tell case apart.
    LoadFromFile(location.mid(sizeof kFileScheme - 1));
  } else if (!location.isEmpty() && asynch_ && !downloading_) {
    downloading_ = true;
    download_ = std::make_unique<TDownLoadThread>(*this);
    download_->start();
  }
}

int THTMLPicture::FrameCount() const {
  if (frameCount_ >= 0) return frameCount_;
  frameCount_ = 0;
  if (IsGif(bytes_))
    for (qsizetype i = 0; i < bytes_.size(); ++i)
      if (FrameStartsAt(bytes_, i)) ++frameCount_;
  return frameCount_;
}

void THTMLPicture::SetFrame(int frame) {
  frame_ = frame;
  if (bytes_.isEmpty()) return;
  Decode();
  if (OnFrameChange) OnFrameChange(*this);
}

void THTMLPicture::Decode() {
  image_ = QImage();
  QBuffer buffer(&bytes_);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) throw platform::Exception("Could not load image. Invalid format");
  QImage decoded;
  if (FrameCount() > 0) {
    if (bytes_.size() >= kScreenSizeOffset + 4) {
      frameWidth_ = LittleEndianWord(bytes_, kScreenSizeOffset);
      frameHeight_ = LittleEndianWord(bytes_, kScreenSizeOffset + 2);
    }
    // The reader gives the frames in order, each drawn over the ones before;
    // a frame number the picture does not have decodes nothing.
    int read = 0;
    for (; read < frame_; ++read) {
      QImage next = reader.read();
      if (next.isNull()) break;
      decoded = std::move(next);
    }
    if (read != frame_) decoded = QImage();
  } else {
    decoded = reader.read();
  }
  if (decoded.isNull()) throw platform::Exception("Could not load image");
  image_ = std::move(decoded);
}

}  // namespace grid
