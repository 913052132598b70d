// Test fixture: encoded pictures made in memory, so no picture file from
// elsewhere is needed. PNG comes from the image writer; GIF (which the image
// writers cannot produce) from a tiny encoder that writes every pixel as a
// literal code.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <vector>

namespace testpictures {

inline QByteArray MakePng(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// An animated GIF of `frames.size()` (at most 4) frames, frame i filled with
// frames[i] over the whole logical screen.
inline QByteArray MakeGif(int width, int height, const std::vector<QColor>& frames) {
  QByteArray gif("GIF89a");
  auto byte = [&](int v) { gif.append(static_cast<char>(v & 0xFF)); };
  auto word = [&](int v) { byte(v); byte(v >> 8); };
  word(width);
  word(height);
  byte(0x91);  // global colour table of 4 entries
  byte(0);     // background colour index
  byte(0);     // aspect ratio
  for (std::size_t i = 0; i < 4; ++i) {
    const QColor c = i < frames.size() ? frames[i] : QColor(Qt::black);
    byte(c.red());
    byte(c.green());
    byte(c.blue());
  }
  constexpr int kMinCodeSize = 2, kClear = 4, kEnd = 5, kCodeBits = 3;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    byte(0x21); byte(0xF9); byte(0x04);  // graphic control extension
    byte(0x04);                          // keep the frame when the next comes
    word(10);                            // delay
    byte(0);                             // no transparent colour
    byte(0);
    byte(0x2C);                          // image descriptor
    word(0); word(0); word(width); word(height);
    byte(0);
    byte(kMinCodeSize);
    // A clear code before every second pixel keeps every code 3 bits wide.
    std::vector<int> codes;
    for (int p = 0; p < width * height; ++p) {
      if (p % 2 == 0) codes.push_back(kClear);
      codes.push_back(static_cast<int>(f));
    }
    codes.push_back(kEnd);
    QByteArray data;
    unsigned bits = 0;
    int count = 0;
    for (int code : codes) {
      bits |= static_cast<unsigned>(code) << count;
      count += kCodeBits;
      while (count >= 8) {
        data.append(static_cast<char>(bits & 0xFF));
        bits >>= 8;
        count -= 8;
      }
    }
    if (count > 0) data.append(static_cast<char>(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const QByteArray block = data.mid(at, 255);
      byte(static_cast<int>(block.size()));
      gif.append(block);
    }
    byte(0);
  }
  byte(0x3B);
  return gif;
}

}  // namespace testpictures
