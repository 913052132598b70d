/*
 * Checks that a file picture takes its width and height from the image file it is given, and that
 * Assign carries over the filename and size. It also checks that the picture draws stretched over
 * the target rectangle. An empty, missing or unreadable name leaves the picture zero-sized, and it
 * then draws nothing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "grid/filepicture.h"
#include "tests/grid/testpictures.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

using testsupport::PaintSurface;

TEST(FilePicture, TakesItsSizeFromTheFileAndDrawsItStretched) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Cell.png");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(testpictures::MakePng(6, 3, Qt::red));
  file.close();

  TFilePicture picture;
  picture.SetFilename(path);
  EXPECT_EQ(picture.Width(), 6);
  EXPECT_EQ(picture.Height(), 3);

  TFilePicture copy;
  copy.Assign(picture);
  EXPECT_EQ(copy.Filename(), path);
  EXPECT_EQ(copy.Width(), 6);

  PaintSurface surface(30, 30);
  // The 6 by 3 image is stretched over the square from (5,5) to (25,25), so ink covers exactly
  // that 20 by 20 box and a point inside it is red.
  copy.Draw(surface.Canvas(), platform::ui::Rect(5, 5, 25, 25));
  EXPECT_EQ(surface.InkBox(), QRect(5, 5, 20, 20));
  EXPECT_EQ(surface.At(20, 20), platform::ui::clRed);
}

TEST(FilePicture, WithoutAReadableFileDrawsNothing) {
  const QString names[] = {"", "/no/such/picture.png", "/dev/null"};
  for (const QString& name : names) {
    TFilePicture picture;
    picture.SetFilename(name);
    EXPECT_EQ(picture.Width(), 0) << name.toStdString();
    PaintSurface surface(20, 20);
    picture.Draw(surface.Canvas(), platform::ui::Rect(0, 0, 20, 20));
    EXPECT_TRUE(surface.InkBox().isEmpty()) << name.toStdString();
  }
}

}  // namespace
}  // namespace grid
