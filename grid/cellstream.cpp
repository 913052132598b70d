/*
 * Writes and reads the cell stream's values. The writer appends each value to a byte array. The
 * reader walks its copy of the bytes with a position that each read moves forward through Take,
 * which checks the bytes left first. Reads must come in the order the writer wrote, since values
 * carry no type marks apart from component names.
 */
#include "grid/cellstream.h"

#include <QtEndian>
#include <cstring>

namespace grid {
namespace {

const char* const kReadError = "Stream read error";
const char* const kInvalidFormat = "Invalid stream format";

template <class T>
void AppendLittle(QByteArray& bytes, T value) {
  const T little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

template <class T>
T ReadLittle(const char* data) {
  T value;
  // Uses memcpy rather than a cast read, since data points anywhere in the byte array and need not
  // be aligned for T.
  std::memcpy(&value, data, sizeof value);
  return qFromLittleEndian(value);
}

}  // namespace

void CellStreamWriter::Int(std::int32_t value) { AppendLittle(bytes_, value); }
void CellStreamWriter::Small(std::int16_t value) { AppendLittle(bytes_, value); }
void CellStreamWriter::Int64(std::int64_t value) { AppendLittle(bytes_, value); }

void CellStreamWriter::Double(double value) {
  // The bits go through a 64-bit integer so the same byte-order conversion as for integers
  // applies.
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  AppendLittle(bytes_, bits);
}

void CellStreamWriter::Text(const QString& value) {
  // The count is in UTF-16 code units, each written as two bytes, so "ab" becomes the count 2
  // followed by 61 00 62 00.
  Int(static_cast<std::int32_t>(value.size()));
  for (const QChar ch : value) AppendLittle(bytes_, ch.unicode());
}

void CellStreamWriter::Bytes(const QByteArray& value) {
  Int(static_cast<std::int32_t>(value.size()));
  bytes_.append(value);
}

const char* CellStreamReader::Take(qsizetype count) {
  // Compared against the bytes left rather than pos_ + count, which keeps the test from
  // overflowing; a negative count, as Bytes can read, is refused too.
  if (count < 0 || count > bytes_.size() - pos_) throw EReadError(kReadError);
  const char* data = bytes_.constData() + pos_;
  pos_ += count;
  return data;
}

void CellStreamReader::Expect(const char* className) {
  if (Text() != QLatin1String(className)) throw EReadError(kInvalidFormat);
}

std::int32_t CellStreamReader::Int() { return ReadLittle<std::int32_t>(Take(4)); }

std::int32_t CellStreamReader::IntIn(std::int32_t lo, std::int32_t hi) {
  const std::int32_t value = Int();
  if (value < lo || value > hi) throw EReadError(kInvalidFormat);
  return value;
}

std::int16_t CellStreamReader::Small() { return ReadLittle<std::int16_t>(Take(2)); }
std::int64_t CellStreamReader::Int64() { return ReadLittle<std::int64_t>(Take(8)); }

bool CellStreamReader::Bool() {
  const char value = *Take(1);
  if (value != 0 && value != 1) throw EReadError(kInvalidFormat);
  return value == 1;
}

double CellStreamReader::Double() {
  const auto bits = ReadLittle<std::uint64_t>(Take(8));
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

QString CellStreamReader::Text() {
  const std::int32_t count = Int();
  // Checked against the bytes left before a string of that size is made.
  if (count < 0 || count > (bytes_.size() - pos_) / 2) throw EReadError(kReadError);
  const char* data = Take(qsizetype{count} * 2);
  QString text(count, Qt::Uninitialized);
  for (std::int32_t i = 0; i < count; ++i) text[i] = QChar(ReadLittle<char16_t>(data + 2 * i));
  return text;
}

QByteArray CellStreamReader::Bytes() {
  const std::int32_t count = Int();
  return QByteArray(Take(count), count);
}

}  // namespace grid
