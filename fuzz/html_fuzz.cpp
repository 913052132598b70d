// Cell text reaches the mini-HTML renderer from list files, the clipboard and
// the user. Any text must lay out, hit-test and draw without a crash or a
// hang, and the markup helpers must take it apart safely.
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "offscreenapp.h"
#include "grid/htmlmarkup.h"
#include "grid/htmltext.h"
#include "grid/picturecontainer.h"

namespace {

struct Pictures {
  platform::ui::TImageList images{8, 8};
  grid::TPictureContainer container;
  Pictures() {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    images.Add(red);
    container.Items().Add().SetName("P");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::OffscreenApplication();
  static Pictures pictures;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  grid::StripHTML(text);
  QString edited = text;
  grid::SetHTMLControlValue(edited, "a", "<b>");
  QString type, id, value;
  int width = 0;
  grid::ParseControlTag(text, type, id, width, value);

  QImage image(120, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::ui::TCanvas canvas(painter);
  grid::THTMLDrawSettings settings;
  settings.Images = &pictures.images;
  settings.PictureContainer = &pictures.container;
  settings.WordWrap = flags & 1;
  settings.Mouse = platform::ui::TPoint{(flags >> 1) & 0x3F, 10};
  settings.HoverLink = 0;
  settings.FocusLink = 0;
  grid::THTMLDrawResult result;

  settings.MeasureOnly = true;
  grid::DrawHTMLText(canvas, text, platform::ui::Rect(0, 0, 120, 0xFFFF), settings, result);
  if (result.XSize < 0 || result.YSize < 0 || result.HyperLinks < 0) std::abort();
  settings.MeasureOnly = false;
  settings.HitTestOnly = true;
  grid::DrawHTMLText(canvas, text, platform::ui::Rect(0, 0, 120, 60), settings, result);
  settings.HitTestOnly = false;
  grid::DrawHTMLText(canvas, text, platform::ui::Rect(0, 0, 120, 60), settings, result);
  return 0;
}
