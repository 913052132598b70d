// The full channel list the editor's benchmarks open: 4,000 channels on
// 2,000 transponders, a fifth of them terrestrial, in the file's large area.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <string>

#include "tests/support/listbuilder.h"

namespace benchsupport {

inline listbuilder::ListSpec FullList() {
  listbuilder::ListSpec list = listbuilder::SampleList(4000, 2000);
  for (std::size_t i = 0; i < list.channels.size(); ++i) {
    // Plainer records than the sample's, so that the list compresses into
    // the file's large area as a receiver's own list does.
    listbuilder::ChannelSpec& c = list.channels[i];
    c.pcrPid = c.videoPid = c.teletextPid = c.audioPid = c.pmtPid = 0x100;
    c.audioLanguage = "pol";
    if (i % 5 == 4) {
      c.satellite = false;
      c.terrestrial = true;
    }
  }
  list.area = listcore::AreaClass::Large;
  return list;
}

// Writes the built list into dir as full.bin; its path.
inline std::string WriteListFile(const QTemporaryDir& dir, const listbuilder::ListSpec& list) {
  const std::string path = dir.filePath(QStringLiteral("full.bin")).toStdString();
  listbuilder::WriteFile(path, listbuilder::Build(list).file);
  return path;
}

}  // namespace benchsupport
