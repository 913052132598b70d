// The byte stream that carries cells between grids (the grid's clipboard
// format): a sequence of components, each a class name followed by its
// properties in a fixed order. Numbers are little-endian, texts UTF-16 code
// units after their count. The reader treats the bytes as outside input:
// any other program can put them on the clipboard.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/exception/exception.h"

namespace grid {

// A stream that ends early, names a class other than the one expected or
// holds an impossible value.
class EReadError : public platform::Exception {
 public:
  using Exception::Exception;
};

class CellStreamWriter {
 public:
  void Name(const char* className) { Text(QString::fromLatin1(className)); }
  void Int(std::int32_t value);
  void Small(std::int16_t value);
  void Int64(std::int64_t value);
  void Bool(bool value) { bytes_.append(value ? '\1' : '\0'); }
  void Double(double value);
  void Text(const QString& value);
  void Bytes(const QByteArray& value);
  const QByteArray& Result() const { return bytes_; }

 private:
  QByteArray bytes_;
};

// Every read raises EReadError "Stream read error" when the stream ends
// before the value; a count or length is checked against the bytes left
// before anything is made of that size.
class CellStreamReader {
 public:
  explicit CellStreamReader(const QByteArray& bytes) : bytes_(bytes) {}

  // Raises EReadError "Invalid stream format" unless the next component is `className`.
  void Expect(const char* className);
  // Whether another component follows (a single final byte is ignored).
  bool AtEnd() const { return bytes_.size() - pos_ <= 1; }
  std::int32_t Int();
  // An integer within lo..hi; anything else is an invalid stream.
  std::int32_t IntIn(std::int32_t lo, std::int32_t hi);
  std::int16_t Small();
  std::int64_t Int64();
  bool Bool();
  double Double();
  QString Text();
  QByteArray Bytes();

 private:
  const char* Take(qsizetype count);

  QByteArray bytes_;
  qsizetype pos_ = 0;
};

}  // namespace grid
