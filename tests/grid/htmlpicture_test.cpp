#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "grid/htmlpicture.h"
#include "platform/exception/exception.h"
#include "tests/grid/testpictures.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

using platform::ui::FromQColor;
using platform::ui::Rect;
using testsupport::PaintSurface;

// The buffer needs a non-const array to wrap, so the bytes are taken by value.
void Load(THTMLPicture& picture, QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  picture.LoadFromStream(buffer);
}

// The message a load throws, or "" when it throws nothing.
std::string LoadError(THTMLPicture& picture, const QByteArray& bytes) {
  // Only platform::Exception is caught here; any other exception reaches the test.
  try {
    Load(picture, bytes);
  } catch (const platform::Exception& e) {
    return e.Message();
  }
  return "";
}

// One colour per GIF frame, so each frame can be told apart by a single pixel.
const QColor kFrameColors[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 160, 0)};
const std::vector<QColor> kThreeFrames(std::begin(kFrameColors), std::end(kFrameColors));

TEST(HTMLPicture, DecodesAPngAndKeepsItsBytes) {
  THTMLPicture picture;
  EXPECT_TRUE(picture.Empty());
  int changes = 0;
  picture.OnChange = [&](THTMLPicture&) { ++changes; };
  const QByteArray png = testpictures::MakePng(7, 5, Qt::red);
  Load(picture, png);
  EXPECT_FALSE(picture.Empty());
  EXPECT_EQ(picture.Width(), 7);
  EXPECT_EQ(picture.Height(), 5);
  // A PNG reports no frames, and its frame width is the whole width. OnChange fires once per load,
  // and SaveToStream writes back exactly the bytes that were loaded.
  EXPECT_EQ(picture.FrameCount(), 0);
  EXPECT_EQ(picture.FrameWidth(), 7);
  EXPECT_EQ(changes, 1);

  QByteArray saved;
  QBuffer out(&saved);
  out.open(QIODevice::WriteOnly);
  picture.SaveToStream(out);
  EXPECT_EQ(saved, png);
}

TEST(HTMLPicture, DrawsAtItsOwnSizeOrStretched) {
  THTMLPicture picture;
  Load(picture, testpictures::MakePng(4, 3, Qt::blue));
  PaintSurface own(20, 20);
  // Read as left, top, right, bottom: unstretched, the 4 x 3 picture sits at (2, 3). Stretched, it
  // fills 18 - 2 = 16 by 18 - 3 = 15.
  picture.Draw(own.Canvas(), Rect(2, 3, 18, 18));
  EXPECT_EQ(own.InkBox(), QRect(2, 3, 4, 3));

  picture.SetStretch(true);
  PaintSurface stretched(20, 20);
  picture.Draw(stretched.Canvas(), Rect(2, 3, 18, 18));
  EXPECT_EQ(stretched.InkBox(), QRect(2, 3, 16, 15));
  EXPECT_EQ(stretched.At(10, 10), platform::ui::clBlue);
}

TEST(HTMLPicture, ADecodeFailureThrowsAndLeavesNothingToDraw) {
  const QByteArray png = testpictures::MakePng(8, 8, Qt::green);
  const struct {
    const char* what;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"not a picture", QByteArray("hello, picture"), "Could not load image. Invalid format"},
      {"nothing", QByteArray(), "Could not load image. Invalid format"},
      {"cut short", png.left(png.size() / 2), "Could not load image"},
      {"gif header only", QByteArray("GIF89a\x02\x00\x02\x00\x00\x00\x00", 13), "Could not load image"},
  };
  for (const auto& c : cases) {
    THTMLPicture picture;
    // A good PNG is loaded first, so each failure must also clear what was there. Data with no
    // known format gives the longer message, and a picture that is cut short gives the shorter
    // one.
    Load(picture, png);
    EXPECT_EQ(LoadError(picture, c.bytes), c.message) << c.what;
    EXPECT_TRUE(picture.Empty()) << c.what;
    EXPECT_EQ(picture.Width(), 0) << c.what;
    PaintSurface surface(10, 10);
    picture.Draw(surface.Canvas(), Rect(0, 0, 10, 10));
    EXPECT_TRUE(surface.InkBox().isEmpty()) << c.what;
  }
}

TEST(HTMLPicture, ShowsTheChosenFrameOfAnAnimatedGif) {
  THTMLPicture picture;
  Load(picture, testpictures::MakeGif(6, 4, kThreeFrames));
  EXPECT_EQ(picture.FrameCount(), 3);
  EXPECT_EQ(picture.FrameWidth(), 6);
  EXPECT_EQ(picture.FrameHeight(), 4);
  EXPECT_EQ(picture.Image().pixelColor(2, 2), kFrameColors[0]);

  int frameChanges = 0;
  picture.OnFrameChange = [&](THTMLPicture&) { ++frameChanges; };
  // Frames count from 1, so frame 2 shows the second colour. A frame past the last throws and
  // empties the picture, yet the kept bytes still decode frame 1 afterwards.
  picture.SetFrame(2);
  EXPECT_EQ(frameChanges, 1);
  EXPECT_EQ(picture.Image().pixelColor(2, 2), kFrameColors[1]);
  picture.SetFrame(3);
  EXPECT_EQ(picture.Image().pixelColor(2, 2), kFrameColors[2]);

  // A frame the picture does not have decodes nothing.
  EXPECT_THROW(picture.SetFrame(4), platform::Exception);
  EXPECT_TRUE(picture.Empty());
  picture.SetFrame(1);
  EXPECT_EQ(picture.Image().pixelColor(2, 2), kFrameColors[0]);
}

