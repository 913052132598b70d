// Rich text reaches the grid in RTF cells, from the clipboard and from
// drops. Any text must read without a crash or a hang, and what the writer
// makes of the result must read back to the same text.
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "offscreenapp.h"
#include "grid/rtfreader.h"
#include "grid/rtfwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::OffscreenApplication();
  if (size == 0) return 0;
  // The first byte picks how the rest becomes cell text: bytes as they come
  // (as clipboard RTF arrives) or UTF-8 (as a cell may hold it).
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const auto length = static_cast<qsizetype>(size - 1);
  const QString text = data[0] & 1 ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);

  QTextDocument first;
  grid::ReadRtf(text, first);
  const QString written = grid::WriteRtf(first);
  QTextDocument second;
  grid::ReadRtf(written, second);
  if (grid::DocumentPlainText(first) != grid::DocumentPlainText(second)) std::abort();
  if (grid::RtfToPlainText(written) != grid::DocumentPlainText(second)) std::abort();
  return 0;
}
