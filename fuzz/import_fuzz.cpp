// A foreign list reaches the import as arbitrary bytes. Whatever they hold,
// the import never reads outside the file or writes outside the 2,000
// transponder records, and it keeps every bit it does not set.
#include <cstdint>
#include <cstdlib>

#include "listcore/foreignlist.h"

namespace {

using listcore::ByteStream;
using listcore::ListModel;

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ListModel model;
  const auto status = listcore::TakeForeignList(model, ByteStream(data, data + size));
  Require((status == listcore::ImportStatus::Imported) == model.ImportMode);

  // The same bytes as a file of the importable layout, so the table is read.
  ByteStream file(data, data + size);
  file.resize(listcore::kForeignListSize);
  listcore::WriteU16(file, listcore::kForeignLayoutMarkOffset, listcore::kForeignLayoutMark);
  ListModel imported;
  imported.Transponders.resize(listcore::TListImage::TransponderCapacity);
  for (auto& record : imported.Transponders) record.bytes.fill(0xA5);
  Require(listcore::TakeForeignList(imported, file) == listcore::ImportStatus::Imported);
  Require(imported.Transponders.size() == listcore::TListImage::TransponderCapacity);
  Require(imported.TransponderCount <= listcore::TListImage::TransponderCapacity);
  for (const auto& record : imported.Transponders) Require(record.bytes[0] == 0xA5 && record.bytes[19] == 0xA5);
  return 0;
}
