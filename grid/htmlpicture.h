// A picture that keeps its encoded bytes and decodes them with the image
// readers, for the pictures mini-HTML text refers to. It can show one frame
// of an animated GIF and be loaded from a named resource ("RES://name") or a
// file ("FILE://path").
#pragma once

#include <QByteArray>
#include <QImage>
#include <QIODevice>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

#include "platform/ui/canvas.h"

namespace grid {

class THTMLPicture;

// Stands for the download of a picture at a remote location. The program
// fetches nothing, so its work is empty and such pictures stay empty.
class TDownLoadThread : public QThread {
 public:
  explicit TDownLoadThread(THTMLPicture& picture) : picture_(picture) {}
  THTMLPicture& Picture() const { return picture_; }

 protected:
  void run() override {}

 private:
  THTMLPicture& picture_;
};

// `length` pixels at the layout resolution, in pixels of the canvas's device.
int ScaleToDevice(platform::ui::TCanvas& canvas, int length);

class THTMLPicture {
 public:
  THTMLPicture() = default;
  ~THTMLPicture();
  THTMLPicture(const THTMLPicture&) = delete;
  THTMLPicture& operator=(const THTMLPicture&) = delete;

  // Starts over from `source`'s stored bytes (none when null), at frame 1.
  // Throws platform::Exception when the bytes do not decode.
  void Assign(const THTMLPicture* source);
  // Draws into `rect`, stretched or at the picture's own size from its
  // top-left corner; nothing when the picture is empty.
  void Draw(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect) const;
  // True until the stored bytes decode.
  bool Empty() const { return image_.isNull(); }
  // Size in pixels at the layout resolution; 0 when empty.
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // The loads store the bytes and decode them. A decoding failure throws
  // platform::Exception ("Could not load image. Invalid format" or "Could not
  // load image") and leaves the picture empty.
  void LoadFromStream(QIODevice& stream);
  // Also throws when the file cannot be opened as a regular file.
  void LoadFromFile(const QString& fileName);
  // Loads the program's resource `name`; nothing when there is none.
  void LoadFromResourceName(const QString& name);
  // "RES://name" loads a resource and "FILE://path" a file (the scheme in any
  // case). Any other location stays empty; an asynchronous picture starts a
  // download thread for it once. The location is remembered as given.
  void LoadFromURL(const QString& location);
  // The stored bytes as they were loaded.
  void SaveToStream(QIODevice& stream) const;

  // Animation frames of a GIF (0 for other pictures).
  int FrameCount() const;
  // The GIF's logical screen size when known, else the picture's size.
  int FrameWidth() const { return frameWidth_ > 0 ? frameWidth_ : Width(); }
  int FrameHeight() const { return frameHeight_ > 0 ? frameHeight_ : Height(); }
  int Frame() const { return frame_; }
  // Shows frame `frame` (from 1): decodes again and fires OnFrameChange when
  // bytes are stored. Throws like the loads.
  void SetFrame(int frame);

  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch) { stretch_ = stretch; }
  bool Asynch() const { return asynch_; }
  void SetAsynch(bool asynch) { asynch_ = asynch; }
  bool Downloading() const { return downloading_; }
  const QString& Location() const { return location_; }
  // The decoded picture; a null image when empty.
  const QImage& Image() const { return image_; }

  std::function<void(THTMLPicture& sender)> OnChange;
  std::function<void(THTMLPicture& sender)> OnFrameChange;

 private:
  void StoreAndDecode(QByteArray bytes);
  void Decode();
  void Changed();

  QByteArray bytes_;
  QImage image_;
  int frame_ = 1;
  mutable int frameCount_ = -1;  // -1: not counted yet
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool stretch_ = false;
  bool asynch_ = true;
  bool downloading_ = false;
  QString location_;
  std::unique_ptr<TDownLoadThread> download_;
};

}  // namespace grid