TEST(HTMLPicture, AnotherPictureHasNoFramesAndOnlyDecodesAgain) {
  THTMLPicture picture;
  Load(picture, testpictures::MakePng(3, 3, Qt::red));
  int frameChanges = 0;
  picture.OnFrameChange = [&](THTMLPicture&) { ++frameChanges; };
  // On a PNG, SetFrame still fires OnFrameChange and decodes the same single image again.
  picture.SetFrame(2);
  EXPECT_EQ(picture.FrameCount(), 0);
  EXPECT_EQ(frameChanges, 1);
  EXPECT_FALSE(picture.Empty());
  EXPECT_EQ(picture.Image().pixelColor(1, 1), QColor(Qt::red));
}

TEST(HTMLPicture, AssignCopiesTheBytesFromTheFirstFrame) {
  THTMLPicture source;
  Load(source, testpictures::MakeGif(4, 4, kThreeFrames));
  source.SetFrame(3);
  THTMLPicture copy;
  int changes = 0;
  copy.OnChange = [&](THTMLPicture&) { ++changes; };
  // The copy takes the GIF's bytes but starts at frame 1, not the source's frame 3, and OnChange
  // fires once.
  copy.Assign(&source);
  EXPECT_EQ(copy.Frame(), 1);
  EXPECT_EQ(copy.FrameCount(), 3);
  EXPECT_EQ(copy.Image().pixelColor(1, 1), kFrameColors[0]);
  EXPECT_EQ(changes, 1);

  THTMLPicture empty;
  // Both an empty source and nullptr leave the copy empty, with nothing for SaveToStream to write.
  copy.Assign(&empty);
  EXPECT_TRUE(copy.Empty());
  copy.Assign(&source);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  QByteArray saved;
  QBuffer out(&saved);
  out.open(QIODevice::WriteOnly);
  copy.SaveToStream(out);
  EXPECT_TRUE(saved.isEmpty());
}

class HTMLPictureLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The file name mixes cases so the tests can tell whether the path's case is kept.
    path_ = dir_.filePath("MixedCase.PNG");
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testpictures::MakePng(9, 2, Qt::red));
  }
  QTemporaryDir dir_;
  QString path_;
};

TEST_F(HTMLPictureLocation, LoadsResourcesAndFilesWhateverTheSchemeCase) {
  const struct {
    QString location;
    int width;
  } cases[] = {
      {"res://htmltestdot", 5},  // the resource of that name in capitals
      {"RES://HtmlTestDot", 5},
      {"RES://NOSUCHPICTURE", 0},
      {"FILE://" + path_, 9},  // the path keeps its case
      {"file://" + path_, 9},
      {"", 0},
  };
  // The scheme matches in either case. A missing resource or an empty location leaves width 0
  // without throwing. Location keeps the string exactly as given, and none of these starts a
  // download.
  for (const auto& c : cases) {
    THTMLPicture picture;
    picture.LoadFromURL(c.location);
    EXPECT_EQ(picture.Width(), c.width) << c.location.toStdString();
    EXPECT_EQ(picture.Location(), c.location);
    EXPECT_FALSE(picture.Downloading());
  }
}

TEST_F(HTMLPictureLocation, RefusesFilesThatAreNotRegularFiles) {
  // A path whose case differs from the file's, a directory and a device all throw, and the picture
  // stays empty.
  const QString locations[] = {"FILE://" + path_.toUpper(), "FILE://" + dir_.path(), "FILE:///dev/zero"};
  for (const QString& location : locations) {
    THTMLPicture picture;
    EXPECT_THROW(picture.LoadFromURL(location), platform::Exception) << location.toStdString();
    EXPECT_TRUE(picture.Empty());
  }
}

TEST_F(HTMLPictureLocation, AWebLocationStaysEmptyAndStartsOneIdleDownload) {
  THTMLPicture picture;
  // A web location gives no picture at once and marks a download as running. A second location
  // replaces the first.
  picture.LoadFromURL("http://example.com/logo.gif");
  EXPECT_TRUE(picture.Empty());
  EXPECT_TRUE(picture.Downloading());
  picture.LoadFromURL("https://example.com/other.gif");
  EXPECT_TRUE(picture.Downloading());
  EXPECT_EQ(picture.Location(), "https://example.com/other.gif");

  THTMLPicture plain;
  // With asynch loading off, a web location starts no download and the picture stays empty, though
  // the location is still kept.
  plain.SetAsynch(false);
  plain.LoadFromURL("http://example.com/logo.gif");
  EXPECT_TRUE(plain.Empty());
  EXPECT_FALSE(plain.Downloading());
  EXPECT_EQ(plain.Location(), "http://example.com/logo.gif");
}

}  // namespace
}  // namespace grid
